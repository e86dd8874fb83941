// The event-firing conventions of the standard controls: what code raises
// and what the user's actions raise.
#include "testkit/gui/EventLog.h"
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/gui/TestControls.h"

#include "platform/controls/BitBtn.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/MaskEdit.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"

#include <gtest/gtest.h>

using namespace testctl;

TEST(EventConventions, CheckBoxesAndRadioButtons)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 300, 200);
    // Make takes the owner, then the parent, then the name and the bounds; the owner is root for
    // every control.
    auto* cb = Make<TCheckBox>(&root, &root, "cb", 10, 10, 100, 17);
    // The literal is split because "\xE9e" would read as one longer hex escape, 'e' being a hex
    // digit; the '&' makes U the accelerator used by the Alt+U step.
    cb->SetCaption("&Utilis\xE9"
                   "e");
    auto* gb = Make<TGroupBox>(&root, &root, "gb", 10, 40, 200, 100);
    auto* r1 = Make<TRadioButton>(&root, gb, "r1", 8, 20, 100, 17);
    auto* r2 = Make<TRadioButton>(&root, gb, "r2", 8, 40, 100, 17);
    // A radio button of another parent is of another group.
    auto* r3 = Make<TRadioButton>(&root, &root, "r3", 220, 10, 70, 17);
    // Checked before the log watches anything, so this setup raises no logged event, and r3 stays
    // checked through the whole test.
    r3->SetChecked(true);
    testkit::OffscreenWindow win(&root);
    testkit::EventLog log;
    for (TControl* c : std::initializer_list<TControl*>{cb, gb, r1, r2, r3})
        log.Watch(c);

    // The steps run in order and share state: each one starts from what the previous left, and its
    // list is the events logged while it runs, in order.
    testkit::CheckEventConventions(
        log,
        {
            {"Checked set in code runs OnClick", [&] { cb->SetChecked(true); }, {"cb.OnClick"}},
            {"Checked set to its own value runs nothing", [&] { cb->SetChecked(true); }, {}},
            {"unchecking in code runs OnClick", [&] { cb->SetChecked(false); }, {"cb.OnClick"}},
            {"State set in code runs OnClick", [&] { cb->SetState(cbGrayed); }, {"cb.OnClick"}},
            {"a user click toggles between the mouse events",
             [&] {
                 // Setup for the click; log.Clear() drops what this SetState logs, so only the
                 // click's events are compared.
                 cb->SetState(cbUnchecked);
                 log.Clear();
                 win.Click(cb, 3, 3);
             },
             {"cb.OnMouseDown(L 3,3)", "cb.OnClick", "cb.OnMouseUp(L 3,3)"}},
            {"Space toggles",
             [&] { win.Key(VK_SPACE, {}, " "); },
             {"cb.OnKeyDown(32)", "cb.OnKeyPress(32)", "cb.OnKeyUp(32)", "cb.OnClick"}},
            {"a release outside the control is no click",
             [&] {
                 // The release at y 30 falls below the box's height of 17, so mouse down and up
                 // are logged but no OnClick.
                 win.Press(cb, 3, 3);
                 win.Release(cb, 3, 30);
             },
             {"cb.OnMouseDown(L 3,3)", "cb.OnMouseUp(L 3,30)"}},
            {"checking a radio button in code runs its OnClick only", [&] { r1->SetChecked(true); }, {"r1.OnClick"}},
            {"checking another turns the first off silently", [&] { r2->SetChecked(true); }, {"r2.OnClick"}},
            {"unchecking in code runs nothing", [&] { r2->SetChecked(false); }, {}},
            {"a user click on a radio button checks it",
             [&] {
                 // Makes r2 the checked one first so the click has something to turn off; the
                 // expected list starts with focus leaving cb, entering the group box and then r1.
                 r2->SetChecked(true);
                 log.Clear();
                 win.Click(r1, 3, 3);
             },
             {"cb.OnExit", "gb.OnEnter", "r1.OnEnter", "r1.OnMouseDown(L 3,3)", "r1.OnClick", "r1.OnMouseUp(L 3,3)"}},
            {"a click on the checked radio button runs no OnClick",
             [&] { win.Click(r1, 3, 3); },
             {"r1.OnMouseDown(L 3,3)", "r1.OnMouseUp(L 3,3)"}},
            {"the accelerator focuses and toggles",
             [&] { win.Key('U', {ssAlt}, "u"); },
             {"r1.OnKeyDown(85)", "r1.OnExit", "gb.OnExit", "cb.OnEnter", "cb.OnClick", "cb.OnKeyUp(85)"}},
            {"disabling the focused box moves the focus; a click on it does nothing",
             [&] {
                 // Disabling cb while it holds the focus logs cb.OnExit; the click on the disabled
                 // box then adds nothing.
                 cb->SetEnabled(false);
                 win.Click(cb, 3, 3);
                 cb->SetEnabled(true);
             },
             {"cb.OnExit"}},
            {"nothing while loading",
             [&] {
                 // With loading set, neither control logs anything, yet r2's check still turns r1
                 // off, as the checks after the steps show.
                 cb->SetLoading(true);
                 cb->SetChecked(!cb->Checked());
                 cb->SetLoading(false);
                 r2->SetLoading(true);
                 r2->SetChecked(true);
                 r2->SetLoading(false);
             },
             {}},
        });
    // After the Alt+U step r1 was checked; the silent check of r2 while loading is what leaves r1
    // unchecked here.
    EXPECT_TRUE(r2->Checked());
    EXPECT_FALSE(r1->Checked()) << "a checked sibling is turned off";
    EXPECT_TRUE(r3->Checked()) << "radio buttons of other parents are left alone";
    EXPECT_TRUE(r2->TabStop());
    // TabStop follows Checked within the group: r2 is the only tab stop among r1 and r2 after the
    // last change.
    EXPECT_FALSE(r1->TabStop()) << "only the checked radio button of a group is a tab stop";
}

TEST(EventConventions, AllowGrayedCyclesThroughThreeStates)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 200, 50);
    auto* cb = Make<TCheckBox>(&root, &root, "cb", 0, 0, 100, 17);
    // With AllowGrayed a click cycles through three states instead of two.
    cb->SetAllowGrayed(true);
    testkit::OffscreenWindow win(&root);
    std::vector<TCheckBoxState> seen;
    // OnClick reads State after the click has changed it, so seen holds each click's resulting
    // state.
    cb->OnClick = [&](TObject*) { seen.push_back(cb->State()); };
    for (int i = 0; i < 3; ++i)
        win.Click(cb, 2, 2);
    // Starting unchecked, three clicks give grayed, then checked, then back to unchecked.
    EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
}

TEST(EventConventions, PushButtons)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 300, 200);
    // A plain focusable box holds the focus, so keys go to a control that is not a button.
    auto* box = Make<TBox>(&root, &root, "box", 10, 150, 60, 20);
    box->SetTabStop(true);
    auto* ok = Make<TButton>(&root, &root, "ok", 10, 10, 75, 25);
    ok->SetCaption("&Valider");
    ok->SetDefault(true);
    auto* esc = Make<TBitBtn>(&root, &root, "esc", 90, 10, 75, 25);
    esc->SetKind(bkCancel);
    esc->SetCaption("Annuler");
    testkit::OffscreenWindow win(&root);
    testkit::EventLog log;
    for (TControl* c : std::initializer_list<TControl*>{box, ok, esc})
        log.Watch(c);
    // The focus starts on box, which is why the first key steps log box's key events.
    box->SetFocus();

    testkit::CheckEventConventions(
        log,
        {
            {"Click in code runs OnClick", [&] { ok->Click(); }, {"ok.OnClick"}},
            {"captions and kinds set in code run nothing",
             [&] {
                 // Both values equal the ones already set above, so this step shows that setting a
                 // value again raises nothing.
                 ok->SetCaption("&Valider");
                 esc->SetKind(bkCancel);
             },
             {}},
            {"Enter runs the Default button; the key goes no further",
             [&] { win.Key(VK_RETURN, {}, "\r"); },
             {"ok.OnClick", "box.OnKeyUp(13)"}},
            {"Esc runs the Cancel button", [&] { win.Key(VK_ESCAPE, {}, "\x1b"); }, {"esc.OnClick", "box.OnKeyUp(27)"}},
            {"the accelerator clicks and leaves the focus",
             [&] { win.Key('V', {ssAlt}, "v"); },
             {"box.OnKeyDown(86)", "ok.OnClick", "box.OnKeyUp(86)"}},
            {"a user click focuses and clicks",
             [&] { win.Click(esc, 3, 3); },
             {"box.OnExit", "esc.OnEnter", "esc.OnMouseDown(L 3,3)", "esc.OnClick", "esc.OnMouseUp(L 3,3)"}},
            {"Enter on the focused button runs it, not the Default one",
             [&] { win.Key(VK_RETURN, {}, "\r"); },
             {"esc.OnClick", "esc.OnKeyUp(13)"}},
            {"Space runs the focused button on release",
             [&] { win.Key(VK_SPACE, {}, " "); },
             {"esc.OnKeyDown(32)", "esc.OnKeyPress(32)", "esc.OnKeyUp(32)", "esc.OnClick"}},
            {"a release outside is no click",
             [&] {
                 // MoveTo drags to y 40, below the button's height of 25, so the release there
                 // gives no click.
                 win.Press(esc, 3, 3);
                 win.MoveTo(esc, 3, 40);
                 win.Release(esc, 3, 40);
             },
             {"esc.OnMouseDown(L 3,3)", "esc.OnMouseUp(L 3,40)"}},
            {"a disabled button raises nothing",
             [&] {
                 // Moves the focus back from esc to box; the Clear drops the focus events this
                 // logs.
                 box->SetFocus();
                 log.Clear();
                 // With ok disabled, Alt+V and Enter reach box in full; Enter now also logs its
                 // key-press, since no Default button takes it.
                 ok->SetEnabled(false);
                 win.Click(ok, 3, 3);
                 win.Key('V', {ssAlt}, "v");
                 win.Key(VK_RETURN, {}, "\r");
                 ok->SetEnabled(true);
             },
             {"box.OnKeyDown(86)", "box.OnKeyUp(86)", "box.OnKeyDown(13)", "box.OnKeyPress(13)", "box.OnKeyUp(13)"}},
        });
    // Checked after the steps, with the focus back on box.
    EXPECT_TRUE(ok->Active()) << "the Default button is active again once the focus leaves the buttons";
    EXPECT_FALSE(esc->Active());
}

TEST(EventConventions, LabelsPanelsAndGroupBoxes)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 300, 200);
    auto* lbl = Make<TLabel>(&root, &root, "lbl", 10, 10, 50, 13);
    auto* pnl = Make<TPanel>(&root, &root, "pnl", 10, 40, 100, 30);
    auto* gb = Make<TGroupBox>(&root, &root, "gb", 120, 40, 150, 100);
    auto* target = Make<TBox>(&root, &root, "target", 10, 150, 40, 20);
    target->SetTabStop(true);
    auto* first = Make<TBox>(&root, &root, "first", 60, 150, 40, 20);
    first->SetTabStop(true);
    lbl->SetCaption("&Nom :");
    // The label's accelerator moves the focus to target, not to the label.
    lbl->SetFocusControl(target);
    testkit::OffscreenWindow win(&root);
    testkit::EventLog log;
    // first is not watched, so focus changes to and from it are not logged.
    for (TControl* c : std::initializer_list<TControl*>{lbl, pnl, gb, target})
        log.Watch(c);

    testkit::CheckEventConventions(log, {
                                            {"a click on a label",
                                             [&] { win.Click(lbl, 2, 2); },
                                             {"lbl.OnMouseDown(L 2,2)", "lbl.OnClick", "lbl.OnMouseUp(L 2,2)"}},
                                            {"a click on a panel",
                                             [&] { win.Click(pnl, 50, 15); },
                                             {"pnl.OnMouseDown(L 50,15)", "pnl.OnClick", "pnl.OnMouseUp(L 50,15)"}},
                                            {"captions set in code run nothing but the label's resize",
                                             [&] {
                                                 // Only the label auto-sizes to its caption, so it
                                                 // alone logs OnResize; the panel and group box keep
                                                 // their bounds.
                                                 lbl->SetCaption("&Nom du groupe :");
                                                 pnl->SetCaption("Non");
                                                 gb->SetCaption(" Sir\xE8nes ");
                                             },
                                             {"lbl.OnResize"}},
                                            {"a label's accelerator focuses its control",
                                             [&] {
                                                 // target.OnExit in the expected list is logged by
                                                 // this SetFocus, so target holds the focus when the
                                                 // step starts; Alt+N then gives it the focus back,
                                                 // and only the key-up reaches it.
                                                 first->SetFocus();
                                                 win.Key('N', {ssAlt}, "n");
                                             },
                                             {"target.OnExit", "target.OnEnter", "target.OnKeyUp(78)"}},
                                        });
}

TEST(StdControls, LabelSizesItselfToItsText)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 300, 100);
    // The 10 by 10 bounds given here are replaced by the caption's size once a caption is set.
    auto* lbl = Make<TLabel>(&root, &root, "lbl", 100, 10, 10, 10);
    lbl->SetCaption("Sonneries");
    int w = lbl->Width();
    EXPECT_GT(w, 30);
    // Height 13 is one line of text; the width depends on the font, so only a lower bound is
    // checked.
    EXPECT_EQ(lbl->Height(), 13) << "one line of the form font";
    // Split for the same reason as before: "\xE9es" would read as a longer hex escape.
    lbl->SetCaption("Sonneries autoris\xE9"
                    "es");
    EXPECT_GT(lbl->Width(), w);
    // Right-justified: the right edge stays.
    lbl->SetAlignment(taRightJustify);
    // Right edge as left plus width, taken after the alignment change and before the shorter
    // caption.
    int right = lbl->Left() + lbl->Width();
    lbl->SetCaption("Non");
    // The shorter caption shrinks the label and moves Left right so that the right edge is
    // unchanged.
    EXPECT_EQ(lbl->Left() + lbl->Width(), right);
    lbl->SetAutoSize(false);
    lbl->SetCaption("Un texte bien plus long que la place");
    // With AutoSize off the bounds stay as they were, however long the caption.
    EXPECT_EQ(lbl->Left() + lbl->Width(), right) << "no resize without AutoSize";
}

TEST(StdControls, PanelBevelsShrinkTheAlignedArea)
{
    TWinControl root(nullptr);
    root.SetBounds(0, 0, 300, 200);
    auto* pnl = Make<TPanel>(&root, &root, "pnl", 0, 0, 200, 100);
    auto* child = Make<testctl::TColorBox>(&root, pnl, "child", 0, 0, 10, 10);
    child->SetAlign(alClient);
    // With the default bevels an aligned child loses 1 pixel on each side of the 200 by 100 panel.
    EXPECT_EQ(child->BoundsRect(), Rect(1, 1, 199, 99));
    pnl->SetBevelInner(bvLowered);
    pnl->SetBevelWidth(2);
    // 4 on each side matches two bevels, outer and inner, each of the new width 2.
    EXPECT_EQ(child->BoundsRect(), Rect(4, 4, 196, 96));
    pnl->SetBevelOuter(bvNone);
    pnl->SetBevelInner(bvNone);
    // With both bevels gone the child fills the whole panel.
    EXPECT_EQ(child->BoundsRect(), Rect(0, 0, 200, 100));
}

TEST(EventConventions, MaskEdits)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 300, 100);
    auto* me = Make<TMaskEdit>(&root, &root, "me", 10, 10, 100, 21);
    testkit::OffscreenWindow win(&root);
    // The edit holds the focus before typing and keys, so they reach it.
    me->SetFocus();
    testkit::EventLog log;
    log.Watch(me);
    // Logs OnChange with the current EditText, so each expected entry shows the text after the
    // change.
    me->OnChange = [&](TObject*) { log.Add("me.OnChange(" + me->EditText() + ")"); };

    testkit::CheckEventConventions(
        log,
        {
            {"EditMask set in code refits the text", [&] { me->SetEditMask("00/00;1;_"); }, {"me.OnChange(__/__)"}},
            {"Text set in code fills the mask", [&] { me->SetText("12/3"); }, {"me.OnChange(12/3_)"}},
            {"Text that fills the mask the same way runs nothing", [&] { me->SetText("12/3x"); }, {}},
            {"a typed digit runs OnChange once",
             [&] {
                 // Position 4 is the last place, the blank after "12/3", so the typed 4 goes
                 // there; Type logs only the key-press, not key-down or key-up.
                 me->SetSelStart(4);
                 win.Type("4");
             },
             {"me.OnKeyPress(52)", "me.OnChange(12/34)"}},
            {"a refused key runs only OnKeyPress", [&] { win.Type("x"); }, {"me.OnKeyPress(120)"}},
            {"Backspace blanks a place and runs OnChange",
             [&] { win.Key(VK_BACK, {}, "\b"); },
             {"me.OnKeyDown(8)", "me.OnKeyPress(8)", "me.OnChange(12/3_)", "me.OnKeyUp(8)"}},
            {"nothing while loading",
             [&] {
                 me->SetLoading(true);
                 // Mask "000;1;0" has '0' as its blank, so the text "7" fills one place and leaves
                 // two blank '0' places.
                 me->SetEditMask("000;1;0");
                 me->SetText("7");
                 me->SetLoading(false);
             },
             {}},
        });
    // The edit text set while loading holds afterwards, though no event was raised.
    EXPECT_EQ(me->EditText(), "700");
}

TEST(EventConventions, Memos)
{
    TWinControl root(nullptr);
    root.SetName("root");
    root.SetBounds(0, 0, 300, 150);
    auto* mo = Make<TMemo>(&root, &root, "mo", 10, 10, 200, 100);
    testkit::OffscreenWindow win(&root);
    mo->SetFocus();
    testkit::EventLog log;
    log.Watch(mo);
    // Logs OnChange with the current line count, so each entry shows the count after the change.
    mo->OnChange = [&](TObject*) { log.Add("mo.OnChange(" + std::to_string(mo->Lines()->Count()) + ")"); };

    testkit::CheckEventConventions(
        log, {
                 {"Text set in code runs OnChange", [&] { mo->SetText("a\r\nb"); }, {"mo.OnChange(2)"}},
                 {"Lines.Add runs OnChange once", [&] { mo->Lines()->Add("c"); }, {"mo.OnChange(3)"}},
                 {"Lines.Delete runs OnChange once", [&] { mo->Lines()->Delete(0); }, {"mo.OnChange(2)"}},
                 {"Enter breaks the line: OnChange after OnKeyPress",
                  [&] { win.Key(VK_RETURN, {}, "\r"); },
                  {"mo.OnKeyDown(13)", "mo.OnKeyPress(13)", "mo.OnChange(3)", "mo.OnKeyUp(13)"}},
                 {"Lines.Clear runs OnChange; clearing an empty memo runs nothing",
                  [&] {
                      // The first Clear logs a count of 0; the second finds the memo already empty
                      // and logs nothing.
                      mo->Lines()->Clear();
                      mo->Lines()->Clear();
                  },
                  {"mo.OnChange(0)"}},
                 {"nothing while loading",
                  [&] {
                      mo->SetLoading(true);
                      // The added line raises no OnChange while loading, and nothing else is
                      // logged either.
                      mo->Lines()->Add("charg\xE9");
                      mo->SetLoading(false);
                  },
                  {}},
             });
}
