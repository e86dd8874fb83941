/*
 * Builds, trims, searches and splits single-byte texts. Padding goes through VWKFillString, which
 * yields nothing for a count of zero or less, so the padders never cut a longer text. The
 * coded-field routines share FieldExtent, which finds field Index by counting separators;
 * VWKSetCodedString first appends separators so that the field exists. VWKEncode and VWKDecode are
 * a keyed byte scrambler whose running key is fed by the scrambled bytes. VWKEncode64 and
 * VWKDecode64 turn any bytes into printable text with a length prefix.
 */
#include "widgets/vwk/support/Vwkstrings.h"

#include "platform/rtl/SysUtils.h"

#include <algorithm>

namespace widgets {

AnsiString VWKFillString(int N, char Ch)
{
    return N > 0 ? AnsiString(std::size_t(N), Ch) : AnsiString();
}

AnsiString VWKSpace(int N)
{
    return VWKFillString(N, ' ');
}

AnsiString VWKAddCharL(const AnsiString& S, int Len, char Ch)
{
    // When Len is at most the size, S comes back unchanged. VWKAddZeroL("42", 5) gives "00042".
    return VWKFillString(Len - int(S.size()), Ch) + S;
}

AnsiString VWKAddCharR(const AnsiString& S, int Len, char Ch)
{
    return S + VWKFillString(Len - int(S.size()), Ch);
}

AnsiString VWKAddSpaceL(const AnsiString& S, int Len)
{
    return VWKAddCharL(S, Len, ' ');
}
AnsiString VWKAddSpaceR(const AnsiString& S, int Len)
{
    return VWKAddCharR(S, Len, ' ');
}
AnsiString VWKAddZeroL(const AnsiString& S, int Len)
{
    return VWKAddCharL(S, Len, '0');
}
AnsiString VWKAddZeroR(const AnsiString& S, int Len)
{
    return VWKAddCharR(S, Len, '0');
}

namespace {

bool IsTrimmed(char c)
{
    // The byte is compared as unsigned, so only bytes 0 to 32 are trimmed; bytes from 128 up,
    // CP1252 letters included, are kept.
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

AnsiString VWKTrimL(const AnsiString& S)
{
    std::size_t i = 0;
    while (i < S.size() && IsTrimmed(S[i]))
        ++i;
    return S.substr(i);
}

AnsiString VWKTrimR(const AnsiString& S)
{
    std::size_t n = S.size();
    while (n > 0 && IsTrimmed(S[n - 1]))
        --n;
    return S.substr(0, n);
}

AnsiString VWKTrim(const AnsiString& S)
{
    return VWKTrimL(VWKTrimR(S));
}

bool VWKEmpty(const AnsiString& S)
{
    // An empty text counts as empty. Tabs and other control characters do not count as blanks
    // here, unlike in the trims.
    return std::all_of(S.begin(), S.end(), [](char c) { return c == ' '; });
}

AnsiString VWKUpperCase(const AnsiString& S)
{
    return platform::AnsiUpperCase(S);
}

AnsiString VWKLowerCase(const AnsiString& S)
{
    return platform::AnsiLowerCase(S);
}

AnsiString VWKCopy(const AnsiString& S, int Index, int Count)
{
    // A position below 1 starts at the first character: VWKCopy("abcdef", 0, 2) gives "ab". substr
    // cuts a Count that runs past the end.
    if (Index < 1)
        Index = 1;
    if (Count <= 0 || std::size_t(Index) > S.size())
        return {};
    return S.substr(std::size_t(Index - 1), std::size_t(Count));
}

void VWKInsert(const AnsiString& Source, AnsiString& S, int Index)
{
    if (Source.empty())
        return;
    // An Index below 1 puts Source in front; an Index past the end appends it.
    std::size_t at = Index < 1 ? 0 : std::size_t(Index - 1);
    S.insert(std::min(at, S.size()), Source);
}

const char* int_Ref(const AnsiString& S)
{
    return S.empty() ? nullptr : S.c_str();
}

int int_Ref(int Value)
{
    return Value;
}

int VWKCount(const AnsiString& S, char Ch)
{
    return int(std::count(S.begin(), S.end(), Ch));
}

int VWKBackPos(char Ch, const AnsiString& S)
{
    const auto p = S.rfind(Ch);
    // Gives the 1-based position of the last Ch, or 0 when there is none.
    return p == AnsiString::npos ? 0 : int(p) + 1;
}

AnsiString VWKReplaceChar(const AnsiString& S, char Old, char New)
{
    AnsiString r = S;
    std::replace(r.begin(), r.end(), Old, New);
    return r;
}

int VWKScanToNumber(const AnsiString& S)
{
    // The single-byte code page has no lead bytes, so every byte is a character.
    for (std::size_t i = 0; i < S.size(); ++i)
        if (S[i] >= '0' && S[i] <= '9')
            return int(i) + 1;
    return 0;
}

AnsiString VWKGetFirstString(const AnsiString& S, char Sep)
{
    const auto p = S.find(Sep);
    return p == AnsiString::npos ? S : S.substr(0, p);
}

AnsiString VWKGetSecondString(const AnsiString& S, char Sep)
{
    const auto p = S.find(Sep);
    // Returns at most 255 characters after the first Sep. With no Sep the whole S comes back, as
    // in VWKGetFirstString.
    return p == AnsiString::npos ? S : S.substr(p + 1, 255);
}

AnsiString VWKCodeString(const AnsiString* Strings, int High, char Sep)
{
    AnsiString r;
    // A High of -1 gives an empty text. Separators go only between items.
    for (int i = 0; i <= High; ++i) {
        if (i > 0)
            r += Sep;
        r += Strings[i];
    }
    return r;
}

AnsiString VWKCodeInt(const int* Values, int High, char Sep)
{
    AnsiString r;
    for (int i = 0; i <= High; ++i) {
        if (i > 0)
            r += Sep;
        r += std::to_string(Values[i]);
    }
    return r;
}

int VWKGetCodedCount(const AnsiString& S, char Sep)
{
    if (S.empty())
        return 0;
    // The field count is the separator count plus one: "a,,b" has 3 fields and "," has 2.
    return 1 + VWKCount(S, Sep);
}

namespace {

// Extent [begin, end) of field Index, or false when S has fewer separators.
bool FieldExtent(const AnsiString& S, char Sep, int Index, std::size_t& begin, std::size_t& end)
{
    if (Index < 0)
        return false;
    // Worked case: "a,bc,d" with Index 1 skips to begin 2, and the next comma puts end at 4,
    // giving "bc".
    begin = 0;
    for (int n = 0; n < Index; ++n) {
        const auto p = S.find(Sep, begin);
        if (p == AnsiString::npos)
            return false;
        begin = p + 1;
    }
    const auto p = S.find(Sep, begin);
    end = p == AnsiString::npos ? S.size() : p;
    return true;
}

} // namespace

AnsiString VWKGetCodedString(const AnsiString& S, char Sep, int Index)
{
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!FieldExtent(S, Sep, Index, begin, end))
        return {};
    return S.substr(begin, end - begin);
}

int VWKGetCodedInt(const AnsiString& S, char Sep, int Index)
{
    const AnsiString field = VWKGetCodedString(S, Sep, Index);
    // A missing field and an empty field both give -1.
    return field.empty() ? -1 : platform::StrToInt(field);
}

void VWKSetCodedString(AnsiString& S, const AnsiString& Value, char Sep, int Index)
{
    if (Index < 0)
        return;
    // Pads with separators up to the field. With S "a", Sep ',' and Index 2, S becomes "a,,",
    // field 2 is [3, 3) and the result is "a,,x". After this padding the field always exists, so
    // the result of FieldExtent is not checked.
    const int missing = Index - VWKCount(S, Sep);
    if (missing > 0)
        S.append(std::size_t(missing), Sep);
    std::size_t begin = 0;
    std::size_t end = 0;
    FieldExtent(S, Sep, Index, begin, end);
    S.replace(begin, end - begin, Value);
}

AnsiString VWKSlashAdd(const AnsiString& S)
{
    // An empty or blank-only text gets a backslash appended ("" becomes "\"). VWKAddSlash instead
    // leaves an empty text empty.
    if (!VWKEmpty(S) && S.back() == '\\')
        return S;
    return S + '\\';
}

AnsiString VWKSlashRemove(const AnsiString& S)
{
    if (VWKEmpty(S) || S.back() != '\\')
        return S;
    return S.substr(0, S.size() - 1);
}

AnsiString VWKAddSlash(const AnsiString& S)
{
    if (S.empty() || S.back() == '\\')
        return S;
    return S + '\\';
}

namespace {

constexpr std::uint32_t kScrambleMul = 41220;
constexpr std::uint32_t kScrambleAdd = 96466;

} // namespace

AnsiString VWKEncode(const AnsiString& S, std::uint16_t Key)
{
    AnsiString r(S.size(), '\0');
    std::uint32_t k = Key;
    for (std::size_t i = 0; i < S.size(); ++i) {
        // The high byte of the running key masks each byte. The key then advances with the output
        // byte in 32-bit arithmetic that wraps.
        const auto out = std::uint8_t(static_cast<unsigned char>(S[i]) ^ ((k >> 8) & 0xFF));
        r[i] = char(out);
        k = (k + out) * kScrambleMul + kScrambleAdd;
    }
    return r;
}

AnsiString VWKDecode(const AnsiString& S, std::uint16_t Key)
{
    AnsiString r(S.size(), '\0');
    std::uint32_t k = Key;
    for (std::size_t i = 0; i < S.size(); ++i) {
        const auto in = static_cast<unsigned char>(S[i]);
        r[i] = char(in ^ ((k >> 8) & 0xFF));
        // The key advances with the input byte, which is the same scrambled byte VWKEncode used,
        // so both sides walk the same key sequence.
        k = (k + in) * kScrambleMul + kScrambleAdd;
    }
    return r;
}

AnsiString VWKEncode64(const AnsiString& S)
{
    // Whole groups of three bytes: blanks pad the text; an empty text is
    // two blanks and the terminating zero.
    AnsiString padded = S;
    if (S.empty())
        padded.assign("  \0", 3);
    else
        padded.append(std::size_t(2 - (int(S.size()) - 1) % 3), ' ');

    // The prefix holds the length before padding. Each triple becomes four 6-bit digits, each
    // offset by 48.
    AnsiString r = std::to_string(S.size()) + ':';
    for (std::size_t i = 0; i + 2 < padded.size(); i += 3) {
        const std::uint32_t v = (std::uint32_t(std::uint8_t(padded[i])) << 16) |
                                (std::uint32_t(std::uint8_t(padded[i + 1])) << 8) | std::uint8_t(padded[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            r += char(((v >> shift) & 0x3F) + 48);
    }
    return r;
}

AnsiString VWKDecode64(const AnsiString& T)
{
    const auto colon = T.find(':');
    const AnsiString lengthText = colon == AnsiString::npos ? T : T.substr(0, colon);
    // StrToInt raises for a prefix that is not a number. Without a colon, the whole of T is read
    // as the length and nothing is decoded.
    const int length = platform::StrToInt(lengthText);
    const AnsiString payload = colon == AnsiString::npos ? AnsiString() : T.substr(colon + 1);

    AnsiString r;
    // A trailing group of fewer than four characters carries no whole byte triple.
    for (std::size_t i = 0; i + 3 < payload.size(); i += 4) {
        std::uint32_t v = 0;
        for (std::size_t j = 0; j < 4; ++j)
            v = (v << 6) + std::uint32_t(std::uint8_t(payload[i + j]) - 48);
        r += char(v >> 16);
        r += char(v >> 8);
        r += char(v);
    }
    // Never longer than what was decoded.
    r.resize(std::min<std::size_t>(r.size(), std::size_t(std::max(length, 0))));
    return r;
}

} // namespace widgets
