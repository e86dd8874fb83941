#pragma once
// A shared component that many controls observe at once (image lists,
// containers, the face controller). Each observer owns one change link and
// registers it; a change of the controller reaches its own OnChange first,
// then every link in registration order.

#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKCustomComponent.h"

#include <vector>

namespace widgets {

class TVWKBaseController;

class TVWKChangeLink : public TObject {
    V_CLASS(TVWKChangeLink, TObject)
public:
    TVWKChangeLink() = default;
    // Unregisters itself from its controller first.
    ~TVWKChangeLink() override;

    // The controller the link is registered with; nil when none. Written by
    // the controller only.
    TVWKBaseController* Sender() const { return sender_; }
    // The observer's handler; called with the controller as Sender.
    TNotifyEvent OnChange;

    virtual void Change();

private:
    friend class TVWKBaseController;
    TVWKBaseController* sender_ = nullptr;
};

class TVWKBaseController : public TVWKCustomComponent {
    V_CLASS(TVWKBaseController, TVWKCustomComponent)
public:
    explicit TVWKBaseController(TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TVWKBaseController>& p);
    // Unregisters every link (last first), so each link's Sender is nil.
    ~TVWKBaseController() override;

    // A nil link is ignored. A link belongs to one controller at a time;
    // callers unregister it before registering it elsewhere.
    void RegisterChanges(TVWKChangeLink* Link);
    // Nothing when Link is not registered here.
    void UnRegisterChanges(TVWKChangeLink* Link);
    int LinkCount() const { return static_cast<int>(links_.size()); }

    void Change() override;

private:
    std::vector<TVWKChangeLink*> links_;
};

} // namespace widgets
