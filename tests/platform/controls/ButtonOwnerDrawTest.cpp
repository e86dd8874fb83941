// The push button's owner-drawn style: each paint handed to CN_DRAWITEM with
// the item state (held down or pushed, focus, disabled), the pushed look of
// BM_SETSTATE, and the default-look callback as the focus moves.
#include "testkit/gui/OffscreenWindow.h"

#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class TOwnerDrawnButton : public TButton {
    V_CLASS(TOwnerDrawnButton, TButton)
public:
    using TButton::TButton;
    std::vector<UINT> states;
    std::vector<bool> defaults;
    // Draw requests are answered here and never reach TButton::Dispatch, so the base button draws
    // nothing. Each request is also checked: it must cover the whole client area of this very
    // window and carry a device context.
    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == CN_DRAWITEM) {
            const auto& item = *reinterpret_cast<const TDrawItemStruct*>(Message.LParam);
            states.push_back(item.itemState);
            EXPECT_EQ(item.rcItem, ClientRect());
            EXPECT_NE(item.hDC, nullptr);
            EXPECT_EQ(item.hwndItem, Handle());
            Message.Result = 1;
            return;
        }
        TButton::Dispatch(Message);
    }

protected:
    void CreateParams(TCreateParams& Params) override
    {
        TButton::CreateParams(Params);
        // The owner-draw bit is added to the base style rather than replacing it, so the base
        // button's other style bits stay set.
        Params.Style |= BS_OWNERDRAW;
    }
    void SetButtonStyle(bool ADefault) override
    {
        // The call is logged before the base class runs, so every call is counted in the order it
        // came.
        defaults.push_back(ADefault);
        TButton::SetButtonStyle(ADefault);
    }
};

} // namespace

TEST(ButtonOwnerDraw, PaintsArriveAsDrawItemWithTheItemState)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 200, 80);
    auto* b = new TOwnerDrawnButton(&root);
    b->SetParent(&root);
    b->SetBounds(10, 10, 75, 25);
    b->SetDefault(true);
    auto* edit = new TEdit(&root);
    edit->SetParent(&root);
    edit->SetBounds(100, 10, 80, 21);
    testkit::OffscreenWindow shown(&root);
    // The edit takes the focus so the button starts without ODS_FOCUS, as the first rows expect.
    edit->SetFocus();
    ASSERT_TRUE(b->OwnerDrawn());

    struct Row {
        const char* Name;
        std::function<void()> Do;
        UINT State;
    };
    const Row rows[] = {
        {"plain", [] {}, 0},
        {"pushed by BM_SETSTATE", [&] { b->Perform(BM_SETSTATE, 1); }, ODS_SELECTED},
        {"pushed look cleared", [&] { b->Perform(BM_SETSTATE, 0); }, 0},
        {"held down by the mouse", [&] { shown.Press(b, 5, 5); }, ODS_SELECTED | ODS_FOCUS},
        {"released", [&] { shown.Release(b, 5, 5); }, ODS_FOCUS},
        {"disabled",
         [&] {
             // The focus moves away first, so the disabled paint carries ODS_DISABLED alone,
             // without the focus the mouse press gave.
             edit->SetFocus();
             b->SetEnabled(false);
         },
         ODS_DISABLED},
    };
    for (const Row& r : rows) {
        r.Do();
        // The list is cleared after the action and before rendering, so only this render's paints
        // count; the last one is compared.
        b->states.clear();
        shown.Render();
        ASSERT_FALSE(b->states.empty()) << r.Name;
        EXPECT_EQ(b->states.back(), r.State) << r.Name;
    }
    b->SetEnabled(true);
    b->Perform(BM_SETSTATE, 1);
    EXPECT_EQ(b->Perform(BM_GETSTATE), BST_PUSHED);
}

TEST(ButtonOwnerDraw, DefaultLookFollowsTheFocus)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 200, 80);
    auto* b = new TOwnerDrawnButton(&root);
    b->SetParent(&root);
    auto* other = new TButton(&root);
    other->SetParent(&root);
    other->SetLeft(90);
    auto* edit = new TEdit(&root);
    edit->SetParent(&root);
    edit->SetTop(40);
    testkit::OffscreenWindow shown(&root);
    edit->SetFocus();
    // Calls made while the window was built are dropped. The four steps below then give three
    // calls, because one of them leaves the look as it was.
    b->defaults.clear();
    b->SetDefault(true);
    other->SetFocus();
    b->SetFocus();
    edit->SetFocus();
    EXPECT_EQ(b->defaults, (std::vector<bool>{true, false, true})) << "told only when the look changes";
}
