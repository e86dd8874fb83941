#include "platform/rtl/Component.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ScopeGuards.h"

#include <algorithm>

namespace platform {

bool IsValidIdent(const AnsiString& s)
{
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
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    BeforeDestruction();
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::BeforeDestruction()
{
    if (destructionStarted_)
        return;
    destructionStarted_ = true;
    Destroying();
    // Everyone who watches this component hears of its end; a handler may
    // itself drop entries, so walk from the end and re-check the size.
    while (!freeNotifies_.empty()) {
        TComponent* c = freeNotifies_.back();
        freeNotifies_.pop_back();
        // The watcher forgets us too, so it does not call back later.
        auto& theirs = c->freeNotifies_;
        theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
        c->Notification(this, opRemove);
    }
    DestroyComponents();
}

void TComponent::Destroying()
{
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
        if (c->state_.Contains(csFreeNotification))
            RemoveComponent(c);
        else
            Remove(c);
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
    if (value < 0)
        value = 0;
    if (value >= count)
        value = count - 1;
    if (i < 0 || value == i)
        return;
    v.erase(v.begin() + i);
    v.insert(v.begin() + value, this);
}

TComponent* TComponent::FindComponent(const AnsiString& name) const
{
    if (name.empty())
        return nullptr;
    for (TComponent* c : components_)
        if (SameText(c->name_, name))
            return c;
    return nullptr;
}

void TComponent::SetName(const AnsiString& newName)
{
    if (name_ == newName)
        return;
    if (!newName.empty() && !IsValidIdent(newName))
        throw EComponentError(rtltext::SInvalidName, newName.c_str());
    if (owner_)
        owner_->ValidateRename(this, name_, newName);
    else
        ValidateRename(nullptr, name_, newName);
    AnsiString old = name_;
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
    if (AComponent && !SameText(CurName, NewName) && !NewName.empty()) {
        TComponent* other = FindComponent(NewName);
        if (other && other != AComponent)
            throw EComponentError(rtltext::SDuplicateName, NewName.c_str());
    }
}

void TComponent::ValidateContainer(TComponent* AComponent) { AComponent->ValidateInsert(this); }

void TComponent::Insert(TComponent* AComponent)
{
    components_.push_back(AComponent);
    AComponent->owner_ = this;
}

void TComponent::Remove(TComponent* AComponent)
{
    AComponent->owner_ = nullptr;
    components_.erase(std::remove(components_.begin(), components_.end(), AComponent), components_.end());
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    ValidateContainer(AComponent);
    ValidateRename(AComponent, AnsiString(), AComponent->name_);
    if (AComponent->owner_)
        AComponent->owner_->RemoveComponent(AComponent);
    Insert(AComponent);
    TScopeExit undo([&] { Remove(AComponent); });
    AComponent->SetReference(true);
    undo.Dismiss();
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    Notification(AComponent, opRemove);
    AComponent->SetReference(false);
    Remove(AComponent);
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    if (!AComponent || AComponent == this)
        return;
    // Both sides keep the link: whichever goes first tells the other.
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), AComponent) == freeNotifies_.end())
        freeNotifies_.push_back(AComponent);
    auto& theirs = AComponent->freeNotifies_;
    if (std::find(theirs.begin(), theirs.end(), this) == theirs.end())
        theirs.push_back(this);
    state_ << csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
    if (!AComponent)
        return;
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), AComponent), freeNotifies_.end());
    auto& theirs = AComponent->freeNotifies_;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    if (Operation == opRemove && AComponent)
        freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), AComponent), freeNotifies_.end());
    // A copy: a handler may free or insert components.
    std::vector<TComponent*> list = components_;
    for (TComponent* c : list)
        if (std::find(components_.begin(), components_.end(), c) != components_.end())
            c->Notification(AComponent, Operation);
}

AnsiString TComponent::GetNamePath() const { return name_; }

void TComponent::GetChildren(const TGetChildProc&, TComponent*) {}

void TComponent::SetChildOrder(TComponent*, int) {}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::SetDesigning(bool v, bool setChildren)
{
    SetState(csDesigning, v);
    if (setChildren)
        for (TComponent* c : components_)
            c->SetDesigning(v, true);
}

void TComponent::SetAncestor(bool v)
{
    SetState(csAncestor, v);
    for (TComponent* c : components_)
        c->SetAncestor(v);
}

void TComponent::Loaded() { state_ >> csLoading; }

} // namespace platform
