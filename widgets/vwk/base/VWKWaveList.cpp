/*
 * Implements the wave item and its container. Each item owns one wave, and the published Wave
 * property does not store it. The wave reaches the form stream through the Internal binary
 * property, read and written by ReadData and WriteData: the item block, with the media bit set
 * only for a non-empty wave, then the wave. VWKWVLGetItem reads one wave from a file through a
 * temporary item.
 */
#include "widgets/vwk/base/VWKWaveList.h"

#include "platform/stream/Filer.h"
#include "widgets/vwk/base/VwkstreamutilsWave.h"

namespace widgets {

using namespace platform;

// ---- TVWKWaveListItem

TVWKWaveListItem::TVWKWaveListItem(TComponent* AOwner) : TVWKListItem(AOwner), wave_(std::make_unique<TVWKWave>()) {}

TVWKWaveListItem::~TVWKWaveListItem() = default;

void TVWKWaveListItem::DefinePublished(TPublisher<TVWKWaveListItem>& p)
{
    using T = TVWKWaveListItem;
    p.Object("Wave", &T::Wave, &T::SetWave)
        .Stored(false)
        .Str("Description", &T::Description, &T::SetDescription)
        .Int("Ident", &T::Ident, &T::SetIdent, 0);
}

void TVWKWaveListItem::SetWave(TVWKWave* Value)
{
    wave_->Assign(Value);
}

bool TVWKWaveListItem::GetEmpty() const
{
    return wave_->GetEmpty();
}

void TVWKWaveListItem::FreeData()
{
    wave_->FreeWave();
}

std::uint8_t TVWKWaveListItem::WriteFlag() const
{
    std::uint8_t f = TVWKListItem::WriteFlag();
    if (!GetEmpty())
        f |= kItemFlagMedia;
    return f;
}

void TVWKWaveListItem::WriteData(TStream* Stream)
{
    WriteStd(Stream);
    if (!GetEmpty())
        stWriteWave(Stream, wave_.get(), Compressed());
}

void TVWKWaveListItem::ReadData(TStream* Stream)
{
    const std::uint8_t f = ReadStd(Stream);
    // Without the media bit the held wave is freed, so no earlier wave survives a read.
    if (f & kItemFlagMedia)
        stReadWave(Stream, wave_.get(), Compressed());
    else
        wave_->FreeWave();
}

void TVWKWaveListItem::Assign(TPersistent* Source)
{
    // Only another wave item is taken in here; any other source goes to the base class.
    if (auto* item = dynamic_cast<TVWKWaveListItem*>(Source)) {
        AssignStd(item);
        wave_->Assign(item->wave_.get());
        return;
    }
    TVWKListItem::Assign(Source);
}

void TVWKWaveListItem::DefineProperties(TFiler* Filer)
{
    TVWKListItem::DefineProperties(Filer);
    Filer->DefineBinaryProperty(
        "Internal", [this](TStream* s) { ReadData(s); }, [this](TStream* s) { WriteData(s); }, true);
}

// ---- TVWKWaveList

TVWKWaveList::TVWKWaveList(TComponent* AOwner) : TVWKCustomContainer(AOwner)
{
    // The class is registered once, by the first container constructed.
    static const bool registered = [] {
        RegisterClass<TVWKWaveListItem>();
        return true;
    }();
    (void)registered;
    SetKind(icWave, TVWKWaveListItem::StaticClass());
}

void TVWKWaveList::DefinePublished(TPublisher<TVWKWaveList>& p)
{
    p.Bool("DefaultCompressed", &TVWKWaveList::DefaultCompressed, &TVWKWaveList::SetDefaultCompressed, false);
}

TVWKWaveListItem* TVWKWaveList::GetArrayItem(int Index) const
{
    return static_cast<TVWKWaveListItem*>(GetItem(Index));
}

TVWKWaveListItem* TVWKWaveList::GetArrayNameItem(const AnsiString& Name) const
{
    return static_cast<TVWKWaveListItem*>(GetItemByName(Name));
}

bool VWKWVLGetItem(const AnsiString& FileName, int Index, TVWKWave* Wave)
{
    // A temporary item with no owner receives the entry read from the file.
    TVWKWaveListItem item(nullptr);
    if (!VWKListGetItemFromFile(FileName, icWave, nullptr, &item, Index))
        return false;
    // Wave may be null; the call then only reports whether the entry could be read.
    if (Wave)
        Wave->Assign(item.Wave());
    return true;
}

} // namespace widgets
