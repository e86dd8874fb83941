// The caret settings: their form text, the platform caret each style
// builds, the blink time while shown and after, and the one platform caret
// shared by every window.

#include "widgets/vwk/controls/VWKCaret.h"
#include "platform/controls/CustomControl.h"
#include "platform/stream/FormResources.h"
#include "platform/win/Caret.h"
#include "testkit/gui/OffscreenWindow.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;

namespace {

// Publishes the caret as a nested object named "Caret", so its properties appear in form text as
// Caret.<name> lines.
class TCaretHolder : public TComponent {
    V_CLASS(TCaretHolder, TComponent)
public:
    explicit TCaretHolder(TComponent* AOwner) : TComponent(AOwner) {}
    static void DefinePublished(TPublisher<TCaretHolder>& p)
    {
        p.Object("Caret", [](TCaretHolder* h) { return &h->Caret; });
    }
    TVWKCaret Caret;
};

// A focusable window inside a shown top-level window.
struct CaretWindow {
    // root is declared before field and other, so it is built first and can own and parent them.
    CaretWindow() : root(nullptr), field(&root), other(&root)
    {
        root.SetBounds(0, 0, 200, 100);
        field.SetParent(&root);
        field.SetBounds(10, 10, 80, 20);
        other.SetParent(&root);
        other.SetBounds(10, 40, 80, 20);
        window = std::make_unique<testkit::OffscreenWindow>(&root);
        // The field takes the focus, so the caret tests have a focused window to own the caret.
        field.SetFocus();
    }
    TWinControl root;
    TCustomControl field;
    TCustomControl other;
    std::unique_ptr<testkit::OffscreenWindow> window;
};

// Saves the platform blink time when built and restores it when destroyed, so tests that change it
// leave it as they found it.
struct BlinkTimeGuard {
    UINT saved = GetCaretBlinkTime();
    ~BlinkTimeGuard() { SetCaretBlinkTime(saved); }
};

} // namespace

TEST(VWKCaret, FormTextRoundTripsWithBlinkRateAlwaysWritten)
{
    RegisterClass<TCaretHolder>();
    TCaretHolder h(nullptr);
    // A new caret starts with the platform's current blink time.
    EXPECT_EQ(h.Caret.BlinkRate(), GetCaretBlinkTime());
    const AnsiString text = "object Holder: TCaretHolder\n"
                            "  Caret.BlinkRate = 530\n"
                            "end\n";
    ReadComponentText(text, &h);
    EXPECT_EQ(h.Caret.BlinkRate(), 530);
    // The written text must match the read text, BlinkRate line included.
    EXPECT_EQ(WriteComponentText(&h), text);

    h.Caret.SetStyle(csUnderBlock);
    // Word 0 is the width, which is written as Caret.Width = 6. The height was never set, so no
    // Caret.Height line is written.
    h.Caret.SetWord(0, 6);
    h.Caret.SetCaretBmpMode(cbTile);
    const AnsiString more = WriteComponentText(&h);
    EXPECT_NE(more.find("Caret.Style = csUnderBlock"), AnsiString::npos) << more;
    EXPECT_NE(more.find("Caret.Width = 6"), AnsiString::npos) << more;
    EXPECT_NE(more.find("Caret.CaretBmpMode = cbTile"), AnsiString::npos) << more;
    EXPECT_EQ(more.find("Caret.Height"), AnsiString::npos) << more;
}

TEST(VWKCaret, AssignCopiesRateSizeAndStyleOnly)
{
    TVWKCaret a, b;
    a.SetBlinkRate(300);
    a.SetStyle(csBlock);
    a.SetWord(0, 6);
    a.SetWord(1, 12);
    a.SetWord(3, 7);
    a.SetCaretBmpMode(cbStretch);
    // Assign copies the rate, style, width (word 0) and height (word 1). Word 3 stays 0, and the
    // bitmap mode stays at cbBmpSize.
    b.Assign(&a);
    EXPECT_EQ(b.BlinkRate(), 300);
    EXPECT_EQ(b.Style(), csBlock);
    EXPECT_EQ(b.Width(), 6);
    EXPECT_EQ(b.Height(), 12);
    EXPECT_EQ(b.GetWord(3), 0);
    EXPECT_EQ(b.CaretBmpMode(), cbBmpSize);
}

TEST(VWKCaret, EachStyleBuildsItsShape)
{
    CaretWindow w;
    TVWKCaret caret(&w.field);
    caret.SetWord(0, 6);
    caret.SetWord(1, 12);
    // Word 4 sets the default caret's height: csDefault builds a 1 x 15 caret.
    caret.SetWord(4, 15);
    caret.Bitmap()->SetSize(5, 7);
    struct Case {
        TVWKCaretStyles style;
        TVWKCaretBitmap mode;
        int width, height;
    };
    // The line styles use the 6-pixel width and a height of 1. csBitmap at its own size uses the 5
    // x 7 bitmap, while tiled or stretched it fills the 6 x 12 set by words 0 and 1.
    const Case cases[] = {
        {csDefault, cbBmpSize, 1, 15}, {csBlock, cbBmpSize, 6, 12},      {csUnder, cbBmpSize, 6, 1},
        {csOver, cbBmpSize, 6, 1},     {csUnderBlock, cbBmpSize, 6, 12}, {csBitmap, cbBmpSize, 5, 7},
        {csBitmap, cbTile, 6, 12},     {csBitmap, cbStretch, 6, 12},
    };
    for (const Case& c : cases) {
        caret.SetStyle(c.style);
        caret.SetCaretBmpMode(c.mode);
        caret.BuildCaret();
        const TCaretInfo info = CaretInfo();
        EXPECT_EQ(info.Owner, w.field.Handle());
        EXPECT_EQ(info.Width, c.width) << int(c.style) << "/" << int(c.mode);
        EXPECT_EQ(info.Height, c.height) << int(c.style) << "/" << int(c.mode);
        // Only the csBitmap style hands the platform caret a bitmap.
        EXPECT_EQ(info.Bitmap != nullptr, c.style == csBitmap);
    }
}

TEST(VWKCaret, BlinkRateHoldsWhileShownAndThePlatformTimeReturns)
{
    BlinkTimeGuard guard;
    SetCaretBlinkTime(500);
    CaretWindow w;
    TVWKCaret caret(&w.field);
    // The caret remembers the platform blink time, 500, when it is built.
    EXPECT_EQ(caret.SavedBlinkRate(), 500);
    caret.SetBlinkRate(530);
    caret.SetWord(4, 13);

    caret.Enable();
    EXPECT_TRUE(caret.Shown());
    EXPECT_TRUE(CaretInfo().Visible);
    // While the caret is shown, the platform blink time is the caret's own 530.
    EXPECT_EQ(GetCaretBlinkTime(), 530u);
    caret.SetCaretPos(4, 3);
    int x = 0, y = 0;
    GetCaretPos(x, y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 3);

    caret.Disable();
    EXPECT_FALSE(CaretInfo().Visible);
    // Hiding or destroying the caret puts the platform back to the 500 it had saved.
    EXPECT_EQ(GetCaretBlinkTime(), 500u);
    caret.Enable();
    EXPECT_EQ(GetCaretBlinkTime(), 530u);
    caret.DestroyCaret();
    EXPECT_EQ(GetCaretOwner(), HWND(0));
    EXPECT_EQ(GetCaretBlinkTime(), 500u);
}

TEST(VWKCaret, AnotherWindowsCaretIsLeftAlone)
{
    BlinkTimeGuard guard;
    SetCaretBlinkTime(500);
    CaretWindow w;
    TVWKCaret mine(&w.field), theirs(&w.other);
    theirs.SetBlinkRate(250);
    {
        // This caret shows and is destroyed inside the block, before theirs takes the platform
        // caret.
        TVWKCaret gone(&w.other);
        gone.Enable();
    }
    theirs.Enable();
    ASSERT_EQ(GetCaretOwner(), w.other.Handle());
    // The caret is owned by the other window, so none of mine's calls may hide it, move it or
    // change its 250 ms blink time.
    mine.Disable();
    mine.DestroyCaret();
    mine.SetCaretPos(50, 50);
    EXPECT_EQ(GetCaretOwner(), w.other.Handle());
    EXPECT_TRUE(CaretInfo().Visible);
    EXPECT_EQ(GetCaretBlinkTime(), 250u);
    int x = 0, y = 0;
    GetCaretPos(x, y);
    EXPECT_NE(x, 50);
}

TEST(VWKCaret, NothingShowsWhileDesignedOrNotAllowed)
{
    CaretWindow w;
    TVWKCaret caret(&w.field);
    // While the field is being designed, Enable shows nothing and creates no platform caret.
    w.field.SetDesigning(true);
    caret.Enable();
    EXPECT_FALSE(caret.Shown());
    EXPECT_EQ(GetCaretOwner(), HWND(0));
    w.field.SetDesigning(false);
    // With showing not allowed, Enable again leaves no caret owner.
    caret.SetShowingAllowed(false);
    caret.Enable();
    EXPECT_FALSE(caret.Shown());
    EXPECT_EQ(GetCaretOwner(), HWND(0));
}
