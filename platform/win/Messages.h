#pragma once
// Window messages: the message record every control receives, and typed
// views of it for the messages whose parameters carry packed fields.
//
// A view (TWMKey, TWMMouse, ...) refers to the TMessage it was made from:
// writing a field writes the message, so a handler that changes CharCode or
// Result and then passes the message on (`Inherited(Message)`) passes the
// changed values.

#include <bit>
#include <cstdint>
#include <type_traits>

namespace platform {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
// A window of our own window tree; 0 is no window. Numbers are never reused,
// so a message posted to a window that is gone finds nobody.
using HWND = std::uintptr_t;

static_assert(std::endian::native == std::endian::little, "message fields are packed little-endian");

inline constexpr WORD LoWord(std::uintmax_t v)
{
    return static_cast<WORD>(v & 0xFFFF);
}
inline constexpr WORD HiWord(std::uintmax_t v)
{
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
inline constexpr std::int32_t MakeLong(WORD lo, WORD hi)
{
    return static_cast<std::int32_t>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}
// Two signed 16-bit coordinates packed into an LPARAM (the way mouse
// positions travel).
inline constexpr LPARAM PointToLParam(int x, int y)
{
    return MakeLong(static_cast<WORD>(static_cast<std::int16_t>(x)), static_cast<WORD>(static_cast<std::int16_t>(y)));
}
inline constexpr int LParamX(LPARAM l)
{
    return static_cast<std::int16_t>(LoWord(static_cast<std::uintptr_t>(l)));
}
inline constexpr int LParamY(LPARAM l)
{
    return static_cast<std::int16_t>(HiWord(static_cast<std::uintptr_t>(l)));
}

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    WORD WParamLo() const { return LoWord(WParam); }
    WORD WParamHi() const { return HiWord(WParam); }
    WORD LParamLo() const { return LoWord(static_cast<std::uintptr_t>(LParam)); }
    WORD LParamHi() const { return HiWord(static_cast<std::uintptr_t>(LParam)); }
};

// A field of Bits bits at bit Shift of one message word, read and written in
// place.
template <class T, class W, unsigned Shift = 0, unsigned Bits = sizeof(T) * 8>
class TMsgField {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
    using U = std::make_unsigned_t<W>;
    static constexpr U Mask = Bits >= sizeof(U) * 8 ? ~U(0) : ((U(1) << Bits) - 1);

public:
    explicit TMsgField(W& word) : word_(word) {}
    TMsgField(const TMsgField&) = delete;

    operator T() const
    {
        U raw = (static_cast<U>(word_) >> Shift) & Mask;
        if constexpr (std::is_signed_v<T> && Bits < sizeof(U) * 8) {
            // Sign-extend the field.
            if (raw & (U(1) << (Bits - 1)))
                raw |= ~Mask;
        }
        return static_cast<T>(raw);
    }
    TMsgField& operator=(T value)
    {
        U raw = static_cast<U>(value) & Mask;
        U w = static_cast<U>(word_) & ~(Mask << Shift);
        word_ = static_cast<W>(w | (raw << Shift));
        return *this;
    }
    TMsgField& operator=(const TMsgField& other) { return *this = static_cast<T>(other); }

private:
    W& word_;
};

// Base of the views: the message itself, its number and its result.
struct TMsgView {
    explicit TMsgView(TMessage& m) : Message(m), Msg(m.Msg), Result(m.Result) {}
    TMsgView(const TMsgView&) = delete;
    operator TMessage&() { return Message; }
    TMessage& Message;
    const UINT& Msg;
    LRESULT& Result;
};

struct TWMNoParams : TMsgView {
    using TMsgView::TMsgView;
};

// WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR and
// their CN_ forms. CharCode is the virtual key (key messages) or the CP1252
// byte (character messages); KeyData holds the repeat count, the scan code
// and the flags (bit 29: Alt held).
struct TWMKey : TMsgView {
    explicit TWMKey(TMessage& m) : TMsgView(m), CharCode(m.WParam), KeyData(m.LParam) {}
    TMsgField<WORD, WPARAM> CharCode;
    TMsgField<std::int32_t, LPARAM> KeyData;
};
using TWMKeyDown = TWMKey;
using TWMKeyUp = TWMKey;
using TWMChar = TWMKey;
using TWMSysKeyDown = TWMKey;
using TWMSysChar = TWMKey;

// Mouse button and move messages: Keys holds the MK_ flags; the position is
// in client coordinates of the receiving control.
struct TWMMouse : TMsgView {
    explicit TWMMouse(TMessage& m) : TMsgView(m), Keys(m.WParam), XPos(m.LParam), YPos(m.LParam) {}
    TMsgField<std::int32_t, WPARAM> Keys;
    TMsgField<std::int16_t, LPARAM, 0, 16> XPos;
    TMsgField<std::int16_t, LPARAM, 16, 16> YPos;
};
using TWMLButtonDown = TWMMouse;
using TWMLButtonUp = TWMMouse;
using TWMLButtonDblClk = TWMMouse;
using TWMRButtonDown = TWMMouse;
using TWMRButtonUp = TWMMouse;
using TWMMouseMove = TWMMouse;

// WM_MOUSEWHEEL and CM_MOUSEWHEEL: the MK_ flags in the low word, the signed
// wheel distance (WHEEL_DELTA per notch, positive away from the user) in the
// high word; the position is in screen coordinates.
struct TWMMouseWheel : TMsgView {
    explicit TWMMouseWheel(TMessage& m)
        : TMsgView(m), Keys(m.WParam), WheelDelta(m.WParam), XPos(m.LParam), YPos(m.LParam)
    {
    }
    TMsgField<WORD, WPARAM, 0, 16> Keys;
    TMsgField<std::int16_t, WPARAM, 16, 16> WheelDelta;
    TMsgField<std::int16_t, LPARAM, 0, 16> XPos;
    TMsgField<std::int16_t, LPARAM, 16, 16> YPos;
};

// WM_SETFOCUS (FocusedWnd: the window that lost the focus) and WM_KILLFOCUS
// (FocusedWnd: the window that receives it).
struct TWMFocus : TMsgView {
    explicit TWMFocus(TMessage& m) : TMsgView(m), FocusedWnd(m.WParam) {}
    TMsgField<HWND, WPARAM> FocusedWnd;
};
using TWMSetFocus = TWMFocus;
using TWMKillFocus = TWMFocus;

// WM_TIMER.
struct TWMTimer : TMsgView {
    explicit TWMTimer(TMessage& m) : TMsgView(m), TimerID(m.WParam) {}
    TMsgField<WPARAM, WPARAM> TimerID;
};

// WM_SIZE: the new client size.
struct TWMSize : TMsgView {
    explicit TWMSize(TMessage& m) : TMsgView(m), SizeType(m.WParam), Width(m.LParam), Height(m.LParam) {}
    TMsgField<std::int32_t, WPARAM> SizeType;
    TMsgField<WORD, LPARAM, 0, 16> Width;
    TMsgField<WORD, LPARAM, 16, 16> Height;
};

// WM_MOVE: the new client origin in the parent's client coordinates.
struct TWMMove : TMsgView {
    explicit TWMMove(TMessage& m) : TMsgView(m), XPos(m.LParam), YPos(m.LParam) {}
    TMsgField<std::int16_t, LPARAM, 0, 16> XPos;
    TMsgField<std::int16_t, LPARAM, 16, 16> YPos;
};

// WM_NCHITTEST: a screen point in, an HT code out.
struct TWMNCHitTest : TMsgView {
    explicit TWMNCHitTest(TMessage& m) : TMsgView(m), XPos(m.LParam), YPos(m.LParam) {}
    TMsgField<std::int16_t, LPARAM, 0, 16> XPos;
    TMsgField<std::int16_t, LPARAM, 16, 16> YPos;
};

// CM_HITTEST: a point in the control's client coordinates; a non-zero result
// means the point belongs to the control.
struct TCMHitTest : TMsgView {
    explicit TCMHitTest(TMessage& m) : TMsgView(m), XPos(m.LParam), YPos(m.LParam) {}
    TMsgField<std::int16_t, LPARAM, 0, 16> XPos;
    TMsgField<std::int16_t, LPARAM, 16, 16> YPos;
};

// CM_DIALOGKEY, CM_DIALOGCHAR, CM_WANTSPECIALKEY, CM_CHILDKEY share the key
// layout.
using TCMDialogKey = TWMKey;
using TCMDialogChar = TWMKey;
using TCMWantSpecialKey = TWMKey;

// WM_ACTIVATE: WA_ACTIVE, WA_CLICKACTIVE or WA_INACTIVE in the low word.
struct TWMActivate : TMsgView {
    explicit TWMActivate(TMessage& m) : TMsgView(m), Active(m.WParam), ActiveWindow(m.LParam) {}
    TMsgField<WORD, WPARAM, 0, 16> Active;
    TMsgField<HWND, LPARAM> ActiveWindow;
};

// CM_ENTER/CM_EXIT, CM_*CHANGED and other parameterless notifications.
using TCMEnter = TWMNoParams;
using TCMExit = TWMNoParams;

} // namespace platform
