#pragma once
// What the picture and colour buttons of the separate set share: the
// mouse (pressed, shown down, hovered), radio-style groups with the
// library's CM_BUTTONPRESSED protocol (WParam the group index, LParam the
// sender), their own Visible flag that hides the window by an empty window
// region, and the window region itself, kept across re-created windows.

#include "platform/controls/CustomControl.h"
#include "platform/gdi/Region.h"

#include <memory>

namespace widgets {

class TvskGroupButton : public platform::TCustomControl {
    V_CLASS(TvskGroupButton, platform::TCustomControl)
public:
    explicit TvskGroupButton(platform::TComponent* AOwner);
    ~TvskGroupButton() override;

    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int Value) { groupIndex_ = Value; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool Value) { allowAllUp_ = Value; }
    // The own visibility: False hides the window by an empty region while
    // the control's Visible stays True.
    bool ShownFlag() const { return ownVisible_; }
    // Ungrouped buttons take False; a new value latches or releases and
    // repaints, True tells the group.
    void SetDown(bool Value);
    bool Latched() const { return latched_; }
    bool ShownDown() const { return shownDown_; }
    bool Hovered() const { return hover_; }

    // OnClick only while enabled.
    void Click() override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void SetOwnVisible(bool Value) { ownVisible_ = Value; }
    // The window's region (null: the whole rectangle); kept and given to
    // the window again when it is made anew.
    void ApplyRegion(std::unique_ptr<platform::TRegion> Region);
    void CreateWnd() override;
    // A release that left the shown state as it was repaints only when
    // this says so.
    virtual bool RepaintUnchangedRelease() const { return true; }

private:
    void Press();
    void Release();
    void InformGroup();

    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool ownVisible_ = true;
    bool latched_ = false;
    bool shownDown_ = false;
    bool pressed_ = false;
    bool hover_ = false;
    std::unique_ptr<platform::TRegion> region_;
};

} // namespace widgets
