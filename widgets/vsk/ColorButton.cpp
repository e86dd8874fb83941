/*
 * Renders the colour button's two faces as bitmaps, each built from nested ellipses that lighten
 * from a darkened base colour toward white, and clips the window to an ellipse. The faces are
 * rebuilt at construction, on resize and on a colour change. Paint only copies the face for the
 * current state and lays out the glyph and the caption lines over it. Caption, glyph and layout
 * changes only invalidate.
 */
#include "widgets/vsk/ColorButton.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/MessageIds.h"

#include <algorithm>
#include <cmath>

namespace widgets {

using namespace platform;

namespace {

int Round(double v)
{
    // Uses the current rounding mode, by default round to nearest with ties to even: 2.5 becomes 2
    // and 3.5 becomes 4.
    return int(std::nearbyint(v));
}

// Each channel of Base moved K/N of the way to white.
TColor Lighter(std::uint32_t Base, int K, int N)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int c = int((Base >> shift) & 0xFF);
        // Example: a channel of 100 with K = 5 and N = 10 becomes 100 + 5 * 155 / 10 = 177.5,
        // which rounds to 178.
        out |= std::uint32_t(std::clamp(Round(c + double(K) * (255 - c) / N), 0, 255)) << shift;
    }
    return TColor(out);
}

// Shrinking ellipses of lighter colours from (l0, t0, r0, b0) at k = 0 to
// the point (l1, t1) = (r1, b1) at k = r, over a face of Base; stops at
// the first ellipse for which Stop says so.
template <class Stop>
void Sphere(TCanvas* c, std::uint32_t Base, TRect From, TPoint To, int Radius, Stop stop)
{
    if (Radius <= 0)
        return;
    // n exceeds Radius, so the last ellipse, at k = Radius, is about five sixths of the way to
    // white: Radius 10 gives n = 12 and a last step of 10/12.
    const int n = Round(1.2 * Radius);
    for (int k = 0; k <= Radius; ++k) {
        const double f = double(k) / Radius;
        // Each edge moves linearly toward the light point, so the ellipses shrink and shift toward
        // it as k grows.
        const TRect e =
            Rect(From.Left + Round((To.X - From.Left) * f), From.Top + Round((To.Y - From.Top) * f),
                 From.Right - Round((From.Right - To.X) * f), From.Bottom - Round((From.Bottom - To.Y) * f));
        if (stop(e))
            return;
        const TColor colour = Lighter(Base, k, n);
        c->Brush()->SetColor(colour);
        c->Pen()->SetColor(colour);
        c->Ellipse(e);
    }
}

int RadiusOf(int w, int h)
{
    // Half the diagonal, from integer halves: 100 by 40 gives sqrt(50*50 + 20*20) = 53.85, which
    // rounds to 54.
    return Round(std::sqrt(double(w / 2) * (w / 2) + double(h / 2) * (h / 2)));
}

} // namespace

TvskColorButton::TvskColorButton(TComponent* AOwner)
    : TvskGroupButton(AOwner), caption_(std::make_unique<TStringList>()), glyph_(std::make_unique<TBitmap>()),
      up_(std::make_unique<TBitmap>()), down_(std::make_unique<TBitmap>())
{
    SetBounds(Left(), Top(), 100, 40);
    SetParentFont(false);
    glyph_->SetTransparent(true);
    caption_->OnChange = TNotifyEvent(this, &TvskColorButton::CaptionChanged);
    SetColor(clWhite);
    RenderFaces();
    MakeRegion();
}

TvskColorButton::~TvskColorButton()
{
    BeforeDestruction();
    // The handler is detached before the caption list, a member, is freed.
    caption_->OnChange.Clear();
}

void TvskColorButton::SetCaption(TStrings* Value)
{
    caption_->Assign(Value);
    Invalidate();
}

void TvskColorButton::SetGlyph(TBitmap* Value)
{
    glyph_->Assign(Value);
    glyph_->SetTransparent(true);
    Invalidate();
}

void TvskColorButton::SetLayout(TvskButtonLayout Value)
{
    layout_ = Value;
    Invalidate();
}

void TvskColorButton::SetVisible(bool Value)
{
    SetOwnVisible(Value);
    MakeRegion();
    Invalidate();
}

void TvskColorButton::MakeRegion()
{
    // A hidden button gets an empty region, so nothing of it shows; a shown one gets an ellipse
    // that reaches one pixel beyond each edge.
    if (ShownFlag())
        ApplyRegion(std::make_unique<TRegion>(TRegion::FromEllipse(-1, -1, Width() + 1, Height() + 1)));
    else
        ApplyRegion(std::make_unique<TRegion>());
}

void TvskColorButton::RenderFaces()
{
    const int w = Width();
    const int h = Height();
    const std::uint32_t rgb = std::uint32_t(ColorToRGB(Color()));
    // The colour 2/5 of the way to black.
    std::uint32_t base = 0;
    // Example: a channel of 200 becomes 120, and 255 becomes 153.
    for (int shift = 0; shift < 24; shift += 8)
        base |= std::uint32_t(Round(((rgb >> shift) & 0xFF) * 3 / 5.0)) << shift;
    const int r = RadiusOf(w, h);
    const TRect whole = Rect(0, 0, w, h);
    // The light point lies at a fifth of the width and of the height: (20, 8) for 100 by 40.
    const TPoint light = {w / 5, h / 5};
    for (TBitmap* face : {up_.get(), down_.get()}) {
        face->SetSize(w, h);
        TCanvas* c = face->Canvas();
        c->Brush()->SetStyle(bsSolid);
        c->Pen()->SetStyle(psSolid);
        c->Brush()->SetColor(TColor(base));
        c->FillRect(whole);
    }
    Sphere(up_->Canvas(), base, whole, light, r, [](const TRect&) { return false; });
    // The pressed face's outer sphere stops once an ellipse's left and top both pass three tenths
    // of the size (30 and 12 for 100 by 40), leaving room for the inner sphere.
    Sphere(down_->Canvas(), base, whole, light, r,
           [&](const TRect& e) { return e.Left > 3 * (w / 10) && e.Top > 3 * (h / 10); });
    // The pressed look: a second sphere lit at the lower right.
    const int dx = w / 10;
    const int dy = h / 10;
    const int iw = w - 2 * dx;
    const int ih = h - 2 * dy;
    // For 100 by 40, the inner sphere spans (10, 4) to (90, 36), is lit at (74, 30) and has radius
    // 43.
    Sphere(down_->Canvas(), base, Rect(dx, dy, dx + iw, dy + ih), {dx + iw - iw / 5, dy + ih - ih / 5},
           RadiusOf(iw, ih), [](const TRect&) { return false; });
}

void TvskColorButton::Paint()
{
    TCanvas* c = Canvas();
    c->Draw(0, 0, ShownDown() ? down_.get() : up_.get());
    c->SetFont(Font());
    c->Brush()->SetStyle(bsClear);
    const int lineHeight = c->TextHeight("Wg");
    int tw = 0;
    for (int i = 0; i < caption_->Count(); ++i)
        tw = std::max(tw, c->TextWidth(caption_->Strings(i)));
    const int th = caption_->Count() * lineHeight;
    const int gw = glyph_->Width();
    const int gh = glyph_->Height();
    // The 4-pixel gap separates a glyph from a caption only when both exist.
    const int gap = !glyph_->Empty() && th > 0 ? 4 : 0;
    const int W = Width();
    const int H = Height();
    TPoint glyphAt;
    TPoint textAt;
    switch (layout_) {
    case vskGlyphLeft:
        // Glyph and text are centred as one block: width 100, glyph 16, gap 4 and text 40 put the
        // glyph at 20 and the text at 40.
        glyphAt = {(W - gw - gap - tw) / 2, (H - gh) / 2};
        textAt = {glyphAt.X + gw + gap, (H - th) / 2};
        break;
    case vskGlyphRight:
        textAt = {(W - gw - gap - tw) / 2, (H - th) / 2};
        glyphAt = {textAt.X + tw + gap, (H - gh) / 2};
        break;
    case vskGlyphTop:
        glyphAt = {(W - gw) / 2, (H - gh - th - gap) / 2};
        textAt = {(W - tw) / 2, glyphAt.Y + gh + gap};
        break;
    case vskGlyphBottom:
        textAt = {(W - tw) / 2, (H - gh - th - gap) / 2};
        glyphAt = {(W - gw) / 2, textAt.Y + th + gap};
        break;
    }
    // A pressed button moves the glyph and the text one pixel down and right.
    const int shift = ShownDown() ? 1 : 0;
    if (!glyph_->Empty())
        c->Draw(glyphAt.X + shift, glyphAt.Y + shift, glyph_.get());
    for (int i = 0; i < caption_->Count(); ++i) {
        const AnsiString& line = caption_->Strings(i);
        const int lw = c->TextWidth(line);
        int x = textAt.X;
        // Lines align right beside a right glyph, centre above or below a glyph, and align left
        // otherwise.
        if (layout_ == vskGlyphRight)
            x += tw - lw;
        else if (layout_ == vskGlyphTop || layout_ == vskGlyphBottom)
            x += (tw - lw) / 2;
        const int y = textAt.Y + i * lineHeight;
        if (Enabled()) {
            c->TextOut(x + shift, y + shift, line);
        } else {
            // A disabled caption is drawn as a highlight copy one pixel lower right, then as the
            // shadow copy; the font colour is then restored.
            c->Font()->SetColor(clBtnHighlight);
            c->TextOut(x + shift + 1, y + shift + 1, line);
            c->Font()->SetColor(clBtnShadow);
            c->TextOut(x + shift, y + shift, line);
            c->Font()->SetColor(Font()->Color());
        }
    }
}

void TvskColorButton::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    // Reporting the background as erased leaves all drawing to Paint, whose face bitmap fills the
    // button.
    case WM_ERASEBKGND: Message.Result = 1; return;
    case WM_SIZE:
        TvskGroupButton::Dispatch(Message);
        RenderFaces();
        MakeRegion();
        return;
    case CM_COLORCHANGED:
        TvskGroupButton::Dispatch(Message);
        RenderFaces();
        Invalidate();
        return;
    default: TvskGroupButton::Dispatch(Message);
    }
}

void TvskColorButton::DefinePublished(TPublisher<TvskColorButton>& p)
{
    static const bool named = [] {
        DefineEnum<TvskButtonLayout>("TvskButtonLayout",
                                     {"vskGlyphLeft", "vskGlyphRight", "vskGlyphTop", "vskGlyphBottom"});
        return true;
    }();
    (void)named;
    using T = TvskColorButton;
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    p.Color("Color", &T::Color, &T::SetColor, clWhite).Object("Caption", &T::Caption, &T::SetCaption);
    PublishInherited(p, {"Font"});
    p.Bool("Visible", &T::GetVisible, &T::SetVisible);
    PublishInherited(p, {"Enabled"});
    p.Object("Glyph", &T::Glyph, &T::SetGlyph)
        .Enum("Layout", &T::Layout, &T::SetLayout, vskGlyphLeft)
        .Int("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0)
        .Bool("Down", &T::Down, &T::SetDown, false)
        .Bool("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp, false);
    PublishInherited(p, {"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

} // namespace widgets
