/*
 * Formats recorded drawing calls as text and filters them by nesting depth. ToString builds one
 * readable line per call for messages. TopLevel, Named and Summary keep only calls of depth 0 and
 * return them, or their names, in recording order.
 */
#include "platform/gdi/CanvasRecorder.h"

#include <cstdio>

namespace platform {

AnsiString TCanvasCall::ToString() const
{
    char buf[96];
    // The rectangle is printed even when it is all zeros. For "Rectangle" with Rect (1,2,3,4) and
    // Flags 0x10 the result is "Rectangle(1,2,3,4) flags=$10".
    std::snprintf(buf, sizeof buf, "(%d,%d,%d,%d)", Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
    AnsiString s = Name + buf;
    if (!Points.empty()) {
        s += "[";
        for (size_t i = 0; i < Points.size(); ++i) {
            // A space goes before each point but the first, so three points print as "[1,2 3,4
            // 5,6]".
            std::snprintf(buf, sizeof buf, "%s%d,%d", i ? " " : "", Points[i].X, Points[i].Y);
            s += buf;
        }
        s += "]";
    }
    if (!Text.empty())
        s += " \"" + Text + "\"";
    // The flag section appears when either word is nonzero. Flags is then printed even when it is
    // 0, as in " flags=$0/$4".
    if (Flags || Flags2) {
        std::snprintf(buf, sizeof buf, " flags=$%X", unsigned(Flags));
        s += buf;
        if (Flags2) {
            std::snprintf(buf, sizeof buf, "/$%X", unsigned(Flags2));
            s += buf;
        }
    }
    return s;
}

std::vector<TCanvasCall> TCanvasRecorder::TopLevel() const
{
    std::vector<TCanvasCall> out;
    for (const auto& c : calls_)
        if (c.Depth == 0)
            out.push_back(c);
    return out;
}

std::vector<TCanvasCall> TCanvasRecorder::Named(const AnsiString& name) const
{
    std::vector<TCanvasCall> out;
    for (const auto& c : calls_)
        if (c.Depth == 0 && c.Name == name)
            out.push_back(c);
    return out;
}

// For calls Rectangle, LineTo at depth 1, and DrawText, the result is "Rectangle, DrawText". With
// no top-level calls the result is an empty string.
AnsiString TCanvasRecorder::Summary() const
{
    AnsiString s;
    for (const auto& c : calls_) {
        if (c.Depth != 0)
            continue;
        if (!s.empty())
            s += ", ";
        s += c.Name;
    }
    return s;
}

} // namespace platform
