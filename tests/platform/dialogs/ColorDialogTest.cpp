// The colour dialog starts on the colour's RGB value (system colours
// resolved), offers the custom colours, and keeps Color on cancel.
#include "platform/dialogs/ColorDialog.h"
#include "testkit/gui/MessageBoxResponder.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ColorDialog, StartsOnTheColourAndTakesTheChoice)
{
    TColorDialog dlg(nullptr);
    dlg.Color = clBtnFace;
    dlg.CustomColors()->Add("ColorA=808022");
    dlg.CustomColors()->Add("ColorB=nimportequoi");
    testkit::MessageBoxResponder boxes;
    boxes.AnswerDialog(TDialogAnswer::ColorChosen(0x0000FF)).CancelDialog();
    ASSERT_TRUE(dlg.Execute());
    ASSERT_EQ(boxes.Dialogs().size(), 1u);
    EXPECT_EQ(boxes.Dialogs()[0].Kind, TDialogKind::Color);
    EXPECT_EQ(boxes.Dialogs()[0].Color, static_cast<TColor>(ColorToColorRef(clBtnFace)));
    EXPECT_EQ(boxes.Dialogs()[0].CustomColors, std::vector<TColor>{0x808022});
    EXPECT_EQ(dlg.Color, 0x0000FF);
    EXPECT_FALSE(dlg.Execute());
    EXPECT_EQ(dlg.Color, 0x0000FF);
}
