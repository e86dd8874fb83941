/*
 * Keeps one popup-window maker in a function-local static and calls it for controls; with no maker
 * installed, MakePopupWindow returns null.
 */
#include "platform/controls/PopupWindow.h"

namespace platform {
namespace {

TPopupWindowMaker& maker()
{
    static TPopupWindowMaker m;
    return m;
}

} // namespace

TPopupWindowMaker SetPopupWindowMaker(TPopupWindowMaker Maker)
{
    TPopupWindowMaker old = std::move(maker());
    maker() = std::move(Maker);
    return old;
}

std::unique_ptr<IPopupWindow> MakePopupWindow(TWinControl* Root)
{
    return maker() ? maker()(Root) : nullptr;
}

} // namespace platform
