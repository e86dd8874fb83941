#pragma once
// The library's list box: owner-drawn items in the library's 3-D caption
// text with their own selection and disabled colours, horizontal grid
// lines, a bevelled focus mark, word-wrapped items with automatic heights,
// ellipses or a horizontal bar for long texts (the extent follows the
// items), a hint that shows a clipped text in full, a flat border,
// transparency over the parent's background, and an editor in place (a
// memo) that edits, inserts and deletes items from the keyboard.
//
// The visual style is never drawn on this desktop: CtlXP is stored and
// streamed, and every themed path draws its unthemed form.

#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKBase.h"
#include "widgets/vwk/base/intfVWKBackGround.h"
#include "widgets/vwk/graphics/VWK3DCaption.h"

#include <memory>

namespace platform {
class THintWindow;
}

namespace widgets {

enum class TVWKListBoxLargeTextOptions : std::uint8_t {
    lbltNone,
    lbltEndEllipsis,
    lbltPathEllipsis,
    lbltHorzScrollBar,
    lbltShowHint
};
using enum TVWKListBoxLargeTextOptions;
enum class TVWKListBoxEditOption : std::uint8_t {
    lboAllowDelete,
    lboAllowEdit,
    lboAllowInsert,
    lboNo3DFrame,
    lboSelectText
};
using enum TVWKListBoxEditOption;
using TVWKListBoxEditOptions = platform::TSet<TVWKListBoxEditOption>;
using TVWKListBoxEditShowEvent = platform::TEvent<TObject*, int, bool&>;
using TVWKListBoxEditMeasureEvent = platform::TEvent<TObject*, int, int&>;
using TVWKListBoxEditChangeEvent = platform::TEvent<TObject*, int>;

// The destination type of CopySelection.
class TCustomListControl : public platform::TCustomListBox {
    V_CLASS(TCustomListControl, platform::TCustomListBox)
public:
    using platform::TCustomListBox::TCustomListBox;
};

// The editor in place: the platform memo.
class TVWKCustomListBoxEdit : public platform::TCustomMemo {
    V_CLASS(TVWKCustomListBoxEdit, platform::TCustomMemo)
public:
    using platform::TCustomMemo::TCustomMemo;
};

class TVWKCustomListBox : public TCustomListControl, public IVWKBackground {
    V_CLASS(TVWKCustomListBox, TCustomListControl)
public:
    explicit TVWKCustomListBox(platform::TComponent* AOwner);
    ~TVWKCustomListBox() override;

    TVWKAboutVar About;
    TVWK3DCaption* Font3D() const { return font3D_.get(); }
    void SetFont3D(TVWK3DCaption* Value) { font3D_->Assign(Value); }
    bool BeveledFocus() const { return beveledFocus_; }
    void SetBeveledFocus(bool Value);
    // Index 0 BevelFocusShadowColor, 1 BevelFocusLightColor, 2 HorzGridColor,
    // 3 SelectedColor, 4 DisabledColor, 5 SelectedFontColor.
    platform::TColor GetColors(int Index) const { return colors_[Index]; }
    void SetColors(int Index, platform::TColor Value);
    bool MeasureItemEvent() const { return measureItemEvent_; }
    void SetMeasureItemEvent(bool Value);
    bool ItemAutoHeight() const { return itemAutoHeight_; }
    void SetItemAutoHeight(bool Value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);
    bool CtlXP() const { return ctlXP_; }
    void SetCtlXP(bool Value);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool Value);
    // HideSelection takes effect only without MultiSelect.
    bool HidesSelection() const { return hideSelection_ && !MultiSelect(); }
    std::uint8_t Margin() const { return margin_; }
    void SetMargin(std::uint8_t Value);
    platform::TPenStyle HorzGridStyle() const { return gridStyle_; }
    void SetHorzGridStyle(platform::TPenStyle Value);
    bool HorzGridLine() const { return gridLine_; }
    void SetHorzGridLine(bool Value);
    bool VerticalScrollBar() const { return verticalScrollBar_; }
    void SetVerticalScrollBar(bool Value);
    bool Flat() const { return flat_; }
    void SetFlat(bool Value);
    platform::TFontStyles SelectedFontStyle() const { return selectedFontStyle_; }
    void SetSelectedFontStyle(platform::TFontStyles Value);
    bool HideFocus() const { return hideFocus_; }
    void SetHideFocus(bool Value);
    TVWKListBoxEditOptions EditOptions() const { return editOptions_; }
    void SetEditOptions(TVWKListBoxEditOptions Value);
    TVWKListBoxLargeTextOptions LargeTextOptions() const { return largeText_; }
    void SetLargeTextOptions(TVWKListBoxLargeTextOptions Value);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool Value);
    // The widest item text, in pixels (with lbltHorzScrollBar).
    int HorzExtent() const { return extent_; }

    platform::TNotifyEvent OnSelect;
    TVWKListBoxEditShowEvent OnEditShow;
    TVWKListBoxEditMeasureEvent OnEditMeasure;
    TVWKListBoxEditChangeEvent OnEditChange;
    platform::TNotifyEvent OnEditHide;

    void DeleteSelected();
    void CopySelection(TCustomListControl* Destination);
    void SelectAll();
    void ClearSelection();
    void AddItemByEditor() { EnterEditMode(true, -1); }
    void DisplayEditor(int Index);
    void HideEditor() { CancelEditMode(); }
    void MoveHorz(int Code) { Perform(platform::WM_HSCROLL, platform::WPARAM(Code)); }
    TVWKCustomListBoxEdit* Editor() const { return editor_; }
    int EditedIndex() const { return editIndex_; }
    // The full-text hint window while it shows a text (else null).
    platform::THintWindow* HintWindow() const;
    bool MouseAbove() const { return mouseOver_; }

    virtual void GetChange(TObject* Sender);
    virtual int GetHorzExtent(int Index);
    virtual bool CanEdit() { return true; }
    virtual platform::TRect GetEditRect(int Index) { return ItemRect(Index); }
    virtual AnsiString GetStringValue(int Index) { return Items()->Strings(Index); }
    virtual void DoThemeChanged() { RecreateWnd(); }
    virtual void DoSelect() { OnSelect(this); }
    virtual int GetFieldValue() { return -1; }
    virtual void EnterEditMode(bool Insert, int Index);
    virtual void CancelEditMode();

    // IVWKBackground.
    platform::TBitmap* BackBitmap() override { return VWKBackBitmap(this); }
    bool BackBitmapCheck() override { return VWKBackBitmapCheck(this); }
    bool BackDrawArea(platform::TCanvas* Canvas, const platform::TRect& Dest, const platform::TPoint& Src,
                      platform::WORD Flags) override;
    bool isTransparentSet() override { return transparent_; }
    platform::TPoint BackMapPoint(const platform::TPoint& P) override;
    HPALETTE BackBitmapPalette() override { return VWKBackBitmapPalette(this); }
    void BackUpdate() override;
    platform::TControl* BackControl(int) override { return nullptr; }
    int BackControlCount() override { return 0; }

    void Loaded() override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;
    void CreateParams(platform::TCreateParams& Params) override;
    void CreateWnd() override;
    void Paint() override;
    void PaintNonClient(platform::HDC DC) override;
    // The whole drawing of one row: colours, transparency, the extent, the
    // content (DrawItemContent), the grid line and the focus mark.
    void DrawItem(int Index, const platform::TRect& Rect, platform::TOwnerDrawState State) override;
    // The row's content: OnDrawItem when assigned, else the text.
    virtual void DrawItemContent(int Index, const platform::TRect& Rect, platform::TOwnerDrawState State);
    void MeasureItem(int Index, int& Height) override;
    void KeyDown(platform::WORD& Key, platform::TShiftState Shift) override;
    void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;

private:
    bool Showing3D() const;
    bool Quiet() const;
    void UpdateStyle();
    void RecalcExtent();
    void ApplyExtent();
    void MeasureListBoxItems();
    void DrawBorder(platform::HDC DC);
    void CancelHint();
    void CheckHint(platform::TPoint P);
    void EditorKeyDown(TObject* Sender, platform::WORD& Key, platform::TShiftState Shift);
    void EditorExit(TObject*) { CancelEditMode(); }
    unsigned TextFlags() const;

    std::unique_ptr<TVWK3DCaption> font3D_;
    platform::TColor colors_[6];
    platform::TPenStyle gridStyle_ = platform::psSolid;
    platform::TFontStyles selectedFontStyle_;
    TVWKListBoxEditOptions editOptions_;
    TVWKListBoxLargeTextOptions largeText_ = lbltNone;
    std::unique_ptr<platform::THintWindow> hint_;
    TVWKCustomListBoxEdit* editor_ = nullptr;
    AnsiString hintText_;
    int hintTop_ = 0;
    int extent_ = 0;
    int editIndex_ = -1;
    std::uint8_t margin_ = 1;
    bool beveledFocus_ = false;
    bool measureItemEvent_ = false;
    bool itemAutoHeight_ = false;
    bool transparent_ = false;
    bool ctlXP_ = true;
    bool hideSelection_ = false;
    bool gridLine_ = false;
    bool verticalScrollBar_ = true;
    bool flat_ = false;
    bool hideFocus_ = false;
    bool multiLine_ = false;
    bool mouseOver_ = false;
};

void VWKDefineListBoxEnums();

} // namespace widgets
