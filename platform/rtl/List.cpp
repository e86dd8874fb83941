/*
 * Stores untyped pointers in a vector with the framework list's indexed access, and each bad index
 * raises EListError carrying that index. Items are never owned or freed; Remove and Extract find
 * an item by pointer value, first match only.
 */
#include "platform/rtl/List.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace platform {

void TList::Check(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(rtltext::SListIndexError, index);
}

// Growing pads with nullptr.
void TList::SetCount(int n)
{
    if (n < 0)
        throw EListError(rtltext::SListCountError, n);
    items_.resize(static_cast<size_t>(n), nullptr);
}

// reserve never shrinks, so capacity only grows here.
void TList::SetCapacity(int n)
{
    if (n < Count())
        throw EListError(rtltext::SListCapacityError, n);
    items_.reserve(static_cast<size_t>(n));
}

void* TList::Items(int index) const
{
    Check(index);
    return items_[static_cast<size_t>(index)];
}

void TList::Put(int index, void* item)
{
    Check(index);
    items_[static_cast<size_t>(index)] = item;
}

int TList::Add(void* item)
{
    items_.push_back(item);
    return Count() - 1;
}

void TList::Insert(int index, void* item)
{
    // index may equal Count, which appends.
    if (index < 0 || index > Count())
        throw EListError(rtltext::SListIndexError, index);
    items_.insert(items_.begin() + index, item);
}

void TList::Delete(int index)
{
    Check(index);
    items_.erase(items_.begin() + index);
}

int TList::Remove(void* item)
{
    int i = IndexOf(item);
    if (i >= 0)
        Delete(i);
    return i;
}

void* TList::Extract(void* item)
{
    return Remove(item) >= 0 ? item : nullptr;
}

int TList::IndexOf(const void* item) const
{
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TList::Exchange(int a, int b)
{
    Check(a);
    Check(b);
    std::swap(items_[static_cast<size_t>(a)], items_[static_cast<size_t>(b)]);
}

// The item is erased first and reinserted in the shortened vector, so it lands at index to: moving
// 0 to 2 in [a,b,c] gives [b,c,a].
void TList::Move(int from, int to)
{
    if (from == to)
        return;
    Check(from);
    Check(to);
    void* item = items_[static_cast<size_t>(from)];
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, item);
}

void TList::Pack()
{
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
}

void TList::Sort(const std::function<int(void*, void*)>& compare)
{
    // Only a negative result counts as less; compare must give a consistent order for std::sort.
    std::sort(items_.begin(), items_.end(), [&](void* a, void* b) { return compare(a, b) < 0; });
}

} // namespace platform
