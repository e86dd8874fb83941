/*
 * Maintains the ownership tree. Each owner keeps its children in order with a place number, a
 * case-insensitive name index, and a place-sorted list of children whose subtree hears everything.
 * InsertComponent and RemoveComponent validate, update these structures, set or clear the owner's
 * field and run Notification. Notification passes news only to that list plus the branches holding
 * the component concerned or its FreeNotification partners. Destruction runs BeforeDestruction
 * once: it marks the subtree, tells partners and frees children last first.
 */
#include "platform/rtl/Component.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuards.h"

#include <algorithm>

namespace platform {

namespace {

// The key of a name in an owner's index: upper case as CompareText folds it.
AnsiString NameKey(const AnsiString& name)
{
    // Only ASCII a to z are folded, other bytes stay as they are, so "Button1" and "bUTTON1" share
    // the key "BUTTON1".
    AnsiString key = name;
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return key;
}

} // namespace

bool IsValidIdent(const AnsiString& s)
{
    // Only ASCII letters, digits and '_' pass, never with a digit first: "_a1" is valid, while
    // "1a", "a-b" and "" are not.
    if (s.empty())
        return false;
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!alpha(s[0]))
        return false;
    for (char c : s)
        if (!alpha(c) && !(c >= '0' && c <= '9'))
            return false;
    return true;
}

TComponent::TComponent(TComponent* AOwner)
{
    // ValidateContainer may throw from here, before the component is inserted anywhere.
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // When a derived destructor already called BeforeDestruction, this call returns at once;
    // children and partners are done before the owner drops this component.
    BeforeDestruction();
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::BeforeDestruction()
{
    // The flag makes every later call a no-op, so derived destructors and ~TComponent can both
    // call it.
    if (destructionStarted_)
        return;
    destructionStarted_ = true;
    // The whole subtree is marked csDestroying before any partner or child hears anything.
    Destroying();
    // Everyone who watches this component hears of its end; a handler may
    // itself drop entries, so walk from the end and re-check the size.
    while (!freeNotifies_.empty()) {
        TComponent* c = freeNotifies_.back();
        freeNotifies_.pop_back();
        // The watcher forgets us too, so it does not call back later.
        auto& theirs = c->freeNotifies_;
        theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
        // The opRemove handler's RemoveFreeNotification finds nothing left to drop, since both
        // sides were erased above.
        c->Notification(this, opRemove);
    }
    // Children go only after the partners were told, while this object is still whole.
    DestroyComponents();
}

void TComponent::Destroying()
{
    // A component already marked stops the walk, so a second call does not descend again.
    if (state_.Contains(csDestroying))
        return;
    state_ << csDestroying;
    for (TComponent* c : components_)
        c->Destroying();
}

void TComponent::DestroyComponents()
{
    // Last created goes first. Components that others watch leave through
    // RemoveComponent, so that their siblings hear of it.
    while (!components_.empty()) {
        TComponent* c = components_.back();
        // RemoveComponent runs a notification pass and clears the owner's field; Remove alone only
        // updates the bookkeeping, sparing a pass for children nobody watches.
        if (c->state_.Contains(csFreeNotification))
            RemoveComponent(c);
        else
            Remove(c);
        // The child's owner_ is already null, so its destructor does not call back into this
        // owner.
        delete c;
    }
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        throw EListError(rtltext::SListIndexError, index);
    return components_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const
{
    if (!owner_)
        return -1;
    auto& v = owner_->components_;
    auto it = std::find(v.begin(), v.end(), this);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

void TComponent::SetComponentIndex(int value)
{
    if (!owner_)
        return;
    int i = ComponentIndex();
    auto& v = owner_->components_;
    int count = static_cast<int>(v.size());
    // Out-of-range targets are clamped: with 5 siblings, 9 becomes 4 and -2 becomes 0.
    if (value < 0)
        value = 0;
    if (value >= count)
        value = count - 1;
    if (i < 0 || value == i)
        return;
    v.erase(v.begin() + i);
    v.insert(v.begin() + value, this);
    // A move breaks the place order that listeners_ and clash resolution rely on, so the owner
    // renumbers.
    owner_->Renumber();
}

void TComponent::Renumber()
{
    // Places become 0 to n-1 in index order; listeners_ is re-sorted because SetListener
    // binary-searches it by place.
    nextPlace_ = 0;
    for (TComponent* c : components_)
        c->place_ = nextPlace_++;
    std::sort(listeners_.begin(), listeners_.end(),
              [](const TComponent* a, const TComponent* b) { return a->place_ < b->place_; });
    // Which of two clashing names is indexed depends on place, so the index is rebuilt, though
    // only when clashes exist.
    if (clashes_ > 0) {
        names_.clear();
        clashes_ = 0;
        for (TComponent* c : components_)
            IndexName(c);
    }
}

TComponent* TComponent::FindComponent(const AnsiString& name) const
{
    if (name.empty())
        return nullptr;
    // "button1" finds a child named "Button1" through the shared upper-case key.
    auto it = names_.find(NameKey(name));
    return it == names_.end() ? nullptr : it->second;
}

void TComponent::ChangeName(const AnsiString& newName)
{
    // The entry is found by the old name, so unindexing must come before name_ changes.
    if (owner_)
        owner_->UnindexName(this);
    name_ = newName;
    if (owner_)
        owner_->IndexName(this);
}

void TComponent::IndexName(TComponent* AComponent)
{
    if (AComponent->name_.empty())
        return;
    // On a clash the sibling with the lower place keeps the entry, whatever the order of indexing.
    auto [it, added] = names_.try_emplace(NameKey(AComponent->name_), AComponent);
    if (!added) {
        ++clashes_;
        if (AComponent->place_ < it->second->place_)
            it->second = AComponent;
    }
}

void TComponent::UnindexName(TComponent* AComponent)
{
    if (AComponent->name_.empty())
        return;
    auto it = names_.find(NameKey(AComponent->name_));
    if (it == names_.end())
        return;
    // The entry belongs to another sibling, so this one lost a clash and was never indexed: only
    // the count drops.
    if (it->second != AComponent) {
        --clashes_;
        return;
    }
    if (clashes_ == 0) {
        names_.erase(it);
        return;
    }
    // Another of the same name takes its place: the first in order.
    TComponent* next = nullptr;
    // Scans for the remaining sibling of that name with the lowest place.
    for (TComponent* c : components_)
        if (c != AComponent && SameText(c->name_, AComponent->name_) && (!next || c->place_ < next->place_))
            next = c;
    if (next) {
        it->second = next;
        --clashes_;
    } else {
        names_.erase(it);
    }
}

void TComponent::SetName(const AnsiString& newName)
{
    if (name_ == newName)
        return;
    // An empty name is allowed and skips the identifier check.
    if (!newName.empty() && !IsValidIdent(newName))
        throw EComponentError(rtltext::SInvalidName, newName.c_str());
    if (owner_)
        owner_->ValidateRename(this, name_, newName);
    else
        ValidateRename(nullptr, name_, newName);
    AnsiString old = name_;
    // The owner's field under the old name is cleared before the rename and set under the new name
    // after it.
    SetReference(false);
    ChangeName(newName);
    // A reference that cannot take the new name keeps the old one.
    TScopeExit undo([&] {
        ChangeName(old);
        SetReference(true);
    });
    SetReference(true);
    undo.Dismiss();
}

void TComponent::ValidateRename(TComponent* AComponent, const AnsiString& CurName, const AnsiString& NewName)
{
    // The duplicate check runs only for an owned component and a real change: "Button1" to
    // "BUTTON1" needs no lookup, and an empty name never clashes.
    if (AComponent && !SameText(CurName, NewName) && !NewName.empty()) {
        TComponent* other = FindComponent(NewName);
        if (other && other != AComponent)
            throw EComponentError(rtltext::SDuplicateName, NewName.c_str());
    }
}

void TComponent::ValidateContainer(TComponent* AComponent)
{
    // The child decides whether it may go into this owner; ValidateInsert accepts any owner by
    // default.
    AComponent->ValidateInsert(this);
}

void TComponent::Insert(TComponent* AComponent)
{
    // Places only grow between renumbers, so a new child sorts after all its siblings in
    // listeners_.
    AComponent->place_ = nextPlace_++;
    components_.push_back(AComponent);
    AComponent->owner_ = this;
    IndexName(AComponent);
    // A child whose subtree has hearers joins listeners_, and its weight is added to this owner
    // and every owner above.
    if (int weight = AComponent->HearingWeight()) {
        SetListener(AComponent, true);
        AddHearersBelow(this, weight);
    }
}

void TComponent::Remove(TComponent* AComponent)
{
    UnindexName(AComponent);
    if (int weight = AComponent->HearingWeight()) {
        SetListener(AComponent, false);
        AddHearersBelow(this, -weight);
    }
    AComponent->owner_ = nullptr;
    // The last one first: an owner frees its components from the end.
    auto it = std::find(components_.rbegin(), components_.rend(), AComponent);
    if (it != components_.rend())
        components_.erase(std::next(it).base());
    // A Notification pass running on this owner sees the count change and re-checks ownership
    // before each call.
    ++removals_;
}

bool TComponent::Owns(const TComponent* AComponent) const
{
    return std::find(components_.begin(), components_.end(), AComponent) != components_.end();
}

void TComponent::SetListener(TComponent* AComponent, bool on)
{
    auto before = [](const TComponent* a, const TComponent* b) { return a->place_ < b->place_; };
    // lower_bound works because listeners_ stays sorted by place; adding a present child or
    // removing an absent one does nothing.
    auto it = std::lower_bound(listeners_.begin(), listeners_.end(), AComponent, before);
    const bool present = it != listeners_.end() && *it == AComponent;
    if (on && !present)
        listeners_.insert(it, AComponent);
    else if (!on && present)
        listeners_.erase(it);
}

void TComponent::AddHearersBelow(TComponent* from, int delta)
{
    // Walks up from `from`, adding delta to each hearersBelow_ and refreshing that owner's entry
    // in its own owner's list: a hearing child inserted into B, owned by A, raises both counts by
    // 1 and puts B into A's list.
    for (TComponent* o = from; o && delta != 0; o = o->owner_) {
        o->hearersBelow_ += delta;
        if (o->owner_)
            o->owner_->SetListener(o, o->HearingWeight() > 0);
    }
}

void TComponent::SetHearsAll(bool v)
{
    // Only a real change moves counts; with an owner, this entry is refreshed and the owners from
    // there up gain or lose one hearer.
    if (hearsAll_ == v)
        return;
    hearsAll_ = v;
    if (owner_) {
        owner_->SetListener(this, HearingWeight() > 0);
        AddHearersBelow(owner_, v ? 1 : -1);
    }
}

std::vector<TComponent*> TComponent::Listeners(TComponent* AComponent) const
{
    // With no component named, only the hearing branches are told.
    std::vector<TComponent*> list = listeners_;
    if (!AComponent)
        return list;
    // The branches of the tree that hold the component itself or one linked
    // to it.
    auto branch = [&](TComponent* c) {
        // Climbs to the child of this owner on c's chain; a component outside this owner's tree
        // adds nothing.
        for (; c; c = c->owner_)
            if (c->owner_ == this) {
                list.push_back(c);
                return;
            }
    };
    branch(AComponent);
    for (TComponent* c : AComponent->freeNotifies_)
        branch(c);
    // Sorting and deduplication are needed only when branches were added, so a branch already in
    // listeners_ appears once.
    if (list.size() > listeners_.size()) {
        std::sort(list.begin(), list.end(),
                  [](const TComponent* a, const TComponent* b) { return a->place_ < b->place_; });
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return list;
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    // Both checks run before the component leaves its old owner, so a refused insertion leaves it
    // where it was.
    ValidateContainer(AComponent);
    ValidateRename(AComponent, AnsiString(), AComponent->name_);
    if (AComponent->owner_)
        AComponent->owner_->RemoveComponent(AComponent);
    Insert(AComponent);
    TScopeExit undo([&] { Remove(AComponent); });
    AComponent->SetReference(true);
    undo.Dismiss();
    // Listeners hear of the insertion only once it is complete.
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    // The pass runs while the component is still owned, so its own branch is still found and told.
    Notification(AComponent, opRemove);
    AComponent->SetReference(false);
    Remove(AComponent);
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    // Null and self links are ignored; each side stores the pair once, however often it is asked.
    if (!AComponent || AComponent == this)
        return;
    // Both sides keep the link: whichever goes first tells the other.
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), AComponent) == freeNotifies_.end())
        freeNotifies_.push_back(AComponent);
    auto& theirs = AComponent->freeNotifies_;
    if (std::find(theirs.begin(), theirs.end(), this) == theirs.end())
        theirs.push_back(this);
    // With this flag, DestroyComponents removes this component with a notification pass instead of
    // silently.
    state_ << csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
    if (!AComponent)
        return;
    // Both directions are dropped; csFreeNotification stays set.
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), AComponent), freeNotifies_.end());
    auto& theirs = AComponent->freeNotifies_;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    // Both sides forget the link, so that neither calls the other later.
    if (Operation == opRemove && AComponent)
        RemoveFreeNotification(AComponent);
    // A list of its own: a handler may free or insert components; one freed
    // meanwhile is no longer owned and hears nothing.
    const std::vector<TComponent*> list = Listeners(AComponent);
    // While removals_ is unchanged the list is used as is; after any removal, each entry is told
    // only if still owned here.
    const std::uint64_t removals = removals_;
    for (TComponent* c : list)
        if (removals_ == removals || Owns(c))
            c->Notification(AComponent, Operation);
}

AnsiString TComponent::GetNamePath() const
{
    return name_;
}

void TComponent::GetChildren(const TGetChildProc&, TComponent*) {}

void TComponent::SetChildOrder(TComponent*, int) {}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::SetDesigning(bool v, bool setChildren)
{
    // With setChildren false only this component changes.
    SetState(csDesigning, v);
    if (setChildren)
        for (TComponent* c : components_)
            c->SetDesigning(v, true);
}

void TComponent::SetAncestor(bool v)
{
    SetState(csAncestor, v);
    // Ancestor state always spreads to the whole subtree.
    for (TComponent* c : components_)
        c->SetAncestor(v);
}

void TComponent::Loaded()
{
    // Only csLoading is cleared; the other streaming flags have their own setters.
    state_ >> csLoading;
}

} // namespace platform
