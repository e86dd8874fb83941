#pragma once
// A list of untyped pointers, as the framework's TList. Index errors raise
// EListError "Indice de liste hors limites (%d)".

#include "platform/rtl/Object.h"

#include <functional>
#include <vector>

namespace platform {

class TList : public TObject {
    V_CLASS(TList, TObject)
public:
    TList() = default;

    int Count() const { return static_cast<int>(items_.size()); }
    void SetCount(int n);
    int Capacity() const { return static_cast<int>(items_.capacity()); }
    void SetCapacity(int n);
    void* Items(int index) const;
    void* operator[](int index) const { return Items(index); }
    void Put(int index, void* item);

    int Add(void* item);
    void Insert(int index, void* item);
    void Delete(int index);
    int Remove(void* item); // index it had, -1 when absent
    void* Extract(void* item);
    int IndexOf(const void* item) const;
    void Exchange(int a, int b);
    void Move(int from, int to);
    void Clear() { items_.clear(); }
    void Pack(); // drops nil entries
    void* First() const { return Items(0); }
    void* Last() const { return Items(Count() - 1); }
    // Compare returns <0, 0, >0; the order of equal items is not kept.
    void Sort(const std::function<int(void*, void*)>& compare);

    std::vector<void*>& List() { return items_; }
    const std::vector<void*>& List() const { return items_; }

private:
    void Check(int index) const;
    std::vector<void*> items_;
};

} // namespace platform
