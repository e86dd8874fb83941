#pragma once
// An abstract buffer of heap items with a versioned stream form:
//   4-byte header length (23), "@VWKBufferStream-V0.1@" and a zero byte,
//   then per item its 4-byte size and that many bytes.

#include "platform/rtl/Events.h"
#include "platform/rtl/Stream.h"
#include "widgets/vwk/base/VWKObject.h"

namespace widgets {

using TVWKGetItemSizeEvent = platform::TEvent<TObject*, void*, int&>;
using TVWKDestroyItemEvent = platform::TEvent<TObject*, void*>;

// Opaque position of an item while the buffer is walked.
using TVWKBufferNode = void*;

class TVWKBuffer : public TVWKObject {
    V_CLASS(TVWKBuffer, TVWKObject)
public:
    TVWKBuffer() = default;

    int Count() const { return count_; }
    // -1: unlimited.
    int MaxEntries = -1;
    TVWKGetItemSizeEvent OnGetItemSize;
    // Releases an item; without it items are released with std::free.
    TVWKDestroyItemEvent OnDestroyItem;

    virtual void FirstNode(TVWKBufferNode& Node) = 0;
    virtual void NextNode(TVWKBufferNode& Node) = 0;
    virtual void* GetItem(TVWKBufferNode Node) = 0;
    virtual bool EOFBuffer(TVWKBufferNode Node) = 0;
    virtual bool isEmpty() = 0;
    virtual bool isFull() = 0;
    // Stores Item and takes it over; false when the buffer refused it (it
    // then stays with the caller).
    virtual bool Put(void* Item) = 0;
    // Takes the next item out (the caller then owns it); nullptr when empty.
    virtual void* Get() = 0;
    virtual void Clear() = 0;

    // Replaces the content by the stream's items. A stream with another
    // header leaves the buffer as it was; so does a stream whose sizes do not
    // fit, which raises EReadError.
    virtual void LoadFromStream(platform::TStream* Stream);
    virtual void SaveToStream(platform::TStream* Stream);

    // 0, or what OnGetItemSize answers for the node's item.
    int GetItemSize(TVWKBufferNode Node);
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate()
    {
        if (updateCount_ > 0)
            --updateCount_;
    }
    bool Updating() const { return updateCount_ > 0; }
    void LoadFromFile(const AnsiString& FileName);
    void SaveToFile(const AnsiString& FileName);

protected:
    // Releases an item the buffer owns.
    void ReleaseItem(void* Item);
    int count_ = 0;

private:
    int updateCount_ = 0;
};

} // namespace widgets
