/*
 * Completes an edit's text from one list of a linked string list, chosen by StringListIndex.
 * CompleteText and AutoCompleteText fill in the first entry that starts with the typed text. Popup
 * gathers the sorted run of matching entries, and CreatePopup shows them in a list box under the
 * edit. While the drop-down is open, the edit's WindowProc is replaced so that ControlWndProc sees
 * its keys and focus loss; CancelPopup puts it back and frees the drop-down. Add learns new text
 * through OnAdd. Free notifications on the string list and on the served edit clear these pointers
 * when those objects go.
 */
#include "widgets/vwk/controls/VWKEditAutoComplete.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win/MessageIds.h"
#include "platform/win/VirtualKeys.h"
#include "widgets/vwk/controls/VWKBaseEdit.h"

#include <algorithm>

namespace widgets {

using namespace platform;

TVWKEditAutoComplete::TVWKEditAutoComplete(TComponent* AOwner) : TVWKCustomComponent(AOwner) {}

TVWKEditAutoComplete::~TVWKEditAutoComplete()
{
    // CancelPopup restores the served edit's window procedure and clears the hook's Self, so the
    // edit cannot call into this component once it is destroyed.
    BeforeDestruction();
    CancelPopup();
}

void TVWKEditAutoComplete::Loaded()
{
    TVWKCustomComponent::Loaded();
    // SetStringListIndex stored the index unchecked while loading, so it is checked here. For
    // example, 5 with three lists becomes 2, and any index with an empty string list becomes -1,
    // which WorkingList treats as no list.
    if (stringList_ && stringListIndex_ >= stringList_->GetCount())
        stringListIndex_ = stringList_->GetCount() - 1;
}

void TVWKEditAutoComplete::SetStringList(TVWKStringList* Value)
{
    // The free notification moves from the old list to the new one, so that Notification can clear
    // stringList_ when the list is freed.
    if (Value == stringList_)
        return;
    if (stringList_)
        stringList_->RemoveFreeNotification(this);
    stringList_ = Value;
    if (stringList_)
        stringList_->FreeNotification(this);
}

void TVWKEditAutoComplete::SetStringListIndex(int Value)
{
    // While loading, the list's reference comes after: kept, and checked
    // when loading ends.
    if (IsLoading()) {
        stringListIndex_ = Value;
        return;
    }
    if (!stringList_)
        return;
    // With three lists, 7 is lowered to 2. Negative values are kept, and WorkingList then returns
    // null.
    stringListIndex_ = Value;
    if (stringListIndex_ >= stringList_->GetCount())
        stringListIndex_ = stringList_->GetCount() - 1;
}

TStrings* TVWKEditAutoComplete::WorkingList() const
{
    if (!stringList_ || stringListIndex_ < 0 || stringListIndex_ >= stringList_->GetCount())
        return nullptr;
    TVWKStringListItem* item = stringList_->GetArrayItem(stringListIndex_);
    // An item may be absent at a valid index; this also gives null.
    return item ? item->GetList() : nullptr;
}

AnsiString TVWKEditAutoComplete::CompareForm(const AnsiString& S) const
{
    // Case-insensitive matching upper-cases both sides only for the comparison; stored and
    // returned texts keep their own case.
    return caseSensitive_ ? S : AnsiUpperCase(S);
}

// The first entry in list order whose compared form starts with the typed one wins, and it is
// returned in its own case. With amText, an empty Text yields the first entry, since every string
// starts with the empty one. lastText_ keeps the text as typed, for ControlWndProc to restore.
AnsiString TVWKEditAutoComplete::CompleteText(TVWKBaseEdit* Edit, const AnsiString& Text)
{
    AnsiString answer = Text;
    lastText_ = Text;
    if (mode_.Contains(amText)) {
        if (TStrings* list = WorkingList()) {
            const AnsiString typed = CompareForm(Text);
            for (int i = 0; i < list->Count(); ++i)
                if (CompareForm(list->Strings(i)).starts_with(typed)) {
                    answer = list->Strings(i);
                    break;
                }
        }
    }
    if (mode_.Contains(amPopup)) {
        // Only a non-empty text opens or refreshes the drop-down; clearing the text closes it.
        if (!Text.empty())
            Popup(Edit, Text);
        else
            CancelPopup();
    }
    return answer;
}

void TVWKEditAutoComplete::AutoCompleteText(TVWKBaseEdit* Edit, const AnsiString& Text)
{
    if (!enabled_ || !Edit)
        return;
    const AnsiString c = CompleteText(Edit, Text);
    // Nothing changes when no entry matched or the match equals the text apart from case. Example:
    // typed "ab", entry "Abcd", case-insensitive. The edit then shows "Abcd", the caret goes to 3
    // and 2 characters ("cd") are selected. Note that the typed part takes the entry's case.
    if (CompareForm(c) == CompareForm(Text))
        return;
    Edit->pSetText(c);
    Edit->SetCursorPos(int(Text.size()) + 1);
    Edit->SetSelLength(int(c.size()) - int(Text.size()));
}

void TVWKEditAutoComplete::Popup(TVWKBaseEdit* Edit, const AnsiString& Text)
{
    // The working list is sorted only as a copy, so its own order is untouched. Without the
    // asStringList source, the copy stays empty and CreatePopup does nothing.
    TStringList copy;
    TStrings* list = sources_.Contains(asStringList) ? WorkingList() : nullptr;
    if (list)
        copy.Assign(list);
    copy.Sort();
    // The run of entries that start with the text.
    const AnsiString typed = CompareForm(Text);
    TStringList run;
    bool started = false;
    // In the sorted copy the matches lie together, so the loop stops at the first non-match that
    // follows a match.
    for (int i = 0; i < copy.Count(); ++i) {
        const bool match = CompareForm(copy.Strings(i)).starts_with(typed);
        if (match) {
            run.Add(copy.Strings(i));
            started = true;
        } else if (started) {
            break;
        }
    }
    CreatePopup(Edit, &run);
}

void TVWKEditAutoComplete::CreatePopup(TVWKBaseEdit* Edit, TStrings* Strings)
{
    if (!Edit || !Strings || Strings->Count() == 0)
        return;
    // A single match that already equals the edit's text has nothing more to offer, so the
    // drop-down closes.
    if (Strings->Count() == 1 && CompareForm(Strings->Strings(0)) == CompareForm(Edit->GetText())) {
        CancelPopup();
        return;
    }
    // A drop-down open for another edit is closed first, which also unhooks that edit.
    if (edit_ && edit_ != Edit)
        CancelPopup();
    if (!list_) {
        // The list box has no owner and is never a tab stop; it lives only as long as this
        // drop-down.
        list_ = std::make_unique<TListBox>(nullptr);
        list_->SetVisible(false);
        list_->SetTabStop(false);
    }
    // The edit is hooked once per drop-down. Its previous WindowProc is saved in the shared THook,
    // and the installed lambda owns a reference to it, so the THook outlives hook_. Once Self is
    // cleared, any lambda still installed just forwards to Prev.
    if (!hook_) {
        edit_ = Edit;
        edit_->FreeNotification(this);
        hook_ = std::make_shared<THook>(THook{this, edit_->WindowProc});
        edit_->WindowProc = [hook = hook_](TMessage& m) {
            // This local reference keeps the THook alive through the whole call, even if
            // ControlWndProc unhooks and so destroys the lambda that holds the capture.
            const std::shared_ptr<THook> h = hook;
            if (h->Self)
                h->Self->ControlWndProc(m);
            else if (h->Prev)
                h->Prev(m);
        };
    }
    list_->Items()->Assign(Strings);
    TCanvas* c = Edit->Canvas();
    c->SetFont(Edit->Font());
    // Example: 20 matches with rows_ 8 and a text height of 13 give 8 rows. The list is then 13 *
    // 8 + 5 = 109 pixels high, as wide as the edit, with its top-left corner at the screen point
    // under the edit's bottom-left.
    const int rows = std::min(Strings->Count(), rows_);
    const int rowHeight = c->TextHeight(Strings->Strings(0));
    list_->SetItemHeight(rowHeight);
    const TPoint at = Edit->ClientToScreen({0, Edit->Height()});
    list_->SetBounds(at.X, at.Y, Edit->Width(), rowHeight * rows + 5);
    // The floating window is made once per drop-down. If MakePopupWindow gives none, the list box
    // is shown by itself.
    if (!popup_)
        popup_ = MakePopupWindow(list_.get());
    if (popup_)
        popup_->Show();
    else
        list_->SetVisible(true);
}

void TVWKEditAutoComplete::Unhook()
{
    // The saved procedure is written back only into an edit that still lives. Self is cleared in
    // every case, so a lambda copy still running stops calling this component.
    if (hook_) {
        // Only into an edit that still lives.
        if (edit_) {
            edit_->WindowProc = hook_->Prev;
            edit_->RemoveFreeNotification(this);
        }
        hook_->Self = nullptr;
        hook_.reset();
    }
    edit_ = nullptr;
}

void TVWKEditAutoComplete::CancelPopup()
{
    // A hook exists only while list_ does, so without a list there is nothing to close.
    if (!list_)
        return;
    Unhook();
    if (popup_)
        popup_->Hide();
    // popup_ is released before list_, the list box it was made from.
    popup_.reset();
    list_.reset();
}

void TVWKEditAutoComplete::ShowInEdit(const AnsiString& Text)
{
    // Requires a served edit; every caller checks edit_ first.
    edit_->pSetText(Text);
    edit_->SelectAll();
}

void TVWKEditAutoComplete::ControlWndProc(TMessage& Message)
{
    // The edit's own procedure first; it may end the drop-down.
    if (const std::shared_ptr<THook> hook = hook_; hook && hook->Prev)
        hook->Prev(Message);
    if (!edit_ || !list_)
        return;
    switch (Message.Msg) {
    // Leaving the edit puts back the text as typed (lastText_), which drops any completion or
    // browsed entry, and then closes the list.
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
        ShowInEdit(lastText_);
        CancelPopup();
        return;
    // Escape restores the typed text. Enter takes the chosen entry, if one is chosen, since
    // ItemIndex is -1 when none is. Both keys close the drop-down; other characters only reach the
    // edit.
    case WM_CHAR:
        if (Message.WParam == VK_ESCAPE) {
            ShowInEdit(lastText_);
            CancelPopup();
        } else if (Message.WParam == VK_RETURN) {
            const int i = list_->ItemIndex();
            if (i >= 0 && i < list_->Items()->Count())
                ShowInEdit(list_->Items()->Strings(i));
            CancelPopup();
        }
        return;
    case WM_KEYUP: {
        const int i = list_->ItemIndex();
        // With no entry chosen (-1), Down picks entry 0 and Up does nothing. A move shows the new
        // entry in the edit, fully selected; any other key changes nothing.
        if (Message.WParam == VK_UP && i > 0)
            list_->SetItemIndex(i - 1);
        else if (Message.WParam == VK_DOWN && i + 1 < list_->Items()->Count())
            list_->SetItemIndex(i + 1);
        else
            return;
        ShowInEdit(list_->Items()->Strings(list_->ItemIndex()));
        return;
    }
    default: return;
    }
}

void TVWKEditAutoComplete::Add(TVWKBaseEdit* Edit, const AnsiString& Text)
{
    // A text already present in the compared form is not added. For example, with case-insensitive
    // matching, "abc" is skipped when "ABC" is listed. OnAdd may change the text, refuse it or
    // retarget it, and only the asStringList target adds. Without a working list, OnAdd still runs
    // but nothing is added.
    if (!enabled_)
        return;
    TStrings* list = WorkingList();
    if (list) {
        const AnsiString wanted = CompareForm(Text);
        for (int i = 0; i < list->Count(); ++i)
            if (CompareForm(list->Strings(i)) == wanted)
                return;
    }
    AnsiString addText = Text;
    bool add = true;
    TVWKAutoCompleteSource addTo = asStringList;
    OnAdd(this, Edit, addText, add, addTo);
    // A handler may have freed or changed the list: ask again.
    list = WorkingList();
    if (add && addTo == asStringList && list)
        list->Add(addText);
}

void TVWKEditAutoComplete::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKCustomComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == stringList_)
        stringList_ = nullptr;
    // Clearing edit_ before CancelPopup is what makes Unhook skip the dying edit.
    if (edit_ && AComponent == edit_) {
        // The edit goes: its window procedure goes with it, nothing is put
        // back into it.
        edit_ = nullptr;
        CancelPopup();
    }
}

void TVWKEditAutoComplete::DefinePublished(TPublisher<TVWKEditAutoComplete>& p)
{
    // The enum names are registered once per process, however often DefinePublished runs.
    static const bool named = [] {
        DefineEnum<TVWKAutoCompleteMode>("TVWKAutoCompleteMode", {"amText", "amPopup"});
        DefineEnum<TVWKAutoCompleteAddOn>("TVWKAutoCompleteAddOn", {"aaControlExit", "aaControlReturn"});
        DefineEnum<TVWKAutoCompleteSource>("TVWKAutoCompleteSource", {"asStringList"});
        return true;
    }();
    (void)named;
    using T = TVWKEditAutoComplete;
    // About is a field, not an accessor, so it is published through lambdas. The published
    // defaults of CaseSensitive and Enabled (true) match the fields' initial values.
    p.Str(
         "About", [](T* t) { return t->About; }, [](T* t, const AnsiString& v) { t->About = v; })
        .Component("StringList", &T::StringList, &T::SetStringList)
        .Int("StringListIndex", &T::StringListIndex, &T::SetStringListIndex)
        .Set("Mode", &T::Mode, &T::SetMode)
        .Set("AddUnknownOn", &T::AddUnknownOn, &T::SetAddUnknownOn)
        .Bool("CaseSensitive", &T::CaseSensitive, &T::SetCaseSensitive, true)
        .Bool("Enabled", &T::Enabled, &T::SetEnabled, true)
        .Event("OnAdd", &T::OnAdd);
}

} // namespace widgets
