// The list box's editor in place: a memo over the item that edits it,
// inserts a new one or, with Escape, takes an insertion back.
#include "platform/win/VirtualKeys.h"
#include "widgets/vwk/controls/VWKCustomListBox.h"

namespace widgets {

using namespace platform;

// A hint is cancelled first, and any earlier editor is closed before the new memo is made.
// OnEditShow can still cancel at this point, before Items changes. With Insert, the new empty row
// is appended when Index is negative, past the end or the list is sorted; otherwise it goes in at
// Index.
void TVWKCustomListBox::EnterEditMode(bool Insert, int Index)
{
    CancelHint();
    if (!CanEdit())
        return;
    CancelEditMode();
    editor_ = new TVWKCustomListBoxEdit(this);
    if (editOptions_.Contains(lboNo3DFrame))
        editor_->SetCtl3D(false);
    bool cancel = false;
    OnEditShow(this, ItemIndex(), cancel);
    if (cancel) {
        delete editor_;
        editor_ = nullptr;
        return;
    }
    if (!Insert) {
        editIndex_ = ItemIndex();
    } else if (Index >= 0) {
        if (Index >= Items()->Count() || Sorted()) {
            editIndex_ = Items()->Add("");
        } else {
            Items()->Insert(Index, "");
            editIndex_ = Index;
        }
    } else {
        editIndex_ = Items()->Add("");
    }
    // While the memo is shown, no row is current; CancelEditMode selects editIndex_ again.
    SetItemIndex(-1);
    if (MultiSelect())
        ClearSelection();
    editor_->OnExit = TNotifyEvent(this, &TVWKCustomListBox::EditorExit);
    editor_->OnKeyDown = TKeyEvent(this, &TVWKCustomListBox::EditorKeyDown);
    editor_->SetWantTabs(true);
    // An inserted row is marked in the tag as its index plus 255, so any tag above 254 means an
    // insertion. For example, row 3 gives 258, which Escape turns back into 3.
    if (Insert)
        editor_->SetTag(editIndex_ + 255);
    if (editIndex_ >= 0 && editIndex_ < Items()->Count()) {
        editor_->SetText(Items()->Strings(editIndex_));
        const TRect r = ItemRect(editIndex_);
        if (!PtInRect(ClientRect(), r.TopLeft()))
            SetTopIndex(editIndex_);
    }
    if (editOptions_.Contains(lboSelectText))
        editor_->SelectAll();
    const TRect r = GetEditRect(editIndex_);
    int h = r.Bottom - r.Top + 1;
    // OnEditMeasure may change the height. It starts from the row's height plus one.
    OnEditMeasure(this, editIndex_, h);
    editor_->SetParent(this);
    editor_->SetBounds(r.Left, r.Top - 1, r.Right, h);
    if (editor_->CanFocus())
        editor_->SetFocus();
}

void TVWKCustomListBox::CancelEditMode()
{
    if (!editor_)
        return;
    // The field is cleared and the handlers are dropped before the delete. An exit raised while
    // the memo dies then finds no editor and does not enter CancelEditMode again.
    TVWKCustomListBoxEdit* e = editor_;
    editor_ = nullptr;
    e->OnExit.Clear();
    e->OnKeyDown.Clear();
    delete e;
    OnEditHide(this);
    if (editIndex_ != -1 && editIndex_ < Items()->Count()) {
        if (MultiSelect())
            SetSelected(editIndex_, true);
        SetItemIndex(editIndex_);
    }
    editIndex_ = -1;
    if (CanFocus())
        SetFocus();
}

void TVWKCustomListBox::EditorKeyDown(TObject*, WORD& Key, TShiftState)
{
    if (Key == VK_TAB) {
        Key = 0;
        return;
    }
    if (Key == VK_RETURN) {
        const AnsiString text = editor_->Text();
        const int index = editIndex_;
        // In a sorted list the old row is removed and the text added again, so it lands at its
        // sorted place; editIndex_ follows it. OnEditChange gets that final index.
        if (Sorted()) {
            if (Items()->Count() > 0 && index >= 0 && index < Items()->Count())
                Items()->Delete(index);
            editIndex_ = Items()->Add(text);
        } else if (index >= 0 && index < Items()->Count()) {
            Items()->Put(index, text);
        } else {
            editIndex_ = Items()->Add(text);
        }
        OnEditChange(this, editIndex_);
        CancelEditMode();
        Key = 0;
        return;
    }
    if (Key == VK_ESCAPE) {
        // Only a row this editor inserted, read back from the tag, is deleted. Escape on an
        // existing row leaves Items unchanged.
        const int insert = editor_->Tag() - 255;
        if (editor_->Tag() > 254 && insert >= 0 && insert < Items()->Count())
            Items()->Delete(insert);
        CancelEditMode();
        Key = 0;
    }
}

} // namespace widgets
