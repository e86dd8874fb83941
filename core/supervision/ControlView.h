#pragma once
// What a decoder says a named control of the supervision form shows: a
// value per control name, each field set only where the decoder writes it
// (an unset field leaves the control as it is). The form applies a set of
// views to its controls by name; the decoders themselves never touch a
// control, so they are tested without a window.

#include "platform/sys/Cp1252.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace core {

using platform::AnsiString;

// A colour as the form's controls take it: 0x00BBGGRR, or 0x80000000 | index
// for a system colour.
using ViewColor = std::int32_t;

constexpr ViewColor ViewRgb(int r, int g, int b)
{
    return static_cast<ViewColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

namespace colours {
inline constexpr ViewColor Black = ViewRgb(0, 0, 0);
inline constexpr ViewColor Red = ViewRgb(255, 0, 0);
inline constexpr ViewColor Green = ViewRgb(0, 255, 0);
inline constexpr ViewColor Yellow = ViewRgb(255, 255, 0); // the " Délestée " legend
inline constexpr ViewColor Aqua = ViewRgb(0, 255, 255);   // the " Anti-gaspi " legend
inline constexpr ViewColor Blue = ViewRgb(0, 0, 255);
inline constexpr ViewColor DarkGreen = ViewRgb(0, 176, 0);
inline constexpr ViewColor Orange = ViewRgb(255, 128, 0);
inline constexpr ViewColor White = ViewRgb(255, 255, 255);
inline constexpr ViewColor PaleGreen = ViewRgb(187, 234, 189); // the panels' background
inline constexpr ViewColor Teal = ViewRgb(0, 128, 128);
inline constexpr ViewColor SystemWindow = static_cast<ViewColor>(0x80000005u);
} // namespace colours

struct ControlView {
    std::optional<AnsiString> text; // caption or text
    std::optional<ViewColor> color; // background
    std::optional<ViewColor> fontColor;
    std::optional<std::string> picture; // IMG_* picture of an image, or a button's glyph
    std::optional<bool> visible;
    std::optional<bool> checked;  // check box or radio button (its click handler runs)
    std::optional<int> itemIndex; // list entry (no handler runs)
    std::optional<int> position;  // gauge
    std::optional<int> maximum;   // gauge
    std::optional<AnsiString> hint;
    std::optional<int> left;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> tag;

    friend bool operator==(const ControlView&, const ControlView&) = default;
};

class ControlViews {
public:
    using Map = std::map<std::string, ControlView, std::less<>>;

    // The view of a control, made empty on first use.
    ControlView& operator[](std::string_view name);
    // The view of a control the decoder wrote; null when it wrote none.
    const ControlView* Find(std::string_view name) const;
    const Map& All() const { return views_; }
    bool Empty() const { return views_.empty(); }

    // What a decoder does besides its controls. GuardMask bits held while the
    // views are applied (assigned, or added to the mask, as the decoder does),
    // so that the click handlers of the ticked buttons post nothing.
    std::uint8_t guardBits = 0;
    bool guardAssign = false;
    // CommandBlock.GroupState after the page (the armed groups).
    std::optional<std::uint8_t> groupState;
    // The access-control form's badge number, while that form waits for a badge.
    std::optional<AnsiString> accessBadgeNumber;
    // The wind vane's direction in 2-degree units.
    std::optional<int> windDirection;

private:
    Map views_;
};

// The name of control n of a family: Family("Term_", 3) is "Term_3".
std::string Family(std::string_view prefix, int n);

// Runs apply (the form writing the views into its controls) under the
// views' guard bits, then clears them, and stores the group state.
void ApplyWithGuard(const ControlViews& views, const std::function<void()>& apply);

} // namespace core
