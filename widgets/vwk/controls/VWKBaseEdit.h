#pragma once
// The engine of every text field of the library: a windowed bevel panel
// that holds one line of text and does all editing itself, without a
// platform edit control underneath. The text side (caret, selection, the
// editing primitive, undo, keys, words, search) is TVWKEditCore; this class
// adds the window: focus with the caret and an off-screen buffer, the
// mouse with drag-and-drop of the selection, the right-button edit menu,
// the edit-control messages and the published properties. Drawing the
// text, placing the caret and the hit test are left to the single-line
// edit (TVWKCustomEdit).

#include "platform/controls/StdControlTypes.h"
#include "platform/gdi/Bitmap.h"
#include "widgets/vwk/base/VwkclassTimer.h"
#include "widgets/vwk/base/intfVWKFaceControllerEditable.h"
#include "widgets/vwk/controls/VWKCaret.h"
#include "widgets/vwk/controls/VWKCustomBevelPanel.h"
#include "widgets/vwk/controls/VWKEditCore.h"
#include "widgets/vwk/graphics/VWK3DCaption.h"

#include <memory>

namespace widgets {

using platform::TAlignment;

enum class TVWKEditOption : std::uint8_t { eoNarrowHeight, eoSuppressDefaultMenu };
using enum TVWKEditOption;
using TVWKEditOptions = platform::TSet<TVWKEditOption>;

class TVWKBaseEdit : public TVWKCustomBevelPanel, public IVWKFaceControllerEditable, public TVWKEditCore {
    V_CLASS(TVWKBaseEdit, TVWKCustomBevelPanel)
public:
    explicit TVWKBaseEdit(TComponent* AOwner);
    ~TVWKBaseEdit() override;
    // The edit's text operations, not the control's caption or children.
    using TVWKEditCore::GetText;
    using TVWKEditCore::Insert;
    static void DefinePublished(platform::TPublisher<TVWKBaseEdit>& p);

    platform::TColor HighlightBack() const { return highlightBack_; }
    void SetHighlightBack(platform::TColor Value) { highlightBack_ = Value; }
    platform::TColor HighlightText() const { return highlightText_; }
    void SetHighlightText(platform::TColor Value) { highlightText_ = Value; }
    TVWKCaret* Caret() const { return caret_.get(); }
    void SetCaretVal(TVWKCaret* Value) { caret_->Assign(Value); }
    TVWK3DCaption* Font3D() const { return font3D_.get(); }
    void SetFont3D(TVWK3DCaption* Value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment Value);
    TVWKEditOptions Options() const { return options_; }
    void SetOptions(TVWKEditOptions Value) { options_ = Value; }
    bool UseGlobalTimer() const { return useGlobalTimer_; }
    void SetUseGlobalTimer(bool Value) { useGlobalTimer_ = Value; }
    bool TabOnEnterValue() const { return TabOnEnter; }
    void SetTabOnEnter(bool Value) { TabOnEnter = Value; }

    // Index 0 HideSelection, 1 ReadOnly, 2 Modified, 4 AutoSelect,
    // 5 OEMConvert, 6 FocusOnMouseAbove.
    bool GetBoolean(int Index) const;
    void SetBoolean(int Index, bool Value);
    // Index 0 MaxLength, 1 SelStart, 2 SelLength, 5 CursorPos.
    int GetInteger(int Index) const;
    void SetInteger(int Index, int Value);
    bool HideSelection() const { return hideSelection_; }
    bool AutoSelect() const { return autoSelect_; }
    bool FocusOnMouseAbove() const { return focusOnMouseAbove_; }

    // The text as the Text property reads and writes it.
    AnsiString TextValue() { return GetText(); }
    void SetTextValue(const AnsiString& Value) { pSetText(Value); }

    void UpdateCaret();
    // The platform caret at (X, Y), corrected for the caret's style.
    void SetVWKCaretPos(int X, int Y);
    int RowHeight(const AnsiString& Text);
    int RowWidth(const AnsiString& Text);
    // Ends one update level; with Repaint and none left, DrawText(-1).
    void EndUpdate(bool Repaint) override;

    const platform::TRect& InnerRect() const { return innerRect_; }
    const platform::TRect& PaintRect() const { return paintRect_; }
    const platform::TRect& TextRect() const { return textRect_; }
    int GetScrollOffset() const { return ScrollOffset; }
    platform::TBitmap* BackBuffer() const { return backBuffer_.get(); }
    bool SelectionHidden() const { return selectionHidden_; }

    bool fcGetModified() override { return Modified(); }
    bool fcGetReadOnly() override { return ReadOnly(); }
    bool fcGetInvalidData() override { return false; }
    bool GetReadOnly() override { return ReadOnly(); }
    bool IsXPPartiallyTransparent() override { return false; }

    void Loaded() override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void Paint() override;
    void KeyDown(platform::WORD& Key, platform::TShiftState Shift) override;
    void KeyUp(platform::WORD& Key, platform::TShiftState Shift) override;

    virtual void SetupRects();
    virtual void CreateBack();
    virtual int CalcMouseCol(int Y) = 0;
    virtual int CalcMouseRow(int X) = 0;
    virtual void DoAlignmentChange() {}
    virtual int CalcMousePos(platform::TPoint P) = 0;
    virtual void RepaintBack(const platform::TRect& R);
    virtual bool RedrawOnExit() { return false; }
    virtual bool RedrawOnEnter() { return false; }
    virtual void ModifyTextRect() {}
    virtual void ModifyPaintRect() {}
    virtual void ModifyInnerRect();

    // The canvas the text is drawn on: the buffer while focused.
    platform::TCanvas* DrawCanvas();
    // Copies PaintRect from the buffer to the window (while focused).
    void FlushBackBuffer();
    bool Busy();

    platform::TObject* EditSender() override { return this; }
    bool EditUpdating() override { return IsUpdating(); }
    bool EditLoading() override;
    void EditBeginUpdate() override { BeginUpdate(); }
    void EditEndUpdate(bool Repaint) override { EndUpdate(Repaint); }
    void FocusNextControl() override;

    platform::TRect innerRect_;
    platform::TRect paintRect_;
    platform::TRect textRect_;

private:
    void GetFont3DChange(TObject* Sender);
    void EditMessage(platform::TMessage& Message);
    void FocusGained(platform::TMessage& Message);
    void FocusLost(platform::TMessage& Message);
    void LeftButtonDown(platform::TMessage& Message);
    void LeftButtonUp(platform::TMessage& Message);
    void MouseMoved(platform::TMessage& Message);
    void DoubleClicked(platform::TMessage& Message);
    void ContextMenu(platform::TMessage& Message);
    void ShowEditMenu(platform::TPoint Screen);
    void TimerTick(TObject* Sender);
    void SyncEditMode(platform::TShiftState Shift);

    std::unique_ptr<TVWKCaret> caret_;
    std::unique_ptr<TVWK3DCaption> font3D_;
    std::unique_ptr<platform::TBitmap> backBuffer_;
    std::unique_ptr<TVWKTimer> timer_;
    platform::TColor highlightBack_;
    platform::TColor highlightText_;
    TAlignment alignment_ = platform::taLeftJustify;
    TVWKEditOptions options_;
    bool hideSelection_ = true;
    bool autoSelect_ = false;
    bool focusOnMouseAbove_ = false;
    bool useGlobalTimer_ = false;
    bool selectionHidden_ = false;
    bool buttonDown_ = false;
    bool focusByClick_ = false;
    platform::TPoint mousePos_;
    platform::TCursor savedCursor_ = 0;
};

// Publishes the names of the edit classes with the engine's defaults; any
// other name goes to the bevel panel and the control root.
void PublishBaseEdit(platform::TPublisher<TVWKBaseEdit>& p, std::initializer_list<const char*> names);
template <class T>
void PublishBaseEdit(platform::TPublisher<T>& p, std::initializer_list<const char*> names)
{
    platform::TPublisher<TVWKBaseEdit> root = p.template Base<TVWKBaseEdit>();
    PublishBaseEdit(root, names);
}

} // namespace widgets
