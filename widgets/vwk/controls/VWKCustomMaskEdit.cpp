/*
 * An edit whose text follows one mask type: integers and unsigned words in a number base, plain,
 * fixed and grouped floats, currency, dates, times, literal masks, or free text. Typed characters
 * go from Dispatch to TypedChar and are filtered by AcceptsTyped. Inserted text is filtered by
 * HandleInsertText, and every change runs ChangedText, which re-formats once, guarded by
 * reformatting_. On focus loss FocusLostChecks may set refocus_, and FocusReturns acts on it when
 * CM_VWKAFTEREXIT arrives. The As functions turn conversion errors into OnValidationError and
 * zero, while a wrong mask type throws.
 */
#include "widgets/vwk/controls/VWKCustomMaskEdit.h"

#include "platform/rtl/ScopeGuards.h"
#include "platform/stream/Filer.h"
#include "platform/win/Clipboard.h"
#include "platform/win/MessageIds.h"
#include "widgets/vwk/support/Vwkclass.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace widgets {

using namespace platform;

namespace {

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// Rounds to the nearest integer, halves to the even neighbour, saturated to
// the 64-bit range.
std::int64_t RoundEven(double X)
{
    // NaN gives 0. The bounds of ±9.2e18 lie just inside the int64 range, so the cast cannot
    // overflow. With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    if (std::isnan(X))
        return 0;
    const double r = std::nearbyint(X);
    if (r >= 9.2e18)
        return std::numeric_limits<std::int64_t>::max();
    if (r <= -9.2e18)
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(r);
}

// Set while an edit takes the focus back after a failed check: the edit
// that loses it then does not ask for it in turn, so that two edits that
// both refuse their text do not pass the focus to and fro for ever.
bool takingFocusBack = false;

std::int64_t Truncated(double X)
{
    // The fraction is dropped toward zero, then saturated: -2.7 gives -2, and 1e20 gives the int64
    // maximum.
    return RoundEven(std::trunc(X));
}

} // namespace

void VWKDefineMaskEditEnums()
{
    DefineEnum<TVWKMaskType>("TVWKMaskType", {"meInteger", "meWord", "meFloat", "meFloatFixed", "meFloatNumber",
                                              "meCurrency", "meDate", "meTime", "meMask", "meNone"});
    VWKDefineButtonEnums();
}

TVWKCustomMaskEdit::TVWKCustomMaskEdit(TComponent* AOwner)
    : TVWKCustomEdit(AOwner), currency_(std::make_unique<TVWKCurrencySettings>()),
      date_(std::make_unique<TVWKDateFormat>()), decimalSep_(FormatSettings().DecimalSeparator)
{
    // Both settings objects call back into this edit. The destructor clears these handlers before
    // the unique_ptr members destroy the settings.
    currency_->OnChange = TNotifyEvent(this, &TVWKCustomMaskEdit::SettingsChanged);
    date_->OnChange = TNotifyEvent(this, &TVWKCustomMaskEdit::SettingsChanged);
    date_->OnFormatChange = TNotifyEvent(this, &TVWKCustomMaskEdit::DateSettingsFormatChange);
    date_->OnFormatChanged = TNotifyEvent(this, &TVWKCustomMaskEdit::DateSettingsFormatChange);
}

TVWKCustomMaskEdit::~TVWKCustomMaskEdit()
{
    currency_->OnChange.Clear();
    date_->OnChange.Clear();
    date_->OnFormatChange.Clear();
    date_->OnFormatChanged.Clear();
}

void TVWKCustomMaskEdit::DefinePublished(TPublisher<TVWKCustomMaskEdit>& p)
{
    // What the one-line edit publishes for all its descendants.
    PublishMaskEdit(p, {"AutoSize", "HideSelection", "ParentFont", "OnValidationError"});
}

// ---------------------------------------------------------------- properties

void TVWKCustomMaskEdit::SetMaskType(TVWKMaskType Value)
{
    if (Value == maskType_)
        return;
    // A new type resets the text to that type's initial text through InitialText.
    maskType_ = Value;
    InitialText();
}

void TVWKCustomMaskEdit::SetMask(const AnsiString& Value)
{
    if (Value == mask_)
        return;
    mask_ = Value;
    // Only a meMask edit shows its mask, as the mask's literal characters.
    if (maskType_ == meMask)
        pSetText(literalChars());
}

void TVWKCustomMaskEdit::SetNumberBase(TVWKNumberBase Value)
{
    // The base is clamped first. Fixed, grouped and currency types stay in base 10, which
    // InitialText forces, so for them the call changes nothing.
    Value = std::clamp(Value, kVWKMinBase, kVWKMaxBase);
    if (Value == numberBase_ || maskType_ == meFloatFixed || maskType_ == meFloatNumber || maskType_ == meCurrency)
        return;
    numberBase_ = Value;
}

void TVWKCustomMaskEdit::SetBlankChar(char Value)
{
    if (Value == blankChar_)
        return;
    // The empty positions of a mask take the new blank: with the old one
    // the text would fail the mask and fall back to an older text.
    AnsiString t = TextBuffer();
    // isLiteral takes a 1-based position, hence i + 1.
    if (maskType_ == meMask)
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i] == blankChar_ && !isLiteral(int(i) + 1))
                t[i] = Value;
    blankChar_ = Value;
    // When no character changed, ChangedText(1) still runs, so the re-format happens once.
    if (t != TextBuffer())
        pSetText(t);
    else
        ChangedText(1);
}

void TVWKCustomMaskEdit::SetDecimals(int Value)
{
    // Decimals range from 0 to 18. The currency digits follow, and ChangedText re-formats with the
    // new count.
    Value = std::clamp(Value, 0, 18);
    if (Value == decimals_)
        return;
    decimals_ = Value;
    currency_->Digits = std::uint8_t(Value);
    ChangedText(1);
}

void TVWKCustomMaskEdit::SetSuffix(const AnsiString& Value)
{
    // The pure text is read while the old suffix is still in force, so the old suffix is stripped
    // and the current one appended. For types that show no suffix, GetSuffix appends nothing.
    const AnsiString kept = GetPureText();
    suffix_ = Value;
    pSetText(kept + GetSuffix());
}

double TVWKCustomMaskEdit::GetDouble(int Index) const
{
    return Index == 1 ? lower_ : Index == 2 ? upper_ : 0.0;
}

void TVWKCustomMaskEdit::SetDouble(int Index, double Value)
{
    // Index 1 is the lower bound and 2 the upper; any other index changes nothing. If the new
    // bound passes the other one, the other takes the same value: with upper 10, SetDouble(1, 20)
    // leaves both at 20.
    double& bound = Index == 1 ? lower_ : upper_;
    if ((Index != 1 && Index != 2) || Value == bound)
        return;
    bound = Value;
    if (lower_ > upper_)
        (Index == 1 ? upper_ : lower_) = Value;
}

// ---------------------------------------------------------------- suffix

AnsiString TVWKCustomMaskEdit::GetSuffix() const
{
    // Currency, date, time and mask types never show a suffix. The stored one is kept for the
    // other types.
    switch (maskType_) {
    case meCurrency:
    case meDate:
    case meTime:
    case meMask: return AnsiString();
    default: return suffix_;
    }
}

int TVWKCustomMaskEdit::SuffixLength() const
{
    // Only a suffix the text really ends with is taken off: a text set
    // without it keeps all its characters.
    const AnsiString s = GetSuffix();
    const AnsiString& t = TextBuffer();
    // With the suffix " kg", "12 kg" gives 3 and "12" gives 0.
    if (s.empty() || t.size() < s.size() || t.compare(t.size() - s.size(), s.size(), s) != 0)
        return 0;
    return int(s.size());
}

AnsiString TVWKCustomMaskEdit::GetPureText() const
{
    const AnsiString& t = TextBuffer();
    return t.substr(0, t.size() - std::size_t(SuffixLength()));
}

char TVWKCustomMaskEdit::CharAt(int Position) const
{
    const AnsiString& t = TextBuffer();
    // Positions are 1-based. Outside the text the result is '\0', so a caret at the end reads no
    // character.
    return Position >= 1 && Position <= int(t.size()) ? t[std::size_t(Position - 1)] : '\0';
}

// ---------------------------------------------------------------- values

void TVWKCustomMaskEdit::DoValidationError()
{
    // Nothing is reported while the form is being read.
    if (!EditLoading())
        OnValidationError(this);
}

template <class R, class F>
R TVWKCustomMaskEdit::Checked(F Read)
{
    // Any Exception from the read becomes an OnValidationError report and a value-initialised R,
    // that is zero. RequireKind throws before this point, so its error still reaches the caller.
    try {
        return Read();
    } catch (const Exception&) {
        DoValidationError();
        return R();
    }
}

void TVWKCustomMaskEdit::RequireKind(bool Ok, const char* Message) const
{
    // A wrong mask type throws EVWKWrongDataType to the caller rather than reporting through
    // OnValidationError.
    if (!Ok)
        throw EVWKWrongDataType(AnsiString(Message));
}

std::int64_t TVWKCustomMaskEdit::AsInt64()
{
    RequireKind(maskType_ == meInteger, "No integer entered");
    const AnsiString t = GetPureText();
    // Empty text reads as 0 with no report.
    if (t.empty())
        return 0;
    return Checked<std::int64_t>([&] { return VWKGetDecimalValue(numberBase_, t); });
}

int TVWKCustomMaskEdit::AsInteger()
{
    RequireKind(maskType_ == meInteger, "No integer entered");
    const AnsiString t = GetPureText();
    if (t.empty())
        return 0;
    // A value beyond 32 bits is an error, never a wrapped number.
    return Checked<int>([&] {
        const std::int64_t v = VWKGetDecimalValue(numberBase_, t);
        // A value outside 32 bits throws inside Checked, so it is reported and read as 0.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw EConvertError("'%s' n'est pas une valeur enti\xE8re correcte", t.c_str());
        return int(v);
    });
}

std::uint32_t TVWKCustomMaskEdit::AsCardinal()
{
    RequireKind(maskType_ == meWord, "No word entered");
    const AnsiString t = GetPureText();
    if (t.empty())
        return 0;
    return Checked<std::uint32_t>([&] {
        const std::int64_t v = VWKGetDecimalValue(numberBase_, t);
        // Negative values and values above 4294967295 are refused in the same way.
        if (v < 0 || v > std::int64_t(std::numeric_limits<std::uint32_t>::max()))
            throw EConvertError("'%s' n'est pas une valeur enti\xE8re correcte", t.c_str());
        return std::uint32_t(v);
    });
}

double TVWKCustomMaskEdit::FloatOf(const AnsiString& Text, bool& Ok)
{
    Ok = true;
    if (Text.empty())
        return 0.0;
    try {
        // The text is passed through VWKClearTS and read in the edit's base. A failure reports,
        // sets Ok to false and returns 0.
        return VWKGetDecimalFloatValue(numberBase_, VWKClearTS(Text));
    } catch (const Exception&) {
        Ok = false;
        DoValidationError();
        return 0.0;
    }
}

double TVWKCustomMaskEdit::AsFloat()
{
    RequireKind(IsFloatKind(), "No float entered");
    bool ok = true;
    // The ok flag is not consulted: a bad text reads as 0 after the report.
    return FloatOf(GetPureText(), ok);
}

double TVWKCustomMaskEdit::AsCurrency()
{
    const AnsiString t = GetPureText();
    // toCur gives ten-thousandths, as the division shows, so 123400 reads as 12.34. No mask type
    // is required here.
    return t.empty() ? 0.0 : double(currency_->toCur(t)) / 10000.0;
}

TDateTime TVWKCustomMaskEdit::AsDate()
{
    RequireKind(maskType_ == meDate, "No date entered");
    const AnsiString t = GetPureText();
    if (t.empty())
        return 0.0;
    return Checked<TDateTime>([&] { return date_->StrToDate(t); });
}

TDateTime TVWKCustomMaskEdit::AsTime()
{
    RequireKind(maskType_ == meTime, "No time entered");
    const AnsiString t = GetPureText();
    // Empty text is not short-cut here: it goes through StrToTime, and any failure is reported and
    // reads as 0.
    return Checked<TDateTime>([&] { return StrToTime(t); });
}

AnsiString TVWKCustomMaskEdit::FloatText(double X) const
{
    // In base 16, 255.0075 gives "255.0075". The whole part 255 becomes "FF". In the fraction
    // "0075" the leading "00" is kept and 75 becomes "4B", giving "FF.004B". A text with an
    // exponent fails the integer parse and falls back to decimal.
    AnsiString s = FloatToStr(X);
    if (numberBase_ == 10)
        return s;
    // The whole part and the fraction's digits after its leading zeros are
    // written in the base; the sign is kept.
    const bool negative = !s.empty() && s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const std::size_t p = s.find(FormatSettings().DecimalSeparator);
    std::int64_t whole = 0;
    if (!TryStrToInt64(s.substr(0, p), whole))
        return FloatToStr(X);
    AnsiString out = VWKGetBaseString(numberBase_, whole);
    if (p != AnsiString::npos) {
        const AnsiString fraction = s.substr(p + 1);
        const std::size_t digits = fraction.find_first_not_of('0');
        std::int64_t rest = 0;
        if (digits != AnsiString::npos && !TryStrToInt64(fraction.substr(digits), rest))
            return FloatToStr(X);
        out += FormatSettings().DecimalSeparator;
        out += fraction.substr(0, digits == AnsiString::npos ? fraction.size() : digits);
        if (digits != AnsiString::npos)
            out += VWKGetBaseString(numberBase_, rest);
    }
    return negative ? "-" + out : out;
}

void TVWKCustomMaskEdit::SetValue(double X)
{
    AnsiString s;
    switch (maskType_) {
    case meInteger: s = VWKGetBaseString(numberBase_, Truncated(X)); break;
    case meWord: {
        const std::int64_t v = Truncated(X);
        // A word takes the absolute value: -7.9 gives 7. The int64 minimum cannot be negated, so
        // it maps to -(min + 1), the maximum.
        s = VWKGetBaseString(numberBase_, v < 0 ? (v == std::numeric_limits<std::int64_t>::min() ? -(v + 1) : -v) : v);
        break;
    }
    case meFloat: s = FloatText(X); break;
    case meFloatFixed: s = FloatToStrF(X, ffFixed, 15, decimals_); break;
    case meFloatNumber: s = FloatToStrF(X, ffNumber, 15, decimals_); break;
    // Currency is rounded to ten-thousandths, halves to even: 1.23456 gives 12346.
    case meCurrency: s = currency_->toStr(RoundEven(X * 10000.0)); break;
    case meDate: s = date_->GetDTEditString(X); break;
    case meTime: s = TimeToStr(X); break;
    case meMask:
    // Mask and free types have no numeric value, so their text stays.
    case meNone: return;
    }
    SetTextWithSuffix(s);
}

int TVWKCustomMaskEdit::GetDecimalTextLen() const
{
    const AnsiString& t = TextBuffer();
    const std::size_t p = t.find(FormatSettings().DecimalSeparator);
    // The count includes the separator: "3.14" gives 3, and a text without a separator gives 0.
    return p == AnsiString::npos ? 0 : int(t.size() - p);
}

void TVWKCustomMaskEdit::CheckNumberRange()
{
    // A lone minus left on focus loss becomes empty text, which the As functions read as 0.
    if (GetPureText() == "-")
        pSetText(AnsiString());
}

// ---------------------------------------------------------------- initial text

void TVWKCustomMaskEdit::InitialText()
{
    // This is a copy of the text before any pSetText below changes it.
    const AnsiString t = TextBuffer();
    switch (maskType_) {
    case meInteger:
    case meWord:
    case meFloat: pSetText("0"); break;
    case meFloatFixed:
    case meFloatNumber:
        // Fixed and grouped floats, like currency, are always base 10.
        numberBase_ = 10;
        pSetText(FloatToStrF(0.0, maskType_ == meFloatFixed ? ffFixed : ffNumber, 15, decimals_));
        break;
    case meCurrency:
        numberBase_ = 10;
        pSetText(currency_->toStr(0));
        break;
    case meDate:
        AllowSelect = false;
        // An existing date text stays if it parses. Otherwise it is reported and replaced by
        // today's date.
        if (t.empty()) {
            pSetText(date_->DateToStr(Date()));
        } else {
            try {
                date_->StrToDate(t);
            } catch (const Exception&) {
                DoValidationError();
                pSetText(date_->DateToStr(Date()));
            }
        }
        break;
    case meTime: {
        TDateTime unused = 0;
        if (t.empty()) {
            pSetText(TimeToStr(Time()));
        } else if (!TryStrToTime(t, unused)) {
            DoValidationError();
            pSetText(TimeToStr(Time()));
        }
        break;
    }
    case meMask: pSetText(literalChars()); break;
    case meNone: break;
    }
}

// ---------------------------------------------------------------- typing

bool TVWKCustomMaskEdit::AcceptsTyped(char C)
{
    const AnsiString& t = TextBuffer();
    const bool digit = VWKIsBaseDigit(C, numberBase_);
    const bool hasMinus = t.find('-') != AnsiString::npos;
    const bool selectionAtStart = SelLength() > 0 && SelStart() == 1;
    switch (maskType_) {
    case meInteger:
        // The caret's character is the one after it, so a digit is refused in front of the minus
        // of "-12". A minus is taken only at position 1 with none present, or over a selection
        // that starts at 1.
        if (digit)
            return CharAt(CursorPos()) != '-';
        return C == '-' && ((CursorPos() == 1 && !hasMinus) || selectionAtStart);
    case meWord: return digit;
    case meFloat:
    case meFloatFixed:
    case meFloatNumber:
        if (digit)
            return t.empty() || CharAt(CursorPos()) != '-' || selectionAtStart;
        if (C == '-')
            return CursorPos() == 1 && !hasMinus;
        if (C == decimalSep_)
            return !hasMinus || CursorPos() > int(t.find('-')) + 1;
        return false;
    case meCurrency: {
        // Every character passes except a separator typed over a selection. That one passes only
        // when the selection starts or ends at the existing separator; the re-format normalises
        // the rest.
        if (C != decimalSep_ || SelLength() == 0)
            return true;
        const std::size_t p = t.find(decimalSep_);
        const int at = p == AnsiString::npos ? 0 : int(p) + 1;
        return at != 0 && (at == SelStart() || at == SelStart() + SelLength());
    }
    // Time takes decimal digits and the time separator anywhere; validity is checked when the
    // focus leaves.
    case meTime: return IsDigit(C) || C == FormatSettings().TimeSeparator;
    case meMask: return CharAllowedAt(SelStart(), C);
    case meDate:
    case meNone: return true;
    }
    return false;
}

void TVWKCustomMaskEdit::TypeDecimalSep()
{
    const AnsiString& t = TextBuffer();
    const std::size_t p = t.find(decimalSep_);
    // This runs only when a separator exists, so p is valid.
    if (IsFloatKind()) {
        // The one separator is not typed twice: the caret goes behind it.
        SetCursorPos(int(p) + 2);
        return;
    }
    // Money: the separator moves to the caret.
    if (!AllowedOperation(AnsiString(1, decimalSep_)))
        return;
    // The separator leaves its old place and is put at the caret. For "123.45" with the caret at
    // 3, this gives "12.345" with the caret at 4. The whole text is replaced through a selection
    // so the edit's usual change path runs.
    int caret = CursorPos();
    AnsiString moved = t;
    moved.erase(p, 1);
    if (int(p) + 1 < caret)
        --caret;
    moved.insert(std::size_t(caret - 1), 1, decimalSep_);
    SetSelStart(1);
    SetSelLength(GetLength());
    SetSelText(moved);
    SetCursorPos(caret + 1);
}

void TVWKCustomMaskEdit::TypedChar(TMessage& Message)
{
    const char c = static_cast<char>(Message.WParam & 0xFF);
    // A mask overwrites one position per character, so a longer selection is cut to one.
    if (maskType_ == meMask && SelLength() > 1)
        SetSelLength(1);
    // With ForceMaskCheck, Enter runs the focus-loss checks in place and is not typed.
    if (forceMaskCheck_ && c == '\r') {
        ForceMaskValidation();
        return;
    }
    // No typing behind the pure text: for "12 kg" any caret beyond 3 drops the character.
    if (const int sl = SuffixLength(); sl > 0 && CursorPos() > GetLength() - sl + 1)
        return;
    // Control characters such as Backspace go to the base edit unchecked.
    if (static_cast<unsigned char>(c) < 32) {
        TVWKCustomEdit::Dispatch(Message);
        return;
    }
    TWMKey key(Message);
    if (maskType_ == meDate) {
        if (!DoKeyPress(key) && Enabled())
            DateKey(static_cast<char>(key.CharCode));
        return;
    }
    if (maskType_ == meMask)
        VWKEditModeSet(emInsert, false);
    const bool separatorMove = c == decimalSep_ && SelLength() == 0 && (IsFloatKind() || maskType_ == meCurrency) &&
                               TextBuffer().find(decimalSep_) != AnsiString::npos;
    if (separatorMove) {
        if (!DoKeyPress(key) && Enabled())
            TypeDecimalSep();
        return;
    }
    // A refused character is still offered to DoKeyPress but never reaches the base edit.
    if (!AcceptsTyped(c)) {
        DoKeyPress(key);
        return;
    }
    TVWKCustomEdit::Dispatch(Message);
}

// ---------------------------------------------------------------- insertion filter

bool TVWKCustomMaskEdit::RefusedInsertion(int Position, const AnsiString& Text)
{
    if (Text.empty())
        return false;
    const AnsiString& t = TextBuffer();
    auto digitsFrom = [&](std::size_t from) {
        return std::all_of(Text.begin() + std::ptrdiff_t(from), Text.end(),
                           [&](char c) { return VWKIsBaseDigit(c, numberBase_); });
    };
    switch (maskType_) {
    case meInteger: {
        const bool minus = Text[0] == '-';
        // Digits may follow one leading minus. The minus is refused when the text already starts
        // with one, so pasting "-5" into "-3" is refused.
        return !digitsFrom(minus ? 1 : 0) || (minus && !t.empty() && t[0] == '-');
    }
    case meWord: return !digitsFrom(0);
    case meFloat: {
        for (std::size_t i = 0; i < Text.size(); ++i) {
            const char c = Text[i];
            // A minus is allowed only as the first inserted character; every other character must
            // be the separator or a base digit.
            if (c == '-' ? i > 0 : c != decimalSep_ && !VWKIsBaseDigit(c, numberBase_))
                return true;
        }
        if (Text[0] == '-' && Position > 1)
            return true;
        // The separator and the minus each occur once. An inserted one is refused while the text
        // has one, unless that existing one sits at Position.
        for (const char once : {decimalSep_, '-'}) {
            const std::size_t at = t.find(once);
            if (Text.find(once) != AnsiString::npos && at != AnsiString::npos && int(at) + 1 != Position)
                return true;
        }
        return false;
    }
    case meMask: {
        AnsiString candidate = t;
        // The text is spliced in at the clamped position, and the whole candidate must pass
        // checkText.
        candidate.insert(std::size_t(std::clamp(Position, 1, int(t.size()) + 1) - 1), Text);
        return !checkText(candidate);
    }
    default: return false;
    }
}

void TVWKCustomMaskEdit::HandleInsertText(int Position, AnsiString& Text)
{
    // A refused insertion is emptied, so nothing is inserted.
    if (RefusedInsertion(Position, Text))
        Text.clear();
}

void TVWKCustomMaskEdit::HandleReplaceText(int, const AnsiString&)
{
    // The text before a replacement is kept so that a meMask re-format can restore it.
    previousText_ = TextBuffer();
}

// ---------------------------------------------------------------- re-format

void TVWKCustomMaskEdit::ChangedText(int At)
{
    // An empty date while loading skips both the re-format and the base change handling.
    if (maskType_ == meDate && EditLoading() && TextBuffer().empty())
        return;
    if (!reformatting_) {
        // A re-format sets the text again; that inner change is not
        // re-formatted once more.
        reformatting_ = true;
        // The guard clears the flag even when Reformat throws.
        TScopeExit done([this] { reformatting_ = false; });
        Reformat();
    }
    TVWKCustomEdit::ChangedText(At);
}

void TVWKCustomMaskEdit::Reformat()
{
    switch (maskType_) {
    case meFloatFixed: ReformatFloat(true); break;
    case meFloatNumber: ReformatFloat(false); break;
    case meCurrency: {
        const AnsiString& t = TextBuffer();
        // Currency is normalised by a round trip, and the text is rewritten only when it differs
        // from that form cut to MaxLength.
        const AnsiString s = currency_->toStr(currency_->toCur(t));
        const AnsiString cut = MaxLength() > 0 ? s.substr(0, std::size_t(MaxLength())) : s;
        if (t != cut)
            pSetText(s);
        break;
    }
    case meDate: ReformatDate(); break;
    case meMask:
        // A text that fails the mask falls back to the one saved in HandleReplaceText.
        if (!checkText(TextBuffer()))
            pSetText(previousText_);
        break;
    default: break;
    }
}

void TVWKCustomMaskEdit::ReformatFloat(bool Fixed)
{
    const TFloatFormat format = Fixed ? ffFixed : ffNumber;
    AnsiString text = GetPureText();
    bool ok = true;
    // An unreadable text stays as typed; FloatOf has already reported it.
    const double value = FloatOf(text, ok);
    if (!ok)
        return;
    AnsiString f = FloatToStrF(value, format, 15, decimals_);
    if (MaxLength() > 0 && int(f.size()) > MaxLength())
        f.resize(std::size_t(MaxLength()));
    if (text == f)
        return;
    const bool negative = !text.empty() && text[0] == '-';
    // A fixed text keeps its fraction digits: one typed beyond them is
    // dropped, the others stay.
    if (Fixed) {
        const std::size_t p = text.find(FormatSettings().DecimalSeparator);
        // With 2 decimals, "1.234" loses its last character and becomes "1.23".
        if (p != AnsiString::npos && int(text.size() - p - 1) > decimals_)
            text.pop_back();
    }
    AnsiString s = FloatToStrF(FloatOf(text, ok), format, 15, decimals_);
    if (!ok)
        return;
    // A text typed with a leading minus gets it back when its formatted value, longer than one
    // character, shows none.
    if (s.size() > 1 && negative && s[0] != '-')
        s = "-" + s;
    SetTextWithSuffix(s);
}

void TVWKCustomMaskEdit::BeforeChangeText()
{
    // Separators before the caret are counted before a change, so FinishedSetSelText can move the
    // caret past those the re-format adds.
    thousandsBefore_ = ThousandsBeforeCaret();
}

int TVWKCustomMaskEdit::ThousandsBeforeCaret() const
{
    const AnsiString& t = TextBuffer();
    const std::size_t n = std::min(t.size(), std::size_t(std::max(CursorPos(), 0)));
    return int(std::count(t.begin(), t.begin() + std::ptrdiff_t(n), FormatSettings().ThousandSeparator));
}

void TVWKCustomMaskEdit::FinishedSetSelText()
{
    TVWKCustomEdit::FinishedSetSelText();
    if (maskType_ == meCurrency) {
        const int p = currency_->firstDigitPos(currency_->toCur(TextBuffer()));
        // A currency caret at or before the position firstDigitPos reports is moved one position
        // behind it.
        if (p >= CursorPos()) {
            SetCursorPos(p + 1);
            SetSelStart(CursorPos());
        }
    }
    if (maskType_ == meFloatNumber || maskType_ == meCurrency) {
        // Typing 9 into "999" gives "9,999". That is one more separator before the caret, so the
        // caret moves right by one.
        const int grown = ThousandsBeforeCaret() - thousandsBefore_;
        if (grown > 0) {
            const int p = SelStart() + grown;
            SetCursorPos(p);
            SetSelStart(p);
        }
    }
}

// ---------------------------------------------------------------- keys and clipboard

bool TVWKCustomMaskEdit::ClipSelectionToSuffix(bool ForDelete)
{
    // The result true lets the key through, and false swallows it.
    const int sl = SuffixLength();
    if (sl == 0)
        return true;
    const int limit = GetLength() - sl;
    const int end = SelStart() + SelLength();
    // In "12 kg" the limit is 2. With the caret behind "12", Delete is refused and Backspace
    // removes the 2. A selection reaching into the suffix is shortened to end before it.
    if (ForDelete ? end < limit : end <= limit)
        return true;
    const int length = limit - SelStart() + 1;
    if (length < 0)
        return false;
    // Without a selection the key takes one character next to the caret:
    // never one of the suffix.
    if (length == 0 && (ForDelete ? CursorPos() > limit : CursorPos() > limit + 1))
        return false;
    const int start = SelStart();
    SetSelLength(length);
    SetSelStart(start);
    return true;
}

void TVWKCustomMaskEdit::MaskBlank(int From, int Count, int Caret)
{
    if (ReadOnly())
        return;
    // The range takes back the mask's empty characters, capped by the text and mask lengths; the
    // caret goes to Caret.
    const AnsiString empty = literalChars();
    Count = std::min({Count, GetLength() - From + 1, int(empty.size()) - From + 1});
    if (From < 1 || Count <= 0)
        return;
    SetSelStart(From);
    SetSelLength(Count);
    SetSelText(empty.substr(std::size_t(From - 1), std::size_t(Count)));
    SetCursorPos(Caret);
}

void TVWKCustomMaskEdit::GetCommandKey(WORD& Key, TShiftState Shift)
{
    // A date edit handles its own keys. Backspace, Delete, Home and End are swallowed, Left and
    // Right jump between edit characters, and Up and Down step the date.
    const bool date = maskType_ == meDate;
    switch (Key) {
    case VK_BACK:
        if (date)
            return;
        if (maskType_ == meMask) {
            if (TextBuffer().empty())
                return;
            if (SelLength() > 0)
                MaskBlank(SelStart(), SelLength(), SelStart());
            else if (CursorPos() > 1)
                MaskBlank(CursorPos() - 1, 1, CursorPos() - 1);
            return;
        }
        if (!ClipSelectionToSuffix(false))
            return;
        break;
    case VK_DELETE:
        if (date)
            return;
        // Shift+Delete goes to the base edit unchanged.
        if (Shift.Contains(ssShift))
            break;
        if (maskType_ == meMask) {
            if (SelStart() <= int(literalChars().size()))
                MaskBlank(SelStart(), std::max(1, SelLength()), CursorPos());
            return;
        }
        if (!ClipSelectionToSuffix(true))
            return;
        break;
    case VK_HOME:
    case VK_END:
        if (date)
            return;
        break;
    case VK_LEFT:
    case VK_RIGHT:
        if (date) {
            SetCursorPos(Key == VK_LEFT ? PrevEditChar() : NextEditChar());
            return;
        }
        break;
    case VK_UP:
    case VK_DOWN:
        if (date && !ReadOnly())
            ToDate(Key == VK_UP ? 1 : -1);
        // Up and Down never reach the base edit, for any mask type.
        return;
    default: break;
    }
    TVWKCustomEdit::GetCommandKey(Key, Shift);
}

bool TVWKCustomMaskEdit::OutsideSuffix() const
{
    // The selection must end no later than the position right after the pure text. Cut, paste and
    // clear act only then.
    return SelStart() + SelLength() <= GetLength() - SuffixLength() + 1;
}

void TVWKCustomMaskEdit::CutToClipboard()
{
    if (OutsideSuffix())
        TVWKCustomEdit::CutToClipboard();
}

void TVWKCustomMaskEdit::PasteFromClipboard()
{
    if (OutsideSuffix())
        TVWKCustomEdit::PasteFromClipboard();
}

void TVWKCustomMaskEdit::ClearSelection()
{
    if (OutsideSuffix())
        TVWKCustomEdit::ClearSelection();
}

// ---------------------------------------------------------------- focus

void TVWKCustomMaskEdit::FocusLostChecks()
{
    const AnsiString t = TextBuffer();
    switch (maskType_) {
    case meDate: {
        AnsiString shown;
        try {
            shown = date_->DateToStr(date_->StrToDate(t));
        } catch (const Exception&) {
            DoValidationError();
            // An unreadable date is reported and the focus is asked back, with nothing selected.
            TakeFocusBack(0);
            break;
        }
        // The display form, which the re-format would turn back into the
        // form being edited.
        reformatting_ = true;
        TScopeExit done([this] { reformatting_ = false; });
        pSetText(shown);
        break;
    }
    case meTime: {
        TDateTime unused = 0;
        if (!TryStrToTime(t, unused)) {
            DoValidationError();
            TakeFocusBack(0);
        }
        break;
    }
    case meMask:
        // A nonzero result is a position, which is selected when the focus comes back.
        if (const int p = NeededEntered(t); p != 0)
            TakeFocusBack(p);
        break;
    default: CheckNumberRange(); break;
    }
}

void TVWKCustomMaskEdit::TakeFocusBack(int Select)
{
    // The shared flag is set while another edit takes the focus back, so this edit, losing it,
    // asks nothing in return.
    if (ComponentState().Contains(csDestroying) || takingFocusBack)
        return;
    if (Select > 0) {
        SetSelStart(Select);
        SetSelLength(1);
    }
    // The focus is on its way to another control: it is taken back once it
    // got there, when the library reports the exit.
    refocus_ = true;
    // Nothing moves yet: FocusReturns acts when CM_VWKAFTEREXIT arrives.
    refocusSelect_ = Select;
}

void TVWKCustomMaskEdit::FocusReturns()
{
    if (!refocus_)
        return;
    // The flag is cleared first, so a second after-exit message does nothing.
    refocus_ = false;
    if (ComponentState().Contains(csDestroying) || !CanFocus())
        return;
    if (!Focused()) {
        // The flag holds only during SetFocus, which is when the other edit's focus-loss checks
        // run.
        takingFocusBack = true;
        TScopeExit done([] { takingFocusBack = false; });
        SetFocus();
    }
    if (refocusSelect_ > 0) {
        SetCursorPos(refocusSelect_);
        SetSelStart(refocusSelect_);
        SetSelLength(1);
    }
}

void TVWKCustomMaskEdit::ForceMaskValidation()
{
    // A focus loss and regain are sent directly, so the checks run and the refocus happens at
    // once, without an exit message.
    Perform(WM_KILLFOCUS, 0, 0);
    Perform(WM_SETFOCUS, 0, 0);
    FocusReturns();
}

void TVWKCustomMaskEdit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_CHAR: TypedChar(Message); return;
    case WM_SETFOCUS:
        TVWKCustomEdit::Dispatch(Message);
        // On entry a date switches from display form to edit form. An unreadable date stays as it
        // is until the focus leaves.
        if (maskType_ == meDate && !TextBuffer().empty()) {
            try {
                SetDateText(date_->GetDTEditString(date_->StrToDate(TextBuffer())));
            } catch (const Exception&) {
                // Reported when the focus leaves; the text stays to be mended.
            }
        }
        return;
    case WM_KILLFOCUS:
        TVWKCustomEdit::Dispatch(Message);
        FocusLostChecks();
        return;
    case CM_VWKAFTEREXIT:
        TVWKCustomEdit::Dispatch(Message);
        FocusReturns();
        return;
    default: TVWKCustomEdit::Dispatch(Message); return;
    }
}

// ---------------------------------------------------------------- streaming

double TVWKCustomMaskEdit::StreamedValue()
{
    // Every failure streams 0, and nothing is reported.
    const AnsiString t = GetPureText();
    double v = 0.0;
    try {
        switch (maskType_) {
        case meFloat:
        case meFloatFixed:
        case meFloatNumber:
            if (!TryStrToFloat(VWKClearTS(t), v))
                v = 0.0;
            return v;
        // Currency is stored in ten-thousandths, as in AsCurrency.
        case meCurrency: return double(currency_->toCur(t)) / 10000.0;
        case meDate: return date_->StrToDate(t);
        case meTime: return TryStrToTime(t, v) ? v : 0.0;
        default: return 0.0;
        }
    } catch (const Exception&) {
        return 0.0;
    }
}

void TVWKCustomMaskEdit::ReadStreamedValue(double V)
{
    switch (maskType_) {
    case meFloat:
    case meFloatFixed:
    case meFloatNumber: SetTextWithSuffix(FloatToStr(V)); break;
    // Currency is rounded to ten-thousandths, and dates and times are rewritten; other types keep
    // their Text property.
    case meCurrency: pSetText(currency_->toStr(RoundEven(V * 10000.0))); break;
    case meDate: pSetText(date_->DateToStr(V)); break;
    case meTime: pSetText(TimeToStr(V)); break;
    default: break;
    }
}

void TVWKCustomMaskEdit::DefineProperties(TFiler* Filer)
{
    TVWKCustomEdit::DefineProperties(Filer);
    Filer->DefineProperty(
        "DateTime", [this](TReader* r) { ReadStreamedValue(r->ReadFloat()); },
        [this](TWriter* w) {
            // A whole value is written as a whole number, as the forms have it.
            const double v = StreamedValue();
            // 45000.0 is written as the integer 45000, and 45000.5 as a float. The 1e15 bound
            // keeps the cast exact.
            if (v == std::trunc(v) && std::abs(v) < 1e15)
                w->WriteInteger(std::int64_t(v));
            else
                w->WriteFloat(v);
        },
        true);
}

void TVWKCustomMaskEdit::Loaded()
{
    TVWKCustomEdit::Loaded();
    const AnsiString t = TextBuffer();
    double unused = 0;
    // For float types whose Mask is set but not a number, the first character of a non-empty text
    // that is not among the first NumberBase characters of kVWKDigits is replaced by the
    // separator. The last character is not examined.
    if (IsFloatKind() && !mask_.empty() && !TryStrToFloat(mask_, unused) && !t.empty()) {
        const AnsiString digits(kVWKDigits, std::size_t(numberBase_));
        for (std::size_t i = 0; i + 1 < t.size(); ++i) {
            if (digits.find(t[i]) == AnsiString::npos) {
                AnsiString fixed = t;
                fixed[i] = decimalSep_;
                pSetText(fixed);
                break;
            }
        }
    }
    // After loading, a mask edit shows only its literal characters, whatever text was streamed.
    if (maskType_ == meMask)
        pSetText(literalChars());
    if (maskType_ == meDate)
        AllowSelect = false;
    // With system currency, the locale defaults are loaded and a currency text is normalised with
    // them; a failure keeps the streamed settings.
    if (currency_->GetSystemDefaults() == cmSystem) {
        try {
            currency_->LoadDefaults();
            if (maskType_ == meCurrency)
                pSetText(currency_->toStr(currency_->toCur(TextBuffer())));
        } catch (const Exception&) {
            // The locale's defaults are a convenience: the streamed ones stay.
        }
    }
}

void PublishMaskEdit(platform::TPublisher<TVWKCustomMaskEdit>& p, std::initializer_list<const char*> names)
{
    using platform::SameText;
    using M = TVWKCustomMaskEdit;
    using E = TVWKCustomEdit;
    // Every call registers the enums again before anything is published.
    VWKDefineMaskEditEnums();
    // Names are matched case-insensitively, and any name not listed here goes to PublishBaseEdit.
    for (const char* n : names) {
        if (SameText(n, "BlankChar"))
            p.Char(n, &M::BlankChar, &M::SetBlankChar, '_');
        else if (SameText(n, "CurrencySettings"))
            p.Object(n, &M::CurrencySettings, &M::SetCurrencySettings);
        else if (SameText(n, "DateSettings"))
            p.Object(n, &M::DateSettings, &M::SetDateSettings);
        else if (SameText(n, "Decimals"))
            p.Int(n, &M::Decimals, &M::SetDecimals, 1);
        else if (SameText(n, "ForceMaskCheck"))
            p.Bool(n, &M::ForceMaskCheck, &M::SetForceMaskCheck, false);
        else if (SameText(n, "Mask"))
            p.Str(n, &M::Mask, &M::SetMask);
        else if (SameText(n, "MaskType"))
            p.Enum(n, &M::MaskType, &M::SetMaskType, meMask);
        else if (SameText(n, "NumberBase"))
            p.Int(n, &M::NumberBase, &M::SetNumberBase, 10);
        else if (SameText(n, "Suffix"))
            p.Str(n, &M::Suffix, &M::SetSuffix);
        else if (SameText(n, "Text"))
            p.Str(n, &M::TextValue, &M::SetTextValue).Stored([](M* m) {
                // Date and time texts are not stored; their value is streamed through the DateTime
                // property from DefineProperties.
                return m->MaskType() != meDate && m->MaskType() != meTime;
            });
        else if (SameText(n, "AutoSize"))
            p.Bool(n, &E::AutoSize, &E::SetAutoSize, false);
        else if (SameText(n, "CustomButtons"))
            p.template Collection<TVWKSpecialButton>(n, &E::CustomButtons);
        else if (SameText(n, "CustomButtonsStyle"))
            p.Enum(n, &E::CustomButtonsStyle, &E::SetCustomButtonStyle, TVWKUserButtonStyle::ubsIntegrated);
        else if (SameText(n, "CustomButtonWidth"))
            p.Int(n, &E::CustomButtonWidth, &E::SetCustomButtonWidth, 16);
        else if (SameText(n, "CustomButtonParentCtlXP"))
            p.Bool(n, &E::CustomButtonParentCtlXP, &E::SetCustomButtonParentCtlXP, false);
        else if (SameText(n, "OnBtnClick"))
            p.Event(n, &E::OnBtnClick);
        else if (SameText(n, "OnUserRule"))
            p.Event(n, &M::OnUserRule);
        else if (SameText(n, "OnValidationError"))
            p.Event(n, &M::OnValidationError);
        else
            PublishBaseEdit(p, {n});
    }
}

} // namespace widgets
