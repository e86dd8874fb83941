/*
 * Each list item holds one bitmap that is streamed as the binary "Internal" property. The item can
 * load its bitmap lazily from its container's source the first time GetBitmap is called on an
 * empty bitmap. TVWKBitmapList registers the item class and answers the image-list queries by item
 * index List. Each item counts as a single picture, so the second index these methods take is
 * ignored. The free functions read a single item straight from a list file.
 */
#include "widgets/vwk/graphics/VWKBitmapList.h"

#include "platform/rtl/ScopeGuards.h"
#include "platform/stream/Filer.h"
#include "widgets/vwk/support/Vwkstreamutils.h"
#include "widgets/vwk/support/VwkstreamutilsBitmap.h"

namespace widgets {

using namespace platform;

namespace {

// The folder of a path with its separator; empty when it has none.
AnsiString FolderOf(const AnsiString& Path)
{
    // Both separators count. For example, "pics/toolbar.bml" gives "pics/".
    const auto slash = Path.find_last_of("/\\");
    return slash == AnsiString::npos ? AnsiString() : Path.substr(0, slash + 1);
}

AnsiString NameOf(const AnsiString& Path)
{
    const auto slash = Path.find_last_of("/\\");
    // For example, "pics/toolbar.bml" gives "toolbar.bml", and a path without a separator is
    // returned whole.
    return slash == AnsiString::npos ? Path : Path.substr(slash + 1);
}

} // namespace

// ---- TVWKBitmapListItem

TVWKBitmapListItem::TVWKBitmapListItem(TComponent* AOwner) : TVWKListItem(AOwner), bitmap_(std::make_unique<TBitmap>())
{
}

TVWKBitmapListItem::~TVWKBitmapListItem() = default;

void TVWKBitmapListItem::DefinePublished(TPublisher<TVWKBitmapListItem>& p)
{
    using T = TVWKBitmapListItem;
    p.Object("Bitmap", &T::GetBitmap, &T::SetBitmap)
        .Stored(false)
        .Int("Ident", &T::Ident, &T::SetIdent, 0)
        .Stored(false)
        .Str("Description", &T::Description, &T::SetDescription)
        .Stored(false);
}

void TVWKBitmapListItem::LoadFromSource()
{
    TVWKCustomContainer* c = Container();
    // Loads at most once: nothing happens during streaming or design time, without a container, or
    // once the bitmap holds a picture.
    if (!c || IsLoading() || ComponentState().Contains(csDesigning) || !bitmap_->Empty())
        return;
    const AnsiString folder =
        c->Prefix() == ppFixed ? FolderOf(c->SourceFile()) : VWKCreatePathPrefix(c->Prefix(), true);
    // The per-item file name is the folder, then the first three characters of the source file
    // name, then Ident, then ".bmp". For example, fixed prefix, "pics/toolbar.bml" and Ident 7
    // give "pics/too7.bmp".
    const AnsiString numbered = folder + NameOf(c->SourceFile()).substr(0, 3) + IntToStr(Ident()) + ".bmp";
    TUpdateScope update(*this, false);
    switch (c->Source()) {
    // For sdComponent the bitmap is left as it is.
    case sdComponent: break;
    // The item is taken by Ident from the list file named by the container.
    case sdFile: VWKBMLGetItem(VWKCreatePathPrefix(c->Prefix(), true) + c->SourceFile(), Ident(), bitmap_.get()); break;
    case sdAppResource:
        // The program carries no numbered bitmap resources.
        break;
    case sdLibResource:
        // A program or fixed prefix uses the numbered name; any other prefix passes the source
        // file itself.
        VWKBmpLoadFromFile(c->Prefix() == ppProgram || c->Prefix() == ppFixed ? numbered : c->SourceFile(), Ident(),
                           bitmap_.get());
        break;
    case sdPath: bitmap_->LoadFromFile(numbered); break;
    }
}

TBitmap* TVWKBitmapListItem::GetBitmap()
{
    // Getting the bitmap can load it, which is why this accessor is not const.
    LoadFromSource();
    return bitmap_.get();
}

void TVWKBitmapListItem::SetBitmap(TBitmap* Value)
{
    bitmap_->Assign(Value);
    Change();
}

bool TVWKBitmapListItem::GetEmpty() const
{
    return bitmap_->Empty();
}

void TVWKBitmapListItem::FreeData()
{
    // A new empty bitmap replaces the old one, so GetEmpty is true afterwards and a later
    // GetBitmap may load again.
    bitmap_ = std::make_unique<TBitmap>();
}

std::uint8_t TVWKBitmapListItem::WriteFlag() const
{
    std::uint8_t f = std::uint8_t(TVWKListItem::WriteFlag() | VWKPixelFormatFlag(pixelFormat_));
    // The media flag tells ReadData whether bitmap data follows the standard header.
    if (!GetEmpty())
        f |= kItemFlagMedia;
    return f;
}

void TVWKBitmapListItem::WriteData(TStream* Stream)
{
    WriteStd(Stream);
    // An empty bitmap writes only the standard header.
    if (!GetEmpty())
        stWriteBitmap(Stream, bitmap_.get(), Compressed(), VWKPixelFormatColors(pixelFormat_));
}

void TVWKBitmapListItem::ReadData(TStream* Stream)
{
    const std::uint8_t f = ReadStd(Stream);
    // The pixel format travels inside the flag byte rather than as a separate field.
    pixelFormat_ = VWKPixelFormatFromFlag(f);
    if (f & kItemFlagMedia) {
        TBitmap b;
        // The bitmap is read into a local and then assigned. Without the media flag the item is
        // emptied.
        stReadBitmap(Stream, &b, Compressed());
        bitmap_->Assign(&b);
    } else {
        FreeData();
    }
}

void TVWKBitmapListItem::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKBitmapListItem*>(Source);
    if (!src) {
        TVWKListItem::Assign(Source);
        return;
    }
    AssignStd(src);
    // Reading the source's bitmap through GetBitmap can first trigger that item's own lazy load.
    bitmap_->Assign(src->GetBitmap());
    pixelFormat_ = src->pixelFormat_;
}

void TVWKBitmapListItem::DefineProperties(TFiler* Filer)
{
    TVWKListItem::DefineProperties(Filer);
    // The published Bitmap, Ident and Description are not stored, so this binary block is the only
    // stored form of an item.
    Filer->DefineBinaryProperty(
        "Internal", [this](TStream* s) { ReadData(s); }, [this](TStream* s) { WriteData(s); }, true);
}

bool VWKBMLGetItem(const AnsiString& FileName, int Index, TBitmap* Bitmap)
{
    // A scratch item without an owner receives the item read from the file.
    TVWKBitmapListItem item(nullptr);
    if (!VWKListGetItemFromFile(FileName, icBitmap, nullptr, &item, Index))
        return false;
    // Bitmap may be null, which only tests that the item exists.
    if (Bitmap)
        Bitmap->Assign(item.GetBitmap());
    return true;
}

bool VWKBmpLoadFromFile(const AnsiString&, int, TBitmap*)
{
    return false;
}

bool VWKBmpLoad(void*, int, TBitmap*)
{
    return true;
}

// ---- TVWKBitmapList

TVWKBitmapList::TVWKBitmapList(TComponent* AOwner) : TVWKCustomImageList(AOwner)
{
    // Local static initialisation registers the item class once, on the first list constructed.
    static const bool registered = [] {
        RegisterClass<TVWKBitmapListItem>();
        return true;
    }();
    (void)registered;
    SetKind(icBitmap, TVWKBitmapListItem::StaticClass());
}

void TVWKBitmapList::DefinePublished(TPublisher<TVWKBitmapList>& p)
{
    VWKDefinePictureEnums();
    using T = TVWKBitmapList;
    p.Bool("DefaultCompressed", &T::DefaultCompressed, &T::SetDefaultCompressed, false)
        .Enum("DefaultPixelFormat", &T::DefaultPixelFormat, &T::SetDefaultPixelFormat, spfDefault);
}

TVWKBitmapListItem* TVWKBitmapList::GetArrayItem(int Index) const
{
    // No range check; Entry below is the checked form.
    return static_cast<TVWKBitmapListItem*>(GetItem(Index));
}

TVWKBitmapListItem* TVWKBitmapList::GetArrayNameItem(const AnsiString& Name) const
{
    return static_cast<TVWKBitmapListItem*>(GetItemByName(Name));
}

TBitmap* TVWKBitmapList::GetBitmap() const
{
    // ListIndex selects the item; no range check is made.
    return GetArrayItem(ListIndex())->GetBitmap();
}

TVWKBitmapListItem* TVWKBitmapList::Entry(int List) const
{
    return List >= 0 && List < GetCount() ? GetArrayItem(List) : nullptr;
}

TCanvas* TVWKBitmapList::BmpCanvas(int List)
{
    return GetArrayItem(List)->GetBitmap()->Canvas();
}

TRect TVWKBitmapList::ItemRect(int List, int)
{
    TBitmap* b = GetArrayItem(List)->GetBitmap();
    return Rect(0, 0, b->Width(), b->Height());
}

int TVWKBitmapList::Dimensions(int List, int Which)
{
    TVWKBitmapListItem* e = Entry(List);
    // Which 0 gives the width and 1 the height; any other value, or an invalid List, gives 0.
    if (!e || Which < 0 || Which > 1)
        return 0;
    return Which == 0 ? e->GetBitmap()->Width() : e->GetBitmap()->Height();
}

int TVWKBitmapList::ItemCount(int List)
{
    // An item holds exactly one picture, so the count is 1 when it has a bitmap and 0 otherwise.
    return IsValidItem(List, 0) ? 1 : 0;
}

bool TVWKBitmapList::IsValidItem(int List, int)
{
    TVWKBitmapListItem* e = Entry(List);
    return e && !e->GetBitmap()->Empty();
}

void TVWKBitmapList::GetBitmapItem(int List, int, TBitmap* Bitmap)
{
    if (Bitmap)
        Bitmap->Assign(GetArrayItem(List)->GetBitmap());
}

const TVWKPalette* TVWKBitmapList::Palette(int List)
{
    TVWKBitmapListItem* e = Entry(List);
    // An empty palette is reported as nullptr.
    if (!e || e->GetBitmap()->Palette().empty())
        return nullptr;
    return &e->GetBitmap()->Palette();
}

TColor TVWKBitmapList::TransparentColor(int List, int)
{
    TVWKBitmapListItem* e = Entry(List);
    // clWhite is the fallback for an index with no item.
    return e ? e->GetBitmap()->TransparentColor() : clWhite;
}

TColor TVWKBitmapList::GetColorAtPoint(TPoint Point, int List, int)
{
    TVWKBitmapListItem* e = Entry(List);
    return e ? e->GetBitmap()->Canvas()->Pixel(Point.X, Point.Y) : clWhite;
}

void TVWKBitmapList::Draw(TCanvas* Canvas, int X, int Y, int List, int)
{
    TBitmap* b = GetArrayItem(List)->GetBitmap();
    // Draws at the bitmap's natural size with flags 0 and transparent colour 0; DrawExt passes the
    // bitmap's own transparent colour instead.
    VWKBmpDraw(Canvas, Rect(X, Y, X + b->Width(), Y + b->Height()), b, 0, 0);
}

TRect TVWKBitmapList::DrawExt(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, int List, int)
{
    TBitmap* b = GetArrayItem(List)->GetBitmap();
    return VWKBmpDraw(Canvas, Rect, b, Flags, b->TransparentColor());
}

void TVWKBitmapList::ClipDraw(TCanvas* Canvas, const TRect& Rect, std::uint16_t Flags, std::uint32_t Value,
                              TColor Colour, int List, int)
{
    VWKBmpClipDraw(Canvas, Rect, GetArrayItem(List)->GetBitmap(), Flags, Value, Colour);
}

} // namespace widgets
