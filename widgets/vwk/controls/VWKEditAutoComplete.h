#pragma once
// Completion of an edit's text from a string list: the first entry that
// starts with what was typed fills the rest in, selected, and a drop-down
// list (a floating window) shows the entries that match; new entries are
// learnt on Enter or when the edit is left. An edit points to it through
// its AutoComplete property.

#include "platform/controls/Control.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/PopupWindow.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKCustomComponent.h"
#include "widgets/vwk/base/VWKStringList.h"

#include <cstdint>
#include <memory>

namespace widgets {

class TVWKBaseEdit;

enum class TVWKAutoCompleteMode : std::uint8_t { amText, amPopup };
using enum TVWKAutoCompleteMode;
using TVWKAutoCompleteModes = platform::TSet<TVWKAutoCompleteMode>;
enum class TVWKAutoCompleteAddOn : std::uint8_t { aaControlExit, aaControlReturn };
using enum TVWKAutoCompleteAddOn;
using TVWKAutoCompleteAddOns = platform::TSet<TVWKAutoCompleteAddOn>;
enum class TVWKAutoCompleteSource : std::uint8_t { asStringList };
using enum TVWKAutoCompleteSource;
using TVWKAutoCompleteSources = platform::TSet<TVWKAutoCompleteSource>;
// A new entry is about to be learnt: its text, whether to add it and where.
using TVWKAutoCompleteAddEvent = platform::TEvent<TObject*, TVWKBaseEdit*, AnsiString&, bool&, TVWKAutoCompleteSource&>;

class TVWKEditAutoComplete : public TVWKCustomComponent {
    V_CLASS(TVWKEditAutoComplete, TVWKCustomComponent)
public:
    explicit TVWKEditAutoComplete(TComponent* AOwner);
    ~TVWKEditAutoComplete() override;
    static void DefinePublished(platform::TPublisher<TVWKEditAutoComplete>& p);

    // The lists; forgotten when freed.
    TVWKStringList* StringList() const { return stringList_; }
    void SetStringList(TVWKStringList* Value);
    // Which of its lists serves: ignored without a StringList, lowered to
    // its last item when past it.
    int StringListIndex() const { return stringListIndex_; }
    void SetStringListIndex(int Value);
    TVWKAutoCompleteModes Mode() const { return mode_; }
    void SetMode(TVWKAutoCompleteModes Value) { mode_ = Value; }
    TVWKAutoCompleteAddOns AddUnknownOn() const { return addUnknownOn_; }
    void SetAddUnknownOn(TVWKAutoCompleteAddOns Value) { addUnknownOn_ = Value; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool Value) { caseSensitive_ = Value; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Value) { enabled_ = Value; }
    TVWKAutoCompleteSources Sources() const { return sources_; }
    TVWKAutoCompleteAddEvent OnAdd;

    // The strings of the working list (null: none, also for an index
    // outside the string list).
    platform::TStrings* WorkingList() const;
    // The completion of a text (the text itself when nothing completes it);
    // with amPopup also the drop-down of the matches.
    AnsiString CompleteText(TVWKBaseEdit* Edit, const AnsiString& Text);
    // Completes the edit's text, the completed tail selected.
    void AutoCompleteText(TVWKBaseEdit* Edit, const AnsiString& Text);
    void Popup(TVWKBaseEdit* Edit, const AnsiString& Text);
    void CreatePopup(TVWKBaseEdit* Edit, platform::TStrings* Strings);
    void CancelPopup();
    // Learns a text the working list does not hold yet.
    void Add(TVWKBaseEdit* Edit, const AnsiString& Text);
    // The served edit's messages while the drop-down shows.
    virtual void ControlWndProc(platform::TMessage& Message);
    virtual void SetControl(TVWKBaseEdit*) {}

    // The drop-down (null while none shows) and the edit it serves.
    platform::TListBox* DropDown() const { return list_.get(); }
    platform::IPopupWindow* DropDownWindow() const { return popup_.get(); }
    TVWKBaseEdit* ServedEdit() const { return edit_; }

    void Notification(platform::TComponent* AComponent, platform::TOperation Operation) override;
    void Loaded() override;

private:
    AnsiString CompareForm(const AnsiString& S) const;
    // The edit's text becomes Text, all of it selected, the caret at its end.
    void ShowInEdit(const AnsiString& Text);
    void Unhook();

    TVWKStringList* stringList_ = nullptr;
    int stringListIndex_ = 0;
    TVWKAutoCompleteModes mode_;
    TVWKAutoCompleteAddOns addUnknownOn_;
    bool caseSensitive_ = true;
    bool enabled_ = true;
    TVWKAutoCompleteSources sources_{asStringList};
    int rows_ = 8;
    std::unique_ptr<platform::TListBox> list_;
    std::unique_ptr<platform::IPopupWindow> popup_;
    TVWKBaseEdit* edit_ = nullptr;
    // Shared by the hook in the edit and this component: the hook outlives
    // either side while a message runs through it.
    struct THook {
        TVWKEditAutoComplete* Self;
        platform::TWndMethod Prev;
    };
    std::shared_ptr<THook> hook_;
    AnsiString lastText_;
};

} // namespace widgets
