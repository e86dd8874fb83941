#pragma once
// TDateTimePicker: a date or a time in a sunken field with its up-down
// arrows. The text follows Format, or without one the settings' short date
// ("dd/mm/yyyy"), long date ("lundi 14 décembre 2026", DateFormat dfLong)
// or long time ("hh:mm:ss"); DateTimeFields.h tells the letters. One field
// (day, month, year; hour, minute, second) is chosen by a click on it or by
// Left and Right; Up, Down and the arrows step it, digits type it (a
// separator or a full field goes on to the next field; Ctrl+A goes back to
// the first; a value the field refuses is dropped whole). The day's name
// is shown, never chosen. Every change the user makes raises
// OnChange; setting the value in code raises nothing. A date that does not
// exist is never taken: a step wraps within its field and a day is kept
// within its month. MinDate and MaxDate, when set (not 0), hold the date
// within them: a step or typing that leaves the range stops at its end,
// and a date set in code outside it is refused.

#include "platform/controls/CustomControl.h"
#include "platform/controls/DateTimeFields.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtti/Published.h"

#include <vector>

namespace platform {

enum TDateTimeKind { dtkDate, dtkTime };
enum TDTDateFormat { dfShort, dfLong };

class TDateTimePicker : public TCustomControl {
    V_CLASS(TDateTimePicker, TCustomControl)
public:
    explicit TDateTimePicker(TComponent* AOwner);
    static void DefinePublished(TPublisher<TDateTimePicker>& p);

    TDateTimeKind Kind() const { return kind_; }
    void SetKind(TDateTimeKind v);
    TDTDateFormat DateFormat() const { return dateFormat_; }
    void SetDateFormat(TDTDateFormat v);
    // Empty: the settings' format for Kind and DateFormat.
    const AnsiString& Format() const { return format_; }
    void SetFormat(const AnsiString& v);

    int Year() const { return value_.Year; }
    int Month() const { return value_.Month; }
    int Day() const { return value_.Day; }
    int Hour() const { return value_.Hour; }
    int Minute() const { return value_.Minute; }
    int Second() const { return value_.Second; }
    // False, and the value kept, for a date or time that does not exist or
    // a date outside MinDate..MaxDate.
    bool SetDate(int year, int month, int day);
    bool SetTime(int hour, int minute, int second);
    // The date as a day number (no time) and the time as a fraction of the
    // day (no date), as the form descriptions hold them.
    TDateTime DateValue() const;
    bool SetDateValue(TDateTime v);
    TDateTime TimeValue() const;
    bool SetTimeValue(TDateTime v);

    // The first and last dates the picker takes; 0 for no limit.
    TDateTime MinDate() const { return minDate_; }
    void SetMinDate(TDateTime v);
    TDateTime MaxDate() const { return maxDate_; }
    void SetMaxDate(TDateTime v);

    // The text the field shows.
    AnsiString Text() const;
    // The field chosen: 0 for the first the user edits, from the left.
    int Part() const { return part_; }

    static bool ValidDate(int year, int month, int day);

    TNotifyEvent OnChange;

    void Dispatch(TMessage& Message) override;
    void Loaded() override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    std::vector<TDateFieldSpec> Fields() const;
    // The fields the user edits, as indexes into Fields().
    std::vector<std::size_t> EditableFields(const std::vector<TDateFieldSpec>& fields) const;
    TDateFieldSpec ChosenField() const;
    int FieldValue(const TDateFieldSpec& f) const;
    void FieldRange(const TDateFieldSpec& f, int& lo, int& hi) const;
    void step(int delta);
    void userSet(const TDateFieldSpec& f, int value);
    void setChosen(int part);
    int partAt(int x) const;
    int arrowsLeft() const;
    bool InRange(const TDateParts& v) const;
    // The date moved into MinDate..MaxDate; true when it had to move.
    bool HoldInRange(TDateParts& v) const;

    TDateTimeKind kind_ = dtkDate;
    TDTDateFormat dateFormat_ = dfShort;
    AnsiString format_;
    TDateParts value_;
    TDateTime minDate_ = 0, maxDate_ = 0;
    int part_ = 0;
    int typed_ = 0;       // the number typed into the field so far
    int typedDigits_ = 0; // how many digits it took, leading zeros too
};

} // namespace platform
