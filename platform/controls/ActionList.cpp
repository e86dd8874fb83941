/*
 * Keeps a custom action's displayed properties in step with its clients, and its list membership
 * in step with its list. Each setter skips an unchanged value, tells the links first, then stores
 * the value and signals Change. AddAction and RemoveAction set the back-pointer and the free
 * notification together. So the action and its list stay consistent whichever is destroyed first.
 */
#include "platform/controls/ActionList.h"

#include "platform/rtl/ComponentReference.h"

#include <algorithm>

namespace platform {

TCustomAction* TActionLink::CustomAction() const
{
    return dynamic_cast<TCustomAction*>(Action());
}

TCustomAction::TCustomAction(TComponent* AOwner) : TBasicAction(AOwner) {}

TCustomAction::~TCustomAction()
{
    // The clients hear of the end while the action is still whole.
    BeforeDestruction();
    // Leaving the list here keeps the list from holding a freed action.
    if (actionList_)
        actionList_->RemoveAction(this);
}

template <class F>
void TCustomAction::TellLinks(F Set)
{
    // The links are copied, so a link that unlinks itself inside Set does not disturb the loop.
    const std::vector<TBasicActionLink*> links = ClientLinks();
    for (TBasicActionLink* l : links)
        if (auto* link = dynamic_cast<TActionLink*>(l); link && link->Action() == this)
            Set(link);
}

void TCustomAction::SetCaption(const AnsiString& Value)
{
    if (Value == caption_)
        return;
    // The links run before caption_ changes, so a link can still compare its client's caption with
    // the old value.
    TellLinks([&](TActionLink* l) { l->SetCaption(Value); });
    caption_ = Value;
    Change();
}

void TCustomAction::SetChecked(bool Value)
{
    if (Value == checked_)
        return;
    TellLinks([&](TActionLink* l) { l->SetChecked(Value); });
    checked_ = Value;
    Change();
}

void TCustomAction::SetEnabled(bool Value)
{
    if (Value == enabled_)
        return;
    TellLinks([&](TActionLink* l) { l->SetEnabled(Value); });
    enabled_ = Value;
    Change();
}

void TCustomAction::SetHint(const AnsiString& Value)
{
    if (Value == hint_)
        return;
    TellLinks([&](TActionLink* l) { l->SetHint(Value); });
    hint_ = Value;
    Change();
}

void TCustomAction::SetImageIndex(int Value)
{
    if (Value == imageIndex_)
        return;
    TellLinks([&](TActionLink* l) { l->SetImageIndex(Value); });
    imageIndex_ = Value;
    Change();
}

void TCustomAction::SetOnExecute(const TNotifyEvent& Value)
{
    // There is no equality check here, so every assignment reaches the links.
    TellLinks([&](TActionLink* l) { l->SetOnExecute(Value); });
    TBasicAction::SetOnExecute(Value);
}

bool TCustomAction::Execute()
{
    // A disabled action answers false without running the inherited Execute.
    return enabled_ && TBasicAction::Execute();
}

void TCustomAction::SetActionList(TCustomActionList* Value)
{
    if (Value == actionList_)
        return;
    // Only AddAction and RemoveAction change actionList_; a null Value just leaves the current
    // list.
    if (actionList_)
        actionList_->RemoveAction(this);
    if (Value)
        Value->AddAction(this);
}

TComponent* TCustomAction::GetParentComponent() const
{
    return actionList_;
}

void TCustomAction::SetParentComponent(TComponent* Value)
{
    if (auto* list = dynamic_cast<TCustomActionList*>(Value))
        SetActionList(list);
}

void TAction::DefinePublished(TPublisher<TAction>& p)
{
    p.Str("Caption", &TAction::Caption, &TAction::SetCaption)
        .Str("Category", &TAction::Category, &TAction::SetCategory)
        .Bool("Checked", &TAction::Checked, &TAction::SetChecked, false)
        .Bool("Enabled", &TAction::Enabled, &TAction::SetEnabled, true)
        .Str("Hint", &TAction::Hint, &TAction::SetHint)
        .Int("ImageIndex", &TAction::ImageIndex, &TAction::SetImageIndex, -1, "TImageIndex")
        .Event("OnExecute", &TAction::OnExecute, &TAction::SetOnExecute);
}

TCustomActionList::TCustomActionList(TComponent* AOwner) : TComponent(AOwner)
{
    SetHearsAll(false);
}

TCustomActionList::~TCustomActionList()
{
    BeforeDestruction();
    // Each delete runs the action's destructor, which removes it from actions_, so the loop ends
    // once the list is empty.
    while (!actions_.empty())
        delete actions_.back();
}

void TCustomActionList::SetImages(TCustomImageList* Value)
{
    // When the images change, every action signals Change so its clients hear of it.
    if (ChangeReference(this, images_, Value))
        for (TCustomAction* a : actions_)
            a->Change();
}

void TCustomActionList::AddAction(TCustomAction* Action)
{
    actions_.push_back(Action);
    Action->actionList_ = this;
    Action->FreeNotification(this);
}

void TCustomActionList::RemoveAction(TCustomAction* Action)
{
    const auto it = std::find(actions_.begin(), actions_.end(), Action);
    if (it == actions_.end())
        return;
    actions_.erase(it);
    Action->actionList_ = nullptr;
    Action->RemoveFreeNotification(this);
}

void TCustomActionList::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    for (TCustomAction* a : actions_)
        if (a->Owner() == Root)
            Proc(a);
}

void TCustomActionList::SetChildOrder(TComponent* Child, int Order)
{
    const auto it = std::find(actions_.begin(), actions_.end(), Child);
    if (it == actions_.end())
        return;
    auto* a = *it;
    actions_.erase(it);
    // With actions a, b, c and a moved to Order 9, two remain after the erase, 9 clamps to 2, and
    // the order becomes b, c, a.
    const int at = std::clamp(Order, 0, ActionCount());
    actions_.insert(actions_.begin() + at, a);
}

void TCustomActionList::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // A freed image list or action is dropped from this list's references.
    if (AComponent == images_)
        SetImages(nullptr);
    if (auto* a = dynamic_cast<TCustomAction*>(AComponent))
        RemoveAction(a);
}

void TActionList::DefinePublished(TPublisher<TActionList>& p)
{
    p.Component("Images", &TActionList::Images, &TActionList::SetImages);
}

void RegisterActionClasses()
{
    // The classes are registered only on the first call.
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterClasses<TActionList, TAction>();
}

} // namespace platform
