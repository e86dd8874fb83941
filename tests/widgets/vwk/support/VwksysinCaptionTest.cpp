// The caption bar and caption-text area of windows of several styles.
#include "widgets/vwk/support/VwksysinCaption.h"
#include "platform/forms/Form.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;

// The handle comes from a form set up with the row's border style, icons and window state. Each
// expected rectangle follows from the metrics below. Sizeable with every button: the frame is 4,
// so the caption is 4..23 (4 + 19) and 4..196 (200 − 4). The text starts after the 16-pixel icon
// at 20 and ends before three 18-pixel buttons at 142 (196 − 54).
TEST(Vwksysin, CaptionAreaFollowsTheWindowStyles)
{
    // Frame metrics: sizing frame 4, dialog frame 3, thin border 1; caption
    // 19 (tool window 16); caption buttons 18 (tool window 12); icon 16.
    struct Row {
        const char* name;
        TFormBorderStyle border;
        TBorderIcons icons;
        TWindowState state;
        TRect caption, text;
        int flags;
    };
    const TBorderIcons all{biSystemMenu, biMinimize, biMaximize};
    // A dialog has no icon, and its close and help buttons give 197 − 36 = 161. Tool windows use
    // the 16-pixel caption and one 12-pixel button (197 − 12 = 185). Without a system menu the
    // text fills the whole caption. In the rows shown, flags is 8 for framed windows with an icon,
    // 4 for tool windows and 0 otherwise, and 16 is added when minimised.
    const Row rows[] = {
        {"sizeable with every button", bsSizeable, all, wsNormal, Rect(4, 4, 196, 23), Rect(20, 4, 142, 23), 8},
        {"single frame, close only", bsSingle, {biSystemMenu}, wsNormal, Rect(3, 3, 197, 22), Rect(19, 3, 179, 22), 8},
        {"dialog: no icon, no min/max; help",
         bsDialog,
         {biSystemMenu, biMaximize, biHelp},
         wsNormal,
         Rect(3, 3, 197, 22),
         Rect(3, 3, 161, 22),
         0},
        {"tool window: small caption and buttons", bsToolWindow, all, wsNormal, Rect(3, 3, 197, 19),
         Rect(3, 3, 185, 19), 4},
        {"sizeable tool window", bsSizeToolWin, {biSystemMenu}, wsNormal, Rect(4, 4, 196, 20), Rect(4, 4, 184, 20), 4},
        {"no system menu: no buttons at all",
         bsSizeable,
         {biMinimize, biMaximize},
         wsNormal,
         Rect(4, 4, 196, 23),
         Rect(4, 4, 196, 23),
         0},
        {"minimised", bsSingle, all, wsMinimized, Rect(3, 3, 197, 22), Rect(19, 3, 143, 22), 8 | 16},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TForm f(nullptr);
        f.SetBounds(0, 0, 200, 120);
        f.SetBorderStyle(r.border);
        f.SetBorderIcons(r.icons);
        f.SetWindowState(r.state);
        TRect caption, text;
        // -1 is not a value any row expects, so the check proves the call wrote flags.
        int flags = -1;
        VWKNCCalcDrawingArea(f.Handle(), caption, text, flags);
        EXPECT_EQ(caption, r.caption);
        EXPECT_EQ(text, r.text);
        EXPECT_EQ(flags, r.flags);
    }
    // A null handle must empty both rectangles and zero the flags. They start non-empty and
    // non-zero so the reset is visible.
    TRect caption = Rect(1, 1, 2, 2), text = caption;
    int flags = 5;
    VWKNCCalcDrawingArea(0, caption, text, flags);
    EXPECT_TRUE(IsRectEmpty(caption) && IsRectEmpty(text));
    EXPECT_EQ(flags, 0);
}
