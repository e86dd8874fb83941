/*
 * TFrame is a custom control that holds child controls, takes mouse capture, clicks and double
 * clicks, and starts at 320 by 240. It publishes only inherited properties and events. When it is
 * written as the root of its own description, the components it owns that are not controls come
 * first, then its controls.
 */
#include "platform/forms/Frame.h"

#include "platform/controls/ControlProperties.h"

namespace platform {

TFrame::TFrame(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle(ControlStyle() +
                    TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    SetBounds(0, 0, 320, 240);
}

TFrame::~TFrame()
{
    BeforeDestruction();
}

void TFrame::DefinePublished(TPublisher<TFrame>& p)
{
    PublishInherited(p, {"Left",        "Top",          "Width",       "Height",         "Align",       "Anchors",
                         "AutoSize",    "Color",        "Constraints", "Ctl3D",          "Enabled",     "Font",
                         "ParentColor", "ParentCtl3D",  "ParentFont",  "ParentShowHint", "PopupMenu",   "ShowHint",
                         "TabOrder",    "TabStop",      "Visible",     "OnClick",        "OnDblClick",  "OnDragDrop",
                         "OnDragOver",  "OnEndDrag",    "OnEnter",     "OnExit",         "OnMouseDown", "OnMouseMove",
                         "OnMouseUp",   "OnMouseWheel", "OnResize",    "OnStartDrag"});
}

void TFrame::GetChildren(const TGetChildProc& Proc, TComponent* Root)
{
    // Written as a description of its own: what it owns that is no control
    // first, then its controls.
    if (Root == this)
        for (int i = 0; i < ComponentCount(); ++i)
            if (!Components(i)->HasParent())
                Proc(Components(i));
    // When another component is the root, only the inherited list of children is given.
    TCustomControl::GetChildren(Proc, Root);
}

} // namespace platform
