/*
 * Checks that VWKIsChild walks the parent chain upward. A control counts as a child of itself and
 * of each ancestor, but not of its own descendants or of an unrelated control, and a null on
 * either side gives false.
 */
#include "widgets/VwkutilsWindows.h"

#include "platform/controls/GraphicControl.h"
#include "platform/controls/WinControl.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;

TEST(VwkutilsWindows, IsChildFollowsTheParents)
{
    TWinControl root(nullptr), panel(nullptr), other(nullptr);
    panel.SetParent(&root);
    TGraphicControl label(nullptr);
    label.SetParent(&panel);

    EXPECT_TRUE(VWKIsChild(&label, &label));
    EXPECT_TRUE(VWKIsChild(&label, &panel));
    EXPECT_TRUE(VWKIsChild(&label, &root));
    EXPECT_FALSE(VWKIsChild(&panel, &label));
    EXPECT_FALSE(VWKIsChild(&label, &other));
    EXPECT_FALSE(VWKIsChild(nullptr, &root));
    EXPECT_FALSE(VWKIsChild(&label, nullptr));
    // Leaves every control without a parent before the stack objects are destroyed in reverse
    // order of declaration.
    label.SetParent(nullptr);
    panel.SetParent(nullptr);
}
