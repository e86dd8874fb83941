/*
 * Lays out and draws text in a rectangle in stages. The text is split into paragraphs at line
 * ends, each paragraph is stripped of '&' prefixes and, with word breaking, broken into lines by
 * BreakWords. Lines that are too long are shortened with ellipses, and all widths are measured
 * through Layout, which carries the context, format and tab width and expands tabs to fixed stops.
 * Finally either the extent is written back (DT_CALCRECT) or each line is drawn with ExtTextOut
 * under a saved clip state, with its prefixed character underlined.
 */
#include "platform/gdi/DrawText.h"

#include "platform/gdi/Raster.h"
#include "platform/gdi/Shapes.h"
#include "platform/gdi/TextOut.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

struct Line {
    AnsiString Text;
    int Underline = -1; // index in Text of the prefixed character
};

struct Layout {
    HDC Dc;
    unsigned Format;
    int TabWidth; // pixels between tab stops; 0: tabs are plain characters

    // A zero tab count taken from DT_TABSTOP gives TabWidth 0 and so turns expansion off, leaving
    // tabs to be measured as plain characters.
    bool Expand() const { return (Format & DT_EXPANDTABS) && TabWidth > 0; }

    int Width(const AnsiString& s) const
    {
        if (s.empty())
            return 0;
        if (!Expand() || s.find('\t') == AnsiString::npos) {
            TSize sz;
            GetTextExtentPoint32(Dc, s, sz);
            return sz.cx;
        }
        int x = 0;
        size_t start = 0;
        while (true) {
            size_t tab = s.find('\t', start);
            TSize sz;
            GetTextExtentPoint32(Dc, s.substr(start, tab == AnsiString::npos ? AnsiString::npos : tab - start), sz);
            x += sz.cx;
            if (tab == AnsiString::npos)
                return x;
            // This moves to the next stop strictly past x, so a tab always advances: with TabWidth
            // 64, both x=64 and x=70 go to 128.
            x = (x / TabWidth + 1) * TabWidth;
            start = tab + 1;
        }
    }
};

// Removes the prefix characters: "&x" underlines x, "&&" is one "&".
AnsiString StripPrefix(const AnsiString& s, int& underline)
{
    AnsiString out;
    underline = -1;
    for (size_t i = 0; i < s.size(); ++i) {
        // A lone '&' at the very end is dropped; when several prefixes occur, the last one decides
        // the underline.
        if (s[i] == '&') {
            if (i + 1 >= s.size())
                break;
            ++i;
            if (s[i] != '&')
                underline = int(out.size());
        }
        out += s[i];
    }
    return out;
}

// The longest start of s that fits in width with "..." after it.
AnsiString EndEllipsis(const Layout& L, const AnsiString& s, int width, bool words)
{
    // Shorter and shorter starts are tried, one character at a time, until the start plus "..."
    // fits; if none fits, "..." alone is returned.
    size_t n = s.size();
    while (n > 0) {
        AnsiString t = s.substr(0, n);
        // With words, a cut inside a word backs up to the last space and trailing spaces go, and n
        // jumps to the shorter length: "hello world" cut at "hello wo" becomes "hello".
        if (words) {
            size_t sp = t.find_last_of(' ');
            if (n < s.size() && s[n] != ' ' && sp != AnsiString::npos)
                t = t.substr(0, sp);
            while (!t.empty() && t.back() == ' ')
                t.pop_back();
            n = t.size();
        }
        if (L.Width(t + "...") <= width)
            return t + "...";
        if (n == 0)
            break;
        --n;
    }
    return "...";
}

// A path with its middle replaced by "...", keeping the last part.
AnsiString PathEllipsis(const Layout& L, const AnsiString& s, int width)
{
    // The tail keeps its separator: for "a/b/c.txt" the tail is "/c.txt", and "a/b.../c.txt",
    // "a/.../c.txt" and "a.../c.txt" are tried in turn.
    size_t slash = s.find_last_of("\\/");
    if (slash == AnsiString::npos)
        return EndEllipsis(L, s, width, false);
    AnsiString tail = s.substr(slash);
    for (size_t n = slash; n > 0; --n) {
        AnsiString t = s.substr(0, n) + "..." + tail;
        if (L.Width(t) <= width)
            return t;
    }
    return "..." + tail;
}

// Breaks a paragraph into lines no wider than width at spaces (the spaces
// at a break go); a word wider than the line stays whole, or with cutWords
// is cut into pieces that fit (at least one character each).
void BreakWords(const Layout& L, const AnsiString& para, int width, bool cutWords, std::vector<AnsiString>& out)
{
    AnsiString line;
    // started is false only before the first word, and paraStart keeps the paragraph's leading
    // spaces on its first line alone; spaces before a word that opens a later line are dropped.
    bool started = false, paraStart = true;
    size_t i = 0;
    // This is a do-while so that an empty paragraph still yields one empty line.
    do {
        size_t j = i;
        while (j < para.size() && para[j] == ' ')
            ++j;
        size_t k = j;
        while (k < para.size() && para[k] != ' ')
            ++k;
        const AnsiString spaces = para.substr(i, j - i), word = para.substr(j, k - j);
        if (!started) {
            line = paraStart ? spaces + word : word;
            started = true;
        } else if (L.Width(line + spaces + word) <= width) {
            line += spaces + word;
        } else {
            // The finished line loses its trailing spaces before it is stored, and the new line
            // starts with the word that did not fit.
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            out.push_back(line);
            line = word;
        }
        paraStart = false;
        if (cutWords) {
            // The current line is cut at the longest start that fits, keeping at least one
            // character, and the rest carries on as the current line; this also splits an overlong
            // first word.
            while (line.size() > 1 && L.Width(line) > width) {
                size_t n = line.size() - 1;
                while (n > 1 && L.Width(line.substr(0, n)) > width)
                    --n;
                out.push_back(line.substr(0, n));
                line = line.substr(n);
            }
        }
        i = k;
    } while (i < para.size());
    // The last line is always added, even when it is empty.
    out.push_back(line);
}

} // namespace

int DrawTextEx(HDC dc, const AnsiString& text, TRect& rect, unsigned format, DRAWTEXTPARAMS* params)
{
    if (!dc)
        return 0;
    TCanvasCall call;
    call.Name = "DrawText";
    call.Rect = rect;
    call.Text = text;
    call.Flags = format;
    TDcCall rec(dc, call);

    TTextMetric tm;
    GetTextMetrics(dc, tm);
    int tabChars = 8;
    if (format & DT_TABSTOP) {
        // The second byte holds the tab length instead of flags.
        tabChars = int((format >> 8) & 0xFF);
        // Clearing the byte stops the tab count from being read as flags from DT_NOCLIP through
        // DT_END_ELLIPSIS; a positive iTabLength in params then overrides it.
        format &= ~0xFF00u;
    }
    if (params && params->iTabLength > 0)
        tabChars = params->iTabLength;
    // Tab width is in pixels: 8 characters at an average width of 7 gives 56, and a zero average
    // counts as 1.
    Layout L{dc, format, tabChars * std::max(1, tm.tmAveCharWidth)};
    const int lineH = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    const int leftMargin = params ? params->iLeftMargin : 0;
    const int rightMargin = params ? params->iRightMargin : 0;
    const int boxLeft = rect.Left + leftMargin;
    // The margins narrow the box used for breaking, alignment and ellipses, but not the clip,
    // which stays the whole rect.
    const int boxWidth = rect.Right - rightMargin - boxLeft;
    if (params)
        params->uiLengthDrawn = unsigned(text.size());

    // Paragraphs, then lines.
    std::vector<Line> lines;
    const bool prefix = !(format & DT_NOPREFIX);
    auto addParagraph = [&](const AnsiString& raw) {
        int ul = -1;
        AnsiString para = prefix ? StripPrefix(raw, ul) : raw;
        // Without word breaking, or on a single line, the paragraph stays one line however wide it
        // is.
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
            lines.push_back({para, ul});
            return;
        }
        std::vector<AnsiString> parts;
        BreakWords(L, para, boxWidth, (format & DT_EDITCONTROL) != 0, parts);
        // Find which part holds the underlined character.
        size_t pos = 0;
        // Each part is searched for in the stripped paragraph after the end of the previous one,
        // so the underline index becomes local to its part: "Open file" with underline 5, broken
        // into "Open" and "file", finds "file" at 5 and gives it underline 0.
        for (const AnsiString& p : parts) {
            size_t at = para.find(p, pos);
            int u = -1;
            if (ul >= 0 && at != AnsiString::npos && size_t(ul) >= at && size_t(ul) < at + p.size())
                u = ul - int(at);
            lines.push_back({p, u});
            if (at != AnsiString::npos)
                pos = at + p.size();
        }
    };
    // A single line drops every CR and LF, so the pieces join with nothing between them.
    if (format & DT_SINGLELINE) {
        AnsiString one;
        for (char c : text)
            if (c != '\r' && c != '\n')
                one += c;
        addParagraph(one);
    } else {
        size_t start = 0;
        for (size_t i = 0; i <= text.size(); ++i) {
            // Each CR, LF or CRLF ends a paragraph. The empty piece after a trailing line end is
            // skipped, but an empty text still gets one line: "a\n" gives one line and "a\n\nb"
            // three.
            if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
                if (i < text.size() || start < text.size() || lines.empty())
                    addParagraph(text.substr(start, i - start));
                if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
                    ++i;
                start = i + 1;
            }
        }
    }
    // An empty text ends with no lines, so its measured height is 0.
    if (text.empty())
        lines.clear();

    // Ellipses shorten lines that do not fit.
    if (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) {
        for (Line& ln : lines) {
            if (L.Width(ln.Text) <= boxWidth)
                continue;
            if (format & DT_PATH_ELLIPSIS)
                ln.Text = PathEllipsis(L, ln.Text, boxWidth);
            else
                ln.Text = EndEllipsis(L, ln.Text, boxWidth, (format & DT_WORD_ELLIPSIS) != 0);
            // An underline at or past the position where a trailing "..." would start is dropped.
            if (ln.Underline >= int(ln.Text.size()) - 3)
                ln.Underline = -1;
        }
    }

    int maxW = 0;
    std::vector<int> widths;
    for (const Line& ln : lines) {
        widths.push_back(L.Width(ln.Text));
        maxW = std::max(maxW, widths.back());
    }
    // The height counts every line; only with DT_EDITCONTROL does drawing stop at the rectangle's
    // bottom.
    const int textH = int(lines.size()) * lineH;

    // Measuring returns before any drawing or clipping; the width becomes the margins plus the
    // widest line.
    if (format & DT_CALCRECT) {
        rect.Right = rect.Left + leftMargin + maxW + rightMargin;
        rect.Bottom = rect.Top + textH;
        return textH;
    }

    int y = rect.Top;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        y = rect.Top + (rect.Height() - textH) / 2;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        y = rect.Bottom - textH;

    // SaveDC and RestoreDC bracket the clip and text-align changes, so the caller's state comes
    // back after drawing.
    const int saved = SaveDC(dc);
    if (!(format & DT_NOCLIP))
        IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    for (size_t i = 0; i < lines.size(); ++i, y += lineH) {
        // The first line is always drawn; a later line that would cross the bottom ends the
        // drawing.
        if ((format & DT_EDITCONTROL) && !(format & DT_NOCLIP) && i > 0 && y + lineH > rect.Bottom)
            break; // a partly visible last line is left out
        const Line& ln = lines[i];
        int x = boxLeft;
        if (format & DT_CENTER)
            x = boxLeft + (boxWidth - widths[i]) / 2;
        else if (format & DT_RIGHT)
            x = boxLeft + boxWidth - widths[i];
        if (!(format & DT_PREFIXONLY)) {
            if (L.Expand() && ln.Text.find('\t') != AnsiString::npos) {
                size_t start = 0;
                int cx = 0;
                while (true) {
                    size_t tab = ln.Text.find('\t', start);
                    AnsiString seg = ln.Text.substr(start, tab == AnsiString::npos ? AnsiString::npos : tab - start);
                    ExtTextOut(dc, x + cx, y, 0, nullptr, seg);
                    cx += L.Width(seg);
                    if (tab == AnsiString::npos)
                        break;
                    // This uses the same stop arithmetic as Layout::Width, so drawn segment
                    // positions match the measured widths.
                    cx = (cx / L.TabWidth + 1) * L.TabWidth;
                    start = tab + 1;
                }
            } else {
                ExtTextOut(dc, x, y, 0, nullptr, ln.Text);
            }
        }
        // The underline spans the prefixed character's advance, one pixel high just below the
        // ascent, in the text colour. DT_HIDEPREFIX keeps the letter without the line, and
        // DT_PREFIXONLY draws only the line.
        if (ln.Underline >= 0 && !(format & DT_HIDEPREFIX)) {
            const int u0 = x + L.Width(ln.Text.substr(0, size_t(ln.Underline)));
            const int u1 = x + L.Width(ln.Text.substr(0, size_t(ln.Underline) + 1));
            const int uy = y + tm.tmAscent + 1;
            FillRect(dc, Rect(u0, uy, u1, uy + 1), SolidBrush(GetTextColor(dc)));
        }
    }
    RestoreDC(dc, saved);

    // Here y has moved past the line, so in the centring example the result is 12 + 16 = 28, the
    // distance from the top to the text's bottom.
    if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)))
        return y - rect.Top;
    return textH;
}

int DrawText(HDC dc, const AnsiString& text, TRect& rect, unsigned format)
{
    return DrawTextEx(dc, text, rect, format, nullptr);
}

} // namespace platform
