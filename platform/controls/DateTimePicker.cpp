/*
 * Implements the picker's behaviour. The value is kept as separate date and time parts in value_.
 * The field list is parsed again from Format or the settings each time it is needed, and part_
 * indexes only the editable fields. Mouse clicks and keys go through step or typed digits into
 * userSet. userSet keeps the day in its month, pulls the date into MinDate..MaxDate and raises
 * OnChange. SetDate and SetTime check their input and repaint without raising anything. typed_ and
 * typedDigits_ collect the digits of one entry; setChosen, step and focus changes clear them.
 */
#include "platform/controls/DateTimePicker.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/FrameControl.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The pixel width of the arrow column at the right of the client area; a click at x ≥ ClientWidth
// - 15 hits the arrows.
constexpr int kArrowsWidth = 15;
// Shared by Paint and partAt, so hit-testing measures text from the same left margin it is drawn
// at.
constexpr int kTextLeft = 2;

// A day number the picker can show: 1 January 1 to 31 December 9999.
bool ShowableDay(TDateTime v)
{
    // The upper bound is the day after the last one, so a value with a time within 31 December
    // 9999 still passes.
    return v >= EncodeDate(1, 1, 1) && v < EncodeDate(9999, 12, 31) + 1;
}

TDateParts WithDate(TDateParts v, TDateTime day)
{
    // Replaces only the date parts; the hour, minute and second of v are kept.
    DecodeDate(day, v.Year, v.Month, v.Day);
    return v;
}

} // namespace

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TCustomControl(AOwner)
{
    controlStyle_ = TControlStyle{csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks};
    SetBounds(0, 0, 186, 21);
    SetColor(clWindow);
    SetParentColor(false);
    SetTabStop(true);
}

void TDateTimePicker::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

bool TDateTimePicker::ValidDate(int year, int month, int day)
{
    TDateTime unused = 0;
    // TryEncodeDate rejects dates that do not exist: 2023-02-29 gives false and 2024-02-29 gives
    // true.
    return TryEncodeDate(year, month, day, unused);
}

void TDateTimePicker::SetKind(TDateTimeKind v)
{
    if (v == kind_)
        return;
    kind_ = v;
    // Another kind gives another field list, so the choice returns to the first field.
    setChosen(0);
}

void TDateTimePicker::SetDateFormat(TDTDateFormat v)
{
    if (v == dateFormat_)
        return;
    dateFormat_ = v;
    // setChosen(part_) keeps the current index but clamps it to the new field count and drops any
    // pending digits.
    setChosen(part_);
}

void TDateTimePicker::SetFormat(const AnsiString& v)
{
    if (v == format_)
        return;
    format_ = v;
    setChosen(part_);
}

bool TDateTimePicker::SetDate(int year, int month, int day)
{
    if (!ValidDate(year, month, day))
        return false;
    // Works on a copy, so a refused date leaves value_ untouched.
    TDateParts v = value_;
    v.Year = year;
    v.Month = month;
    v.Day = day;
    // Checked after ValidDate because InRange encodes the date, which needs a real one.
    if (!InRange(v))
        return false;
    value_ = v;
    // Repaints only: a value set in code raises no OnChange.
    Invalidate();
    return true;
}

bool TDateTimePicker::SetTime(int hour, int minute, int second)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    value_.Hour = hour;
    value_.Minute = minute;
    value_.Second = second;
    Invalidate();
    return true;
}

TDateTime TDateTimePicker::DateValue() const
{
    return EncodeDate(value_.Year, value_.Month, value_.Day);
}

bool TDateTimePicker::SetDateValue(TDateTime v)
{
    if (!ShowableDay(v))
        return false;
    // floor drops the time fraction, so 45000.75 sets the date of day 45000 and keeps the current
    // time.
    const TDateParts d = WithDate(value_, std::floor(v));
    return SetDate(d.Year, d.Month, d.Day);
}

TDateTime TDateTimePicker::TimeValue() const
{
    return EncodeTime(value_.Hour, value_.Minute, value_.Second, 0);
}

bool TDateTimePicker::SetTimeValue(TDateTime v)
{
    // NaN and infinities are refused before DecodeTime sees them.
    if (!std::isfinite(v))
        return false;
    int h = 0, m = 0, s = 0, ms = 0;
    // Only the fractional part counts, taken as positive: 36526.75 gives 18:00:00, and -1.25 gives
    // 06:00:00. Milliseconds are dropped.
    DecodeTime(std::fabs(v - std::trunc(v)), h, m, s, ms);
    return SetTime(h, m, s);
}

void TDateTimePicker::SetMinDate(TDateTime v)
{
    // 0 clears the limit. Any other value outside the showable days is ignored and the old limit
    // stays.
    if (v != 0 && !ShowableDay(v))
        return;
    // Stored as a whole day number, which is what InRange and HoldInRange compare against.
    minDate_ = std::floor(v);
    // While loading, the value is not pulled into range; Loaded does that once every property is
    // read. The order of MinDate, MaxDate and Date in the stream therefore does not matter.
    if (!IsLoading() && HoldInRange(value_))
        Invalidate();
}

void TDateTimePicker::SetMaxDate(TDateTime v)
{
    if (v != 0 && !ShowableDay(v))
        return;
    maxDate_ = std::floor(v);
    if (!IsLoading() && HoldInRange(value_))
        Invalidate();
}

void TDateTimePicker::Loaded()
{
    TCustomControl::Loaded();
    // Applies the limits that loading skipped, keeping the time of day.
    if (HoldInRange(value_))
        Invalidate();
}

bool TDateTimePicker::InRange(const TDateParts& v) const
{
    // Every date is accepted while loading, so Date can be read before its limits.
    if (IsLoading())
        return true;
    const TDateTime day = EncodeDate(v.Year, v.Month, v.Day);
    return !(minDate_ != 0 && day < minDate_) && !(maxDate_ != 0 && day > maxDate_);
}

bool TDateTimePicker::HoldInRange(TDateParts& v) const
{
    const TDateTime day = EncodeDate(v.Year, v.Month, v.Day);
    // MinDate is checked first, so when MinDate lies after MaxDate the value goes to MinDate.
    if (minDate_ != 0 && day < minDate_) {
        // WithDate keeps the hour, minute and second.
        v = WithDate(v, minDate_);
        return true;
    }
    if (maxDate_ != 0 && day > maxDate_) {
        v = WithDate(v, maxDate_);
        return true;
    }
    return false;
}

std::vector<TDateFieldSpec> TDateTimePicker::Fields() const
{
    // A non-empty Format overrides both Kind and DateFormat.
    if (!format_.empty())
        return ParseDateFields(format_);
    const TFormatSettings& fs = FormatSettings();
    if (kind_ == dtkTime)
        return ParseDateFields(fs.LongTimeFormat);
    return ParseDateFields(dateFormat_ == dfLong ? fs.LongDateFormat : fs.ShortDateFormat);
}

std::vector<std::size_t> TDateTimePicker::EditableFields(const std::vector<TDateFieldSpec>& fields) const
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (IsEditableField(fields[i]))
            out.push_back(i);
    return out;
}

TDateFieldSpec TDateTimePicker::ChosenField() const
{
    const std::vector<TDateFieldSpec> fields = Fields();
    const std::vector<std::size_t> editable = EditableFields(fields);
    // With no editable field, a default spec is returned; it is a Literal, which every caller's
    // IsEditableField check rejects.
    if (editable.empty())
        return {};
    // part_ is clamped again, so an index past the list picks the last editable field.
    return fields[editable[static_cast<std::size_t>(std::min<int>(part_, static_cast<int>(editable.size()) - 1))]];
}

void TDateTimePicker::setChosen(int part)
{
    const int count = static_cast<int>(EditableFields(Fields()).size());
    // With "dd/MM/yyyy" (3 editable fields) the range is 0..2, so setChosen(3) gives 2. With no
    // editable field it gives 0.
    part_ = std::clamp(part, 0, std::max(count - 1, 0));
    // Clears the pending digits so typing starts afresh in the chosen field.
    typed_ = typedDigits_ = 0;
    Invalidate();
}

AnsiString TDateTimePicker::Text() const
{
    AnsiString text;
    for (const TDateFieldSpec& f : Fields())
        text += DateFieldText(f, value_, FormatSettings());
    return text;
}

int TDateTimePicker::FieldValue(const TDateFieldSpec& f) const
{
    switch (f.Field) {
    case TDateField::Day: return value_.Day;
    case TDateField::Month: return value_.Month;
    // A two-letter year is shown and stepped as its last two digits: 2024 gives 24.
    case TDateField::Year: return f.Letters > 2 ? value_.Year : value_.Year % 100;
    case TDateField::Hour: return value_.Hour;
    case TDateField::Minute: return value_.Minute;
    case TDateField::Second: return value_.Second;
    default: return 0;
    }
}

void TDateTimePicker::FieldRange(const TDateFieldSpec& f, int& lo, int& hi) const
{
    // The default low bound of 0 serves the short year, hour, minute and second.
    lo = 0;
    switch (f.Field) {
    case TDateField::Day:
        lo = 1;
        // Depends on the current year and month: February 2024 gives 1..29.
        hi = DaysInMonth(value_.Year, value_.Month);
        return;
    case TDateField::Month:
        lo = 1;
        hi = 12;
        return;
    case TDateField::Year: {
        if (f.Letters <= 2) {
            // A short year runs 0..99 whatever MinDate and MaxDate say; HoldInRange in userSet
            // still applies them.
            hi = 99;
            return;
        }
        int unused = 0;
        lo = 1;
        hi = 9999;
        if (minDate_ != 0)
            DecodeDate(minDate_, lo, unused, unused);
        if (maxDate_ != 0)
            DecodeDate(maxDate_, hi, unused, unused);
        // Keeps hi at least lo when MaxDate's year falls before MinDate's.
        hi = std::max(lo, hi);
        return;
    }
    case TDateField::Hour: hi = 23; return;
    // Reached for minutes and seconds; step and KeyPress never pass a literal or weekday here.
    default: hi = 59; return;
    }
}

void TDateTimePicker::userSet(const TDateFieldSpec& f, int value)
{
    TDateParts v = value_;
    switch (f.Field) {
    case TDateField::Day: v.Day = value; break;
    case TDateField::Month: v.Month = value; break;
    // A short year keeps the century: 2024 set to 7 gives 2007. The max with 1 turns year 0 into
    // year 1.
    case TDateField::Year: v.Year = f.Letters > 2 ? value : std::max(v.Year - v.Year % 100 + value, 1); break;
    case TDateField::Hour: v.Hour = value; break;
    case TDateField::Minute: v.Minute = value; break;
    case TDateField::Second: v.Second = value; break;
    default: return;
    }
    // A month or year that shortens the month keeps the day within it.
    v.Day = std::min(v.Day, DaysInMonth(v.Year, v.Month));
    // A date that leaves the range stops at its end with the time kept. The return value is not
    // needed because the comparison below notices any change.
    HoldInRange(v);
    // Nothing changed, as when a wrapped step is pulled back to where it was, so there is no
    // repaint and no OnChange.
    if (v.Year == value_.Year && v.Month == value_.Month && v.Day == value_.Day && v.Hour == value_.Hour &&
        v.Minute == value_.Minute && v.Second == value_.Second)
        return;
    value_ = v;
    Invalidate();
    OnChange(this);
}

void TDateTimePicker::step(int delta)
{
    const TDateFieldSpec f = ChosenField();
    // A step abandons any half-typed number.
    typed_ = typedDigits_ = 0;
    if (!IsEditableField(f))
        return;
    int lo = 0, hi = 0;
    FieldRange(f, lo, hi);
    int v = FieldValue(f) + delta;
    // Values wrap within the field: minute 59 + 1 gives 0, and day 1 - 1 gives the last day of the
    // month.
    if (v > hi)
        v = lo;
    else if (v < lo)
        v = hi;
    userSet(f, v);
}

int TDateTimePicker::arrowsLeft() const
{
    return ClientWidth() - kArrowsWidth;
}

int TDateTimePicker::partAt(int x) const
{
    TCanvas* c = const_cast<TDateTimePicker*>(this)->Canvas();
    // Uses the control's font so the measured widths match what Paint draws.
    c->Font()->Assign(Font());
    const std::vector<TDateFieldSpec> fields = Fields();
    const std::vector<std::size_t> editable = EditableFields(fields);
    // Where each field starts; a click belongs to the nearest edited field,
    // the border lying half way between two of them.
    std::vector<int> start;
    AnsiString prefix;
    for (const TDateFieldSpec& f : fields) {
        // start[i] is the x where field i begins; the extra entry after the loop marks where the
        // last field ends.
        start.push_back(kTextLeft + c->TextWidth(prefix));
        prefix += DateFieldText(f, value_, FormatSettings());
    }
    start.push_back(kTextLeft + c->TextWidth(prefix));
    for (std::size_t k = 0; k + 1 < editable.size(); ++k)
        if (x < (start[editable[k] + 1] + start[editable[k + 1]]) / 2)
            return static_cast<int>(k);
    // A click past every border picks the last editable field; with none, the result is 0.
    return std::max(static_cast<int>(editable.size()) - 1, 0);
}

void TDateTimePicker::Paint()
{
    TCanvas* c = Canvas();
    const TRect r = ClientRect();
    c->Brush()->SetStyle(bsSolid);
    // A disabled picker fills with the button face colour and draws its text in clGrayText.
    c->Brush()->SetColor(Enabled() ? Color() : clBtnFace);
    c->FillRect(r);
    c->Font()->Assign(Font());
    // Centres the text vertically using the height of "0".
    const int top = (r.Height() - c->TextHeight("0")) / 2;
    c->Font()->SetColor(Enabled() ? Font()->Color() : clGrayText);
    c->TextOut(kTextLeft, top, Text());
    if (Focused() && Enabled()) {
        const std::vector<TDateFieldSpec> fields = Fields();
        const std::vector<std::size_t> editable = EditableFields(fields);
        if (!editable.empty()) {
            const std::size_t chosen =
                editable[std::min<std::size_t>(static_cast<std::size_t>(part_), editable.size() - 1)];
            AnsiString prefix;
            for (std::size_t i = 0; i < chosen; ++i)
                prefix += DateFieldText(fields[i], value_, FormatSettings());
            c->Brush()->SetColor(clHighlight);
            c->Font()->SetColor(clHighlightText);
            // The chosen field's text is drawn again in highlight colours, at the x where the text
            // before it ends.
            c->TextOut(kTextLeft + c->TextWidth(prefix), top, DateFieldText(fields[chosen], value_, FormatSettings()));
        }
    }
    // The arrow column is split at half the height: up on top, down below.
    const int half = r.Height() / 2;
    // DFCS_INACTIVE draws the arrows greyed when the control is disabled.
    const unsigned inactive = Enabled() ? 0u : static_cast<unsigned>(DFCS_INACTIVE);
    TRect up = Rect(arrowsLeft(), 0, r.Right, half);
    TRect down = Rect(arrowsLeft(), half, r.Right, r.Bottom);
    DrawFrameControl(c->Handle(), up, DFC_SCROLL, DFCS_SCROLLUP | inactive);
    DrawFrameControl(c->Handle(), down, DFC_SCROLL, DFCS_SCROLLDOWN | inactive);
}

void TDateTimePicker::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft && Enabled()) {
        // Takes focus first, so Paint shows the highlight on the field about to be chosen.
        if (CanFocus())
            SetFocus();
        if (X >= arrowsLeft())
            step(Y < ClientHeight() / 2 ? 1 : -1);
        else
            setChosen(partAt(X));
    }
    // The inherited handler still runs for every button, so click handling is kept.
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TDateTimePicker::KeyDown(WORD& Key, TShiftState Shift)
{
    switch (Key) {
    case VK_LEFT:
    case VK_RIGHT:
        // setChosen clamps, so Left on the first field and Right on the last leave the choice
        // where it is.
        setChosen(part_ + (Key == VK_LEFT ? -1 : 1));
        // Setting Key to 0 marks the key as handled before the inherited KeyDown sees it.
        Key = 0;
        break;
    case VK_UP:
    case VK_DOWN:
        step(Key == VK_UP ? 1 : -1);
        Key = 0;
        break;
    // Return drops the pending digits but leaves the chosen field as it is.
    case VK_RETURN: typed_ = typedDigits_ = 0; break; // the entry is complete
    case 'A':
        // Select all: what is typed next starts from the first field.
        if (Shift.Contains(ssCtrl)) {
            setChosen(0);
            Key = 0;
        }
        break;
    default: break;
    }
    TCustomControl::KeyDown(Key, Shift);
}

void TDateTimePicker::KeyPress(char& Key)
{
    if (Key >= '0' && Key <= '9') {
        const TDateFieldSpec f = ChosenField();
        if (IsEditableField(f)) {
            int lo = 0, hi = 0;
            FieldRange(f, lo, hi);
            // In a month field (1..12), typing "1" sets 1 and waits because 10 ≤ 12; a following
            // "3" makes 13, which is refused, and the field stays at 1. In a minute field, "7"
            // sets 7 and moves on at once because 70 > 59. In a four-digit year, "2024" passes
            // through the years 2, 20 and 202, each of which is set and raises OnChange.
            typed_ = typed_ * 10 + (Key - '0');
            ++typedDigits_; // a leading zero counts: "05" fills a minute
            const bool taken = typed_ >= lo && typed_ <= hi;
            if (taken)
                userSet(f, typed_);
            // The field is full, or a taken value cannot grow: the next
            // digits go to the next field. A value the field refuses waits
            // for all its digits, then goes whole: nothing of it is left to
            // start the next entry.
            if (typedDigits_ >= FieldDigits(f))
                setChosen(taken ? part_ + 1 : part_);
            else if (taken && typed_ * 10 > hi)
                setChosen(part_ + 1);
        }
        Key = 0;
    } else if (Key == '\x01') { // Ctrl+A typed: select all, as KeyDown takes it
        setChosen(0);
        Key = 0;
    } else if (Key == ':' || Key == '/' || Key == '.' || Key == '-' || Key == ' ') {
        // A separator ends the field being typed ("7:30").
        if (typedDigits_ > 0)
            setChosen(part_ + 1);
        // A separator is consumed even when it does not move the choice.
        Key = 0;
    }
    TCustomControl::KeyPress(Key);
}

void TDateTimePicker::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    // Asks the dialog to pass arrow keys and characters to the picker, and skips the inherited
    // handler for this message.
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // A focus change drops pending digits and repaints, showing or hiding the highlight.
        typed_ = typedDigits_ = 0;
        Invalidate();
        break;
    default: break;
    }
    TCustomControl::Dispatch(Message);
}

void TDateTimePicker::DefinePublished(TPublisher<TDateTimePicker>& p)
{
    // Registers the enum names, so Kind and DateFormat can be written and read by name.
    DefineEnum<TDateTimeKind>("TDateTimeKind", {"dtkDate", "dtkTime"});
    DefineEnum<TDTDateFormat>("TDTDateFormat", {"dfShort", "dfLong"});
    // Republishes these inherited properties and events on the picker.
    PublishInherited(p, {"Left",     "Top",      "Width",     "Height",      "Anchors",    "Color",
                         "Enabled",  "Font",     "Hint",      "ParentColor", "ParentFont", "ParentShowHint",
                         "ShowHint", "TabOrder", "TabStop",   "Tag",         "Visible",    "OnClick",
                         "OnEnter",  "OnExit",   "OnKeyDown", "OnMouseMove"});
    p.Enum("Kind", &TDateTimePicker::Kind, &TDateTimePicker::SetKind, dtkDate);
    p.Enum("DateFormat", &TDateTimePicker::DateFormat, &TDateTimePicker::SetDateFormat, dfShort);
    p.Str("Format", &TDateTimePicker::Format, &TDateTimePicker::SetFormat);
    p.Float("MinDate", &TDateTimePicker::MinDate, &TDateTimePicker::SetMinDate);
    p.Float("MaxDate", &TDateTimePicker::MaxDate, &TDateTimePicker::SetMaxDate);
    // Date goes through DateValue and SetDateValue. Its default, 1 January 2000, matches the value
    // a new TDateParts holds.
    p.Float(
        "Date", [](TDateTimePicker* s) { return s->DateValue(); },
        [](TDateTimePicker* s, double v) { s->SetDateValue(v); }, EncodeDate(2000, 1, 1));
    p.Float(
        "Time", [](TDateTimePicker* s) { return s->TimeValue(); },
        [](TDateTimePicker* s, double v) { s->SetTimeValue(v); });
    // Publishes the event that only user changes raise.
    p.Event("OnChange", &TDateTimePicker::OnChange);
}

} // namespace platform
