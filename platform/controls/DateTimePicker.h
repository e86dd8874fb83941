#pragma once
// TDateTimePicker: a date ("dd/mm/yyyy") or a time ("hh:mm:ss") in a sunken
// field with its up-down arrows. One part (day, month, year; hour, minute,
// second) is chosen by a click on it or by Left and Right; Up, Down and the
// arrows step it, digits type it. Every change the user makes raises
// OnChange; setting the value in code raises nothing. A date that does not
// exist is never taken: a step wraps within its part and a day is kept
// within its month.

#include "platform/controls/CustomControl.h"
#include "platform/rtti/Published.h"

namespace platform {

enum TDateTimeKind { dtkDate, dtkTime };

class TDateTimePicker : public TCustomControl {
    V_CLASS(TDateTimePicker, TCustomControl)
public:
    explicit TDateTimePicker(TComponent* AOwner);
    static void DefinePublished(TPublisher<TDateTimePicker>& p);

    TDateTimeKind Kind() const { return kind_; }
    void SetKind(TDateTimeKind v);

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    int Hour() const { return hour_; }
    int Minute() const { return minute_; }
    int Second() const { return second_; }
    // False, and the value kept, for a date or time that does not exist.
    bool SetDate(int year, int month, int day);
    bool SetTime(int hour, int minute, int second);
    // The text the field shows.
    AnsiString Text() const;
    // The part chosen: 0-2, from the left.
    int Part() const { return part_; }

    static bool ValidDate(int year, int month, int day);

    TNotifyEvent OnChange;

    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    // The part's value, its range, and a change of it by the user.
    int& partValue(int part);
    void partRange(int part, int& lo, int& hi) const;
    void step(int delta);
    void userSet(int part, int value);
    int partAt(int x) const;
    int arrowsLeft() const;

    TDateTimeKind kind_ = dtkDate;
    int year_ = 2000, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
    int part_ = 0;
    int typed_ = 0; // digits typed into the part so far
};

} // namespace platform
