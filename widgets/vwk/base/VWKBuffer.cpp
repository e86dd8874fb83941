/*
 * Writes a buffer's items as a header followed by size-prefixed blocks, and reads them back.
 * Loading checks every size against the bytes that are left, collects all items into malloc'd
 * blocks, and only then clears the buffer and hands each block to Put. The item layout is known
 * only through OnGetItemSize, and releasing goes through ReleaseItem.
 */
#include "widgets/vwk/base/VWKBuffer.h"

#include "platform/rtl/Exceptions.h"
#include "platform/sys/FileWrite.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace widgets {

using namespace platform;

namespace {

constexpr char kHeader[] = "@VWKBufferStream-V0.1@";
constexpr std::int32_t kHeaderLength = sizeof kHeader; // text and its zero byte

struct FreeBlock {
    void operator()(void* p) const { std::free(p); }
};
using Block = std::unique_ptr<void, FreeBlock>;

void CheckCount(TStream* Stream, std::int64_t count)
{
    // A negative size, or one longer than the stream's remaining bytes, raises EReadError before
    // any allocation, so a corrupt length cannot request a huge block.
    if (count < 0 || count > Stream->Size() - Stream->Position())
        throw EReadError(rtltext::SReadError);
}

} // namespace

int TVWKBuffer::GetItemSize(TVWKBufferNode Node)
{
    int size = 0;
    if (OnGetItemSize)
        OnGetItemSize(this, GetItem(Node), size);
    return size;
}

void TVWKBuffer::ReleaseItem(void* Item)
{
    if (OnDestroyItem)
        OnDestroyItem(this, Item);
    else
        std::free(Item);
}

void TVWKBuffer::SaveToStream(TStream* Stream)
{
    Stream->WriteI32(kHeaderLength);
    Stream->WriteBuffer(kHeader, kHeaderLength);
    TVWKBufferNode node = nullptr;
    for (FirstNode(node); !EOFBuffer(node); NextNode(node)) {
        // A negative size from the handler is written as 0, and the item's bytes are then skipped.
        const int size = std::max(GetItemSize(node), 0);
        Stream->WriteI32(size);
        if (size > 0)
            Stream->WriteBuffer(GetItem(node), size);
    }
}

void TVWKBuffer::LoadFromStream(TStream* Stream)
{
    const std::int32_t headerLength = Stream->ReadI32();
    CheckCount(Stream, headerLength);
    std::string header(std::size_t(headerLength), '\0');
    Stream->ReadBuffer(header.data(), headerLength);
    // A different header returns quietly, with no exception and no change to the buffer.
    if (std::strcmp(header.c_str(), kHeader) != 0)
        return;

    // Every item is read before the content is replaced, so a stream that
    // breaks off half-way changes nothing.
    std::vector<Block> items;
    while (Stream->Position() < Stream->Size()) {
        const std::int32_t size = Stream->ReadI32();
        CheckCount(Stream, size);
        // A zero-size item still gets a one-byte block, so it keeps its place among the items.
        Block block(std::malloc(std::size_t(size > 0 ? size : 1)));
        if (!block)
            throw EOutOfMemory(rtltext::SMemoryStreamError);
        if (size > 0)
            Stream->ReadBuffer(block.get(), size);
        items.push_back(std::move(block));
    }
    Clear();
    for (auto& block : items) {
        void* item = block.release();
        // A refused item is released through ReleaseItem, which means OnDestroyItem, when set,
        // receives a block allocated by malloc.
        if (!Put(item))
            ReleaseItem(item);
    }
}

void TVWKBuffer::SaveToFile(const AnsiString& FileName)
{
    // Written whole: a failed write leaves the previous file as it was.
    TMemoryStream image;
    SaveToStream(&image);
    if (!WriteFileWhole(AnsiToUtf8(FileName), {image.Memory(), std::size_t(image.Size())}))
        throw EFCreateError(rtltext::SFCreateError, FileName.c_str());
}

void TVWKBuffer::LoadFromFile(const AnsiString& FileName)
{
    TFileStream file(FileName, fmOpenRead);
    LoadFromStream(&file);
}

} // namespace widgets
