/*
 * Registers the published properties of TVWKExtListBox for the form stream and the designer.
 * VWKDefineListBoxEnums names the font, pen, control, list-box and enum types once. The
 * PublishListBox template then lists the list-box properties with their getters, setters and
 * defaults, with inherited properties interleaved in a fixed order. DefinePublished sets up the
 * names, publishes position and size first, then the shared list, then the properties only the
 * extended list box has.
 */
#include "widgets/vwk/controls/VWKExtListBox.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiObjects.h"
#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

using namespace platform;

void VWKDefineListBoxEnums()
{
    // The lambda runs once per process, because a function-local static is initialised only once.
    // Later calls just read the flag.
    static const bool named = [] {
        EnsurePublished<TFont>();
        EnsurePublished<TPen>();
        DefineStdControlTypes();
        DefineListBoxTypes();
        DefineEnum<TVWKListBoxLargeTextOptions>(
            "TVWKListBoxLargeTextOptions",
            {"lbltNone", "lbltEndEllipsis", "lbltPathEllipsis", "lbltHorzScrollBar", "lbltShowHint"});
        DefineEnum<TVWKListBoxEditOption>("TVWKListBoxEditOption", {"lboAllowDelete", "lboAllowEdit", "lboAllowInsert",
                                                                    "lboNo3DFrame", "lboSelectText"});
        return true;
    }();
    (void)named;
}

namespace {

// Templated on the published class T, so every getter and setter binds to T's members.
template <class T>
void PublishListBox(TPublisher<T>& p)
{
    p.Bool("MultiSelect", &T::MultiSelect, &T::SetMultiSelect, false)
        .Bool("BeveledFocus", &T::BeveledFocus, &T::SetBeveledFocus, false)
        .Color("BevelFocusShadowColor", IndexGet(&T::GetColors, 0), IndexSet(&T::SetColors, 0), TColor(0x808080))
        .Color("BevelFocusLightColor", IndexGet(&T::GetColors, 1), IndexSet(&T::SetColors, 1), TColor(0xFFFFFF))
        .Bool("MeasureItemEvent", &T::MeasureItemEvent, &T::SetMeasureItemEvent, false)
        .Str(
            "About", [](T* c) { return c->About; }, [](T* c, const AnsiString& v) { c->About = v; })
        .Object("Font3D", &T::Font3D, &T::SetFont3D)
        .Bool("Transparent", &T::Transparent, &T::SetTransparent, false)
        .Bool("CtlXP", &T::CtlXP, &T::SetCtlXP, true)
        .Bool("HideSelection", &T::HideSelection, &T::SetHideSelection, false)
        .Int("Margin", &T::Margin, &T::SetMargin, 1)
        .Color("HorzGridColor", IndexGet(&T::GetColors, 2), IndexSet(&T::SetColors, 2), TColor(0xC0C0C0))
        .Enum("HorzGridStyle", &T::HorzGridStyle, &T::SetHorzGridStyle, psSolid)
        .Bool("HorzGridLine", &T::HorzGridLine, &T::SetHorzGridLine, false)
        .Bool("VerticalScrollBar", &T::VerticalScrollBar, &T::SetVerticalScrollBar, true)
        .Bool("Flat", &T::Flat, &T::SetFlat, false)
        .Color("SelectedColor", IndexGet(&T::GetColors, 3), IndexSet(&T::SetColors, 3), clHighlight)
        .Color("DisabledColor", IndexGet(&T::GetColors, 4), IndexSet(&T::SetColors, 4), clWindow)
        .Color("SelectedFontColor", IndexGet(&T::GetColors, 5), IndexSet(&T::SetColors, 5), clHighlightText)
        .Set("SelectedFontStyle", &T::SelectedFontStyle, &T::SetSelectedFontStyle, TFontStyles{})
        .Bool("HideFocus", &T::HideFocus, &T::SetHideFocus, false);
    // Inherited properties are published between the class's own ones, so the published order is
    // exactly this sequence.
    PublishInherited(p, {"Align"});
    p.Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, bsSingle);
    PublishInherited(p, {"Ctl3D"});
    // Color is stored only while ParentColor is off. With ParentColor on, the stored value would
    // not be the one used.
    p.Color("Color", &TControl::Color, &TControl::SetColor, clWindow).Stored([](T* c) { return !c->ParentColor(); });
    PublishInherited(p, {"DragCursor", "DragMode", "Enabled"});
    p.Bool("ExtendedSelect", &T::ExtendedSelect, &T::SetExtendedSelect, true);
    PublishInherited(p, {"Font", "ImeMode", "ImeName"});
    p.Bool("IntegralHeight", &T::IntegralHeight, &T::SetIntegralHeight, false)
        .Int("ItemHeight", &T::ItemHeight, &T::SetItemHeight, 13)
        .Bool("ParentColor", &T::ParentColor, &T::SetParentColor, false);
    PublishInherited(p, {"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
    p.Bool("Sorted", &T::Sorted, &T::SetSorted, false);
    PublishInherited(p, {"TabOrder"});
    p.Bool("TabStop", &T::TabStop, &T::SetTabStop, true);
    PublishInherited(p, {"Visible"});
    p.Event("OnSelect", &T::OnSelect);
    PublishInherited(p, {"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver"});
    p.Event("OnDrawItem", &T::OnDrawItem);
    PublishInherited(p, {"OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
    p.Event("OnMeasureItem", &T::OnMeasureItem);
    PublishInherited(p, {"OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag", "OnContextPopup", "Anchors",
                         "Constraints", "DragKind", "BiDiMode", "ParentBiDiMode", "OnEndDock", "OnStartDock"});
}

} // namespace

void TVWKExtListBox::DefinePublished(TPublisher<TVWKExtListBox>& p)
{
    // Makes sure every type and enum name exists before any property below refers to it.
    VWKDefineListBoxEnums();
    using T = TVWKExtListBox;
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    PublishListBox(p);
    // The extended list box's own properties: columns, items, automatic item height, in-place
    // editing options and its events, large-text handling and multi-line items.
    p.Int("Columns", &T::Columns, &T::SetColumns, 0)
        .Object("Items", &T::Items, &T::SetItems)
        .Bool("ItemAutoHeight", &T::ItemAutoHeight, &T::SetItemAutoHeight, false)
        .Set("EditOptions", &T::EditOptions, &T::SetEditOptions, TVWKListBoxEditOptions{})
        .Enum("LargeTextOptions", &T::LargeTextOptions, &T::SetLargeTextOptions, lbltNone)
        .Bool("MultiLine", &T::MultiLine, &T::SetMultiLine, false)
        .Event("OnEditShow", &T::OnEditShow)
        .Event("OnEditMeasure", &T::OnEditMeasure)
        .Event("OnEditChange", &T::OnEditChange)
        .Event("OnEditHide", &T::OnEditHide);
}

} // namespace widgets
