#pragma once
// The windowed root of the library's check box and radio button: a small
// state glyph (from a strip of its own making or from an image list item)
// beside a caption laid out by a glyph-and-text layout, a focus mark in one
// of several styles, optional sizing to its content, and the press state
// that the face controller reads. The glyph strip lives only during a
// paint; glyph-only changes (state, hover, press) repaint the glyph alone.

#include "widgets/vwk/base/intfVWKFaceControllerEditable.h"
#include "widgets/vwk/base/intfVWKFaceControllerPressable.h"
#include "widgets/vwk/controls/VWKCustomPanel.h"
#include "widgets/vwk/graphics/VWK3DCaption.h"
#include "widgets/vwk/graphics/VWKGlyphTextLayout.h"
#include "widgets/vwk/graphics/VwkgraphText.h"

#include <memory>

namespace widgets {

class TVWKButtonControl : public TVWKCustomPanel,
                          public IVWKFaceControllerPressable,
                          public IVWKFaceControllerEditable {
    V_CLASS(TVWKButtonControl, TVWKCustomPanel)
public:
    explicit TVWKButtonControl(TComponent* AOwner);
    ~TVWKButtonControl() override;

    TVWKGlyphTextLayout* Alignment() const { return alignment_.get(); }
    void SetAlignment(TVWKGlyphTextLayout* Value) { alignment_->Assign(Value); }
    TVWK3DCaption* Font3D() const { return font3D_.get(); }
    void SetFont3D(TVWK3DCaption* Value) { font3D_->Assign(Value); }
    // Index 0 AutoSize, 1 GlyphTransparent, 2 GlyphFlat.
    bool GetBool(int Index) const;
    void SetBool(int Index, bool Value);
    bool AutoSize() const { return autoSize_; }
    bool GlyphTransparent() const { return glyphTransparent_; }
    bool GlyphFlat() const { return glyphFlat_; }
    bool DownGlyph() const { return downGlyph_; }
    void SetDownGlyph(bool Value) { downGlyph_ = Value; }
    TColor GlyphTransparentColor() const { return glyphTransparentColor_; }
    void SetTransparentColor(TColor Value);
    std::uint8_t GlyphSize() const { return glyphSize_; }
    void SetGlyphSize(std::uint8_t Value);
    TVWKGlyphTextFocusStyle FocusStyle() const { return focusStyle_; }
    void SetFocusStyle(TVWKGlyphTextFocusStyle Value);
    TColor FocusColor() const { return focusColor_; }
    void SetFocusColor(TColor Value);
    bool UseFocusColor() const { return useFocusColor_; }
    void SetUseFocusColor(bool Value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool Value) { readOnly_ = Value; }
    bool UseBitmap() const { return useBitmap_; }
    void SetUseBitmap(bool Value) { useBitmap_ = Value; }

    bool Checked() const { return GetChecked(); }
    virtual bool GetChecked() const { return false; }
    virtual void SetChecked(bool Value) {}
    // Checked is not written while it shows the action's value.
    bool IsCheckedStored() const;
    bool MousePressed() const { return mousePressed_; }
    // While suspended, changes resize the control but do not paint.
    void UpDateNow() { paintSuspended_ = true; }
    bool PaintSuspended() const { return paintSuspended_; }
    // The rectangles of the last layout.
    const TRect& ContentRect() const { return contentRect_; }
    const TRect& TextRect() const { return textRect_; }
    const TRect& GlyphRect() const { return glyphRect_; }
    // The rectangle the focus mark goes around, by FocusStyle.
    TRect GetFocusRect() const;

    // IVWKFaceControllerPressable, IVWKFaceControllerEditable.
    bool fcGetPressed() override { return mousePressed_; }
    bool fcGetModified() override { return false; }
    bool fcGetReadOnly() override { return readOnly_; }
    bool fcGetInvalidData() override { return false; }

    bool ControlSupportsXP() override { return true; }
    void GetChange(TObject* Sender) override;
    void Loaded() override;
    void Dispatch(platform::TMessage& Message) override;
    void WndProc(platform::TMessage& Message) override;

protected:
    // What a kind of button adds: the cells of one set of its standard
    // strip (radio 4, check box 6), the cells of an image-list strip, the
    // glyph number of its state, the DrawFrameControl state of a cell.
    virtual int CellsPerSet() const = 0;
    virtual int ImageListCells() const = 0;
    virtual int GlyphNumber() = 0;
    virtual unsigned StandardCellState(int Cell) const = 0;
    // The right edge of the content (radio: one pixel short).
    virtual int ContentRight() const { return Width(); }
    // A kind may widen or clamp its focus rectangle.
    virtual void AdjustFocusRect(TRect& Rect) const {}

    virtual bool CanModify() { return !readOnly_; }
    virtual bool HasDown() { return downGlyph_; }
    virtual void DoTxtChange() {}
    // Sizes the control to its measured content (AutoSize).
    virtual void CorrectBounds();
    // Builds the glyph strip: the image list's item or the standard strip.
    virtual void CreateGlyph();
    virtual void CreateStandardGlyph();
    // Paints (Paint true) or measures the content in Rect.
    virtual void DrawItem(platform::TCanvas* Canvas, bool Paint, const TRect& Rect);
    // Repaints the glyph alone (null: on the control's own canvas).
    virtual void DrawGlyph(platform::TCanvas* Canvas);
    void DrawFocus(platform::TCanvas* Canvas, const TRect& Rect);
    // The pressed-image offset when the strip has pressed images.
    bool StripHasPressed() { return !IMLEmpty() && HasDown(); }
    bool GlyphMouseAbove() const;
    void ReleaseGlyph();

    void Paint() override;
    void PaintToControl();
    void MouseEnter() override;
    void MouseExit() override;
    void DoThemeChanged() override;
    void DoExit() override;
    void RestoreBorderFront() override {}
    void RestoreBorderBack() override {}
    void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
    void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y) override;
    void CreateParams(platform::TCreateParams& Params) override;
    void ActionChange(TObject* Sender, bool CheckDefaults) override;
    std::unique_ptr<platform::TControlActionLink> CreateActionLink() override;

    bool suppressClick_ = false;

private:
    friend class TVWKButtonActionLink;
    std::unique_ptr<TVWKGlyphTextLayout> alignment_;
    std::unique_ptr<TVWK3DCaption> font3D_;
    std::unique_ptr<platform::TBitmap> strip_;
    int glyphCell_ = 0;
    bool mousePressed_ = false;
    bool paintSuspended_ = false;
    TRect contentRect_, textRect_, glyphRect_;
    bool downGlyph_ = false;
    bool autoSize_ = false;
    bool useBitmap_ = false;
    bool glyphFlat_ = false;
    bool glyphTransparent_ = false;
    TColor glyphTransparentColor_ = platform::clOlive;
    std::uint8_t glyphSize_ = 13;
    TVWKGlyphTextFocusStyle focusStyle_ = fcText;
    TColor focusColor_ = platform::clGray;
    bool useFocusColor_ = false;
    bool readOnly_ = false;
};

// Names the focus styles for the form descriptions.
void VWKDefineButtonControlEnums();

// Publishes what the button control declares, under the names and
// defaults its descendants use: "Alignment", "AutoSize", "DownGlyph",
// "FocusColor" (clGray), "FocusStyle" (fcText), "UseFocusColor", "Font3D",
// "GlyphTransparentColor" (clOlive), "GlyphFlat", "GlyphSize" (13),
// "ReadOnly", "UseBitmap", "ParentColor" (True); any other name goes to
// the windowed root.
void PublishButtonControl(platform::TPublisher<TVWKButtonControl>& p, std::initializer_list<const char*> names);
template <class T>
void PublishButtonControl(platform::TPublisher<T>& p, std::initializer_list<const char*> names)
{
    platform::TPublisher<TVWKButtonControl> root = p.template Base<TVWKButtonControl>();
    PublishButtonControl(root, names);
}

} // namespace widgets
