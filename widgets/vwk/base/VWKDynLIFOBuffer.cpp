/*
 * Keeps the items as a chain linked from top_ down through Next, with count_ holding its length
 * for the MaxEntries check. Put pushes on top and, when the stack is full in CircleMode, first
 * releases the bottom item. Get pops an item and hands it back without releasing it, while Clear
 * and the destructor release every item still held. A walk runs from bottom to top: FirstNode
 * finds the bottom, and each NextNode searches down from top_ for the node just above.
 */
#include "widgets/vwk/base/VWKDynLIFOBuffer.h"

namespace widgets {

TVWKDynLIFOBuffer::~TVWKDynLIFOBuffer()
{
    Clear();
}

void TVWKDynLIFOBuffer::FirstNode(TVWKBufferNode& Node)
{
    TVWKDynNode* n = top_;
    while (n && n->Next)
        n = n->Next;
    Node = n;
}

void TVWKDynLIFOBuffer::NextNode(TVWKBufferNode& Node)
{
    // The node directly above the given one: the one whose Next points to it.
    TVWKDynNode* target = static_cast<TVWKDynNode*>(Node);
    TVWKDynNode* above = nullptr;
    for (TVWKDynNode* n = top_; n && n != target; n = n->Next)
        above = n;
    // Nothing lies above top_, so the walk ends after it.
    Node = target == top_ ? nullptr : above;
}

void* TVWKDynLIFOBuffer::GetItem(TVWKBufferNode Node)
{
    return Node ? static_cast<TVWKDynNode*>(Node)->Item : nullptr;
}

bool TVWKDynLIFOBuffer::EOFBuffer(TVWKBufferNode Node)
{
    return Node == nullptr;
}

bool TVWKDynLIFOBuffer::isEmpty()
{
    return top_ == nullptr;
}

bool TVWKDynLIFOBuffer::isFull()
{
    return MaxEntries != -1 && count_ >= MaxEntries;
}

bool TVWKDynLIFOBuffer::Put(void* Item)
{
    if (MaxEntries != -1 && count_ >= MaxEntries) {
        if (!CircleMode)
            return false;
        // With one slot the top node is also the bottom, so emptying the stack makes room.
        if (MaxEntries == 1) {
            Clear();
        } else {
            // Drop the bottom (oldest) node.
            TVWKDynNode** link = &top_;
            while (*link && (*link)->Next)
                link = &(*link)->Next;
            TVWKDynNode* bottom = *link;
            if (bottom) {
                *link = nullptr;
                ReleaseItem(bottom->Item);
                delete bottom;
                --count_;
            }
        }
    }
    top_ = new TVWKDynNode{Item, top_};
    ++count_;
    return true;
}

void* TVWKDynLIFOBuffer::Get()
{
    // An empty stack gives nullptr, the same as a stored null item.
    if (!top_)
        return nullptr;
    TVWKDynNode* n = top_;
    void* item = n->Item;
    top_ = n->Next;
    delete n;
    --count_;
    return item;
}

void TVWKDynLIFOBuffer::Clear()
{
    while (top_) {
        TVWKDynNode* n = top_;
        top_ = n->Next;
        ReleaseItem(n->Item);
        delete n;
    }
    count_ = 0;
}

} // namespace widgets
