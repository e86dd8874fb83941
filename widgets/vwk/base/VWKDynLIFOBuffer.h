#pragma once
// A bounded last-in-first-out stack of heap items (undo and redo of the
// edits). It owns its items; walking it runs from the oldest to the newest.

#include "widgets/vwk/base/VWKBuffer.h"

namespace widgets {

struct TVWKDynNode {
    void* Item = nullptr;
    TVWKDynNode* Next = nullptr; // the node below
};

class TVWKDynLIFOBuffer : public TVWKBuffer {
    V_CLASS(TVWKDynLIFOBuffer, TVWKBuffer)
public:
    TVWKDynLIFOBuffer() = default;
    ~TVWKDynLIFOBuffer() override;

    // When full: true drops the oldest item to make room, false refuses.
    bool CircleMode = true;

    void FirstNode(TVWKBufferNode& Node) override;
    void NextNode(TVWKBufferNode& Node) override;
    void* GetItem(TVWKBufferNode Node) override;
    bool EOFBuffer(TVWKBufferNode Node) override;
    bool isEmpty() override;
    bool isFull() override;
    bool Put(void* Item) override;
    void* Get() override;
    void Clear() override;

private:
    TVWKDynNode* top_ = nullptr;
};

} // namespace widgets
