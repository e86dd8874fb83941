#pragma once
// Collections: lists of persistent items of one class, streamed as the
// "< item ... end >" blocks of a form description.

#include "platform/rtl/Persistent.h"

#include <vector>

namespace platform {

class TCollection;

class TCollectionItem : public TPersistent {
    V_CLASS(TCollectionItem, TPersistent)
public:
    // Joins Collection (when not nil) at its end.
    explicit TCollectionItem(TCollection* Collection);
    ~TCollectionItem() override;

    TCollection* Collection() const { return collection_; }
    void SetCollection(TCollection* value);
    int ID() const { return id_; }
    int Index() const;
    virtual void SetIndex(int value);
    virtual AnsiString DisplayName() const { return GetDisplayName(); }
    AnsiString GetNamePath() const override;
    TPersistent* GetOwner() const override;

protected:
    virtual AnsiString GetDisplayName() const { return ClassName(); }
    // Reports a change of this item (AllItems: of the whole collection).
    void Changed(bool AllItems);

private:
    friend class TCollection;
    TCollection* collection_ = nullptr;
    int id_ = 0;
};

enum TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

class TCollection : public TPersistent {
    V_CLASS(TCollection, TPersistent)
public:
    // ItemClass must derive from TCollectionItem and be constructible from
    // a TCollection* (its class identity then has the factory).
    explicit TCollection(TClass ItemClass);
    ~TCollection() override;

    TClass ItemClass() const { return itemClass_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TCollectionItem* Items(int index) const;
    TCollectionItem* operator[](int index) const { return Items(index); }
    template <class T>
    T* ItemAs(int index) const
    {
        return static_cast<T*>(Items(index));
    }

    TCollectionItem* Add();
    TCollectionItem* Insert(int index);
    void Delete(int index);
    void Clear();
    TCollectionItem* FindItemID(int id) const;

    void BeginUpdate();
    virtual void EndUpdate();
    int UpdateCount() const { return updateCount_; }

    void Assign(TPersistent* Source) override;
    AnsiString GetNamePath() const override;
    // The name of the property this collection is published as ("Items").
    const AnsiString& PropName() const { return propName_; }
    void SetPropName(const AnsiString& s) { propName_ = s; }

protected:
    // Item is the changed item, nil for a change of the whole collection.
    virtual void Update(TCollectionItem* Item) {}
    virtual void Notify(TCollectionItem* Item, TCollectionNotification Action) {}
    void Changed();

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* item);
    void RemoveItem(TCollectionItem* item);

    TClass itemClass_;
    std::vector<TCollectionItem*> items_;
    int updateCount_ = 0;
    int nextId_ = 0;
    AnsiString propName_;
};

// A collection that knows the object it belongs to (for GetNamePath and the
// streaming).
class TOwnedCollection : public TCollection {
    V_CLASS(TOwnedCollection, TCollection)
public:
    TOwnedCollection(TPersistent* AOwner, TClass ItemClass) : TCollection(ItemClass), owner_(AOwner) {}
    TPersistent* GetOwner() const override { return owner_; }

private:
    TPersistent* owner_;
};

} // namespace platform
