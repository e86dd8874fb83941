#pragma once
// Actions: one command that several clients share (buttons, labels). Each
// client holds a link registered with the action; the action tells its
// links when it changes, and a client runs the action through its link.
// An action that goes detaches every link still registered, and a link
// that goes unregisters itself, so neither side keeps a stale pointer.

#include "platform/rtl/Component.h"
#include "platform/rtl/Events.h"

#include <vector>

namespace platform {

class TBasicAction;

class TBasicActionLink : public TObject {
    V_CLASS(TBasicActionLink, TObject)
public:
    TBasicActionLink() = default;
    ~TBasicActionLink() override;

    TBasicAction* Action() const { return action_; }
    // Registers with Value (unregistering from the action before).
    virtual void SetAction(TBasicAction* Value);
    // Runs the action; false when there is none or it did nothing.
    virtual bool Execute();

    // Raised when the action changed.
    TNotifyEvent OnChange;

protected:
    friend class TBasicAction;
    virtual void Change() { OnChange(this); }

private:
    TBasicAction* action_ = nullptr;
};

class TBasicAction : public TComponent {
    V_CLASS(TBasicAction, TComponent)
public:
    explicit TBasicAction(TComponent* AOwner);
    ~TBasicAction() override;

    // Runs OnExecute with the action as sender; false without a handler.
    virtual bool Execute();

    const TNotifyEvent& OnExecute() const { return onExecute_; }
    virtual void SetOnExecute(const TNotifyEvent& Value);

    void RegisterChanges(TBasicActionLink* Link);
    void UnRegisterChanges(TBasicActionLink* Link);
    int ClientCount() const { return static_cast<int>(clients_.size()); }
    TBasicActionLink* Clients(int Index) const { return clients_.at(static_cast<size_t>(Index)); }

    // Raised with the links' own news.
    TNotifyEvent OnChange;

protected:
    // Tells OnChange and every link.
    virtual void Change();
    const std::vector<TBasicActionLink*>& ClientLinks() const { return clients_; }

private:
    std::vector<TBasicActionLink*> clients_;
    TNotifyEvent onExecute_;
};

} // namespace platform
