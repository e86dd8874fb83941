#pragma once
// TBitBtn: a push button with a glyph beside its caption. Kind picks a
// standard button: its caption (a caption read from a description is kept),
// its ModalResult, Default for OK and Yes, Cancel for Cancel and No, and its
// stock glyph. Changing any of these afterwards makes the kind bkCustom
// again. A bkClose button closes its form.
//
// Glyph is a strip of NumGlyphs cells of equal width: up, disabled, down,
// held down; a missing disabled cell is drawn embossed from the first. Its
// bottom-left pixel is the transparent colour. Layout puts the glyph left,
// right, above or below the caption; Margin is the distance from the edge
// to the glyph (-1: glyph and caption centred together), Spacing the
// distance between glyph and caption (-1: the caption centred in the space
// that is left).

#include "platform/controls/Button.h"
#include "platform/gdi/Bitmap.h"

#include <memory>

namespace platform {

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };

// Names the kinds above for the streaming; done once.
void DefineBitBtnTypes();

// What a standard kind of button says and returns.
AnsiString BitBtnCaption(TBitBtnKind Kind);
int BitBtnModalResult(TBitBtnKind Kind);

// Where glyph and caption go in Client: the glyph's top-left and the
// caption's rectangle (its measured size).
struct TButtonGlyphPlace {
    TPoint Glyph;
    TRect Text;
};
TButtonGlyphPlace CalcButtonLayout(TCanvas* Canvas, const TRect& Client, TSize GlyphSize, const AnsiString& Caption,
                                   TButtonLayout Layout, int Margin, int Spacing);

class TBitBtn : public TButton {
    V_CLASS(TBitBtn, TButton)
public:
    explicit TBitBtn(TComponent* AOwner);
    ~TBitBtn() override;
    static void DefinePublished(TPublisher<TBitBtn>& p);

    // bkCustom once Default, Cancel, ModalResult or the glyph no longer
    // match the kind that was set.
    TBitBtnKind Kind() const;
    void SetKind(TBitBtnKind Value);
    TBitmap* Glyph() const { return glyph_.get(); }
    void SetGlyph(TBitmap* Value);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int Value);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout Value);
    int Margin() const { return margin_; }
    void SetMargin(int Value);
    int Spacing() const { return spacing_; }
    void SetSpacing(int Value);
    TButtonStyle Style() const { return style_; }
    void SetStyle(TButtonStyle Value);

    void Click() override;

protected:
    void PaintContent(TCanvas* Canvas, const TRect& Content) override;

private:
    bool IsCustom() const { return Kind() == bkCustom; }
    bool IsCaptionStored() const;
    void GlyphChanged();

    std::unique_ptr<TBitmap> glyph_;
    mutable TBitBtnKind kind_ = bkCustom;
    int numGlyphs_ = 1;
    TButtonLayout layout_ = blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
    TButtonStyle style_ = bsAutoDetect;
    bool modifiedGlyph_ = false;
    bool settingKind_ = false;
};

} // namespace platform
