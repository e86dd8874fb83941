#pragma once
// Containers: non-visual components that own an ordered list of items, each
// item carrying one piece of media (a strip of images, a bitmap, a sound, a
// list of strings). What every container and item shares lives here: the
// item block, the container stream and the container file.
//
// Item block: a flag byte (bit 0 compressed, bit 1 description present, bit
// 2 ident present, bit 3 media present, bits 4-7 the saved pixel format),
// then the description as a short string when bit 1, then the ident as a
// 32-bit integer when bit 2.
//
// Container stream: the item count (32 bits); with the position table and
// a count above 0, one 32-bit absolute stream position per item; then each
// item's data in order. Container file: a 9-byte identifier (length byte 8
// and eight characters), then the container stream with the table. All
// integers little-endian.
//
// Whatever is read from a stream or file is checked before use: a count, a
// length or a position that cannot be there refuses the whole stream with
// EReadError, and the container keeps what it had.

#include "platform/rtl/Stream.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKBaseController.h"
#include "widgets/vwk/support/VwkprocsPaths.h"

#include <cstdint>
#include <vector>

namespace widgets {

using platform::TStream;

enum class TVWKListItemClassType : std::uint8_t {
    icImageList,
    icBitmap,
    icWave,
    icStringList,
    icGeneric,
    icRTF,
    icInvalid
};
using enum TVWKListItemClassType;

enum class TVWKContainerSource : std::uint8_t { sdComponent, sdFile, sdAppResource, sdLibResource, sdPath };
using enum TVWKContainerSource;

// Flag bits of the item block.
enum : std::uint8_t {
    kItemFlagCompressed = 0x01,
    kItemFlagDescription = 0x02,
    kItemFlagIdent = 0x04,
    kItemFlagMedia = 0x08,
    kItemFlagPixelFormat = 0xF0,
};

class TVWKCustomContainer;

class TVWKListItem : public TVWKCustomComponent {
    V_CLASS(TVWKListItem, TVWKCustomComponent)
public:
    explicit TVWKListItem(TComponent* AOwner);

    const AnsiString& Description() const { return description_; }
    void SetDescription(const AnsiString& Value) { description_ = Value; }
    std::uint16_t Ident() const { return ident_; }
    void SetIdent(std::uint16_t Value) { ident_ = Value; }
    bool Compressed() const { return compressed_; }
    void SetCompressed(bool Value) { compressed_ = Value; }

    // Drops the media.
    virtual void FreeData() {}
    virtual bool GetEmpty() const { return false; }
    // The item's binary format (the item block, then the media).
    virtual void ReadData(TStream* Stream);
    virtual void WriteData(TStream* Stream);
    virtual std::uint8_t WriteFlag() const;

    void LoadFromStream(TStream* Stream) { ReadData(Stream); }
    void SaveToStream(TStream* Stream) { WriteData(Stream); }
    // Reads the item block; answers its flag byte.
    std::uint8_t ReadStd(TStream* Stream);
    void WriteStd(TStream* Stream);
    void AssignStd(const TVWKListItem* Source);
    // The index in the owning container; -1 when the owner is none.
    int GetIndex() const;
    TVWKCustomContainer* Container() const;

    // Read as a child component of a container: joins its list.
    void ReadState(platform::TReader* Reader) override;
    void Change() override;

private:
    AnsiString description_;
    std::uint16_t ident_ = 0;
    bool compressed_ = false;
};

class TVWKCustomContainer : public TVWKBaseController {
    V_CLASS(TVWKCustomContainer, TVWKBaseController)
public:
    explicit TVWKCustomContainer(TComponent* AOwner);
    ~TVWKCustomContainer() override;

    TVWKListItemClassType Kind() const { return kind_; }
    platform::TClass ItemClass() const { return itemClass_; }

    virtual int GetCount() const { return static_cast<int>(items_.size()); }
    virtual bool GetEmpty() const { return GetCount() == 0; }
    // EListError for an index outside the list.
    virtual TVWKListItem* GetItem(int Index) const;
    virtual void ReadData(TStream* Stream, bool WithTable);
    virtual void WriteData(TStream* Stream, bool WithTable);

    // Appends Item, or a new item of the item class when nil; answers its index.
    int Add(TVWKListItem* Item = nullptr);
    int Insert(int Index, TVWKListItem* Item = nullptr);
    void Delete(int Index);
    void Clear();
    void Move(int From, int To);
    void AddList(TVWKCustomContainer* Other);
    int IndexOf(const TVWKListItem* Item) const;
    // The first item whose description is Name (case counts); nil when none.
    TVWKListItem* GetItemByName(const AnsiString& Name) const;

    void LoadFromStream(TStream* Stream) { ReadData(Stream, false); }
    void SaveToStream(TStream* Stream) { WriteData(Stream, false); }
    void LoadFromFile(const AnsiString& FileName);
    void SaveToFile(const AnsiString& FileName);

    bool DefaultCompressed() const { return defaultCompressed_; }
    void SetDefaultCompressed(bool Value) { defaultCompressed_ = Value; }
    TVWKContainerSource Source() const { return source_; }
    void SetSource(TVWKContainerSource Value);
    TVWKPathPrefix Prefix() const { return prefix_; }
    void SetPrefix(TVWKPathPrefix Value);
    const AnsiString& SourceFile() const { return sourceFile_; }
    void SetSourceFile(const AnsiString& Value) { sourceFile_ = Value; }

    // Called by an item whose content changed.
    void Update(TVWKListItem* Item);

    void Assign(platform::TPersistent* Source) override;
    void GetChildren(const platform::TGetChildProc& Proc, TComponent* Root) override;
    TComponent* GetChildOwner() override { return this; }
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;

protected:
    // Set by each concrete container in its constructor.
    void SetKind(TVWKListItemClassType Kind, platform::TClass ItemClass);
    // A new item of the item class without owner.
    TVWKListItem* CreateItem() const;

private:
    void Take(TVWKListItem* Item);
    void Insert0(int Index, TVWKListItem* Item);

    std::vector<TVWKListItem*> items_;
    TVWKListItemClassType kind_ = icInvalid;
    platform::TClass itemClass_ = nullptr;
    bool defaultCompressed_ = false;
    TVWKContainerSource source_ = sdComponent;
    TVWKPathPrefix prefix_ = ppProgram;
    AnsiString sourceFile_;
};

// The container and the item file suffixes of a kind ("iml", ".iml").
AnsiString VWKICGetSuffix(TVWKListItemClassType Kind, bool WithDot);
AnsiString VWKICGetItemSuffix(TVWKListItemClassType Kind, bool WithDot);
// The eight characters of a kind's file identifier ("VWKIML30"); empty for
// icInvalid.
AnsiString VWKICGetIdent(TVWKListItemClassType Kind);
// The 9 stored bytes: length byte 8 and the identifier.
void VWKWriteFileIdent(TStream* Stream, TVWKListItemClassType Kind);
// The kind whose identifier the next 9 bytes hold; icInvalid when none or
// when the stream ends sooner.
TVWKListItemClassType VWKReadFileIdent(TStream* Stream);

// The position table of a container file.
using TVWKPositionList = std::vector<std::int32_t>;

// The kind of a container file and its item count; with a valid kind and a
// list, the position table too. EReadError when the count or the table
// cannot be in the file.
TVWKListItemClassType VWKListGetFileType(const AnsiString& FileName, int& Count, TVWKPositionList* List);
// Reads item Index of a container stream through its position table; false
// without a table. EListError for an index outside it, EReadError for a
// position outside the stream.
bool VWKListGetItemFromStream(TStream* Stream, const TVWKPositionList* Positions, int Index, TVWKListItem* Item);
// The same from a file; without a table it is read from the file, whose kind
// must be Kind.
bool VWKListGetItemFromFile(const AnsiString& FileName, TVWKListItemClassType Kind, const TVWKPositionList* Positions,
                            TVWKListItem* Item, int Index);

// The error for a file of the wrong kind: the file-open text, ": " and what.
[[noreturn]] void VWKRaiseFileKindError(const AnsiString& FileName, const AnsiString& What);
// EReadError unless Count bytes are left in Stream.
void VWKCheckAvailable(TStream* Stream, std::int64_t Count);
// Writes the bytes of a memory stream to a file, whole or not at all.
void VWKSaveStreamToFile(platform::TMemoryStream* Data, const AnsiString& FileName);

} // namespace widgets
