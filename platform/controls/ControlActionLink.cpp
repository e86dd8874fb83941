/*
 * Ties a control to its action. Each Is*Linked test holds only while the base link reports the tie
 * and the control still shows the action's own value. Each Set* passes a new action value on to
 * the control only while its test holds, so a value set on the control alone stops that property
 * from following.
 */
#include "platform/controls/ControlActionLink.h"

#include "platform/controls/Control.h"

namespace platform {

bool TControlActionLink::IsCaptionLinked() const
{
    return TActionLink::IsCaptionLinked() && client_->Caption() == CustomAction()->Caption();
}

bool TControlActionLink::IsEnabledLinked() const
{
    return TActionLink::IsEnabledLinked() && client_->Enabled() == CustomAction()->Enabled();
}

bool TControlActionLink::IsHintLinked() const
{
    return TActionLink::IsHintLinked() && client_->Hint() == CustomAction()->Hint();
}

bool TControlActionLink::IsOnExecuteLinked() const
{
    // This compares the handlers themselves, so a control given an OnClick of its own no longer
    // takes the action's OnExecute.
    return TActionLink::IsOnExecuteLinked() && client_->OnClick == CustomAction()->OnExecute();
}

void TControlActionLink::SetCaption(const AnsiString& Value)
{
    if (IsCaptionLinked())
        client_->SetCaption(Value);
}

void TControlActionLink::SetEnabled(bool Value)
{
    if (IsEnabledLinked())
        client_->SetEnabled(Value);
}

void TControlActionLink::SetHint(const AnsiString& Value)
{
    if (IsHintLinked())
        client_->SetHint(Value);
}

void TControlActionLink::SetOnExecute(const TNotifyEvent& Value)
{
    if (IsOnExecuteLinked())
        client_->OnClick = Value;
}

} // namespace platform
