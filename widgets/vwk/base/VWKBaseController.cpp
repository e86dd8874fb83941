#include "widgets/vwk/base/VWKBaseController.h"

#include <algorithm>

namespace widgets {

using namespace platform;

TVWKChangeLink::~TVWKChangeLink()
{
    if (sender_)
        sender_->UnRegisterChanges(this);
}

void TVWKChangeLink::Change()
{
    // The handler may free this link: call a copy.
    if (OnChange) {
        const TNotifyEvent handler = OnChange;
        handler(sender_);
    }
}

void TVWKBaseController::DefinePublished(TPublisher<TVWKBaseController>& p)
{
    p.Str("About", &TVWKBaseController::About, [](auto* o, const AnsiString& v) {
         o->About = v;
     }).Event("OnChange", &TVWKBaseController::OnChange);
}

TVWKBaseController::TVWKBaseController(TComponent* AOwner) : TVWKCustomComponent(AOwner)
{
    SetComponentStyle(ComponentStyle() - TComponentStyle{csInheritable});
}

TVWKBaseController::~TVWKBaseController()
{
    BeforeDestruction();
    while (!links_.empty())
        UnRegisterChanges(links_.back());
}

void TVWKBaseController::RegisterChanges(TVWKChangeLink* Link)
{
    if (!Link)
        return;
    Link->sender_ = this;
    links_.push_back(Link);
}

void TVWKBaseController::UnRegisterChanges(TVWKChangeLink* Link)
{
    auto it = std::find(links_.begin(), links_.end(), Link);
    if (it == links_.end())
        return;
    Link->sender_ = nullptr;
    links_.erase(it);
}

void TVWKBaseController::Change()
{
    if (!CanNotify())
        return;
    TVWKCustomComponent::Change();
    // A handler may unregister or free links (its own or others'): walk a
    // copy and skip every link that is no longer registered when its turn
    // comes.
    const std::vector<TVWKChangeLink*> snapshot = links_;
    for (TVWKChangeLink* link : snapshot)
        if (std::find(links_.begin(), links_.end(), link) != links_.end())
            link->Change();
}

} // namespace widgets
