/*
 * Publishes the properties the control roots implement, chosen by name, so each derived class
 * lists the ones it exposes. DefineControlTypes names the enumerations and cursor identifiers
 * first. PublishNames then tries each name against the TControl table and, for a windowed class,
 * the TWinControl table. It raises EPropertyError for a name neither table knows. The windowed
 * overload first makes a TControl view of its own table, so one list may mix plain and windowed
 * names in any order. Names match regardless of case.
 */
#include "platform/controls/ControlProperties.h"

namespace platform {

void DefineControlTypes()
{
    // The function-local flag makes the first call do the definitions; every later call returns at
    // once.
    static bool done = false;
    if (done)
        return;
    done = true;
    DefineEnum<TAlign>("TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"});
    DefineEnum<TAnchorKind>("TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"});
    DefineEnum<TDragMode>("TDragMode", {"dmManual", "dmAutomatic"});
    DefineEnum<TDragKind>("TDragKind", {"dkDrag", "dkDock"});
    DefineEnum<TBiDiMode>("TBiDiMode",
                          {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"});
    DefineEnum<TImeMode>("TImeMode", {"imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha", "imHira",
                                      "imSKata", "imKata", "imChinese", "imSHanguel", "imHanguel"});
    // TCursor is an integer type rather than an enumeration, so each identifier is paired with its
    // value explicitly.
    RegisterIntegerIdents("TCursor",
                          {{"crDefault", crDefault},     {"crNone", crNone},           {"crArrow", crArrow},
                           {"crCross", crCross},         {"crIBeam", crIBeam},         {"crSizeNESW", crSizeNESW},
                           {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE},   {"crSizeWE", crSizeWE},
                           {"crUpArrow", crUpArrow},     {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
                           {"crNoDrop", crNoDrop},       {"crHSplit", crHSplit},       {"crVSplit", crVSplit},
                           {"crMultiDrag", crMultiDrag}, {"crSQLWait", crSQLWait},     {"crNo", crNo},
                           {"crAppStart", crAppStart},   {"crHelp", crHelp},           {"crHandPoint", crHandPoint},
                           {"crSizeAll", crSizeAll}});
    // Constraints is published below as an object, so its class's four limits are declared here,
    // each with default 0.
    Published<TSizeConstraints>()
        .Int("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight, 0)
        .Int("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth, 0)
        .Int("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight, 0)
        .Int("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth, 0);
}

namespace detail {

// The header declares this noreturn, so PublishNames needs no return after calling it; the thrown
// error carries the name that matched nothing.
void UnknownInheritedProperty(const char* name)
{
    throw EPropertyError(rtltext::SUnknownProperty, name);
}

} // namespace detail

namespace {

// SameText ignores case, so "left" and "Left" select the same property.
bool Named(const char* a, const char* b)
{
    return SameText(a, b);
}

// False when n is none of the properties every control implements.
bool PublishControlProperty(TPublisher<TControl>& p, const char* n)
{
    // Each branch declares the property on p under the caller's spelling n, with the framework
    // default and, where one is given, a Stored rule. Caption and Text both read and write the
    // control's caption, so a class publishes whichever name it uses.
    if (Named(n, "Left"))
        p.Int(n, &TControl::Left, &TControl::SetLeft);
    else if (Named(n, "Top"))
        p.Int(n, &TControl::Top, &TControl::SetTop);
    else if (Named(n, "Width"))
        p.Int(n, &TControl::Width, &TControl::SetWidth);
    else if (Named(n, "Height"))
        p.Int(n, &TControl::Height, &TControl::SetHeight);
    else if (Named(n, "Align"))
        p.Enum(n, &TControl::Align, &TControl::SetAlign, alNone);
    else if (Named(n, "Anchors"))
        p.Set(n, &TControl::Anchors, &TControl::SetAnchors, TAnchors{akLeft, akTop}).Stored([](TControl* c) {
            // Anchors are stored only when they differ from what the current Align implies. For
            // example, a control whose Anchors equal AnchorAlign(alNone) while Align is alNone
            // writes no Anchors.
            return c->Anchors() != AnchorAlign(c->Align());
        });
    else if (Named(n, "AutoSize"))
        p.Bool(n, &TControl::AutoSize, &TControl::SetAutoSize, false);
    else if (Named(n, "BiDiMode"))
        p.Enum(n, &TControl::BiDiMode, &TControl::SetBiDiMode, bdLeftToRight).Stored([](TControl* c) {
            // BiDiMode is stored only while the control does not take it from its parent.
            return !c->ParentBiDiMode();
        });
    else if (Named(n, "Action"))
        p.Component(n, &TControl::Action, &TControl::SetAction);
    else if (Named(n, "Caption") || Named(n, "Text"))
        p.Str(
             n, [](TControl* c) { return c->Caption(); }, [](TControl* c, const AnsiString& v) { c->SetCaption(v); })
            .Stored(&TControl::IsCaptionStored);
    else if (Named(n, "Color"))
        p.Color(n, &TControl::Color, &TControl::SetColor, clWindow).Stored([](TControl* c) {
            // Color, Font and ShowHint follow the same rule as BiDiMode: a control that takes its
            // parent's value skips the property when written.
            return !c->ParentColor();
        });
    else if (Named(n, "Constraints"))
        p.Object(n, &TControl::Constraints, &TControl::SetConstraints);
    else if (Named(n, "Cursor"))
        p.Int(n, &TControl::Cursor, &TControl::SetCursor, crDefault, "TCursor");
    else if (Named(n, "DragCursor"))
        p.Int(n, &TControl::DragCursor, &TControl::SetDragCursor, crDrag, "TCursor");
    else if (Named(n, "DragKind"))
        p.Enum(n, &TControl::DragKind, &TControl::SetDragKind, dkDrag);
    else if (Named(n, "DragMode"))
        p.Enum(n, &TControl::DragMode, &TControl::SetDragMode, dmManual);
    else if (Named(n, "Enabled"))
        p.Bool(n, &TControl::Enabled, &TControl::SetEnabled, true).Stored(&TControl::IsEnabledStored);
    else if (Named(n, "Font"))
        p.Object(n, &TControl::Font, &TControl::SetFont).Stored([](TControl* c) { return !c->ParentFont(); });
    else if (Named(n, "Hint"))
        p.Str(n, &TControl::Hint, &TControl::SetHint).Stored(&TControl::IsHintStored);
    else if (Named(n, "Tag"))
        p.Int(n, &TComponent::Tag, &TComponent::SetTag, 0);
    else if (Named(n, "ParentBiDiMode"))
        p.Bool(n, &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode, true);
    else if (Named(n, "ParentColor"))
        p.Bool(n, &TControl::ParentColor, &TControl::SetParentColor, true);
    else if (Named(n, "ParentFont"))
        p.Bool(n, &TControl::ParentFont, &TControl::SetParentFont, true);
    else if (Named(n, "ParentShowHint"))
        p.Bool(n, &TControl::ParentShowHint, &TControl::SetParentShowHint, true);
    else if (Named(n, "PopupMenu"))
        p.Component(n, &TControl::PopupMenu, &TControl::SetPopupMenu);
    else if (Named(n, "ShowHint"))
        p.Bool(n, &TControl::ShowHint, &TControl::SetShowHint, false).Stored([](TControl* c) {
            return !c->ParentShowHint();
        });
    else if (Named(n, "Visible"))
        p.Bool(n, &TControl::Visible, &TControl::SetVisible, true);
    else if (Named(n, "OnClick"))
        p.Event(n, &TControl::OnClick).Stored(&TControl::IsOnClickStored);
    else if (Named(n, "OnDblClick"))
        p.Event(n, &TControl::OnDblClick);
    else if (Named(n, "OnResize"))
        p.Event(n, &TControl::OnResize);
    else if (Named(n, "OnMouseDown"))
        p.Event(n, &TControl::OnMouseDown);
    else if (Named(n, "OnMouseMove"))
        p.Event(n, &TControl::OnMouseMove);
    else if (Named(n, "OnMouseUp"))
        p.Event(n, &TControl::OnMouseUp);
    else if (Named(n, "OnMouseWheel"))
        p.Event(n, &TControl::OnMouseWheel);
    else if (Named(n, "OnMouseWheelDown"))
        p.Event(n, &TControl::OnMouseWheelDown);
    else if (Named(n, "OnMouseWheelUp"))
        p.Event(n, &TControl::OnMouseWheelUp);
    else if (Named(n, "OnContextPopup"))
        p.Event(n, &TControl::OnContextPopup);
    else if (Named(n, "OnCanResize"))
        p.Event(n, &TControl::OnCanResize);
    else if (Named(n, "OnConstrainedResize"))
        p.Event(n, &TControl::OnConstrainedResize);
    else if (Named(n, "OnDragDrop"))
        p.Event(n, &TControl::OnDragDrop);
    else if (Named(n, "OnDragOver"))
        p.Event(n, &TControl::OnDragOver);
    else if (Named(n, "OnEndDrag"))
        p.Event(n, &TControl::OnEndDrag);
    else if (Named(n, "OnStartDrag"))
        p.Event(n, &TControl::OnStartDrag);
    else if (Named(n, "OnEndDock"))
        p.Event(n, &TControl::OnEndDock);
    else if (Named(n, "OnStartDock"))
        p.Event(n, &TControl::OnStartDock);
    else
        return false;
    // Reached only when one branch matched; each call publishes at most one property.
    return true;
}

// False when n is none of the windowed controls' own properties.
bool PublishWinControlProperty(TPublisher<TWinControl>& p, const char* n)
{
    // Tried only after PublishControlProperty returned false, so a name known to both lists would
    // always go to the TControl table.
    if (Named(n, "TabOrder"))
        p.Int(n, &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1, "TTabOrder");
    else if (Named(n, "TabStop"))
        p.Bool(n, &TWinControl::TabStop, &TWinControl::SetTabStop, false);
    else if (Named(n, "Ctl3D"))
        p.Bool(n, &TWinControl::Ctl3D, &TWinControl::SetCtl3D, true).Stored([](TWinControl* c) {
            // Ctl3D is stored only while ParentCtl3D is off, as with the parent-followed
            // properties of every control.
            return !c->ParentCtl3D();
        });
    else if (Named(n, "ParentCtl3D"))
        p.Bool(n, &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D, true);
    else if (Named(n, "HelpContext"))
        p.Int(n, &TWinControl::HelpContext, &TWinControl::SetHelpContext, 0);
    else if (Named(n, "ImeMode"))
        p.Enum(n, &TWinControl::ImeMode, &TWinControl::SetImeMode, imDontCare);
    else if (Named(n, "ImeName"))
        p.Str(n, &TWinControl::ImeName, &TWinControl::SetImeName);
    else if (Named(n, "DockSite"))
        p.Bool(n, &TWinControl::DockSite, &TWinControl::SetDockSite, false);
    else if (Named(n, "UseDockManager"))
        p.Bool(n, &TWinControl::UseDockManager, &TWinControl::SetUseDockManager, false);
    else if (Named(n, "OnDockDrop"))
        p.Event(n, &TWinControl::OnDockDrop);
    else if (Named(n, "OnDockOver"))
        p.Event(n, &TWinControl::OnDockOver);
    else if (Named(n, "OnGetSiteInfo"))
        p.Event(n, &TWinControl::OnGetSiteInfo);
    else if (Named(n, "OnUnDock"))
        p.Event(n, &TWinControl::OnUnDock);
    else if (Named(n, "OnEnter"))
        p.Event(n, &TWinControl::OnEnter);
    else if (Named(n, "OnExit"))
        p.Event(n, &TWinControl::OnExit);
    else if (Named(n, "OnKeyDown"))
        p.Event(n, &TWinControl::OnKeyDown);
    else if (Named(n, "OnKeyPress"))
        p.Event(n, &TWinControl::OnKeyPress);
    else if (Named(n, "OnKeyUp"))
        p.Event(n, &TWinControl::OnKeyUp);
    else
        return false;
    // As with the control list, each call publishes at most one property.
    return true;
}

// windowed: nil for a class without a window.
void PublishNames(TPublisher<TControl>& control, TPublisher<TWinControl>* windowed,
                  std::initializer_list<const char*> names)
{
    // The type definitions run first, so the enumeration and cursor names the properties refer to
    // exist before any property is declared.
    DefineControlTypes();
    // Names are published in list order. An unknown name throws at once, and the names before it
    // stay published. When windowed is null, a windowed-only name such as TabStop throws as
    // unknown.
    for (const char* n : names)
        if (!PublishControlProperty(control, n) && !(windowed && PublishWinControlProperty(*windowed, n)))
            detail::UnknownInheritedProperty(n);
}

} // namespace

void PublishInherited(TPublisher<TControl>& p, std::initializer_list<const char*> names)
{
    // A non-windowed class has no windowed table, so only the TControl names are accepted.
    PublishNames(p, nullptr, names);
}

void PublishInherited(TPublisher<TWinControl>& p, std::initializer_list<const char*> names)
{
    // This view of the same table lets the shared control list declare into it, while p itself
    // takes the windowed names.
    TPublisher<TControl> control = p.Base<TControl>();
    PublishNames(control, &p, names);
}

} // namespace platform
