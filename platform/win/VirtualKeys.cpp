/*
 * Keeps its own table of 256 key-down flags, fed by SetKeyState and read by GetKeyState, which
 * reports a pressed key as a negative value in the Windows style. The shift-state helpers build
 * TShiftState sets from that table, from message key data or from mouse-key flags, and
 * ShiftStateToKeys turns such a set back into flags.
 */
#include "platform/win/VirtualKeys.h"

#include "platform/win/MessageIds.h"

#include <array>

namespace platform {
namespace {

std::array<bool, 256>& keys()
{
    static std::array<bool, 256> k{};
    return k;
}

} // namespace

short GetKeyState(int vk)
{
    // Key codes outside 0..255 read as released and are ignored when set, so the table is never
    // indexed out of range.
    if (vk < 0 || vk > 255)
        return 0;
    // Callers test only the sign, as with the Windows call; a released key gives 0.
    return keys()[static_cast<std::size_t>(vk)] ? static_cast<short>(-128) : 0;
}

void SetKeyState(int vk, bool down)
{
    if (vk < 0 || vk > 255)
        return;
    keys()[static_cast<std::size_t>(vk)] = down;
}

void ClearKeyState()
{
    keys().fill(false);
}

TShiftState KeyDataToShiftState(std::int32_t keyData)
{
    TShiftState s;
    if (GetKeyState(VK_SHIFT) < 0)
        s << ssShift;
    if (GetKeyState(VK_CONTROL) < 0)
        s << ssCtrl;
    // Alt comes from the message's own key data here, not from the table.
    if (keyData & KF_ALTDOWN_MASK)
        s << ssAlt;
    return s;
}

TShiftState KeysToShiftState(int k)
{
    TShiftState s;
    if (k & MK_SHIFT)
        s << ssShift;
    if (k & MK_CONTROL)
        s << ssCtrl;
    if (k & MK_LBUTTON)
        s << ssLeft;
    if (k & MK_RBUTTON)
        s << ssRight;
    if (k & MK_MBUTTON)
        s << ssMiddle;
    // None of the flags tested above stands for Alt, so Alt is read from the table.
    if (GetKeyState(VK_MENU) < 0)
        s << ssAlt;
    return s;
}

TShiftState KeyboardShiftState()
{
    TShiftState s;
    if (GetKeyState(VK_SHIFT) < 0)
        s << ssShift;
    if (GetKeyState(VK_CONTROL) < 0)
        s << ssCtrl;
    if (GetKeyState(VK_MENU) < 0)
        s << ssAlt;
    return s;
}

// Alt has no flag here, so a shift state round-tripped through KeysToShiftState and back loses
// ssAlt.
int ShiftStateToKeys(TShiftState shift)
{
    int k = 0;
    if (shift.Contains(ssShift))
        k |= MK_SHIFT;
    if (shift.Contains(ssCtrl))
        k |= MK_CONTROL;
    if (shift.Contains(ssLeft))
        k |= MK_LBUTTON;
    if (shift.Contains(ssRight))
        k |= MK_RBUTTON;
    if (shift.Contains(ssMiddle))
        k |= MK_MBUTTON;
    return k;
}

} // namespace platform
