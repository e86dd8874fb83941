#pragma once
// The link between a control and its action: the control's caption,
// enabled state, hint and click handler follow the action as long as they
// still show the action's value (a value set on the control itself breaks
// that one tie, not the others).

#include "platform/controls/ActionList.h"

namespace platform {

class TControl;

class TControlActionLink : public TActionLink {
    V_CLASS(TControlActionLink, TActionLink)
public:
    explicit TControlActionLink(TControl* Client) : client_(Client) {}

    TControl* Client() const { return client_; }

    bool IsCaptionLinked() const override;
    bool IsEnabledLinked() const override;
    bool IsHintLinked() const override;
    bool IsOnExecuteLinked() const override;
    void SetCaption(const AnsiString& Value) override;
    void SetEnabled(bool Value) override;
    void SetHint(const AnsiString& Value) override;
    void SetOnExecute(const TNotifyEvent& Value) override;

private:
    TControl* client_;
};

// The link of windowed controls; descendants add what their kind follows.
class TWinControlActionLink : public TControlActionLink {
    V_CLASS(TWinControlActionLink, TControlActionLink)
public:
    using TControlActionLink::TControlActionLink;
};

} // namespace platform
