// The character mask of the masked edit: one item per text position.

#include "widgets/vwk/controls/VWKCustomMaskEdit.h"

#include "platform/rtl/SysUtils.h"

namespace widgets {

using namespace platform;

namespace {

// The code page's letter classes, from its case mapping.
bool IsUpperLetter(char C)
{
    // A character counts as uppercase when lowercasing it changes it.
    return AnsiLowerCase(AnsiString(1, C))[0] != C;
}

bool IsLowerLetter(char C)
{
    const auto u = static_cast<unsigned char>(C);
    // Four byte values are also counted as lowercase, even though uppercasing leaves them
    // unchanged.
    return AnsiUpperCase(AnsiString(1, C))[0] != C || u == 0xDF || u == 0xAA || u == 0xBA || u == 0xB5;
}

bool IsLetter(char C)
{
    return IsUpperLetter(C) || IsLowerLetter(C);
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

} // namespace

std::vector<TVWKCustomMaskEdit::MaskItem> TVWKCustomMaskEdit::MaskItems() const
{
    std::vector<MaskItem> items;
    bool required = false;
    for (std::size_t i = 0; i < mask_.size(); ++i) {
        const char c = mask_[i];
        // '!' takes up no text position; it marks the next item as required. For example, "!00"
        // gives two items, and only the first is required.
        if (c == '!') {
            required = true;
            continue;
        }
        MaskItem item;
        item.Required = required;
        required = false;
        if (c == '\\') {
            item.Rule = '\\';
            item.IsLiteral = true;
            // A backslash makes the next mask character a literal. A backslash at the very end of
            // the mask is itself a literal backslash.
            item.Literal = i + 1 < mask_.size() ? mask_[++i] : '\\';
        } else if (std::string_view("0918#*vAabcr").find(c) != std::string_view::npos) {
            item.Rule = c;
        } else if (!items.empty()) {
            // An unknown character repeats the rule of the item before it.
            item.Rule = items.back().Rule;
            item.Literal = items.back().Literal;
        }
        items.push_back(item);
    }
    return items;
}

AnsiString TVWKCustomMaskEdit::literalChars() const
{
    AnsiString s;
    for (const MaskItem& item : MaskItems())
        s += item.IsLiteral ? item.Literal : blankChar_;
    return s;
}

char TVWKCustomMaskEdit::inputCharsAllowedAt(int N) const
{
    // The items are rebuilt from mask_ on every call, so each query costs time in proportion to
    // the mask's length.
    const auto items = MaskItems();
    return N >= 1 && N <= int(items.size()) ? items[std::size_t(N - 1)].Rule : '\0';
}

char TVWKCustomMaskEdit::getCharAt(int N) const
{
    const auto items = MaskItems();
    if (N < 1 || N > int(items.size()))
        return '\0';
    const MaskItem& item = items[std::size_t(N - 1)];
    return item.Rule == '\\' ? item.Literal : item.Rule;
}

bool TVWKCustomMaskEdit::isLiteral(int N) const
{
    const auto items = MaskItems();
    return N >= 1 && N <= int(items.size()) && items[std::size_t(N - 1)].IsLiteral;
}

bool TVWKCustomMaskEdit::RealCharAllowedAt(int N, char C)
{
    const auto items = MaskItems();
    if (N < 1 || N > int(items.size()))
        return false;
    const MaskItem& item = items[std::size_t(N - 1)];
    switch (item.Rule) {
    case '\\': return C == item.Literal;
    case '0': return IsDigit(C);
    case '9': return C >= '1' && C <= '9';
    case '1': return C == '0' || C == '1';
    case '8': return C == ' ' || IsDigit(C);
    case '#': return C == '+' || C == '-' || IsDigit(C);
    case '*': return C == '+' || C == '-' || (C >= '1' && C <= '9');
    case 'v': return C == '+' || C == '-';
    case 'A': return IsUpperLetter(C);
    case 'a': return IsLowerLetter(C);
    case 'b': return IsLetter(C);
    case 'c': return IsLetter(C) || IsDigit(C);
    case 'r': {
        // ok starts false, so the character is refused unless an OnUserRule handler sets ok to
        // true.
        bool ok = false;
        OnUserRule(this, ok, C, N);
        return ok;
    }
    default: return false;
    }
}

int TVWKCustomMaskEdit::NeededEntered(const AnsiString& Text)
{
    const auto items = MaskItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].Required)
            continue;
        const int n = int(i) + 1;
        // A position past the end of the text counts as missing. Unlike CharAllowedAt, this check
        // does not accept blankChar_.
        if (i >= Text.size() || !RealCharAllowedAt(n, Text[i]))
            return n;
    }
    return 0;
}

bool TVWKCustomMaskEdit::checkText(const AnsiString& Text)
{
    // Text longer than the mask fails. Shorter text passes if every character it has fits its
    // position, where blankChar_ is accepted.
    if (Text.size() > MaskItems().size())
        return false;
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (!CharAllowedAt(int(i) + 1, Text[i]))
            return false;
    return true;
}

int TVWKCustomMaskEdit::NextEditChar()
{
    switch (maskType_) {
    // Resetting dateKeys_ makes the next key start the new field afresh.
    case meDate: dateKeys_ = 0; return date_->NextEditPos(CursorPos(), TextBuffer());
    case meMask: {
        const int n = int(MaskItems().size());
        int p = CursorPos() + 1;
        // Literal positions are skipped. For example, with the mask "00\-00" (five items) and the
        // caret at 2, p starts at 3, which is the literal '-', and ends at 4.
        while (p < n && isLiteral(p))
            ++p;
        return std::max(1, std::min(p, n));
    }
    // The other kinds have no edit positions and always answer 1.
    default: return 1;
    }
}

int TVWKCustomMaskEdit::PrevEditChar()
{
    switch (maskType_) {
    case meDate: dateKeys_ = 0; return date_->PrevEditPos(CursorPos(), TextBuffer());
    case meMask: {
        int p = CursorPos() - 1;
        while (p > 1 && isLiteral(p))
            --p;
        // Never goes below 1.
        return std::max(1, p);
    }
    default: return 1;
    }
}

} // namespace widgets
