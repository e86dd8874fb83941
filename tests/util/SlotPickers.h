#pragma once
// A time picked in the start or end picker of a slot-program page, as the
// user's arrows leave it: the picker's value, then its change handler.
#include "platform/controls/DateTimePicker.h"
#include "platform/forms/Application.h"

template <class F>
void PickSlotTime(F* page, platform::TDateTimePicker* picker, int hour, int minute)
{
    picker->SetTime(hour, minute, 0);
    if (picker == page->programs->from)
        page->from_time_auxChange(picker);
    else
        page->to_time_auxChange(picker);
    platform::Application->ProcessMessages();
}
