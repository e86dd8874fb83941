/*
 * Keeps an action and its client links consistent from both sides. RegisterChanges and
 * UnRegisterChanges edit the action's client list and set or clear the link's action_ pointer.
 * SetAction goes through them, and either destructor cuts the pair. Change tells OnChange first,
 * then each link still registered.
 */
#include "platform/rtl/BasicAction.h"

#include <algorithm>

namespace platform {

TBasicActionLink::~TBasicActionLink()
{
    if (action_)
        action_->UnRegisterChanges(this);
}

void TBasicActionLink::SetAction(TBasicAction* Value)
{
    if (Value == action_)
        return;
    if (action_)
        action_->UnRegisterChanges(this);
    action_ = Value;
    if (action_)
        action_->RegisterChanges(this);
}

bool TBasicActionLink::Execute()
{
    return action_ && action_->Execute();
}

TBasicAction::TBasicAction(TComponent* AOwner) : TComponent(AOwner)
{
    // Owners' notification passes then reach the action only about itself or components linked to
    // it by FreeNotification.
    SetHearsAll(false);
}

TBasicAction::~TBasicAction()
{
    BeforeDestruction();
    // The clients that did not drop the action on its free notification
    // keep a link that must not point here any more.
    while (!clients_.empty()) {
        TBasicActionLink* link = clients_.back();
        clients_.pop_back();
        // The link's own destructor then finds no action and does not call back into this one.
        link->action_ = nullptr;
    }
}

bool TBasicAction::Execute()
{
    if (!onExecute_)
        return false;
    onExecute_(this);
    return true;
}

void TBasicAction::SetOnExecute(const TNotifyEvent& Value)
{
    onExecute_ = Value;
    Change();
}

void TBasicAction::RegisterChanges(TBasicActionLink* Link)
{
    // Registering the same link twice keeps one entry, yet it still points the link here.
    if (std::find(clients_.begin(), clients_.end(), Link) == clients_.end())
        clients_.push_back(Link);
    Link->action_ = this;
}

void TBasicAction::UnRegisterChanges(TBasicActionLink* Link)
{
    clients_.erase(std::remove(clients_.begin(), clients_.end(), Link), clients_.end());
    // A link already moved to another action keeps that pointer.
    if (Link->action_ == this)
        Link->action_ = nullptr;
}

void TBasicAction::Change()
{
    OnChange(this);
    // A handler may drop a link: walk a copy.
    const std::vector<TBasicActionLink*> links = clients_;
    for (TBasicActionLink* link : links)
        if (std::find(clients_.begin(), clients_.end(), link) != clients_.end())
            link->Change();
}

} // namespace platform
