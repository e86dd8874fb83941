/*
 * Shows the current time, shifted by an hour, minute and second offset, in one of several clock
 * styles, with hand settings kept in a TvskHandOptions object that points back to its clock. A 250
 * ms timer calls TimeChange. That compares the new time with the one shown, redraws through
 * UpdateClock only when the hour, minute or second differs, and raises the matching change events.
 * While the clock is inactive there are no ticks, so changes to its settings redraw at once
 * through Changed or RefreshInactive.
 */
#include "widgets/vsk/vskClock.h"

#include "platform/controls/ControlProperties.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/win/MessageIds.h"
#include "widgets/vsk/vskColorStep.h"

#include <algorithm>
#include <cstdint>

namespace widgets {

using namespace platform;

// --- TvskHandOptions ------------------------------------------------------

void TvskHandOptions::StoreLength(int& field, int v)
{
    // Lengths are kept within 0 .. 100; a value of 150 is stored as 100.
    field = std::clamp(v, 0, 100);
    Changed();
}

void TvskHandOptions::StoreWidth(int& field, int v)
{
    field = std::max(v, 0);
    Changed();
}

void TvskHandOptions::Changed()
{
    // An active clock redraws on its next tick anyway, so only an inactive one is redrawn here.
    if (clock_ && !clock_->Active())
        clock_->UpdateClock();
}

void TvskHandOptions::Assign(TPersistent* Source)
{
    auto* s = dynamic_cast<TvskHandOptions*>(Source);
    if (!s) {
        TPersistent::Assign(Source);
        return;
    }
    // Copying onto itself would only trigger a needless redraw, so it returns early.
    if (s == this)
        return;
    hourColor_ = s->hourColor_;
    hourLength_ = s->hourLength_;
    hourWidth_ = s->hourWidth_;
    minColor_ = s->minColor_;
    minWidth_ = s->minWidth_;
    minLength_ = s->minLength_;
    secColor_ = s->secColor_;
    secLength_ = s->secLength_;
    secWidth_ = s->secWidth_;
    showSec_ = s->showSec_;
    // clock_ is not copied, so these settings stay with the clock that owns them; a single Changed
    // covers all the fields.
    Changed();
}

void TvskHandOptions::DefinePublished(TPublisher<TvskHandOptions>& p)
{
    using T = TvskHandOptions;
    p.IntNoDefault("HourHandColor", &T::HourHandColor, &T::SetHourHandColor, "TColor")
        .Int("HourHandLenght", &T::HourHandLenght, &T::SetHourHandLenght)
        .Int("HourHandWidth", &T::HourHandWidth, &T::SetHourHandWidth)
        .IntNoDefault("MinHandColor", &T::MinHandColor, &T::SetMinHandColor, "TColor")
        .Int("MinHandLenght", &T::MinHandLenght, &T::SetMinHandLenght)
        .Int("MinHandWidth", &T::MinHandWidth, &T::SetMinHandWidth)
        .IntNoDefault("SecHandColor", &T::SecHandColor, &T::SetSecHandColor, "TColor")
        .Int("SecHandLenght", &T::SecHandLenght, &T::SetSecHandLenght)
        .Int("SecHandWidth", &T::SecHandWidth, &T::SetSecHandWidth)
        .Bool("ShowSecHand", &T::ShowSecHand, &T::SetShowSecHand)
        // The settings belong to the clock that made them for their whole
        // life: a description names that clock, and another one is not
        // taken (it could be freed before them).
        .Component("Clock", &T::Clock, [](T*, TvskClock*) {});
}

// --- TvskClock -------------------------------------------------------------

TvskClock::TvskClock(TComponent* AOwner)
    : TCustomPanel(AOwner), timer_(std::make_unique<TTimer>(nullptr)), hands_(std::make_unique<TvskHandOptions>()),
      face_(std::make_unique<TBitmap>())
{
    // active_ is still false here, so this stores 0 until SetActive turns the clock on.
    shown_ = GetTime();
    SetBounds(Left(), Top(), 65, 19);
    timer_->SetEnabled(false);
    // Four ticks a second let a new second show up no more than about a quarter second late.
    timer_->SetInterval(250);
    timer_->SetOnTimer(TNotifyEvent(this, &TvskClock::TimeChange));
    displayFormat_ = "hh:mm:ss";
    SetBevelInner(bvLowered);
    SetBevelOuter(bvRaised);
    SetBevelWidth(1);
    hands_->SetClock(this);
    SetColor(TColor(0xC0C0C0));
}

TvskClock::~TvskClock()
{
    BeforeDestruction();
    // The timer, whose handler is bound to this clock, is freed before the other members.
    timer_.reset();
    hands_.reset();
    face_.reset();
}

TDateTime TvskClock::GetTime() const
{
    // An inactive clock reports time 0 rather than the current time.
    if (!active_)
        return 0;
    const TDateTime now = Now();
    // In 64 bits: an offset of more than about 596 hours does not fit the
    // milliseconds of a 32-bit count.
    const std::int64_t s = std::int64_t(offsetHour_) * 3600 + std::int64_t(offsetMin_) * 60 + offsetSec_;
    if (s == 0)
        return now;
    const double ms = TimeStampToMSecs(DateTimeToTimeStamp(now)) + double(s) * 1000;
    return TimeStampToDateTime(MSecsToTimeStamp(ms));
}

void TvskClock::TimeChange(TObject*)
{
    const TDateTime old = shown_;
    shown_ = GetTime();
    int oh, om, os, oms, nh, nm, ns, nms;
    DecodeTime(old, oh, om, os, oms);
    DecodeTime(shown_, nh, nm, ns, nms);
    if (os != ns || om != nm || oh != nh)
        UpdateClock();
    // The three events do not exclude one another: going from 10:59:59 to 11:00:00 fires the hour,
    // minute and second events, in that order, each with the old and the new time.
    if (OnHourChange && oh != nh)
        OnHourChange(this, old, shown_);
    if (OnMinuteChange && om != nm)
        OnMinuteChange(this, old, shown_);
    if (OnSecondChange && os != ns)
        OnSecondChange(this, old, shown_);
}

void TvskClock::UpdateClock()
{
    if (style_ != csRevolvingDrum) {
        Invalidate();
        return;
    }
    const AnsiString text = FormatDateTime(displayFormat_, shown_);
    // When the drum text changes, ten synchronous repaints with drumPhase_ from 1 to 10 animate
    // the roll. The first text, or text that has not changed, is drawn once at the final phase 10.
    if (!lastDrum_.empty() && lastDrum_ != text) {
        for (int phase = 1; phase <= 10; ++phase) {
            drumPhase_ = phase;
            Repaint();
        }
    } else {
        drumPhase_ = 10;
        Repaint();
    }
    lastDrum_ = text;
}

void TvskClock::RefreshInactive()
{
    if (!active_)
        UpdateClock();
}

void TvskClock::SetActive(bool Value)
{
    // The timer follows the flag, and shown_ is read again, so turning the clock off shows time 0.
    active_ = Value;
    timer_->SetEnabled(Value);
    shown_ = GetTime();
    UpdateClock();
}

void TvskClock::SetClockFace(TBitmap* Value)
{
    face_->Assign(Value);
    RefreshInactive();
}

TColor TvskClock::GetColor(TColor First, TColor Second, int P, int Q)
{
    return VskColorStep(First, Second, P, Q);
}

void TvskClock::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_ERASEBKGND) {
        Message.Result = 1;
        return;
    }
    TCustomPanel::Dispatch(Message);
}

void TvskClock::DefinePublished(TPublisher<TvskClock>& p)
{
    static const bool named = [] {
        DefineEnum<TvskClockStyle>("TvskClockStyle", {"csText", "csIndicator", "csAnalog", "csRevolvingDrum"});
        DefineEnum<TvskHoursDisplayStyle>("TvskHoursDisplayStyle", {"dsPoints", "dsDecimalNumbers", "dsRomanNumbers"});
        return true;
    }();
    (void)named;
    DefineStdControlTypes();
    using T = TvskClock;
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    p.Str("DisplayFormat", &T::DisplayFormat, &T::SetDisplayFormat)
        .Enum("ClockStyle", &T::ClockStyle, &T::SetStyle)
        .IntNoDefault("BorderColor", &T::BorderColor, &T::SetBorderColor, "TColor")
        .Object("HandOptions", &T::HandOptions, &T::SetHandOptions)
        .Bool("DrawMask", &T::DrawMask, &T::SetDrawMask, true)
        .Object("ClockFace", &T::ClockFace, &T::SetClockFace)
        .Int("OffsetHour", &T::OffsetHour, &T::SetOffsetHour)
        .Int("OffsetMin", &T::OffsetMin, &T::SetOffsetMin)
        .Int("OffsetSec", &T::OffsetSec, &T::SetOffsetSec)
        .Enum("HoursDisplayStyle", &T::HoursDisplayStyle, &T::SetHDStyle)
        .Bool("Active", &T::Active, &T::SetActive, false)
        .Event("OnHourChange", &T::OnHourChange)
        .Event("OnMinuteChange", &T::OnMinuteChange)
        .Event("OnSecondChange", &T::OnSecondChange)
        .Enum("BevelInner", &T::BevelInner, &T::SetBevelInner, bvLowered)
        .Enum("BevelOuter", &T::BevelOuter, &T::SetBevelOuter, bvRaised);
    PublishInherited(p, {"Align"});
    p.Int("BevelWidth", &T::BevelWidth, &T::SetBevelWidth, 1)
        .Int("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth, 0)
        .Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, bsNone)
        .Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace)
        .Stored([](TControl* c) { return !c->ParentColor(); });
    PublishInherited(p, {"Ctl3D", "Cursor", "DragMode", "DragCursor", "Enabled", "Font"});
    p.Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false);
    PublishInherited(p, {"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Visible", "OnClick",
                         "OnDblClick", "OnMouseMove", "OnMouseDown", "OnMouseUp", "OnDragOver", "OnDragDrop",
                         "OnEndDrag", "OnResize", "OnStartDrag"});
}

} // namespace widgets
