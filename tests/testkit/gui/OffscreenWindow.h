#pragma once
// A top-level control shown in its host on the offscreen platform, with
// input that takes the same road as Qt's (the host's translation into
// messages), given in a control's own client coordinates.
//
//   TWinControl form(nullptr);  form.SetBounds(0, 0, 200, 100);
//   testkit::OffscreenWindow w(&form);
//   w.Click(button, 5, 5);
//   testkit::SavePng(w.Render(), "form.png");

#include "platform/controls/WinControl.h"
#include "platform/host/HostWindow.h"

#include <QImage>

#include <memory>
#include <string>

namespace testkit {

class OffscreenWindow {
public:
    // Shows Root (not owned) and makes it the active window.
    explicit OffscreenWindow(platform::TWinControl* root);
    ~OffscreenWindow();
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;

    platform::THostWindow& Host() { return *host_; }
    platform::TWinControl* Root() const { return root_; }
    // The whole window painted now.
    QImage Render(bool withCaret = false) { return host_->Render(withCaret); }
    // Paints what is invalid (as the next paint event would).
    void PaintNow() { host_->PaintNow(); }

    // A point of a control's client area in the top-level window.
    platform::TPoint RootPoint(const platform::TControl* c, int x, int y) const;

    void MoveTo(const platform::TControl* c, int x, int y, platform::TShiftState shift = {});
    void Press(const platform::TControl* c, int x, int y, platform::TMouseButton b = platform::mbLeft,
               platform::TShiftState shift = {});
    void Release(const platform::TControl* c, int x, int y, platform::TMouseButton b = platform::mbLeft,
                 platform::TShiftState shift = {});
    // Move there, press and release.
    void Click(const platform::TControl* c, int x, int y, platform::TMouseButton b = platform::mbLeft,
               platform::TShiftState shift = {});
    // Press, release, the double-click press, release.
    void DoubleClick(const platform::TControl* c, int x, int y);
    void Wheel(const platform::TControl* c, int x, int y, int delta, platform::TShiftState shift = {});
    void LeaveWindow();

    // A key pressed and released; chars: what it types (CP1252).
    void Key(platform::WORD vk, platform::TShiftState shift = {}, const platform::AnsiString& chars = "");
    // Characters typed one by one, each as its key would (no virtual key).
    void Type(const platform::AnsiString& text);

private:
    platform::TWinControl* root_;
    std::unique_ptr<platform::THostWindow> host_;
};

// Writes the picture as a PNG under the build tree (renders/ beside the test
// program, or $VELTRIX_RENDER_DIR) and returns its path.
std::string SavePng(const QImage& image, const std::string& name);

// Colour of a pixel as 0xRRGGBB.
unsigned PixelRgb(const QImage& image, int x, int y);
// How many pixels of r (the whole picture by default) have the colour
// 0xRRGGBB.
int CountRgb(const QImage& image, unsigned rgb, platform::TRect r = platform::Rect(0, 0, -1, -1));

} // namespace testkit
