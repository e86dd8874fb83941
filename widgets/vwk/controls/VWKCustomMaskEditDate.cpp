// The date kind of the masked edit: the text is the date format's
// fixed-width edit string, edited field by field in place.

#include "widgets/vwk/controls/VWKCustomMaskEdit.h"

#include "platform/rtl/ScopeGuards.h"

namespace widgets {

using namespace platform;

namespace {

bool IsDateDigit(char C)
{
    return C >= '0' && C <= '9';
}

bool IsDayKind(int Kind)
{
    return Kind == 1 || Kind == 2;
}
bool IsMonthNumberKind(int Kind)
{
    return Kind == 11 || Kind == 12;
}
bool IsMonthNameKind(int Kind)
{
    return Kind == 13 || Kind == 14;
}
bool IsYearKind(int Kind)
{
    return Kind >= 21 && Kind <= 24;
}

// Whether the first digit of a day (or month) takes Key as its second.
bool Takes(bool Day, char First, char Key)
{
    // Example: a day field holding "3" takes a second key of '0' or '1', giving "30" or "31", but
    // not '2'. A month field holding "1" takes '0' to '2', and a month field holding "0" takes any
    // digit.
    if (Day)
        return (First >= '0' && First <= '2') || (First == '3' && (Key == '0' || Key == '1'));
    return First == '0' || (First == '1' && Key >= '0' && Key <= '2');
}

} // namespace

void TVWKCustomMaskEdit::SelectDateField()
{
    const AnsiString& t = TextBuffer();
    const int start = date_->CurrentStart(CursorPos(), t);
    // A start of 0 or less means the caret is on no date field, so the selection is left as it is.
    if (start <= 0)
        return;
    SetSelStart(start);
    SetSelLength(date_->CurrentLength(CursorPos(), t));
}

void TVWKCustomMaskEdit::CursorPosChanged()
{
    TVWKCustomEdit::CursorPosChanged();
    if (maskType_ != meDate || dateSelecting_)
        return;
    // SetSelStart and SetSelLength move the caret and can call back into CursorPosChanged. The
    // flag stops that second call, and TScopeExit clears the flag even when an exception is
    // raised.
    dateSelecting_ = true;
    TScopeExit done([this] { dateSelecting_ = false; });
    SelectDateField();
}

int TVWKCustomMaskEdit::CalcMousePos(TPoint P)
{
    const int hit = TVWKCustomEdit::CalcMousePos(P);
    if (maskType_ != meDate)
        return hit;
    const int start = date_->CurrentStart(hit, TextBuffer());
    // A click inside a field lands on the field's first position, so the whole field can then be
    // selected.
    return start > 0 ? start : hit;
}

bool TVWKCustomMaskEdit::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos)
{
    if (maskType_ != meDate)
        return TVWKCustomEdit::DoMouseWheel(Shift, WheelDelta, MousePos);
    bool handled = false;
    OnMouseWheel(this, Shift, WheelDelta, MousePos, handled);
    // The user's OnMouseWheel handler runs first. One notch steps the field by exactly 1, whatever
    // the size of the delta. The method answers true even when read-only, so the base edit never
    // handles the wheel for dates.
    if (!handled && !ReadOnly() && WheelDelta != 0)
        ToDate(WheelDelta > 0 ? 1 : -1);
    return true;
}

void TVWKCustomMaskEdit::SetDateText(const AnsiString& Text)
{
    pSetText(Text);
}

void TVWKCustomMaskEdit::ReformatDate()
{
    const AnsiString t = TextBuffer();
    const int caret = CursorPos();
    // A year being typed stays as typed until its fourth key.
    if (dateKeys_ < 4 && IsYearKind(date_->CurrentType(caret, t)))
        return;
    int y = 0, m = 0, d = 0;
    date_->StrToYMD(t, y, m, d);
    // Only parts that look plausible are rebuilt into the normalized edit string. An impossible
    // day such as 31 in a 30-day month can still raise in StrToDate, which reports a validation
    // error and keeps the text.
    if (m >= 1 && m <= 12 && d >= 1 && d <= 31 && y >= 1899) {
        try {
            SetDateText(date_->GetDTEditString(date_->StrToDate(t)));
        } catch (const Exception&) {
            DoValidationError();
        }
    }
    // Setting the text moves the caret, so the caret is put back and its field is reselected.
    SetCursorPos(caret);
    SelectDateField();
}

void TVWKCustomMaskEdit::ToDate(int Step)
{
    const AnsiString t = TextBuffer();
    const int caret = CursorPos();
    const int kind = date_->CurrentType(caret, t);
    try {
        TDateTime date = date_->StrToDate(t);
        int y = 0, m = 0, d = 0;
        DecodeDate(date, y, m, d);
        if (IsDayKind(kind)) {
            // Stepping a day moves the whole date, so day 31 plus 1 rolls over into the next
            // month.
            date += Step;
        } else if (kind >= 11 && kind <= 14) {
            m += Step;
            // The month wraps without changing the year: 12 + 1 gives 1, and 1 - 1 gives 12. A day
            // the new month lacks makes EncodeDate raise.
            m = m > 12 ? 1 : m < 1 ? 12 : m;
            date = EncodeDate(y, m, d);
        } else if (IsYearKind(kind)) {
            date = EncodeDate(y + Step, m, d);
        } else {
            return;
        }
        SetDateText(date_->GetDTEditString(date));
    } catch (const Exception&) {
        // A day that the month or year does not have: the text stays.
        DoValidationError();
    }
    SetCursorPos(caret);
    SelectDateField();
}

void TVWKCustomMaskEdit::DateKey(char Key)
{
    if (ReadOnly())
        return;
    const bool separator = Key == FormatSettings().DateSeparator;
    if (!IsDateDigit(Key) && !separator)
        return;
    const AnsiString t = TextBuffer();
    const int caret = CursorPos();
    const int kind = date_->CurrentType(caret, t);
    const bool day = IsDayKind(kind);
    if (!day && !IsMonthNumberKind(kind) && !IsMonthNameKind(kind) && !IsYearKind(kind)) {
        // Literals and day names: typed as in the plain edit.
        TypeChar(Key);
        return;
    }
    // The date separator jumps to the next field. In the year field it does nothing.
    if (separator) {
        if (!IsYearKind(kind))
            SetCursorPos(NextEditChar());
        return;
    }
    const int start = date_->CurrentStart(caret, t);
    const int length = date_->CurrentLength(caret, t);
    if (start < 1 || start > int(t.size()))
        return;
    AnsiString s = t.substr(std::size_t(start - 1), std::size_t(length));
    // Spaces are removed, so a half-typed "3 " is read as "3".
    std::erase(s, ' ');
    const int oldStart = SelStart(), oldLength = SelLength();
    // dateKeys_ counts the keys typed into the current field. NextEditChar and PrevEditChar set it
    // back to 0.
    ++dateKeys_;

    AnsiString field;
    int caretAfter = 0;
    int selStart = oldStart, selLength = oldLength;
    if (day || IsMonthNumberKind(kind)) {
        // The first key in a field throws away the field's old content.
        if (dateKeys_ == 1)
            s.clear();
        if (s.size() == 1 && Takes(day, s[0], Key))
            field = s + Key;
        else if (s.size() == 2 && (day ? Takes(true, s[1], Key) : (s == "00" || s == "01") && Key <= '2'))
            field = AnsiString(1, s[1]) + Key;
        else
            field = AnsiString(1, Key) + ' ';
        // The caret goes back 2 from where SetSelText leaves it, so the next key lands in the same
        // field.
        caretAfter = -2;
    } else if (IsMonthNameKind(kind)) {
        if (dateKeys_ == 3)
            dateKeys_ = 1;
        if (dateKeys_ == 1)
            typedMonth_ = 0;
        // Digits choose a month name. A first '1' gives January, and a second '1' then gives 11.
        // The third key starts over, so '0' then '5' gives May.
        typedMonth_ = typedMonth_ == 1 ? 10 + (Key - '0') : Key - '0';
        if (typedMonth_ >= 1 && typedMonth_ <= 12) {
            const TFormatSettings& fs = FormatSettings();
            field = kind == 13 ? fs.ShortMonthNames[typedMonth_ - 1] : fs.LongMonthNames[typedMonth_ - 1];
        }
        // A month number without a name keeps the field blank.
        if (int(field.size()) < oldLength)
            field.append(std::size_t(oldLength - int(field.size())), ' ');
    } else if (s.size() < 4) {
        // The year grows one digit per key. On the fourth key the caret moves back over the field,
        // and ReformatDate then normalizes the text.
        field = s + Key;
        selLength = int(field.size());
        if (s.size() == 3)
            caretAfter = -int(field.size());
    } else {
        // A key typed into a full year starts a new year with this digit.
        field = AnsiString(1, Key);
        dateKeys_ = 1;
        selLength = oldLength == GetLength() ? oldLength : 1;
    }

    {
        // The guard keeps the changes of the replacement from reselecting the field partway
        // through.
        dateSelecting_ = true;
        TScopeExit done([this] { dateSelecting_ = false; });
        SetSelStart(start);
        SetSelLength(length);
        SetSelText(field);
    }
    if (caretAfter != 0)
        SetCursorPos(CursorPos() + caretAfter);
    else if (IsMonthNameKind(kind))
        SetCursorPos(oldStart);
    dateSelecting_ = true;
    TScopeExit done([this] { dateSelecting_ = false; });
    SetSelStart(selStart);
    SetSelLength(selLength);
}

} // namespace widgets
