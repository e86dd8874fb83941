/*
 * Exercises an owned collection through a subclass that records each Update call, so the test can
 * count change reports across Add, a BeginUpdate/EndUpdate bracket, reordering, deletion and
 * Assign. Items built by the collection are of the class given to its constructor, and
 * TItem::Assign carries item data across a copy.
 */
#include "platform/rtl/Collection.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Assign copies value only from another TItem and otherwise defers to the base class.
class TItem : public TCollectionItem {
    V_CLASS(TItem, TCollectionItem)
public:
    explicit TItem(TCollection* c) : TCollectionItem(c) {}
    int value = 0;
    void Assign(TPersistent* src) override
    {
        if (auto* o = dynamic_cast<TItem*>(src))
            value = o->value;
        else
            TCollectionItem::Assign(src);
    }
};

class TWatched : public TOwnedCollection {
    V_CLASS(TWatched, TOwnedCollection)
public:
    TWatched(TPersistent* owner) : TOwnedCollection(owner, TItem::StaticClass()) {}
    std::vector<TCollectionItem*> updates;

protected:
    // A bracketed batch ends with a single call whose item is null, as checked after EndUpdate.
    void Update(TCollectionItem* item) override { updates.push_back(item); }
};

} // namespace

TEST(Collection, ChangesAreReportedOncePerBracket)
{
    TComponent owner(nullptr);
    owner.SetName("Grid");
    TWatched c(&owner);
    c.SetPropName("Columns");
    auto* a = static_cast<TItem*>(c.Add());
    EXPECT_EQ(c.updates.size(), 1u);
    c.BeginUpdate();
    c.Add();
    c.Add();
    c.EndUpdate();
    EXPECT_EQ(c.updates.size(), 2u);
    EXPECT_EQ(c.updates.back(), nullptr);
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Items(2)->GetNamePath(), "Grid.Columns[2]");

    // Moving the first item from index 0 to 2 leaves its ID at 0.
    a->SetIndex(2);
    EXPECT_EQ(c.Items(2), a);
    EXPECT_EQ(a->ID(), 0); // IDs stay with their items
    c.Delete(0);
    EXPECT_EQ(c.Count(), 2);
    EXPECT_THROW(c.Items(5), EListError);

    TWatched copy(nullptr);
    a->value = 42;
    copy.Assign(&c);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.ItemAs<TItem>(1)->value, 42);
    EXPECT_EQ(copy.updates.size(), 1u); // one report for the whole copy
}
