#pragma once
// The window a control floats in over the program without taking the focus
// (a combo box's dropped list, the hint window, the lists of a menu). The
// host makes it; controls reach it only through this interface, as they
// reach their top-level window through IWindowSurface, so that no control
// depends on the host layer above it. The maker is installed at start-up.

#include <QImage>

#include <functional>
#include <memory>

namespace platform {

class TWinControl;

class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;
    // Shows the control at its bounds (screen coordinates) and paints it.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Showing() const = 0;
    // The picture the window shows, painted now.
    virtual QImage Render() = 0;
};

using TPopupWindowMaker = std::function<std::unique_ptr<IPopupWindow>(TWinControl* Root)>;

// Returns the maker installed before; null removes it.
TPopupWindowMaker SetPopupWindowMaker(TPopupWindowMaker Maker);
// A floating window for Root (null when no maker is installed: the control
// then works without being shown).
std::unique_ptr<IPopupWindow> MakePopupWindow(TWinControl* Root);

} // namespace platform
