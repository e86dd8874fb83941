/*
 * Draws and configures a button that shows a picture beside its caption. Choosing a standard kind
 * sets default, cancel, caption, modal result and a generated two-cell stock picture all together.
 * Kind later reads the button back as custom once any of these stops matching or the picture is
 * replaced. Painting picks a cell of the glyph strip by state and places it and the caption with
 * CalcButtonLayout. When the button is disabled and the strip has no disabled cell, it embosses
 * the single picture. DefinePublished writes the properties that come from the kind only for a
 * custom button.
 */
#include "platform/controls/BitBtn.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/ParentFormActions.h"
#include "platform/gdi/DrawText.h"
#include "platform/rtti/TypeInfo.h"

#include <QImage>

#include <array>
#include <cstring>

namespace platform {

namespace {

// One row of kKinds: the stock caption and modal result of a kind.
struct KindInfo {
    const char* Caption;
    int Result;
};

// The standard buttons: caption and modal result (the message-box button
// numbers: 1 OK, 2 Cancel, 3 Abort, ...), by kind.
constexpr std::array<KindInfo, 11> kKinds{{
    {"", 0},
    {"OK", 1},
    {"Cancel", 2},
    {"&Help", 0},
    {"&Yes", 6},
    {"&No", 7},
    {"&Close", 0},
    {"Abort", 3},
    {"&Retry", 4},
    {"&Ignore", 5},
    {"&All", 8},
}};

// Side of a glyph cell in pixels; the 12 by 12 pictures sit at offset (18 - 12) / 2 = 3.
constexpr int kCell = 18;
// Every pixel the art leaves as '.' keeps this colour.
constexpr QRgb kGlyphBack = 0xFF808000; // olive: the transparent colour

// Pictures that several kinds share.
const char* const kTickArt = "............"
                             "...........g"
                             "..........gg"
                             ".........gg."
                             "........gg.."
                             "g......gg..."
                             "gg....gg...."
                             ".gg..gg....."
                             "..gggg......"
                             "...gg......."
                             "............"
                             "............";
const char* const kCrossArt = "rr........rr"
                              "rrr......rrr"
                              ".rrr....rrr."
                              "..rrr..rrr.."
                              "...rrrrrr..."
                              "....rrrr...."
                              "....rrrr...."
                              "...rrrrrr..."
                              "..rrr..rrr.."
                              ".rrr....rrr."
                              "rrr......rrr"
                              "rr........rr";

// The stock pictures, 12 x 12, centred in an 18 x 18 cell: '.' is the
// background, letters are colours.
const char* const kStockArt[11] = {
    nullptr,
    // OK: a green tick
    kTickArt,
    // Cancel: a red cross
    kCrossArt,
    // Help: a blue question mark
    "...bbbbbb..."
    "..bb....bb.."
    "..bb....bb.."
    "........bb.."
    ".......bb..."
    "......bb...."
    ".....bb....."
    ".....bb....."
    "............"
    ".....bb....."
    ".....bb....."
    "............",
    // Yes: the tick
    kTickArt,
    // No: a red barred circle
    "....rrrr...."
    "..rr....rr.."
    ".rr.......r."
    ".r.r......r."
    "r...r......r"
    "r....r.....r"
    "r.....r....r"
    "r......r...r"
    ".r......r.r."
    ".r.......rr."
    "..rr....rr.."
    "....rrrr....",
    // Close: a door
    "kkkkkkkkkk.."
    "k........k.."
    "k.yyyyyy.k.."
    "k.yyyyyy.k.."
    "k.yyyyyy.k.."
    "k.yyyyyk.k.."
    "k.yyyyyy.k.."
    "k.yyyyyy.k.."
    "k.yyyyyy.k.."
    "k.yyyyyy.k.."
    "k........k.."
    "kkkkkkkkkk..",
    // Abort: the cross
    kCrossArt,
    // Retry: a green turning arrow
    "....gggg...."
    "..gg....gg.."
    ".g........g."
    ".g........g."
    "g.........g."
    "g......ggggg"
    "g........ggg"
    "g.........g."
    ".g.........."
    ".g........g."
    "..gg....gg.."
    "....gggg....",
    // Ignore: a black exclamation mark
    ".....kk....."
    ".....kk....."
    ".....kk....."
    ".....kk....."
    ".....kk....."
    ".....kk....."
    ".....kk....."
    ".....kk....."
    "............"
    ".....kk....."
    ".....kk....."
    "............",
    // All: two ticks
    "............"
    ".........g.g"
    "........gg.g"
    ".......gg.gg"
    "......gg.gg."
    "g....gg.gg.."
    "gg..gg.gg..."
    ".gggg.gg...."
    "..gg.gg....."
    "....gg......"
    "............"
    "............",
};

// Any character without a colour, '.' included, maps to the background colour.
QRgb ArtColor(char c)
{
    switch (c) {
    case 'g': return 0xFF008000;
    case 'r': return 0xFFFF0000;
    case 'b': return 0xFF000080;
    case 'y': return 0xFF808080;
    case 'k': return 0xFF000000;
    default: return kGlyphBack;
    }
}

// A stock glyph: the picture, then its disabled cell beside it.
void LoadStockGlyph(TBitmap* glyph, TBitBtnKind kind)
{
    // Two cells sit side by side: the normal picture in x 0 to 17, the disabled one in x 18 to 35.
    QImage img(kCell * 2, kCell, QImage::Format_RGB32);
    img.fill(kGlyphBack);
    // SetKind calls this only for standard kinds, whose entries are set; the bkCustom entry is
    // null.
    const char* art = kStockArt[kind];
    const int off = (kCell - 12) / 2;
    const std::size_t len = std::strlen(art);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const std::size_t i = std::size_t(y) * 12 + std::size_t(x);
            // Art shorter than 144 characters reads as background past its end.
            const char c = i < len ? art[i] : '.';
            if (c == '.')
                continue;
            img.setPixel(off + x, off + y, ArtColor(c));
            // The disabled cell: a white relief under a grey picture.
            img.setPixel(kCell + off + x + 1, off + y + 1, 0xFFFFFFFF);
        }
    // The grey is drawn in a second pass so it covers the white relief wherever the picture itself
    // lies; only the down-right edge stays white.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const std::size_t i = std::size_t(y) * 12 + std::size_t(x);
            if (i < len && art[i] != '.')
                img.setPixel(kCell + off + x, off + y, 0xFF808080);
        }
    glyph->FromImage(img);
}

// The embossed look of a cell that has no disabled picture of its own:
// every pixel that is not transparent and not light becomes grey with a
// white relief.
void EmbossCell(TBitmap* out, TBitmap* strip, const TRect& cell, COLORREF transparent)
{
    // Reads one cell of the strip and builds a bitmap of that cell's size, filled with the
    // transparent colour.
    const QImage src = strip->ToImage();
    QImage img(cell.Width(), cell.Height(), QImage::Format_RGB32);
    const QRgb back = qRgb(GetRValue(transparent), GetGValue(transparent), GetBValue(transparent));
    img.fill(back);
    auto dark = [&](int x, int y) {
        const QRgb p = src.pixel(cell.Left + x, cell.Top + y);
        // Dark means neither the transparent colour nor a grey level of 192 or more, so light
        // pixels vanish in the disabled look.
        return (p & 0xFFFFFF) != (back & 0xFFFFFF) && qGray(p) < 192;
    };
    for (int y = 0; y < cell.Height(); ++y)
        for (int x = 0; x < cell.Width(); ++x)
            if (dark(x, y) && x + 1 < cell.Width() && y + 1 < cell.Height())
                img.setPixel(x + 1, y + 1, 0xFFFFFFFF);
    // Grey is drawn after the relief so it wins wherever both land.
    for (int y = 0; y < cell.Height(); ++y)
        for (int x = 0; x < cell.Width(); ++x)
            if (dark(x, y))
                img.setPixel(x, y, 0xFF808080);
    out->FromImage(img);
}

} // namespace

void DefineBitBtnTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // kKinds and kStockArt hold their rows in this same order of kinds.
    DefineEnum<TBitBtnKind>("TBitBtnKind", {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose",
                                            "bkAbort", "bkRetry", "bkIgnore", "bkAll"});
    DefineEnum<TButtonLayout>("TButtonLayout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"});
    DefineEnum<TButtonStyle>("TButtonStyle", {"bsAutoDetect", "bsWin31", "bsNew"});
}

AnsiString BitBtnCaption(TBitBtnKind Kind)
{
    return kKinds[static_cast<std::size_t>(Kind)].Caption;
}

int BitBtnModalResult(TBitBtnKind Kind)
{
    return kKinds[static_cast<std::size_t>(Kind)].Result;
}

TButtonGlyphPlace CalcButtonLayout(TCanvas* Canvas, const TRect& Client, TSize GlyphSize, const AnsiString& Caption,
                                   TButtonLayout Layout, int Margin, int Spacing)
{
    const TSize client{Client.Width(), Client.Height()};
    // The caption is measured on a single line against the full client width; an empty caption
    // takes no room.
    TRect text = Rect(0, 0, client.cx, 0);
    if (!Caption.empty())
        DrawText(Canvas->Handle(), Caption, text, DT_CALCRECT | DT_SINGLELINE);
    else
        text = Rect(0, 0, 0, 0);
    const TSize ts{text.Width(), text.Height()};
    const bool sideways = Layout == blGlyphLeft || Layout == blGlyphRight;
    TPoint g, t;
    // Across the layout direction both are centred.
    if (sideways) {
        // The +1 rounds the centring up: a glyph of 18 in a height of 23 gets (23 - 18 + 1) / 2 =
        // 3.
        g.Y = (client.cy - GlyphSize.cy + 1) / 2;
        t.Y = (client.cy - ts.cy + 1) / 2;
    } else {
        g.X = (client.cx - GlyphSize.cx + 1) / 2;
        t.X = (client.cx - ts.cx + 1) / 2;
    }
    // A gap is kept only between a glyph and a caption that both exist.
    if (ts.cx == 0 || GlyphSize.cx == 0)
        Spacing = 0;
    const int room = sideways ? client.cx : client.cy;
    const int glyphLen = sideways ? GlyphSize.cx : GlyphSize.cy;
    const int textLen = sideways ? ts.cx : ts.cy;
    // Margin -1 centres the content. Take a room of 100, a glyph of 18 and text of 40. With
    // Spacing -1 as well, both get equal thirds: Margin = Spacing = (100 - 58) / 3 = 14. With
    // Spacing 4, Margin = (100 - 62 + 1) / 2 = 19.
    if (Margin == -1) {
        if (Spacing == -1) {
            Margin = (room - (glyphLen + textLen)) / 3;
            Spacing = Margin;
        } else {
            Margin = (room - (glyphLen + Spacing + textLen) + 1) / 2;
        }
    } else if (Spacing == -1) {
        // With a fixed Margin of 4, Spacing -1 takes half the room left over: (100 - 22 - 40) / 2
        // = 19.
        Spacing = (room - (Margin + glyphLen) - textLen) / 2;
    }
    // Along the layout direction, the glyph sits at the margin from its edge and the text follows
    // after the spacing.
    switch (Layout) {
    case blGlyphLeft:
        g.X = Margin;
        t.X = g.X + GlyphSize.cx + Spacing;
        break;
    case blGlyphRight:
        g.X = client.cx - Margin - GlyphSize.cx;
        t.X = g.X - Spacing - ts.cx;
        break;
    case blGlyphTop:
        g.Y = Margin;
        t.Y = g.Y + GlyphSize.cy + Spacing;
        break;
    case blGlyphBottom:
        g.Y = client.cy - Margin - GlyphSize.cy;
        t.Y = g.Y - Spacing - ts.cy;
        break;
    }
    TButtonGlyphPlace place;
    // Offsets computed inside the client are moved by the client's origin.
    place.Glyph = {Client.Left + g.X, Client.Top + g.Y};
    place.Text = Bounds(Client.Left + t.X, Client.Top + t.Y, ts.cx, ts.cy);
    return place;
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), glyph_(std::make_unique<TBitmap>())
{
    // Any change that the bitmap reports goes through GlyphChanged.
    glyph_->OnChange = [this](TObject*) { GlyphChanged(); };
}

TBitBtn::~TBitBtn()
{
    // The bitmap is a member and outlives this body, so its callback is cleared before it could
    // call into a button being destroyed.
    glyph_->OnChange = nullptr;
}

TBitBtnKind TBitBtn::Kind() const
{
    // Once the button stops matching its kind, kind_ becomes bkCustom here and stays so. For
    // example, a bkOK button whose ModalResult is set to 2 reads as bkCustom from then on.
    if (kind_ != bkCustom) {
        const bool wantDefault = kind_ == bkOK || kind_ == bkYes;
        const bool wantCancel = kind_ == bkCancel || kind_ == bkNo;
        if (wantDefault != Default() || wantCancel != Cancel() || ModalResult() != BitBtnModalResult(kind_) ||
            modifiedGlyph_)
            kind_ = bkCustom;
    }
    return kind_;
}

void TBitBtn::SetKind(TBitBtnKind Value)
{
    if (Value == kind_)
        return;
    // Choosing bkCustom keeps the current caption, picture and results.
    if (Value != bkCustom) {
        SetDefault(Value == bkOK || Value == bkYes);
        SetCancel(Value == bkCancel || Value == bkNo);
        // A description that names its own caption keeps it.
        if (!IsLoading() || Caption().empty())
            SetCaption(BitBtnCaption(Value));
        SetModalResult(BitBtnModalResult(Value));
        // settingKind_ keeps GlyphChanged from marking the stock picture as modified or recounting
        // its cells.
        settingKind_ = true;
        LoadStockGlyph(glyph_.get(), Value);
        numGlyphs_ = 2;
        settingKind_ = false;
        modifiedGlyph_ = false;
    }
    kind_ = Value;
    Invalidate();
}

void TBitBtn::SetGlyph(TBitmap* Value)
{
    // A null Value empties the glyph instead of copying one.
    if (Value)
        glyph_->Assign(Value);
    else
        glyph_->SetSize(0, 0);
}

void TBitBtn::GlyphChanged()
{
    if (settingKind_)
        return;
    modifiedGlyph_ = true;
    // A strip of square cells says how many it holds.
    const int w = glyph_->Width(), h = glyph_->Height();
    if (h > 0 && w > 0 && w % h == 0)
        numGlyphs_ = w / h <= 4 ? w / h : 1;
    Invalidate();
}

void TBitBtn::SetNumGlyphs(int Value)
{
    // Clamped to 1 to 4: 0 becomes 1 and 7 becomes 4.
    if (Value < 1)
        Value = 1;
    else if (Value > 4)
        Value = 4;
    SetLook(numGlyphs_, Value);
}

void TBitBtn::SetLayout(TButtonLayout Value)
{
    SetLook(layout_, Value);
}

void TBitBtn::SetMargin(int Value)
{
    // -1 is the automatic value that CalcButtonLayout computes; anything lower becomes -1.
    if (Value < -1)
        Value = -1;
    SetLook(margin_, Value);
}

void TBitBtn::SetSpacing(int Value)
{
    if (Value < -1)
        Value = -1;
    SetLook(spacing_, Value);
}

void TBitBtn::SetStyle(TButtonStyle Value)
{
    SetLook(style_, Value);
}

bool TBitBtn::IsCaptionStored() const
{
    // Kind may change the button to bkCustom before the test.
    const TBitBtnKind k = Kind();
    // A custom button stores any non-empty caption; a standard one stores only a caption that
    // differs from its stock caption.
    return k == bkCustom ? !Caption().empty() : Caption() != BitBtnCaption(k);
}

void TBitBtn::Click()
{
    // A close button closes its form; when CloseParentForm answers false, the ordinary click runs.
    if (Kind() == bkClose && CloseParentForm(this))
        return;
    TButton::Click();
}

void TBitBtn::PaintContent(TCanvas* Canvas, const TRect& Content)
{
    TSize cellSize{0, 0};
    // The cell width is the strip width divided by the cell count; an empty glyph leaves room for
    // the caption only.
    if (!glyph_->Empty())
        cellSize = {glyph_->Width() / numGlyphs_, glyph_->Height()};
    const TButtonGlyphPlace place = CalcButtonLayout(Canvas, Content, cellSize, Caption(), layout_, margin_, spacing_);
    if (cellSize.cx > 0) {
        int index = 0;
        // Cell 1 is disabled, cell 2 pressed and cell 0 otherwise. A state whose cell the strip
        // lacks uses cell 0, so a pressed button with two cells shows cell 0.
        if (!Enabled())
            index = 1;
        else if (Pressed())
            index = 2;
        if (index >= numGlyphs_)
            index = 0;
        const TRect src = Bounds(index * cellSize.cx, 0, cellSize.cx, cellSize.cy);
        const TRect dest = Bounds(place.Glyph.X, place.Glyph.Y, cellSize.cx, cellSize.cy);
        const TColor transparent = glyph_->TransparentColor();
        Canvas->Brush()->SetStyle(bsSolid);
        Canvas->Brush()->SetColor(clBtnFace);
        // A disabled button with one cell has no disabled picture, so an embossed copy of that
        // cell is painted instead.
        if (!Enabled() && numGlyphs_ < 2) {
            TBitmap embossed;
            EmbossCell(&embossed, glyph_.get(), src, ColorToColorRef(transparent));
            Canvas->BrushCopy(dest, &embossed, Rect(0, 0, cellSize.cx, cellSize.cy), transparent);
        } else {
            Canvas->BrushCopy(dest, glyph_.get(), src, transparent);
        }
    }
    DrawButtonText(Canvas, Caption(), place.Text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TBitBtn::DefinePublished(TPublisher<TBitBtn>& p)
{
    DefineBitBtnTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height", "Anchors", "BiDiMode"});
    // A standard kind says these itself.
    p.Bool("Cancel", &TButton::Cancel, &TButton::SetCancel, false).Stored(&TBitBtn::IsCustom);
    p.Str(
         "Caption", [](TBitBtn* b) { return b->Caption(); }, [](TBitBtn* b, const AnsiString& v) { b->SetCaption(v); })
        .Stored(&TBitBtn::IsCaptionStored);
    PublishInherited(p, {"Constraints"});
    p.Bool("Default", &TButton::Default, &TButton::SetDefault, false).Stored(&TBitBtn::IsCustom);
    PublishInherited(p, {"DragCursor", "DragKind", "DragMode", "Enabled", "Font"});
    // Like Cancel, Default, ModalResult and NumGlyphs, the glyph is written only for a custom
    // button, since SetKind rebuilds them from the kind.
    p.Object("Glyph", &TBitBtn::Glyph, &TBitBtn::SetGlyph).Stored(&TBitBtn::IsCustom);
    p.Enum("Kind", &TBitBtn::Kind, &TBitBtn::SetKind, bkCustom);
    p.Enum("Layout", &TBitBtn::Layout, &TBitBtn::SetLayout, blGlyphLeft);
    p.Int("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin, -1);
    p.Int("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, 0, "TModalResult").Stored(&TBitBtn::IsCustom);
    p.Int("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs, 1, "TNumGlyphs").Stored(&TBitBtn::IsCustom);
    PublishInherited(p, {"ParentBiDiMode", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Hint", "Cursor",
                         "HelpContext", "Tag"});
    p.Enum("Style", &TBitBtn::Style, &TBitBtn::SetStyle, bsAutoDetect);
    p.Int("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing, 4);
    PublishInherited(p, {"TabOrder"});
    // TabStop is published here with a default of true.
    p.Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
    PublishInherited(p, {"Visible", "OnClick", "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag",
                         "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove",
                         "OnMouseUp", "OnStartDock", "OnStartDrag"});
}

} // namespace platform
