/*
 * Converts between the program's single-byte CP1252 text and Unicode. Bytes 0x80-0x9F go through
 * the 32-entry kHigh table, and every other byte equals its own code point, so AnsiToUnicode and
 * UnicodeToAnsi undo each other on the assigned bytes. Utf8ToAnsi decodes UTF-8 one sequence at a
 * time and maps each code point back through UnicodeToAnsi. AnsiToUtf8 maps each byte forward and
 * encodes it with appendUtf8.
 */
#include "platform/sys/Cp1252.h"

namespace platform {
namespace {

// Code points of bytes 0x80-0x9F; 0xFFFD where the byte is unassigned.
constexpr char32_t kHigh[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Encodes one code point in 1 to 4 bytes, chosen by its range. For example, 0xE9 is below 0x800,
// so it becomes 0xC0|(0xE9>>6) = 0xC3 followed by 0x80|(0xE9&0x3F) = 0xA9.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

char32_t AnsiToUnicode(unsigned char c)
{
    // Only 0x80-0x9F differ from Latin-1; every other byte is its own code point.
    if (c >= 0x80 && c < 0xA0)
        return kHigh[c - 0x80];
    return c;
}

bool UnicodeToAnsi(char32_t cp, unsigned char& out)
{
    // Code points 0x80-0x9F are not taken directly, because in CP1252 those bytes stand for the
    // characters listed in kHigh.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        out = static_cast<unsigned char>(cp);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        // 0xFFFD is skipped, so the replacement character never maps back onto an unassigned byte.
        if (kHigh[i] == cp && cp != 0xFFFD) {
            out = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

AnsiString Utf8ToAnsi(std::string_view s)
{
    AnsiString out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        // Runs of ASCII, most of any text (every form description is read
        // through here at start-up), are copied whole.
        std::size_t ascii = i;
        while (ascii < s.size() && static_cast<unsigned char>(s[ascii]) < 0x80)
            ++ascii;
        if (ascii > i) {
            out.append(s.data() + i, ascii - i);
            i = ascii;
            continue;
        }
        const auto b0 = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 110xxxxx gives 2, 1110xxxx gives 3 and
        // 11110xxx gives 4. A continuation byte or 11111xxx gives 0, and that byte is then kept
        // raw.
        int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
        char32_t cp = 0;
        bool ok = len > 0 && i + len <= s.size();
        if (ok) {
            cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
            for (int k = 1; k < len && ok; ++k) {
                const auto b = static_cast<unsigned char>(s[i + k]);
                ok = (b & 0xC0) == 0x80;
                cp = (cp << 6) | (b & 0x3F);
            }
        }
        if (!ok) {
            out += static_cast<char>(b0); // not UTF-8: keep the byte as it is
            ++i;
            continue;
        }
        // UnicodeToAnsi writes c only on success, so a code point CP1252 lacks leaves '?'. For
        // example, C3 A9 decodes to 0xE9, which lies in 0xA0-0xFF and becomes byte 0xE9.
        unsigned char c = '?';
        UnicodeToAnsi(cp, c);
        out += static_cast<char>(c);
        i += len;
    }
    return out;
}

std::string AnsiToUtf8(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (char ch : s)
        appendUtf8(out, AnsiToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

} // namespace platform
