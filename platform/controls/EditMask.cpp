/*
 * Parses an edit-mask string into one Place per character of the edit text, then answers questions
 * about those places. The constructor splits the mask into fields and walks the picture, carrying
 * a case rule forward and appending a Place for each input or literal character. Accept is the
 * single test of whether a character fits a place, and Conform, Fill and FirstMissing all build on
 * it. EmptyText gives the starting text that Conform and Fill overwrite place by place. Strip goes
 * the other way, turning an edit text back into a value.
 */
#include "platform/controls/EditMask.h"

#include "platform/rtl/SysUtils.h"

#include <algorithm>

namespace platform {

bool IsAnsiLetter(char C)
{
    auto u = static_cast<unsigned char>(C);
    // These four code points count as letters without the case test below.
    if (u == 0xAA || u == 0xB5 || u == 0xBA || u == 0xDF)
        return true;
    const std::string_view one(&C, 1);
    // Any other character is a letter when upper-casing and lower-casing it give different
    // results, so digits and punctuation fail.
    return AnsiUpperCase(one) != AnsiLowerCase(one);
}

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The fields of a mask, split at the ";" that no "\" escapes.
std::vector<AnsiString> SplitFields(const AnsiString& mask)
{
    std::vector<AnsiString> fields(1);
    // There are at most three fields, so any ";" after the second goes into the third field:
    // "00\;0;0;*;x" gives "00\;0", "0" and "*;x".
    for (std::size_t i = 0; i < mask.size(); ++i) {
        char c = mask[i];
        // An escape is honoured only in the picture field. The backslash stays in the field so the
        // constructor still sees it, and a lone trailing backslash is kept as an ordinary
        // character.
        if (c == '\\' && i + 1 < mask.size() && fields.size() == 1) {
            fields.back() += c;
            fields.back() += mask[++i];
        } else if (c == ';' && fields.size() < 3)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

} // namespace

TEditMask::TEditMask(const AnsiString& Mask) : source_(Mask)
{
    const auto fields = SplitFields(Mask);
    // Only the first character of a later field counts, and an empty field keeps the default.
    if (fields.size() > 1 && !fields[1].empty())
        saveLiterals_ = fields[1][0] != '0';
    if (fields.size() > 2 && !fields[2].empty())
        blank_ = fields[2][0];
    const AnsiString& pic = fields[0];
    CaseRule rule = NoCase;
    for (std::size_t i = 0; i < pic.size(); ++i) {
        char c = pic[i];
        // Each place starts as a literal that carries the current case rule, and the cases below
        // overwrite it for input characters.
        Place p{Literal_, false, rule, 0};
        switch (c) {
        // Directives take no place because continue skips the push_back. "!" may stand anywhere in
        // the picture.
        case '!': leadingBlanks_ = true; continue;
        case '>': rule = Upper; continue;
        case '<':
            // "<>" is read as one directive that ends the case rule, so ">LL<>ll" upper-cases only
            // the first two letters.
            if (i + 1 < pic.size() && pic[i + 1] == '>') {
                ++i;
                rule = NoCase;
            } else
                rule = Lower;
            continue;
        case '\\':
            if (i + 1 >= pic.size())
                continue;
            p.literal = pic[++i];
            break;
        case '0': p = {Digit, true, rule, 0}; break;
        case '9': p = {Digit, false, rule, 0}; break;
        case '#': p = {DigitOrSign, false, rule, 0}; break;
        case 'L': p = {Letter, true, rule, 0}; break;
        case 'l': p = {Letter, false, rule, 0}; break;
        case 'A': p = {AlphaNum, true, rule, 0}; break;
        case 'a': p = {AlphaNum, false, rule, 0}; break;
        case 'C': p = {AnyChar, true, rule, 0}; break;
        case 'c': p = {AnyChar, false, rule, 0}; break;
        case '_': p.literal = ' '; break;
        default: p.literal = c; break;
        }
        places_.push_back(p);
    }
}

bool TEditMask::IsLiteral(int Pos) const
{
    return Pos >= 0 && Pos < Length() && places_[static_cast<std::size_t>(Pos)].kind == Literal_;
}

bool TEditMask::IsRequired(int Pos) const
{
    return Pos >= 0 && Pos < Length() && places_[static_cast<std::size_t>(Pos)].required;
}

char TEditMask::Literal(int Pos) const
{
    return IsLiteral(Pos) ? places_[static_cast<std::size_t>(Pos)].literal : '\0';
}

char TEditMask::Accept(int Pos, char C) const
{
    // Positions outside the mask and the NUL character are refused, so a 0 result always means
    // refusal.
    if (Pos < 0 || Pos >= Length() || C == '\0')
        return '\0';
    const Place& p = places_[static_cast<std::size_t>(Pos)];
    bool ok = false;
    switch (p.kind) {
    case Literal_: return '\0';
    case Digit: ok = IsDigit(C); break;
    case DigitOrSign: ok = IsDigit(C) || C == '+' || C == '-'; break;
    case Letter: ok = IsAnsiLetter(C); break;
    case AlphaNum: ok = IsDigit(C) || IsAnsiLetter(C); break;
    // Every character from code 32 up passes, and control codes do not.
    case AnyChar: ok = static_cast<unsigned char>(C) >= 32; break;
    }
    if (!ok)
        return '\0';
    const std::string_view one(&C, 1);
    if (p.caseRule == Upper)
        return AnsiUpperCase(one)[0];
    if (p.caseRule == Lower)
        return AnsiLowerCase(one)[0];
    return C;
}

int TEditMask::NextInput(int Pos) const
{
    // Negative positions start from 0. The result is Length() when only literals remain: with mask
    // "(00)", NextInput(3) is 4.
    Pos = std::max(Pos, 0);
    while (Pos < Length() && IsLiteral(Pos))
        ++Pos;
    return std::min(Pos, Length());
}

int TEditMask::PrevInput(int Pos) const
{
    // Positions past the end start from the last place, and a mask without input places gives -1.
    Pos = std::min(Pos, Length() - 1);
    while (Pos >= 0 && IsLiteral(Pos))
        --Pos;
    return Pos;
}

AnsiString TEditMask::EmptyText() const
{
    AnsiString s;
    for (const Place& p : places_)
        s += p.kind == Literal_ ? p.literal : blank_;
    return s;
}

AnsiString TEditMask::Conform(const AnsiString& EditText) const
{
    // Literals always come from the mask, because Accept refuses them. A refused or missing
    // character leaves the blank: mask "00/00" conforms "12x45" to "12/45".
    AnsiString s = EmptyText();
    for (int i = 0; i < Length() && i < static_cast<int>(EditText.size()); ++i) {
        if (char a = Accept(i, EditText[static_cast<std::size_t>(i)]))
            s[static_cast<std::size_t>(i)] = a;
    }
    return s;
}

AnsiString TEditMask::Fill(const AnsiString& Value) const
{
    // With the literals saved, Value is already laid out place by place.
    if (saveLiterals_)
        return Conform(Value);
    // The value holds the input places only.
    int inputs = 0;
    for (int i = 0; i < Length(); ++i)
        inputs += IsLiteral(i) ? 0 : 1;
    // Characters beyond the input places are dropped. With "!", a short value is padded at the
    // front so it lands in the last places: "!999;0" turns "7" into "  7", which fills as "__7"
    // because digit places refuse spaces.
    AnsiString v = Value.substr(0, static_cast<std::size_t>(inputs));
    if (leadingBlanks_ && static_cast<int>(v.size()) < inputs)
        v.insert(0, static_cast<std::size_t>(inputs) - v.size(), ' ');
    AnsiString s = EmptyText();
    std::size_t next = 0;
    for (int i = 0; i < Length() && next < v.size(); ++i) {
        if (IsLiteral(i))
            continue;
        if (char a = Accept(i, v[next++]))
            s[static_cast<std::size_t>(i)] = a;
    }
    return s;
}

AnsiString TEditMask::Strip(const AnsiString& EditText) const
{
    AnsiString s;
    // Places past the end of EditText are skipped, so a short edit text gives a short result.
    for (int i = 0; i < Length() && i < static_cast<int>(EditText.size()); ++i) {
        char c = EditText[static_cast<std::size_t>(i)];
        if (IsLiteral(i)) {
            if (saveLiterals_)
                s += c;
        } else
            s += c == blank_ ? ' ' : c;
    }
    return s;
}

int TEditMask::FirstMissing(const AnsiString& EditText) const
{
    for (int i = 0; i < Length(); ++i) {
        if (!IsRequired(i))
            continue;
        // A place past the end of the edit text counts as blank. A blank, a space in an input
        // place or a refused character each make a required place missing.
        char c = i < static_cast<int>(EditText.size()) ? EditText[static_cast<std::size_t>(i)] : blank_;
        if (IsBlankAt(i, c) || !Accept(i, c))
            return i;
    }
    return -1;
}

} // namespace platform
