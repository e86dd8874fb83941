#pragma once
// The caret: one per program, owned by one window, as on
// Windows. It is created hidden; ShowCaret and HideCaret nest (a caret hidden
// twice needs two ShowCaret). While shown it blinks on the program's clock;
// the host draws it inverted over the window at each change.

#include "platform/win/Messages.h"

#include <QImage>

#include <functional>

namespace platform {

// A solid caret of width x height pixels, or a caret shaped by a bitmap
// (its set pixels invert the window). Replaces any caret that exists.
bool CreateCaret(HWND wnd, int width, int height);
bool CreateCaret(HWND wnd, const QImage& bitmap);
bool DestroyCaret();
// wnd must be the caret's owner (0: whatever window owns it).
bool ShowCaret(HWND wnd);
bool HideCaret(HWND wnd);
// Position of the caret's top-left corner in the owner's client coordinates.
bool SetCaretPos(int x, int y);
bool GetCaretPos(int& x, int& y);
HWND GetCaretOwner();

// Blink period in milliseconds, process-wide (530 at start-up).
UINT GetCaretBlinkTime();
bool SetCaretBlinkTime(UINT ms);

struct TCaretInfo {
    HWND Owner = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool Visible = false; // shown (hide count 0)
    bool On = false;      // shown and in the lit phase of its blink
    const QImage* Bitmap = nullptr;
};
TCaretInfo CaretInfo();

// Told of every change of the caret's look (position, shape, blink phase):
// the caret's owner before the change is reported as well as after, so the
// host can repaint both places.
void SetCaretObserver(std::function<void(const TCaretInfo& before, const TCaretInfo& after)> observer);

} // namespace platform
