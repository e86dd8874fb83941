// Push buttons ending a modal form: the Default button on Enter, the Cancel
// button on Esc, the focused button on Enter, accelerators and Space, each
// with its ModalResult; a disabled button raises nothing.
#include "FormTestKit.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/Edit.h"
#include "platform/controls/KeyboardInput.h"
#include "platform/forms/Application.h"
#include "testkit/VirtualClock.h"
#include "testkit/gui/ModalRun.h"

#include <gtest/gtest.h>

#include <memory>

using namespace formtest;

namespace {

// A dialog form with one edit and three buttons; every button's click appends its Name to clicks,
// so each test compares which button fired.
struct ButtonDialog {
    std::unique_ptr<TForm> form;
    TEdit* edit = nullptr;
    TBitBtn* ok = nullptr;
    TBitBtn* cancel = nullptr;
    TButton* yes = nullptr;
    std::vector<std::string> clicks;

    ButtonDialog()
    {
        form = std::make_unique<TForm>(nullptr);
        form->SetName("Dlg");
        form->SetBorderStyle(bsDialog);
        form->SetBounds(100, 100, 320, 140);
        edit = new TEdit(form.get());
        edit->SetName("Edit1");
        edit->SetBounds(8, 8, 120, 21);
        edit->SetParent(form.get());
        ok = new TBitBtn(form.get());
        ok->SetName("BitBtn1");
        ok->SetBounds(8, 90, 75, 25);
        ok->SetParent(form.get());
        // The kind alone makes this the Default button with mrOk, and bkCancel below makes a
        // Cancel button with mrCancel, as the test's first checks require.
        ok->SetKind(bkOK);
        // SetKind gives a caption of its own (bkClose gives "&Close"), so the caption is set after
        // the kind.
        ok->SetCaption("Ok");
        cancel = new TBitBtn(form.get());
        cancel->SetName("BitBtn2");
        cancel->SetBounds(90, 90, 75, 25);
        cancel->SetParent(form.get());
        cancel->SetKind(bkCancel);
        cancel->SetCaption("Annuler");
        yes = new TButton(form.get());
        yes->SetName("Oui");
        yes->SetBounds(172, 90, 75, 25);
        yes->SetParent(form.get());
        // The '&' makes Alt+O this button's accelerator.
        yes->SetCaption("&Oui");
        yes->SetModalResult(mrYes);
        // Cast to TButton so that the initializer list has a single element type.
        for (TButton* b : {static_cast<TButton*>(ok), static_cast<TButton*>(cancel), yes})
            b->OnClick = [this](TObject* s) { clicks.push_back(static_cast<TButton*>(s)->Name()); };
        // Called once all children exist, which completes the form's construction.
        form->AfterConstruction();
    }

    // Shows the form modally; 10 ms in, focuses a control and presses a
    // key; a form still open 100 ms in is ended with mrAbort.
    int Run(TWinControl* focus, WORD key, TShiftState shift, const AnsiString& chars)
    {
        // Cleared per run so that each row sees only its own clicks.
        clicks.clear();
        return testkit::RunModal(
            *form,
            [=, this] {
                focus->SetFocus();
                // chars is the text the key produces, passed along with the key code; a release
                // follows so that each key is a full press.
                KeyPressed(form.get(), key, shift, chars);
                KeyReleased(form.get(), key, shift);
            },
            100);
    }
};

} // namespace

TEST(Buttons, KeysEndAModalFormWithTheRightButton)
{
    // Under the virtual clock, the 10 ms and 100 ms delays of each modal run pass without real
    // waiting.
    testkit::VirtualClock clock;
    ButtonDialog d;
    ASSERT_TRUE(d.ok->Default());
    ASSERT_TRUE(d.cancel->Cancel());
    EXPECT_EQ(d.ok->ModalResult(), mrOk);
    EXPECT_EQ(d.cancel->ModalResult(), mrCancel);
    struct Row {
        const char* name;
        TWinControl* focus;
        WORD key;
        TShiftState shift;
        const char* chars;
        bool okEnabled, cancelEnabled;
        int result;
        std::vector<std::string> clicks;
    };
    // A row whose key clicks nothing leaves the form open until the 100 ms limit, so RunModal
    // returns mrAbort with no clicks. Ctrl+Enter produces "\n" and is not a dialog key, and a
    // disabled Default or Cancel button ignores Enter or Esc.
    const std::vector<Row> rows{
        {"Enter in an edit runs the Default button", d.edit, VK_RETURN, {}, "\r", true, true, mrOk, {"BitBtn1"}},
        {"Esc runs the Cancel button", d.edit, VK_ESCAPE, {}, "\x1b", true, true, mrCancel, {"BitBtn2"}},
        {"Enter on a focused button runs that one", d.cancel, VK_RETURN, {}, "\r", true, true, mrCancel, {"BitBtn2"}},
        {"Enter on a plain focused button", d.yes, VK_RETURN, {}, "\r", true, true, mrYes, {"Oui"}},
        {"Esc with the focus on OK still cancels", d.ok, VK_ESCAPE, {}, "\x1b", true, true, mrCancel, {"BitBtn2"}},
        {"Space clicks the focused button", d.ok, VK_SPACE, {}, " ", true, true, mrOk, {"BitBtn1"}},
        {"the accelerator clicks without focusing", d.edit, 'O', {ssAlt}, "o", true, true, mrYes, {"Oui"}},
        {"Ctrl+Enter is no dialog key", d.edit, VK_RETURN, {ssCtrl}, "\n", true, true, mrAbort, {}},
        {"a disabled Default button ignores Enter", d.edit, VK_RETURN, {}, "\r", false, true, mrAbort, {}},
        {"a disabled Cancel button ignores Esc", d.edit, VK_ESCAPE, {}, "\x1b", true, false, mrAbort, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Enabled states are set on every row because an earlier row may have disabled a button.
        d.ok->SetEnabled(r.okEnabled);
        d.cancel->SetEnabled(r.cancelEnabled);
        EXPECT_EQ(d.Run(r.focus, r.key, r.shift, r.chars), r.result);
        EXPECT_EQ(d.clicks, r.clicks);
    }
}

TEST(Buttons, ClickInCodeSetsTheModalResultAndCloseKindCloses)
{
    testkit::VirtualClock clock;
    ButtonDialog d;
    // Shown modelessly; a Click made in code still copies the button's ModalResult to the form.
    d.form->Show();
    d.cancel->Click();
    EXPECT_EQ(d.form->ModalResult(), mrCancel);
    EXPECT_EQ(d.clicks, std::vector<std::string>{"BitBtn2"});
    // A button without a modal result clears the form's.
    d.yes->SetModalResult(mrNone);
    d.yes->Click();
    EXPECT_EQ(d.form->ModalResult(), mrNone);

    d.yes->SetEnabled(false);
    d.clicks.clear();
    // A real mouse click at client point (5,5) of the disabled button.
    ClickAt(d.yes, 5, 5);
    EXPECT_TRUE(d.clicks.empty()) << "a disabled button takes no mouse click";

    // Added after AfterConstruction, while the form is already showing.
    auto* close = new TBitBtn(d.form.get());
    close->SetParent(d.form.get());
    close->SetKind(bkClose);
    EXPECT_EQ(close->Caption(), "&Close");
    bool closed = false;
    d.form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    // The close kind runs the form's OnClose and leaves the form hidden.
    ClickAt(close, 5, 5);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(d.form->Visible());
}

TEST(Buttons, DialogKeysStayInTheFormWithTheFocus)
{
    testkit::VirtualClock clock;
    auto frame = std::make_unique<TForm>(nullptr);
    // An MDI frame whose two children each have a Default button with the same "&Valider"
    // accelerator, so only the focus can decide which one a key reaches.
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 640, 480);
    frame->AfterConstruction();
    frame->Show();
    std::vector<std::string> clicks;
    struct Page {
        TForm* form;
        TEdit* edit;
        TButton* ok;
    };
    auto page = [&](const char* name, int left) {
        auto* f = new TForm(frame.get());
        f->SetName(name);
        f->SetBounds(left, 10, 250, 150);
        f->SetFormStyle(fsMDIChild);
        auto* e = new TEdit(f);
        e->SetBounds(8, 8, 100, 21);
        e->SetParent(f);
        auto* b = new TButton(f);
        b->SetName(std::string(name) + "Ok");
        b->SetCaption("&Valider");
        b->SetBounds(8, 60, 75, 25);
        b->SetParent(f);
        b->SetDefault(true);
        // b is captured by value because it is local to this call of page; clicks is captured by
        // reference.
        b->OnClick = [&clicks, b](TObject*) { clicks.push_back(b->Name()); };
        f->AfterConstruction();
        f->Show();
        return Page{f, e, b};
    };
    const Page a = page("A", 10), b = page("B", 300);
    a.edit->SetFocus();
    // Keys are sent to the frame, yet Enter and Alt+V both click A's button, the form holding the
    // focus.
    KeyPressed(frame.get(), VK_RETURN, {}, "\r");
    KeyReleased(frame.get(), VK_RETURN, {});
    KeyPressed(frame.get(), 'V', {ssAlt}, "v");
    KeyReleased(frame.get(), 'V', {ssAlt});
    EXPECT_EQ(clicks, (std::vector<std::string>{"AOk", "AOk"}));
    clicks.clear();
    b.edit->SetFocus();
    KeyPressed(frame.get(), VK_RETURN, {}, "\r");
    KeyReleased(frame.get(), VK_RETURN, {});
    // With the focus moved into B, the same Enter now clicks B's button only.
    EXPECT_EQ(clicks, std::vector<std::string>{"BOk"});
}
