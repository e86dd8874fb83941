/*
 * Implements the owned caption label. The constructor sets its name, its left-centred alignment
 * and its owner's name as caption. Size setters and CorrectBounds send CM_VWKBOUNDLABELCHANGE
 * through NotifyOwner, so the owner can place the label again.
 */
#include "widgets/vwk/controls/VWKBoundLabel.h"

#include "platform/controls/ControlProperties.h"
#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

using namespace platform;

TVWKBoundLabel::TVWKBoundLabel(TComponent* AOwner) : TVWKCustomSimpleLabel(AOwner)
{
    SetName("SubLabel");
    SetAlignment(agCenterLeft);
    // With no owner, the caption is left as the base class sets it.
    if (AOwner)
        SetCaption(AOwner->Name());
}

void TVWKBoundLabel::NotifyOwner()
{
    if (InLoadingState())
        return;
    // Only an owner that is a TControl is told, because the message goes through Perform.
    if (auto* owner = dynamic_cast<TControl*>(Owner()))
        owner->Perform(CM_VWKBOUNDLABELCHANGE);
}

void TVWKBoundLabel::SetWidth(int Value)
{
    TVWKCustomSimpleLabel::SetWidth(Value);
    if (!AutoSize())
        NotifyOwner();
}

void TVWKBoundLabel::SetHeight(int Value)
{
    TVWKCustomSimpleLabel::SetHeight(Value);
    if (!AutoSize())
        NotifyOwner();
}

void TVWKBoundLabel::CorrectBounds()
{
    // The size is taken before the base refit, so only a refit that really moves the size notifies
    // the owner.
    const int w = Width(), h = Height();
    TVWKCustomSimpleLabel::CorrectBounds();
    // The owner keeps a label beside or over it in place when its text
    // grows or shrinks.
    if (w != Width() || h != Height())
        NotifyOwner();
}

void TVWKBoundLabel::DefinePublished(TPublisher<TVWKBoundLabel>& p)
{
    using T = TVWKBoundLabel;
    p.Int("Width", &T::Width, &T::SetWidth).Int("Height", &T::Height, &T::SetHeight);
    // The alignment is published with agCenterLeft as its default, to match the constructor.
    PublishBaseLabel(p, {"Alignment"}, agCenterLeft);
    PublishInherited(p, {"Caption"});
    PublishBaseLabel(p, {"FocusControl"});
    p.Stored(&T::IsNotParent);
}

} // namespace widgets
