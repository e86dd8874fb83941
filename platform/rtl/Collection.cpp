/*
 * Keeps a collection's items in a vector, each item pointing back to its collection. An item joins
 * through its constructor or SetCollection and leaves through its destructor or SetCollection;
 * both go through InsertItem and RemoveItem, which keep the two sides in step. Each insertion
 * stamps an ID that is never reused within that collection. Changes reach Update only while no
 * BeginUpdate is open, and Notify hears additions, extractions and deletions.
 */
#include "platform/rtl/Collection.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuards.h"

#include <algorithm>

namespace platform {

// ---- TCollectionItem

TCollectionItem::TCollectionItem(TCollection* Collection)
{
    // Joining goes through InsertItem, which sets collection_ and stamps the ID.
    SetCollection(Collection);
}

TCollectionItem::~TCollectionItem()
{
    // Leaving takes the item out of its collection's vector; the collection's Clear and destructor
    // rely on this to end their loops.
    SetCollection(nullptr);
}

void TCollectionItem::SetCollection(TCollection* value)
{
    // The same collection does nothing; otherwise the item is extracted from the old one before it
    // joins the new one at its end.
    if (collection_ == value)
        return;
    if (collection_)
        collection_->RemoveItem(this);
    if (value)
        value->InsertItem(this);
}

int TCollectionItem::Index() const
{
    if (!collection_)
        return -1;
    // Linear search by pointer.
    auto& v = collection_->items_;
    auto it = std::find(v.begin(), v.end(), this);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

void TCollectionItem::SetIndex(int value)
{
    int cur = Index();
    // An item outside a collection, or a negative target, stays where it is.
    if (cur < 0 || value < 0 || cur == value)
        return;
    auto& v = collection_->items_;
    // Too large a target puts the item last: with 4 items, 10 becomes 3, which is the end once the
    // item is erased.
    if (value >= static_cast<int>(v.size()))
        value = static_cast<int>(v.size()) - 1;
    v.erase(v.begin() + cur);
    v.insert(v.begin() + value, this);
    // A move shifts other indexes too, so it is reported as a change of the whole collection.
    Changed(true);
}

void TCollectionItem::Changed(bool AllItems)
{
    // Nothing is reported while an update is open; AllItems sends nil to Update.
    if (collection_ && collection_->updateCount_ == 0)
        collection_->Update(AllItems ? nullptr : this);
}

TPersistent* TCollectionItem::GetOwner() const
{
    return collection_;
}

AnsiString TCollectionItem::GetNamePath() const
{
    // For example "Form1.Items[2]" for the third item when the collection's path is "Form1.Items".
    if (collection_)
        return collection_->GetNamePath() + "[" + IntToStr(Index()) + "]";
    return ClassName();
}

// ---- TCollection

TCollection::TCollection(TClass ItemClass) : itemClass_(ItemClass) {}

TCollection::~TCollection()
{
    updateCount_ = 1; // no Update calls from a half-destroyed collection
    // Each delete takes the item out of items_ through its destructor, so the loop ends once the
    // vector is empty.
    while (!items_.empty())
        delete items_.back();
}

TCollectionItem* TCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(rtltext::SListIndexError, index);
    return items_[static_cast<size_t>(index)];
}

TCollectionItem* TCollection::Add()
{
    // Items come from the item class's factory, which gets this collection and joins it in the
    // item's constructor.
    if (!itemClass_ || !itemClass_->CreateInCollection)
        throw EInvalidOperation("%s : classe d'\xE9l\xE9ment sans constructeur", ClassName().c_str());
    TObject* obj = itemClass_->CreateInCollection(this);
    auto* item = dynamic_cast<TCollectionItem*>(obj);
    // An object of another class made by the factory is freed and refused.
    if (!item) {
        delete obj;
        throw EInvalidCast(rtltext::SInvalidCast);
    }
    // The item joined the collection in its constructor.
    return item;
}

TCollectionItem* TCollection::Insert(int index)
{
    TCollectionItem* item = Add();
    // A negative index leaves the new item last; an index past the end clamps to the last place.
    item->SetIndex(index);
    return item;
}

void TCollection::Delete(int index)
{
    TCollectionItem* item = Items(index);
    // Notify sees cnDeleting here, then cnExtracting during the delete, when the item's destructor
    // leaves the collection.
    Notify(item, cnDeleting);
    delete item;
}

void TCollection::Clear()
{
    // An empty collection returns before opening the update scope.
    if (items_.empty())
        return;
    TUpdateScope update(*this);
    // Deleting from the end spares the remaining entries any shifting.
    while (!items_.empty())
        delete items_.back();
}

TCollectionItem* TCollection::FindItemID(int id) const
{
    // Linear search by ID; nil when no item carries it.
    for (TCollectionItem* it : items_)
        if (it->id_ == id)
            return it;
    return nullptr;
}

void TCollection::BeginUpdate()
{
    ++updateCount_;
}

void TCollection::EndUpdate()
{
    // An EndUpdate with no open update is ignored; only the call that closes the last update
    // reports a change.
    if (updateCount_ > 0 && --updateCount_ == 0)
        Changed();
}

void TCollection::Changed()
{
    if (updateCount_ == 0)
        Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* item)
{
    items_.push_back(item);
    item->collection_ = this;
    // IDs count up from 0 in each collection: after items 0 and 1, deleting 0 and adding one gives
    // ID 2.
    item->id_ = nextId_++;
    // Notify runs once the item is in the vector, and the change is reported after it.
    Notify(item, cnAdded);
    Changed();
}

void TCollection::RemoveItem(TCollectionItem* item)
{
    auto it = std::find(items_.begin(), items_.end(), item);
    // An item not in the vector is left untouched and nothing is reported.
    if (it == items_.end())
        return;
    Notify(item, cnExtracting);
    items_.erase(it);
    item->collection_ = nullptr;
    Changed();
}

void TCollection::Assign(TPersistent* Source)
{
    if (auto* src = dynamic_cast<TCollection*>(Source)) {
        // Without this return, Clear would empty the source before copying it.
        if (src == this)
            return;
        TUpdateScope update(*this);
        Clear();
        // Each copy is a new item of this collection's item class, filled by that item's Assign.
        for (TCollectionItem* it : src->items_)
            Add()->Assign(it);
        return;
    }
    TPersistent::Assign(Source);
}

AnsiString TCollection::GetNamePath() const
{
    // Both the owner's path and PropName are needed; missing either gives the class name.
    TPersistent* owner = GetOwner();
    if (!owner)
        return ClassName();
    AnsiString s = owner->GetNamePath();
    if (s.empty() || propName_.empty())
        return ClassName();
    // An owner path "Form1" and PropName "Items" give "Form1.Items".
    return s + "." + propName_;
}

} // namespace platform
