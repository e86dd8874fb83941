/*
 * Holds a scroll bar's settings apart from any bar: a fill object and a bevel it owns, plus
 * colours, cursor, arrow width, steps, flags, track style and width. Changes made through the
 * indexed setters, the width setter and the nested fill and bevel all end in Change, through
 * Notify or GetChange, so a holder hears of them through OnChange. Assign copies another such
 * object, and AssignToScrollBar pushes the values, cursor aside, onto a real bar through the bar's
 * own setters. DefinePublished exposes the same values by name, with defaults equal to the member
 * initializers.
 */
#include "widgets/vwk/controls/VWKScrollBarObject.h"

#include "platform/controls/ControlProperties.h"
#include "widgets/vwk/support/SetNotifying.h"

namespace widgets {

using namespace platform;

TVWKScrollBarObject::TVWKScrollBarObject()
    : back_(std::make_unique<TVWKFillObject>()), bevel_(std::make_unique<TVWKBevel>())
{
    // The track fill starts as a solid blue brush, apart from the clBtnFace that the Color field
    // starts with.
    back_->SetFillStyle(sfBrush);
    back_->Brush()->SetStyle(bsSolid);
    back_->Brush()->SetColor(clBlue);
    bevel_->SetMode(bmStandard);
    bevel_->SetStyle(lsSingleLowered);
    // Both nested objects report to GetChange, so editing Back or Bevel in place still reaches
    // this object's listeners.
    back_->OnChange = TNotifyEvent(this, &TVWKScrollBarObject::GetChange);
    bevel_->OnChange = TNotifyEvent(this, &TVWKScrollBarObject::GetChange);
}

TVWKScrollBarObject::~TVWKScrollBarObject()
{
    // The handlers point back at this object, so they are cleared before the unique_ptr members
    // destroy the nested objects.
    bevel_->OnChange.Clear();
    back_->OnChange.Clear();
}

void TVWKScrollBarObject::SetColor(int Index, TColor Value)
{
    // Index 0 writes Color; any other index writes ThumbColor, just as GetColor reads it.
    SetNotifying(Index == 0 ? color_ : thumbColor_, Value, [this] { Notify(); });
}

void TVWKScrollBarObject::SetCursor(TCursor Value)
{
    SetNotifying(cursor_, Value, [this] { Notify(); });
}

int TVWKScrollBarObject::GetInteger(int Index) const
{
    switch (Index) {
    case 0: return buttonWidth_;
    case 1: return smallChange_;
    // Any index other than 0 and 1 reads LargeChange, and SetInteger writes LargeChange for the
    // same indexes.
    default: return largeChange_;
    }
}

void TVWKScrollBarObject::SetInteger(int Index, int Value)
{
    int& field = Index == 0 ? buttonWidth_ : Index == 1 ? smallChange_ : largeChange_;
    SetNotifying(field, Value, [this] { Notify(); });
}

bool TVWKScrollBarObject::GetBool(int Index) const
{
    switch (Index) {
    case 0: return transparent_;
    case 1: return ctl3D_;
    default: return parentCtl3D_;
    }
}

void TVWKScrollBarObject::SetBool(int Index, bool Value)
{
    // As in GetBool, any index other than 0 and 1 selects ParentCtl3D.
    bool& field = Index == 0 ? transparent_ : Index == 1 ? ctl3D_ : parentCtl3D_;
    SetNotifying(field, Value, [this] { Notify(); });
}

void TVWKScrollBarObject::SetBarWidth(int Value)
{
    SetNotifying(barWidth_, Value, [this] { Notify(); });
}

void TVWKScrollBarObject::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKScrollBarObject*>(Source);
    // A source of another type, or a null one, is handed to the base class Assign.
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    // The nested objects report to this one, which stays quiet.
    TUpdateScope quiet(*this, false);
    back_->Assign(src->back_.get());
    bevel_->Assign(src->bevel_.get());
    // Plain fields are written directly, so no Notify runs for each one during the copy.
    color_ = src->color_;
    thumbColor_ = src->thumbColor_;
    cursor_ = src->cursor_;
    buttonWidth_ = src->buttonWidth_;
    smallChange_ = src->smallChange_;
    largeChange_ = src->largeChange_;
    transparent_ = src->transparent_;
    ctl3D_ = src->ctl3D_;
    parentCtl3D_ = src->parentCtl3D_;
    allowMousePos_ = src->allowMousePos_;
    backStyle_ = src->backStyle_;
    barWidth_ = src->barWidth_;
}

void TVWKScrollBarObject::AssignToScrollBar(TVWKScrollBar* Bar) const
{
    // A null bar is ignored.
    if (!Bar)
        return;
    // Fill and bevel are copied first, then the flags, numbers and colours go through the bar's
    // own setters.
    Bar->Back()->Assign(back_.get());
    Bar->Bevel()->Assign(bevel_.get());
    Bar->SetTransparent(transparent_);
    Bar->SetCtl3D(ctl3D_);
    Bar->SetParentCtl3D(parentCtl3D_);
    Bar->SetInteger(3, buttonWidth_);
    Bar->SetSmallChange(smallChange_);
    Bar->SetLargeChange(largeChange_);
    Bar->SetAllowMousePos(allowMousePos_);
    Bar->SetBackStyle(backStyle_);
    Bar->SetColor(color_);
    Bar->SetThumbColor(thumbColor_);
    Bar->SetInteger(5, barWidth_);
}

void TVWKScrollBarObject::DefinePublished(TPublisher<TVWKScrollBarObject>& p)
{
    using T = TVWKScrollBarObject;
    // The control and scroll-bar enum types are registered before the Enum property below refers
    // to them.
    DefineControlTypes();
    VWKDefineScrollBarEnums();
    // Each default equals the member's initializer, e.g. ButtonWidth and BarWidth 16, SmallChange
    // 1, LargeChange 10. The indexed properties bind the same Index values that GetColor,
    // GetInteger and GetBool switch on.
    p.Object("Back", &T::Back, &T::SetBack)
        .Color("Color", IndexGet(&T::GetColor, 0), IndexSet(&T::SetColor, 0), clBtnFace)
        .Color("ThumbColor", IndexGet(&T::GetColor, 1), IndexSet(&T::SetColor, 1), clBtnFace)
        .Int("Cursor", &T::Cursor, &T::SetCursor, crDefault, "TCursor")
        .Object("Bevel", &T::Bevel, &T::SetBevel)
        .Int("ButtonWidth", IndexGet(&T::GetInteger, 0), IndexSet(&T::SetInteger, 0), 16)
        .Int("SmallChange", IndexGet(&T::GetInteger, 1), IndexSet(&T::SetInteger, 1), 1)
        .Int("LargeChange", IndexGet(&T::GetInteger, 2), IndexSet(&T::SetInteger, 2), 10)
        .Bool("Transparent", IndexGet(&T::GetBool, 0), IndexSet(&T::SetBool, 0), false)
        .Bool("Ctl3D", IndexGet(&T::GetBool, 1), IndexSet(&T::SetBool, 1), true)
        .Bool("ParentCtl3D", IndexGet(&T::GetBool, 2), IndexSet(&T::SetBool, 2), true)
        .Bool("AllowMousePos", &T::AllowMousePos, &T::SetAllowMousePos, true)
        .Enum("BackStyle", &T::BackStyle, &T::SetBackStyle, TVWKBackStyle::bsDefault)
        .Int("BarWidth", &T::BarWidth, &T::SetBarWidth, 16)
        .Event("OnChange", &T::OnChange);
}

} // namespace widgets
