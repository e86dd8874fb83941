/*
 * Reads and writes containers of media items and their files, and keeps each container's ordered
 * list of items. Each item writes its item block through WriteStd and reads it back through
 * ReadStd. A container writes its count, an optional table of absolute item positions and then the
 * items. It reads the same shape back through ReadCountAndTable, CreateItem and each item's
 * ReadData, and only then replaces its list. The kKinds table ties each kind to its file
 * identifier and suffixes; the free routines check a file's identifier and fetch single items
 * through the position table.
 */
#include "widgets/vwk/base/VWKCustomContainer.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuards.h"
#include "platform/stream/Filer.h"
#include "platform/sys/FileWrite.h"
#include "widgets/vwk/support/Vwkstreamutils.h"

#include <algorithm>
#include <memory>

namespace widgets {

using namespace platform;

namespace {

// One row per kind: the eight-character file identifier, the container file suffix and the item
// file suffix.
struct KindInfo {
    const char* Ident;
    const char* Suffix;
    const char* ItemSuffix;
};

// Rows are indexed by the enum value, so their order must follow TVWKListItemClassType; icInvalid,
// the seventh value, has no row.
constexpr KindInfo kKinds[] = {
    {"VWKIML30", "iml", "iml"}, {"VWKBML30", "bml", "bmp"}, {"VWKWVL30", "wvl", "wav"},
    {"VWKSLL30", "sll", "txt"}, {"VWKGLL50", "gll", "*"},   {"VWKRTL50", "rtl", "rtf"},
};

const KindInfo* Info(TVWKListItemClassType Kind)
{
    const auto i = std::size_t(Kind);
    // Any value past the table, icInvalid included, answers nullptr, which the suffix and ident
    // routines turn into an empty string.
    return i < std::size(kKinds) ? &kKinds[i] : nullptr;
}

AnsiString WithDot(const char* s, bool dot)
{
    AnsiString r = s;
    // The dot goes only before a nonempty suffix: ("iml", true) gives ".iml", ("", true) gives "".
    return dot && !r.empty() ? "." + r : r;
}

[[noreturn]] void ReadError()
{
    throw EReadError(rtltext::SReadError);
}

} // namespace

// ---- free routines

AnsiString VWKICGetSuffix(TVWKListItemClassType Kind, bool WithDotValue)
{
    const KindInfo* k = Info(Kind);
    return k ? WithDot(k->Suffix, WithDotValue) : AnsiString();
}

AnsiString VWKICGetItemSuffix(TVWKListItemClassType Kind, bool WithDotValue)
{
    const KindInfo* k = Info(Kind);
    return k ? WithDot(k->ItemSuffix, WithDotValue) : AnsiString();
}

AnsiString VWKICGetIdent(TVWKListItemClassType Kind)
{
    const KindInfo* k = Info(Kind);
    return k ? AnsiString(k->Ident) : AnsiString();
}

void VWKWriteFileIdent(TStream* Stream, TVWKListItemClassType Kind)
{
    stWriteString(Stream, VWKICGetIdent(Kind));
}

TVWKListItemClassType VWKReadFileIdent(TStream* Stream)
{
    // A short read, or a length byte other than 8, answers icInvalid before any comparison.
    char buf[9] = {};
    if (Stream->Read(buf, 9) != 9 || buf[0] != 8)
        return icInvalid;
    const AnsiString ident(buf + 1, 8);
    // The row index of the matching identifier is the kind, the reverse of Info.
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        if (ident == kKinds[i].Ident)
            return TVWKListItemClassType(i);
    return icInvalid;
}

void VWKCheckAvailable(TStream* Stream, std::int64_t Count)
{
    // Count is compared with the bytes left after the current position, and a negative count is
    // refused too, so a value just read from the stream can be passed straight in. With size 100
    // and position 96, 4 passes and 5 raises.
    if (Count < 0 || Count > Stream->Size() - Stream->Position())
        ReadError();
}

[[noreturn]] void VWKRaiseFileKindError(const AnsiString& FileName, const AnsiString& What)
{
    throw Exception(Format(rtltext::SFOpenError, FileName.c_str()) + ": " + What);
}

void VWKSaveStreamToFile(TMemoryStream* Data, const AnsiString& FileName)
{
    std::string error;
    const auto& bytes = Data->Bytes();
    // The whole buffer goes in one call; the error text is not used, and any failure raises
    // EFCreateError with the file name.
    if (!WriteFileWhole(AnsiToUtf8(FileName), std::span<const std::uint8_t>(bytes.data(), bytes.size()), &error))
        throw EFCreateError(rtltext::SFCreateError, FileName.c_str());
}

namespace {

// Reads the count and, when asked, the position table that follows it.
int ReadCountAndTable(TStream* Stream, TVWKPositionList* Table)
{
    VWKCheckAvailable(Stream, 4);
    const std::int32_t count = stReadInteger(Stream);
    // Every item takes at least its flag byte.
    if (count < 0 || count > Stream->Size() - Stream->Position())
        ReadError();
    // Without a table the positions stay unread, so the caller must skip count*4 bytes itself, as
    // ReadData does.
    if (Table) {
        // count is already bounded by the bytes left, so count*4 in 64 bits cannot overflow.
        VWKCheckAvailable(Stream, std::int64_t(count) * 4);
        Table->clear();
        Table->reserve(std::size_t(count));
        for (int i = 0; i < count; ++i)
            Table->push_back(stReadInteger(Stream));
    }
    return count;
}

} // namespace

TVWKListItemClassType VWKListGetFileType(const AnsiString& FileName, int& Count, TVWKPositionList* List)
{
    TFileStream f(FileName, fmOpenRead | fmShareDenyWrite);
    Count = 0;
    const TVWKListItemClassType kind = VWKReadFileIdent(&f);
    // Fewer than four bytes after the identifier leave Count at 0 and answer icInvalid.
    if (f.Size() - f.Position() < 4)
        return icInvalid;
    // For an unknown identifier the count is still read from the next four bytes, without the
    // checks of ReadCountAndTable.
    if (kind == icInvalid) {
        Count = stReadInteger(&f);
        return kind;
    }
    Count = ReadCountAndTable(&f, List);
    return kind;
}

bool VWKListGetItemFromStream(TStream* Stream, const TVWKPositionList* Positions, int Index, TVWKListItem* Item)
{
    if (!Positions)
        return false;
    if (Index < 0 || std::size_t(Index) >= Positions->size())
        throw EListError(rtltext::SListIndexError, Index);
    const std::int32_t pos = (*Positions)[std::size_t(Index)];
    // Only the start is checked against the stream size; the item's ReadData checks every length
    // it reads from there.
    if (pos < 0 || pos >= Stream->Size())
        ReadError();
    Stream->SetPosition(pos);
    Item->ReadData(Stream);
    return true;
}

bool VWKListGetItemFromFile(const AnsiString& FileName, TVWKListItemClassType Kind, const TVWKPositionList* Positions,
                            TVWKListItem* Item, int Index)
{
    TVWKPositionList own;
    if (!Positions) {
        int count = 0;
        // The table is read from the file only when none is passed, and then the file's kind must
        // be Kind.
        if (VWKListGetFileType(FileName, count, &own) != Kind)
            VWKRaiseFileKindError(FileName, FileName);
        Positions = &own;
    }
    // The file is opened again for the item itself, since VWKListGetFileType closed its own
    // stream.
    TFileStream f(FileName, fmOpenRead | fmShareDenyWrite);
    return VWKListGetItemFromStream(&f, Positions, Index, Item);
}

// ---- TVWKListItem

TVWKListItem::TVWKListItem(TComponent* AOwner) : TVWKCustomComponent(AOwner) {}

TVWKCustomContainer* TVWKListItem::Container() const
{
    return dynamic_cast<TVWKCustomContainer*>(Owner());
}

std::uint8_t TVWKListItem::WriteFlag() const
{
    // Only bits whose data WriteStd writes are set here: an empty description and an ident of 0
    // are left out and read back as the same defaults. Bits 3-7 are never set by this method.
    std::uint8_t f = 0;
    if (compressed_)
        f |= kItemFlagCompressed;
    if (!description_.empty())
        f |= kItemFlagDescription;
    if (ident_ != 0)
        f |= kItemFlagIdent;
    return f;
}

void TVWKListItem::WriteStd(TStream* Stream)
{
    const std::uint8_t f = WriteFlag();
    stWriteByte(Stream, f);
    if (f & kItemFlagDescription)
        stWriteString(Stream, description_);
    if (f & kItemFlagIdent)
        stWriteInteger(Stream, ident_);
}

std::uint8_t TVWKListItem::ReadStd(TStream* Stream)
{
    VWKCheckAvailable(Stream, 1);
    const std::uint8_t f = stReadByte(Stream);
    // Fields are read into locals and stored only after every check has passed, so an EReadError
    // leaves the item unchanged.
    AnsiString description;
    std::uint16_t ident = 0;
    if (f & kItemFlagDescription) {
        VWKCheckAvailable(Stream, 1);
        // A short string: one length byte (0-255), then that many bytes.
        const std::uint8_t n = stReadByte(Stream);
        VWKCheckAvailable(Stream, n);
        description = Stream->ReadBytes(n);
    }
    if (f & kItemFlagIdent) {
        VWKCheckAvailable(Stream, 4);
        // Stored as 32 bits but kept as 16, so higher bits are dropped: 70000 reads back as 4464.
        ident = std::uint16_t(stReadInteger(Stream));
    }
    compressed_ = (f & kItemFlagCompressed) != 0;
    description_ = description;
    ident_ = ident;
    return f;
}

void TVWKListItem::ReadData(TStream* Stream)
{
    ReadStd(Stream);
}

void TVWKListItem::WriteData(TStream* Stream)
{
    WriteStd(Stream);
}

void TVWKListItem::AssignStd(const TVWKListItem* Source)
{
    if (!Source)
        return;
    compressed_ = Source->compressed_;
    description_ = Source->description_;
    ident_ = Source->ident_;
}

int TVWKListItem::GetIndex() const
{
    const TVWKCustomContainer* c = Container();
    return c ? c->IndexOf(this) : -1;
}

void TVWKListItem::ReadState(TReader* Reader)
{
    // After the inherited reading, an item whose reader parent is a container is appended to that
    // container's list.
    TVWKCustomComponent::ReadState(Reader);
    if (auto* c = dynamic_cast<TVWKCustomContainer*>(Reader->Parent()))
        c->Add(this);
}

void TVWKListItem::Change()
{
    // The container's Update runs even when the item's own CanNotify blocked OnChange.
    TVWKCustomComponent::Change();
    if (TVWKCustomContainer* c = Container())
        c->Update(this);
}

// ---- TVWKCustomContainer

TVWKCustomContainer::TVWKCustomContainer(TComponent* AOwner) : TVWKBaseController(AOwner) {}

TVWKCustomContainer::~TVWKCustomContainer()
{
    // The items go before the component base frees what it owns, so that
    // none is freed twice.
    while (!items_.empty()) {
        // Each item leaves items_ before it is deleted, so an opRemove reported by the deletion
        // finds nothing left for Notification to erase.
        TVWKListItem* item = items_.back();
        items_.pop_back();
        delete item;
    }
}

void TVWKCustomContainer::SetKind(TVWKListItemClassType Kind, TClass ItemClass)
{
    kind_ = Kind;
    itemClass_ = ItemClass;
}

TVWKListItem* TVWKCustomContainer::CreateItem() const
{
    if (!itemClass_ || !itemClass_->CreateWithOwner)
        throw EInvalidOperation(rtltext::SInvalidCast);
    // Created without owner; the caller holds it until Take makes the container its owner.
    TObject* o = itemClass_->CreateWithOwner(nullptr);
    auto* item = dynamic_cast<TVWKListItem*>(o);
    if (!item) {
        // An object that is not a list item is freed before the error is raised.
        delete o;
        throw EInvalidCast(rtltext::SInvalidCast);
    }
    return item;
}

TVWKListItem* TVWKCustomContainer::GetItem(int Index) const
{
    if (Index < 0 || Index >= GetCount())
        throw EListError(rtltext::SListIndexError, Index);
    return items_[std::size_t(Index)];
}

void TVWKCustomContainer::Take(TVWKListItem* Item)
{
    // Inserted only when the owner differs, so an item already owned here is not inserted twice.
    if (Item->Owner() != this)
        InsertComponent(Item);
}

void TVWKCustomContainer::Insert0(int Index, TVWKListItem* Item)
{
    // An item made here is freed again when the container cannot take it.
    std::unique_ptr<TVWKListItem> made(Item ? nullptr : CreateItem());
    if (made)
        Item = made.get();
    Take(Item);
    // Ownership passes to the component tree once Take has succeeded; had Take raised, made would
    // free the new item.
    made.release();
    // Clamped, not checked: Add passes the count, and Insert checks the range before calling.
    Index = std::clamp(Index, 0, GetCount());
    items_.insert(items_.begin() + Index, Item);
}

int TVWKCustomContainer::Add(TVWKListItem* Item)
{
    const int index = GetCount();
    // The index is taken before the insert, so it is where the item lands: 3 in a list of three.
    Insert0(index, Item);
    Change();
    return index;
}

int TVWKCustomContainer::Insert(int Index, TVWKListItem* Item)
{
    // Index may equal the count, which appends.
    if (Index < 0 || Index > GetCount())
        throw EListError(rtltext::SListIndexError, Index);
    Insert0(Index, Item);
    Change();
    return Index;
}

void TVWKCustomContainer::Delete(int Index)
{
    TVWKListItem* item = GetItem(Index);
    items_.erase(items_.begin() + Index);
    delete item;
    Change();
}

void TVWKCustomContainer::Clear()
{
    // Items go from the back, each leaving the list before it is freed; Change runs once after the
    // loop, even for an empty list.
    while (!items_.empty()) {
        TVWKListItem* item = items_.back();
        items_.pop_back();
        delete item;
    }
    Change();
}

void TVWKCustomContainer::Move(int From, int To)
{
    // Equal indexes return before any check, so Move(7, 7) on a short list does not raise.
    if (From == To)
        return;
    TVWKListItem* item = GetItem(From);
    // To is checked against the count before the erase, and the insert positions after the erase
    // cover the same 0..Count-1: Move(0, 2) in a list of three puts the first item last.
    if (To < 0 || To >= GetCount())
        throw EListError(rtltext::SListIndexError, To);
    items_.erase(items_.begin() + From);
    items_.insert(items_.begin() + To, item);
    Change();
}

void TVWKCustomContainer::AddList(TVWKCustomContainer* Other)
{
    if (!Other)
        return;
    for (int i = 0; i < Other->GetCount(); ++i) {
        // Each copy is a new item of this container's class filled by Assign; the other container
        // keeps its own items. A copy whose Assign or Take raises is freed.
        std::unique_ptr<TVWKListItem> item(CreateItem());
        item->Assign(Other->GetItem(i));
        Take(item.get());
        items_.push_back(item.release());
    }
    Change();
}

int TVWKCustomContainer::IndexOf(const TVWKListItem* Item) const
{
    auto it = std::find(items_.begin(), items_.end(), Item);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

TVWKListItem* TVWKCustomContainer::GetItemByName(const AnsiString& Name) const
{
    for (TVWKListItem* item : items_)
        if (item->Description() == Name)
            return item;
    return nullptr;
}

void TVWKCustomContainer::WriteData(TStream* Stream, bool WithTable)
{
    const int count = GetCount();
    stWriteInteger(Stream, count);
    // With no items the table is left out even when asked for, which matches the reader's count >
    // 0 test.
    if (WithTable && count > 0) {
        // Zeros reserve the table, since positions are known only after each item is written; the
        // writer then seeks back to fill them and returns to the end. From position 0 with two
        // items: count at 0-3, table at 4-11, first item at 12.
        const std::int64_t table = Stream->Position();
        for (int i = 0; i < count; ++i)
            stWriteInteger(Stream, 0);
        std::vector<std::int32_t> positions;
        for (TVWKListItem* item : items_) {
            positions.push_back(std::int32_t(Stream->Position()));
            item->WriteData(Stream);
        }
        const std::int64_t end = Stream->Position();
        Stream->SetPosition(table);
        for (std::int32_t p : positions)
            stWriteInteger(Stream, p);
        Stream->SetPosition(end);
    } else {
        for (TVWKListItem* item : items_)
            item->WriteData(Stream);
    }
}

void TVWKCustomContainer::ReadData(TStream* Stream, bool WithTable)
{
    // Everything is read into items of our own before the list changes: a
    // stream that breaks off or lies about its sizes leaves the container
    // as it was.
    const int count = ReadCountAndTable(Stream, nullptr);
    // The table is skipped, not used, because items are read in order; its bytes are checked first
    // so the seek stays inside the stream.
    if (WithTable && count > 0) {
        VWKCheckAvailable(Stream, std::int64_t(count) * 4);
        Stream->Seek(std::int64_t(count) * 4, soCurrent);
    }
    std::vector<std::unique_ptr<TVWKListItem>> read;
    read.reserve(std::size_t(count));
    // A failing ReadData raises here; the items read so far are freed and the list is untouched.
    for (int i = 0; i < count; ++i) {
        read.emplace_back(CreateItem());
        read.back()->ReadData(Stream);
    }
    // The list changes only after every item has been read, with Clear and the appends inside
    // TUpdateScope.
    TUpdateScope update(*this, true);
    Clear();
    for (auto& item : read) {
        Take(item.get());
        items_.push_back(item.release());
    }
}

void TVWKCustomContainer::LoadFromFile(const AnsiString& FileName)
{
    TFileStream f(FileName, fmOpenRead | fmShareDenyWrite);
    // A container without a kind refuses every file, even one with an unknown identifier, although
    // both would be icInvalid.
    if (VWKReadFileIdent(&f) != kind_ || kind_ == icInvalid)
        VWKRaiseFileKindError(FileName, ClassName());
    ReadData(&f, true);
}

void TVWKCustomContainer::SaveToFile(const AnsiString& FileName)
{
    // The file is built in memory first and written only once the data is complete.
    TMemoryStream data;
    VWKWriteFileIdent(&data, kind_);
    WriteData(&data, true);
    VWKSaveStreamToFile(&data, FileName);
}

void TVWKCustomContainer::SetSource(TVWKContainerSource Value)
{
    if (Value == source_)
        return;
    // While loading, the items keep their media; otherwise each item drops it through FreeData
    // before the source changes.
    if (!IsLoading())
        for (TVWKListItem* item : items_)
            item->FreeData();
    source_ = Value;
    Change();
}

void TVWKCustomContainer::SetPrefix(TVWKPathPrefix Value)
{
    SetNotifying(prefix_, Value, [this] { Change(); });
}

void TVWKCustomContainer::Update(TVWKListItem* Item)
{
    // The item, not the container, is the sender, and unlike Change this does not consult
    // CanNotify.
    if (OnChange)
        OnChange(Item);
}

void TVWKCustomContainer::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKCustomContainer*>(Source);
    // Copied here only when this container's class is the source's class or inherits from it; any
    // other source goes to the base Assign.
    if (!src || !InheritsFrom(src->ClassType())) {
        TVWKBaseController::Assign(Source);
        return;
    }
    TUpdateScope update(*this, true);
    // The old items are freed and AddList copies the source's; of the container's own settings
    // only defaultCompressed_ is copied.
    Clear();
    defaultCompressed_ = src->defaultCompressed_;
    AddList(src);
}

void TVWKCustomContainer::GetChildren(const TGetChildProc& Proc, TComponent*)
{
    // Every item is offered as a child, so streaming writes the items and their ReadState adds
    // them back.
    for (TVWKListItem* item : items_)
        Proc(item);
}

void TVWKCustomContainer::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKBaseController::Notification(AComponent, Operation);
    // An item freed from outside leaves the list.
    if (Operation == opRemove) {
        auto it = std::find(items_.begin(), items_.end(), AComponent);
        if (it != items_.end())
            items_.erase(it);
    }
}

} // namespace widgets
