// Auto-completion of an edit from a string list: the first match filled
// in with its tail selected, case-blind matching written as the list has
// it, Backspace taking the tail and the last typed character, entries
// learnt once, the drop-down of matches (eight rows at most, Escape puts
// the typed text back, Down and Enter take an entry), and the lists and
// edits it serves forgotten when freed.
#include "testkit/gui/OffscreenWindow.h"
#include "testkit/widgets/ButtonTestWindow.h"

#include "platform/controls/ListBox.h"
#include "platform/stream/FormResources.h"
#include "widgets/vwk/controls/VWKEdit.h"
#include "widgets/vwk/controls/VWKEditAutoComplete.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace widgets;
using widgetstest::TButtonWindow;

namespace {

struct VWKEditAutoCompleteRig {
    // One string list item at index 0 holds the words in the given order. The component points at
    // that item, and the edit takes the component before it gets focus. The mode defaults to
    // filling in the text.
    explicit VWKEditAutoCompleteRig(std::initializer_list<const char*> words, TVWKAutoCompleteModes mode = {amText})
    {
        win.SetBounds(0, 0, 300, 200);
        lists = new TVWKStringList(&win);
        TVWKStringListItem* item = lists->GetArrayItem(lists->Add());
        for (const char* w : words)
            item->GetList()->Add(w);
        ac = new TVWKEditAutoComplete(&win);
        ac->SetStringList(lists);
        ac->SetStringListIndex(0);
        ac->SetMode(mode);
        edit = new TVWKEdit(&win);
        edit->SetParent(&win);
        edit->SetBounds(10, 10, 150, 21);
        edit->SetAutoComplete(ac);
        shown = std::make_unique<testkit::OffscreenWindow>(&win);
        edit->SetFocus();
    }
    // The list the component matches against and learns into.
    TStrings* Words() const { return ac->WorkingList(); }
    TButtonWindow win{nullptr};
    TVWKStringList* lists = nullptr;
    TVWKEditAutoComplete* ac = nullptr;
    TVWKEdit* edit = nullptr;
    std::unique_ptr<testkit::OffscreenWindow> shown;
};

} // namespace

TEST(VWKEditAutoComplete, TypingCompletesWithTheTailSelected)
{
    VWKEditAutoCompleteRig r({"apple", "apricot", "banana"});
    // The first entry in list order that starts with the typed text wins, so ap gives apple over
    // apricot, and the part not typed stays selected.
    r.shown->Type("ap");
    EXPECT_EQ(r.edit->GetText(), "apple");
    EXPECT_EQ(r.edit->GetSelText(), "ple");
    // The typed r replaces the selected ple, leaving apr, which only apricot matches.
    r.shown->Type("r");
    EXPECT_EQ(r.edit->GetText(), "apricot");
    EXPECT_EQ(r.edit->GetSelText(), "icot");
    // Backspace takes the tail and the last typed character together; what
    // is left, "ap", is completed again.
    r.shown->Key(VK_BACK);
    EXPECT_EQ(r.edit->GetText(), "apple");
    EXPECT_EQ(r.edit->GetSelText(), "ple");
    // The x replaces the selected ple; apx starts no entry, so the text stays as typed with
    // nothing selected.
    r.shown->Type("x");
    EXPECT_EQ(r.edit->GetText(), "apx") << "nothing matches";
    EXPECT_EQ(r.edit->GetSelText(), "");
}

TEST(VWKEditAutoComplete, CaseBlindMatchingWritesTheListsForm)
{
    VWKEditAutoCompleteRig r({"apple", "apricot"});
    r.ac->SetCaseSensitive(false);
    // Case-blind, AP matches apple, and the edit takes the entry's lowercase spelling.
    r.shown->Type("AP");
    EXPECT_EQ(r.edit->GetText(), "apple");
    r.ac->SetCaseSensitive(true);
    // Clearing the text makes the second attempt start fresh; case-sensitive, AP starts no entry.
    r.edit->pSetText("");
    r.shown->Type("AP");
    EXPECT_EQ(r.edit->GetText(), "AP");
}

TEST(VWKEditAutoComplete, LearntOnceOnEnterAndOnLeaving)
{
    VWKEditAutoCompleteRig r({"apple"});
    r.ac->SetCaseSensitive(false);
    r.ac->SetAddUnknownOn({aaControlReturn});
    std::vector<std::string> offered;
    // The handler sees each word about to be learnt and refuses only refus.
    r.ac->OnAdd = [&](TObject*, TVWKBaseEdit*, AnsiString& text, bool& add, TVWKAutoCompleteSource&) {
        offered.push_back(text.c_str());
        add = text != "refus";
    };
    // Apple is already in the list case-blind, and a disabled component learns nothing; neither
    // call reaches OnAdd, as the final list of offered words shows.
    r.ac->Add(r.edit, "Apple");
    EXPECT_EQ(r.Words()->Count(), 1) << "the list holds it already";
    r.ac->SetEnabled(false);
    r.ac->Add(r.edit, "cherry");
    EXPECT_EQ(r.Words()->Count(), 1) << "disabled: nothing learnt";
    r.ac->SetEnabled(true);
    // Enter after a word the list lacks appends it at the end, index 1 after apple.
    r.shown->Type("cherry");
    r.shown->Key(VK_RETURN);
    EXPECT_EQ(r.Words()->Count(), 2);
    EXPECT_EQ(r.Words()->Strings(1), "cherry");
    r.edit->pSetText("");
    r.shown->Type("refus");
    r.shown->Key(VK_RETURN);
    EXPECT_EQ(r.Words()->Count(), 2) << "the handler said no";
    EXPECT_EQ(offered, (std::vector<std::string>{"cherry", "refus"}));
}

TEST(VWKEditAutoComplete, DropDownOfMatchesEightRowsAtMost)
{
    // Nine of the eleven words start with a, one more than the rows shown, and a9 comes before a1
    // in the list so the sorting shows.
    VWKEditAutoCompleteRig r({"b1", "a9", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "c"}, {amPopup});
    r.shown->Type("a");
    TListBox* list = r.ac->DropDown();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(r.ac->ServedEdit(), r.edit);
    ASSERT_EQ(list->Items()->Count(), 9);
    EXPECT_EQ(list->Items()->Strings(0), "a1") << "sorted";
    EXPECT_EQ(list->Items()->Strings(8), "a9");
    // The height stays at eight rows plus 5 pixels although nine entries match.
    EXPECT_EQ(list->Height(), list->ItemHeight() * 8 + 5);
    EXPECT_EQ(list->Width(), r.edit->Width());
    // The drop-down opens at the edit's bottom left corner, in screen coordinates, and is as wide
    // as the edit.
    const TPoint below = r.edit->ClientToScreen({0, r.edit->Height()});
    EXPECT_EQ(list->Left(), below.X);
    EXPECT_EQ(list->Top(), below.Y);
    // Each Down moves to the next entry and writes it into the edit.
    r.shown->Key(VK_DOWN);
    EXPECT_EQ(r.edit->GetText(), "a1");
    r.shown->Key(VK_DOWN);
    EXPECT_EQ(r.edit->GetText(), "a2");
    // Escape closes the list and restores the text typed before moving through it.
    r.shown->Key(VK_ESCAPE, {}, "\x1B");
    EXPECT_EQ(r.edit->GetText(), "a") << "Escape puts the typed text back";
    EXPECT_EQ(r.ac->DropDown(), nullptr);

    // After Escape the text is a, so typing 7 gives a7, whose only match is a7 itself.
    r.shown->Type("7");
    ASSERT_EQ(r.ac->DropDown(), nullptr) << "one entry that is the text already: no drop-down";
    r.edit->pSetText("");
    r.shown->Type("a");
    // Three Downs reach the third sorted entry, a3, and Enter keeps it and closes the list.
    r.shown->Key(VK_DOWN);
    r.shown->Key(VK_DOWN);
    r.shown->Key(VK_DOWN);
    r.shown->Key(VK_RETURN, {}, "\r");
    EXPECT_EQ(r.edit->GetText(), "a3");
    EXPECT_EQ(r.ac->DropDown(), nullptr);
}

TEST(VWKEditAutoComplete, ListsAndEditsForgottenWhenFreed)
{
    {
        VWKEditAutoCompleteRig r({"apple"}, {amText, amPopup});
        // With one list item, index 5 is lowered to 0, the last one; -1 then leaves the component
        // matching against no list.
        r.ac->SetStringListIndex(5);
        EXPECT_EQ(r.ac->StringListIndex(), 0) << "lowered to the last list";
        r.ac->SetStringListIndex(-1);
        r.shown->Type("ap");
        EXPECT_EQ(r.edit->GetText(), "ap") << "an index outside the lists completes nothing";
        EXPECT_EQ(r.ac->DropDown(), nullptr);
        r.ac->SetStringListIndex(0);
        // Freeing the list component clears the component's reference to it, so later typing is
        // not completed: ap plus p gives app.
        delete r.lists;
        EXPECT_EQ(r.ac->StringList(), nullptr);
        r.shown->Type("p");
        EXPECT_EQ(r.edit->GetText(), "app");
    }
    {
        // The edit goes while the drop-down serves it.
        VWKEditAutoCompleteRig r({"apple", "apricot"}, {amPopup});
        r.shown->Type("a");
        ASSERT_EQ(r.ac->ServedEdit(), r.edit);
        // Freeing the served edit clears the served edit and closes the drop-down; CancelPopup
        // afterwards must still be callable with nothing to serve.
        delete r.edit;
        EXPECT_EQ(r.ac->ServedEdit(), nullptr);
        EXPECT_EQ(r.ac->DropDown(), nullptr);
        r.ac->CancelPopup();
    }
    {
        // The component goes: the edit gets its own window procedure back
        // and forgets the component.
        VWKEditAutoCompleteRig r({"apple", "apricot"}, {amPopup});
        r.shown->Type("a");
        // Freeing the component while its drop-down is open clears the edit's AutoComplete, and
        // typing p then only appends.
        delete r.ac;
        EXPECT_EQ(r.edit->AutoComplete(), nullptr);
        r.shown->Type("p");
        EXPECT_EQ(r.edit->GetText(), "ap");
    }
}

TEST(VWKEditAutoComplete, ReadAndWrittenBackWithTheEditThatUsesIt)
{
    RegisterClasses<TButtonWindow, TVWKEdit, TVWKEditAutoComplete>();
    // AutoComplete = Complete names the component by its Name; reading resolves it to that object,
    // and writing must give this text back unchanged.
    const AnsiString text = R"(object TButtonWindow
  Left = 0
  Top = 0
  Width = 200
  Height = 100
  Color = clBtnFace
  object Complete: TVWKEditAutoComplete
    StringListIndex = 0
    Mode = [amText, amPopup]
    AddUnknownOn = [aaControlReturn]
    CaseSensitive = False
  end
  object Saisie: TVWKEdit
    Left = 8
    Top = 8
    Width = 121
    Height = 21
    Bevel.Mode = bmWindows
    Caret.BlinkRate = 530
    TabOrder = 0
    AutoComplete = Complete
    PasswordChar = #0
  end
end
)";
    TButtonWindow win(nullptr);
    ReadComponentText(text, &win);
    auto* ac = dynamic_cast<TVWKEditAutoComplete*>(win.FindComponent("Complete"));
    auto* edit = dynamic_cast<TVWKEdit*>(win.FindComponent("Saisie"));
    ASSERT_NE(ac, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->AutoComplete(), ac);
    EXPECT_FALSE(ac->CaseSensitive());
    EXPECT_EQ(WriteComponentText(&win), text);
}
