/*
 * Implements the string-list item and its container. An item's strings live in a list it owns, and
 * the published Items property only exposes that list. The strings reach the form stream through
 * the Internal binary property, whose reader and writer are ReadData and WriteData. The container
 * registers the item class once and fixes its kind.
 */
#include "widgets/vwk/base/VWKStringList.h"

#include "platform/stream/Filer.h"
#include "widgets/vwk/support/Vwkstreamutils.h"

namespace widgets {

using namespace platform;

// ---- TVWKStringListItem

TVWKStringListItem::TVWKStringListItem(TComponent* AOwner)
    : TVWKListItem(AOwner), items_(std::make_unique<TStringList>())
{
}

TVWKStringListItem::~TVWKStringListItem() = default;

void TVWKStringListItem::DefinePublished(TPublisher<TVWKStringListItem>& p)
{
    using T = TVWKStringListItem;
    // Items is not stored as a published property, because the Internal binary property carries
    // the strings instead.
    p.Object(
         "Items", [](T* t) { return static_cast<TStrings*>(t->items_.get()); }, &T::SetList)
        .Stored(false)
        .Str("Description", &T::Description, &T::SetDescription)
        .Int("Ident", &T::Ident, &T::SetIdent, 0);
}

void TVWKStringListItem::SetList(TStrings* Value)
{
    // Copies the given strings into the owned list; the item never holds the caller's list.
    items_->Assign(Value);
}

bool TVWKStringListItem::GetEmpty() const
{
    return items_->Count() == 0;
}

void TVWKStringListItem::FreeData()
{
    items_->Clear();
}

std::uint8_t TVWKStringListItem::WriteFlag() const
{
    std::uint8_t f = TVWKListItem::WriteFlag();
    // An empty list sets no media bit and writes no text after the item block.
    if (!GetEmpty())
        f |= kItemFlagMedia;
    return f;
}

void TVWKStringListItem::WriteData(TStream* Stream)
{
    WriteStd(Stream);
    if (!GetEmpty())
        stWriteStringList(Stream, items_.get(), Compressed());
}

void TVWKStringListItem::ReadData(TStream* Stream)
{
    const std::uint8_t f = ReadStd(Stream);
    // The flag from the item block decides whether text follows; without it, any strings still
    // held are cleared.
    if (f & kItemFlagMedia)
        stReadStringList(Stream, items_.get(), Compressed());
    else
        items_->Clear();
}

void TVWKStringListItem::Assign(TPersistent* Source)
{
    if (auto* item = dynamic_cast<TVWKStringListItem*>(Source)) {
        AssignStd(item);
        items_->Assign(item->items_.get());
        return;
    }
    if (auto* strings = dynamic_cast<TStrings*>(Source)) {
        items_->Assign(strings);
        return;
    }
    TVWKListItem::Assign(Source);
}

void TVWKStringListItem::DefineProperties(TFiler* Filer)
{
    TVWKListItem::DefineProperties(Filer);
    Filer->DefineBinaryProperty(
        "Internal", [this](TStream* s) { ReadData(s); }, [this](TStream* s) { WriteData(s); }, true);
}

// ---- TVWKStringList

TVWKStringList::TVWKStringList(TComponent* AOwner) : TVWKCustomContainer(AOwner)
{
    // This is a function-local static, so the class is registered once, by the first container
    // constructed.
    static const bool registered = [] {
        RegisterClass<TVWKStringListItem>();
        return true;
    }();
    (void)registered;
    SetKind(icStringList, TVWKStringListItem::StaticClass());
}

void TVWKStringList::DefinePublished(TPublisher<TVWKStringList>& p)
{
    p.Bool("DefaultCompressed", &TVWKStringList::DefaultCompressed, &TVWKStringList::SetDefaultCompressed, false);
}

TVWKStringListItem* TVWKStringList::GetArrayItem(int Index) const
{
    return static_cast<TVWKStringListItem*>(GetItem(Index));
}

TVWKStringListItem* TVWKStringList::GetArrayNameItem(const AnsiString& Name) const
{
    return static_cast<TVWKStringListItem*>(GetItemByName(Name));
}

} // namespace widgets
