#pragma once
// A scroll bar's look and steps kept apart from any bar (the track's fill,
// the border, the colours, the arrow width, the steps), to copy onto a
// bar with AssignToScrollBar.

#include "platform/controls/Control.h"
#include "widgets/vwk/base/VWKObject.h"
#include "widgets/vwk/controls/VWKSBar.h"
#include "widgets/vwk/graphics/VWKBevel.h"
#include "widgets/vwk/graphics/VWKFillObject.h"

#include <memory>

namespace widgets {

class TVWKScrollBarObject : public TVWKObject {
    V_CLASS(TVWKScrollBarObject, TVWKObject)
public:
    TVWKScrollBarObject();
    ~TVWKScrollBarObject() override;
    static void DefinePublished(platform::TPublisher<TVWKScrollBarObject>& p);

    TVWKFillObject* Back() const { return back_.get(); }
    void SetBack(TVWKFillObject* Value) { back_->Assign(Value); }
    TVWKBevel* Bevel() const { return bevel_.get(); }
    void SetBevel(TVWKBevel* Value) { bevel_->Assign(Value); }
    // Index 0 Color, 1 ThumbColor.
    platform::TColor GetColor(int Index) const { return Index == 0 ? color_ : thumbColor_; }
    void SetColor(int Index, platform::TColor Value);
    platform::TCursor Cursor() const { return cursor_; }
    void SetCursor(platform::TCursor Value);
    // Index 0 ButtonWidth, 1 SmallChange, 2 LargeChange.
    int GetInteger(int Index) const;
    void SetInteger(int Index, int Value);
    // Index 0 Transparent, 1 Ctl3D, 2 ParentCtl3D.
    bool GetBool(int Index) const;
    void SetBool(int Index, bool Value);
    bool AllowMousePos() const { return allowMousePos_; }
    void SetAllowMousePos(bool Value) { allowMousePos_ = Value; }
    TVWKBackStyle BackStyle() const { return backStyle_; }
    void SetBackStyle(TVWKBackStyle Value) { backStyle_ = Value; }
    int BarWidth() const { return barWidth_; }
    void SetBarWidth(int Value);

    // Copies another scroll-bar object's values without telling anyone.
    void Assign(platform::TPersistent* Source) override;
    // Gives Bar the fill and border, then its transparency, 3-D look, arrow
    // width, steps, dragging, track style, colours and width.
    void AssignToScrollBar(TVWKScrollBar* Bar) const;

private:
    void Notify() { Change(); }

    std::unique_ptr<TVWKFillObject> back_;
    std::unique_ptr<TVWKBevel> bevel_;
    platform::TColor color_ = platform::clBtnFace;
    platform::TColor thumbColor_ = platform::clBtnFace;
    platform::TCursor cursor_ = platform::crDefault;
    int buttonWidth_ = 16;
    int smallChange_ = 1;
    int largeChange_ = 10;
    bool transparent_ = false;
    bool ctl3D_ = true;
    bool parentCtl3D_ = true;
    bool allowMousePos_ = true;
    TVWKBackStyle backStyle_ = TVWKBackStyle::bsDefault;
    int barWidth_ = 16;
};

} // namespace widgets
