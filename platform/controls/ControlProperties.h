#pragma once
// The properties the control roots implement, published by the classes that
// derive from them, under the framework's names and with its defaults and
// stored rules, in the order each class lists them:
//
//   void TVWKEdit::DefinePublished(TPublisher<TVWKEdit>& p)
//   {
//       PublishInherited(p, {"Align", "Anchors", "Color", "Ctl3D", "Cursor", ...});
//       p.Bool("Flat", ...);   // the class's own ones wherever they belong
//   }
//
// A class that publishes one of them with another default declares it
// itself instead (p.Color("Color", &TControl::Color, &TControl::SetColor,
// clBtnFace).Stored(...)). Windowed-only names (TabOrder, TabStop, Ctl3D,
// OnEnter, OnKeyDown, ...) need a windowed class. An unknown name raises
// EPropertyError.

#include "platform/controls/WinControl.h"
#include "platform/rtl/BasicAction.h"
#include "platform/rtti/Published.h"

#include <initializer_list>

namespace platform {

// Names the enumerations and identifiers of the control roots (TAlign,
// TAnchors, TCursor, TDragMode, ...) for the streaming; done once.
void DefineControlTypes();

namespace detail {

[[noreturn]] void UnknownInheritedProperty(const char* name);

} // namespace detail

// Compiled once for the two roots; a class that derives from them publishes
// through a view of its table as the root's (windowed or not by the class).
void PublishInherited(TPublisher<TControl>& p, std::initializer_list<const char*> names);
void PublishInherited(TPublisher<TWinControl>& p, std::initializer_list<const char*> names);

template <class T>
void PublishInherited(TPublisher<T>& p, std::initializer_list<const char*> names)
{
    static_assert(std::is_base_of_v<TControl, T>);
    using Root = std::conditional_t<std::is_base_of_v<TWinControl, T>, TWinControl, TControl>;
    TPublisher<Root> root = p.template Base<Root>();
    PublishInherited(root, names);
}

} // namespace platform
