#pragma once
// A record of drawing calls, for tests that check what was drawn where
// rather than pixels. A device context with a recorder attached adds one
// entry per call; calls made from inside another call (the lines of an
// edge, the text of DrawText) carry a depth above 0.

#include "platform/gdi/Color.h"
#include "platform/gdi/Geometry.h"

#include <cstdint>
#include <vector>

namespace platform {

struct TCanvasCall {
    AnsiString Name; // "Rectangle", "DrawText", "BitBlt", ...
    int Depth = 0;   // 0 for calls made by the caller itself
    TRect Rect;      // the rectangle argument, logical coordinates
    std::vector<TPoint> Points;
    AnsiString Text;
    std::uint32_t Flags = 0;  // DrawText format, edge and flags, raster operation ...
    std::uint32_t Flags2 = 0; // second flag word where a call has two (DrawEdge flags)
    // The attributes in effect.
    COLORREF PenColor = 0;
    int PenWidth = 1;
    int PenStyle = 0;
    COLORREF BrushColor = 0;
    int BrushStyle = 0;
    COLORREF TextColor = 0;
    COLORREF BkColor = 0;
    int BkMode = 0;
    AnsiString FontName;
    int FontHeight = 0;

    // "Name(l,t,r,b)" with the text and flags when present; for messages.
    AnsiString ToString() const;
};

class TCanvasRecorder {
public:
    void Add(const TCanvasCall& c) { calls_.push_back(c); }
    void Clear() { calls_.clear(); }
    const std::vector<TCanvasCall>& Calls() const { return calls_; }
    // The calls made directly by the caller (depth 0).
    std::vector<TCanvasCall> TopLevel() const;
    // Top-level calls of one name.
    std::vector<TCanvasCall> Named(const AnsiString& name) const;
    // The names of the top-level calls, in order, joined by ", ".
    AnsiString Summary() const;

private:
    std::vector<TCanvasCall> calls_;
};

} // namespace platform
