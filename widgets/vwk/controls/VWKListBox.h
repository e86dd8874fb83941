#pragma once
// The multi-column list box: a scroll box that holds a header along its top
// and a list of the library under it. Each item is one string whose
// columns are separated by Delimiter; the header's sections give the
// columns' widths, captions and alignment. The box draws the rows itself
// (selected, alternating and disabled colours, grid lines, ellipses),
// mirrors the list's and the header's properties and events as its own,
// may be wider than its client area (VirtualWidth, scrolled by the box's
// horizontal bar), keeps the column widths in an ini store and sorts its
// items by chosen columns.

#include "platform/controls/HeaderControl.h"
#include "widgets/vwk/base/VWKIniCtrl.h"
#include "widgets/vwk/controls/VWKBaseLabel.h"
#include "widgets/vwk/controls/VWKCustomScrollBox.h"
#include "widgets/vwk/controls/VWKExtListBox.h"

#include <initializer_list>
#include <vector>

namespace widgets {

enum class TVWKLBGridLines : std::uint8_t { glNone, glHorizontal, glVertical, glBoth };
using enum TVWKLBGridLines;
using TVWKLBCompareItemEvent = platform::TEvent<TObject*, const AnsiString&, const AnsiString&, std::int8_t&>;
using TVWKLBGetLineSettingsEvent =
    platform::TEvent<TObject*, int, platform::TOwnerDrawState, platform::TColor&, platform::TFont*>;
using TSectionEvent = platform::TEvent<TObject*, int, int>;

// The header: a section's width set from code tells OnSectionResize.
class TVWKHeaderControl : public platform::THeaderControl {
    V_CLASS(TVWKHeaderControl, platform::THeaderControl)
public:
    using platform::THeaderControl::THeaderControl;
    int GetSectionWidth(int Index) const { return Sections()->Items(Index)->Width(); }
    void SetSectionWidth(int Index, int Value);
};

// The inner list: its mouse moves reach the box.
class TVWKMyListBox : public TVWKExtListBox {
    V_CLASS(TVWKMyListBox, TVWKExtListBox)
public:
    using TVWKExtListBox::TVWKExtListBox;

protected:
    void MouseMove(platform::TShiftState Shift, int X, int Y) override;
};

class TVWKListBox : public TVWKCustomScrollBox {
    V_CLASS(TVWKListBox, TVWKCustomScrollBox)
public:
    explicit TVWKListBox(platform::TComponent* AOwner);
    ~TVWKListBox() override;
    static void DefinePublished(platform::TPublisher<TVWKListBox>& p);

    TVWKHeaderControl* Header() const { return header_; }
    TVWKMyListBox* List() const { return list_; }

    // Index 0 Enabled, 1 ExtendedSelect, 2 HeaderVisible, 3 MultiSelect,
    // 4 Sorted, 5 AllowResize, 6 ShowHint, 7 ParentShowHint, 8 TabStop,
    // 9 ItemAutoHeight, 12 HeaderHotTrack, 13 HeaderFlat, 14
    // AlternateColors, 15 BeveledFocus, 16 VirtualAutoWidth.
    bool GetBool(int Index) const;
    void SetBool(int Index, bool Value);
    // Index 0 Color (the list's), 1 SelectedColor, 2 GridHorzColor, 3
    // GridVertColor, 4 SelectedFontColor, 5 AltLineColor, 6 AltFontColor, 7
    // BevelFocusShadowColor, 8 BevelFocusLightColor.
    platform::TColor GetColors(int Index) const;
    void SetColors(int Index, platform::TColor Value);
    // Index 0 HeaderHeight, 1 ItemIndex, 2 TopIndex, 3 SelCount (read
    // only), 4 ItemHeight, 5 the number of sections (read only).
    int GetInteger(int Index) const;
    void SetInteger(int Index, int Value);
    // Index 0 HeaderFont, 1 Font (the list's).
    platform::TFont* GetFonts(int Index) const;
    void SetFonts(int Index, platform::TFont* Value);
    platform::TStrings* Items() const { return list_->Items(); }
    void SetItems(platform::TStrings* Value) { list_->Items()->Assign(Value); }
    platform::THeaderSections* HeaderSections() const { return header_->Sections(); }
    void SetHeaderSections(platform::THeaderSections* Value) { header_->Sections()->Assign(Value); }
    char Delimiter() const { return delimiter_; }
    void SetDelimiter(char Value);
    TVWKLBGridLines GridLines() const { return gridLines_; }
    void SetGridLines(TVWKLBGridLines Value);
    platform::TPenStyle GridHorzStyle() const { return gridHorzStyle_; }
    void SetGridHorzStyle(platform::TPenStyle Value);
    platform::TPenStyle GridVertStyle() const { return gridVertStyle_; }
    void SetGridVertStyle(platform::TPenStyle Value);
    TVWKLabelOptions ColumnOptions() const { return columnOptions_; }
    void SetColumnOptions(TVWKLabelOptions Value);
    platform::TFontStyles SelectedFontStyle() const { return selectedFontStyle_; }
    void SetSelectedFontStyle(platform::TFontStyles Value);
    platform::TListBoxStyle Style() const { return style_; }
    void SetStyle(platform::TListBoxStyle Value);
    int VirtualWidth() const { return virtualWidth_; }
    void SetVirtualWidth(int Value);
    TVWKIniCtrl* IniLink() const { return iniLink_; }
    void SetIniLink(TVWKIniCtrl* Value);
    TVWKIniUse IniUse = TVWKIniUse::ioNone;
    AnsiString Section = "Common";
    AnsiString IniKey = "ListBoxData";

    bool Selected(int Index) const { return list_->Selected(Index); }
    void SetSelected(int Index, bool Value) { list_->SetSelected(Index, Value); }
    int AddLine(std::initializer_list<AnsiString> Parts);
    AnsiString ItemPart(int Index, int Column) const;
    AnsiString GetPartString(const AnsiString& S, int Column) const;
    // Nothing for an index outside the items.
    void SetItemPart(int Index, int Column, const AnsiString& Value);
    void SpecialSort(const std::vector<int>& Columns);
    void SpecialSort() { SpecialSort({}); }
    int ItemAtPos(platform::TPoint P, bool Existing) const { return list_->ItemAtPos(P, Existing); }
    void Clear() { list_->Clear(); }
    // The section widths, "50,80"; empty without sections.
    AnsiString GetIniString() const;
    // Widths from such a text; a text that does not read as numbers is
    // ignored as a whole.
    void SetIniString(const AnsiString& S);
    void ReadData() { DoReadData(); }
    void WriteData() { DoWriteData(); }
    int CalcColumnsWidth() const;
    void UpdateVirtualWidth();

    // The box's own OnClick, OnDblClick, OnEnter, OnExit, OnDragDrop,
    // OnDragOver, OnEndDrag, OnStartDrag, OnMouseDown, OnMouseMove,
    // OnMouseUp, OnKeyDown, OnKeyUp and OnKeyPress are handed on to the
    // inner list (the drag events also to the header) when it is loaded.
    TSectionEvent OnHeaderSized;
    platform::TSectionNotifyEvent OnHeaderSectionResize;
    platform::TDrawItemEvent OnDrawItem;
    platform::TDrawItemEvent OnPrepareDrawItem;
    TVWKLBGetLineSettingsEvent OnGetLineSettings;
    TVWKLBCompareItemEvent OnSSCompareItem;
    TVWKIniCtrlEvent OnIniReadData;
    TVWKIniCtrlEvent OnIniWriteData;

    void Loaded() override;
    void ReadState(platform::TReader* Reader) override;
    void Notification(platform::TComponent* AComponent, platform::TOperation Operation) override;
    void AlignControls(platform::TControl* AControl, platform::TRect& Rect) override;
    void Dispatch(platform::TMessage& Message) override;
    // The hook the inner list calls on every mouse move.
    virtual void InternalMouseMove(platform::TShiftState Shift, int X, int Y) {}

protected:
    virtual void DoReadData();
    virtual void DoWriteData();

private:
    bool Quiet() const;
    void Refresh();
    void DrawItem(platform::TWinControl* Control, int Index, platform::TRect Rect, platform::TOwnerDrawState State);
    void PrepareDrawItem(const platform::TRect& Rect, platform::TOwnerDrawState State, int Index);
    void HeaderSized(platform::THeaderControl* Header, platform::THeaderSection* Section);
    int Compare(const AnsiString& Item, const AnsiString& Pivot, const std::vector<int>& Columns);
    void QuickSort(int L, int R, const std::vector<int>& Columns);
    TVWKIniCtrl* Store() const;

    TVWKHeaderControl* header_;
    TVWKMyListBox* list_;
    char delimiter_ = ';';
    TVWKLBGridLines gridLines_ = glNone;
    platform::TListBoxStyle style_ = platform::lbStandard;
    platform::TColor colors_[7];
    platform::TFontStyles selectedFontStyle_;
    TVWKLabelOptions columnOptions_;
    platform::TPenStyle gridHorzStyle_ = platform::psSolid;
    platform::TPenStyle gridVertStyle_ = platform::psSolid;
    int virtualWidth_ = 0;
    TVWKIniCtrl* iniLink_ = nullptr;
    bool virtualAutoWidth_ = false;
    bool alternateColors_ = false;
};

} // namespace widgets
