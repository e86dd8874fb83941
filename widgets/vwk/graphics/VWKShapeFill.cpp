/*
 * Holds a shape's fill settings and works out from the style which owned picture applies. The
 * constructor sends change events from the owned bitmap and gradient into GetChange, and the
 * destructor clears those handlers. Style and tile mode setters pass Change to SetNotifying.
 * ListBitmap is replaced without any notification. GetBitmap, GetEmpty, GetMustRedraw and
 * GetPalette each switch on the style. Assign copies all five settings inside one ChangeOnce.
 */
#include "widgets/vwk/graphics/VWKShapeFill.h"
#include "widgets/vwk/support/SetNotifying.h"

namespace widgets {

using namespace platform;

const TVWKPalette* VWKBitmapPalette(TBitmap* Bitmap)
{
    // Null for a null bitmap and also for an empty palette, so callers only need to test the
    // pointer.
    return Bitmap && !Bitmap->Palette().empty() ? &Bitmap->Palette() : nullptr;
}

TVWKShapeFill::TVWKShapeFill()
    : bitmap_(std::make_unique<TBitmap>()), listBitmap_(std::make_unique<TBitmap>()),
      gradient_(std::make_unique<TVWKGradient>())
{
    // listBitmap_ gets no handler, so assigning it never signals the owner.
    bitmap_->OnChange = TNotifyEvent(this, &TVWKShapeFill::GetChange);
    gradient_->OnChange = TNotifyEvent(this, &TVWKShapeFill::GetChange);
}

TVWKShapeFill::~TVWKShapeFill()
{
    // The handlers are detached before the unique_ptr members free the bitmap and gradient, so
    // neither keeps a callback into this fill.
    bitmap_->OnChange.Clear();
    gradient_->OnChange.Clear();
}

void TVWKShapeFill::DefinePublished(TPublisher<TVWKShapeFill>& p)
{
    // The picture enums that Style and TileMode refer to are registered first. Each default given
    // here matches the member's initial value (sfBrush, tmTile).
    VWKDefinePictureEnums();
    using T = TVWKShapeFill;
    p.Object("Bitmap", &T::Bitmap, &T::SetBitmap)
        .Enum("Style", &T::Style, &T::SetFillStyle, sfBrush)
        .Object("Gradient", &T::Gradient, &T::SetGradient)
        .Enum("TileMode", &T::TileMode, &T::SetTileMode, tmTile);
}

void TVWKShapeFill::SetFillStyle(TVWKFillStyle Value)
{
    SetNotifying(style_, Value, [this] { Change(); });
}

void TVWKShapeFill::SetTileMode(TVWKTileMode Value)
{
    SetNotifying(tileMode_, Value, [this] { Change(); });
}

void TVWKShapeFill::SetListBitmap(TBitmap* Value)
{
    listBitmap_->Assign(Value);
}

TBitmap* TVWKShapeFill::GetBitmap() const
{
    // sfBrushBitmap also uses bitmap_, but only through GetPalette; here it gets null.
    return style_ == sfBitmap ? bitmap_.get() : style_ == sfBitmapList ? listBitmap_.get() : nullptr;
}

bool TVWKShapeFill::GetEmpty() const
{
    switch (style_) {
    case sfNone: return true;
    case sfBitmap:
    // GetBitmap is non-null for both of these styles, so the call needs no check.
    case sfBitmapList: return GetBitmap()->Empty();
    default: return false;
    }
}

bool TVWKShapeFill::GetMustRedraw() const
{
    switch (style_) {
    case sfBrushBitmap:
    case sfBrush: return false;
    case sfBitmap:
    // Only a tiled bitmap counts as independent of the owner's size; every other tile mode does
    // not.
    case sfBitmapList: return tileMode_ != tmTile;
    // sfNone and sfGradient land here.
    default: return true;
    }
}

const TVWKPalette* TVWKShapeFill::GetPalette() const
{
    switch (style_) {
    case sfBrushBitmap:
    case sfBitmap: return VWKBitmapPalette(bitmap_.get());
    case sfBitmapList: return VWKBitmapPalette(listBitmap_.get());
    case sfGradient: return gradient_->GetPalette();
    default: return nullptr;
    }
}

void TVWKShapeFill::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKShapeFill*>(Source);
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    // Copying the owned bitmap and gradient fires their OnChange into GetChange; ChangeOnce groups
    // the whole copy.
    ChangeOnce([&] {
        bitmap_->Assign(src->bitmap_.get());
        listBitmap_->Assign(src->listBitmap_.get());
        gradient_->Assign(src->gradient_.get());
        style_ = src->style_;
        tileMode_ = src->tileMode_;
    });
}

AnsiString TVWKShapeFill::GetSetStr() const
{
    static const char* const kNames[] = {"Disabled", "BitmapBrush", "Brush", "Bitmap", "BitmapList", "Gradient"};
    // The index is the style's numeric value.
    return AnsiString("{") + kNames[int(style_)] + "}";
}

} // namespace widgets
