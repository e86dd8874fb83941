/*
 * Runs a sorted, owner-drawn combo box filled with the names the print system reports. The list is
 * built once the component is loaded, so stored options apply first. The selection can follow the
 * current printer (poStartWithActive) and can make the chosen printer current (poActivatePrinter).
 * A font change resizes the items and recreates the window while keeping the chosen text.
 */
#include "widgets/vwk/controls/VWKPrinterComboBox.h"

#include "platform/controls/ControlProperties.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Printers.h"
#include "platform/win/MessageIds.h"
#include "widgets/vwk/graphics/VwkutilsText.h"

namespace widgets {

using namespace platform;

TVWKPrinterComboBox::TVWKPrinterComboBox(TComponent* AOwner) : TVWKCustomComboBox(AOwner)
{
    // A sorted list means item indices follow alphabetical order, not the print system's order.
    // Lookups therefore go by name.
    SetSorted(true);
    SetStyle(csOwnerDrawFixed);
    SetItemHeight(15);
}

void TVWKPrinterComboBox::InitPrinterList()
{
    // Printer names arrive in UTF-8 and are converted to the ANSI code page for the items. The
    // reverse conversion is used when the current printer is set.
    const TPrinterQuery printers = QueryPrinters();
    Items()->BeginUpdate();
    Items()->Clear();
    for (const std::string& name : printers.Names)
        Items()->Add(Utf8ToAnsi(name));
    Items()->EndUpdate();
    if (options_.Contains(poStartWithActive))
        SetItemIndex(Items()->IndexOf(Utf8ToAnsi(CurrentPrinter())));
}

void TVWKPrinterComboBox::Loaded()
{
    TVWKCustomComboBox::Loaded();
    // The list is built only after the stored properties are read, so a stored poStartWithActive
    // already counts here.
    InitPrinterList();
}

void TVWKPrinterComboBox::SetOptions(TVWKPrinterCBOptions Value)
{
    if (Value == options_)
        return;
    options_ = Value;
    Change();
}

void TVWKPrinterComboBox::SetSelectedPrinter(const AnsiString& Value)
{
    // This comparison is exact, while the search below ignores case. A name differing only in case
    // from the shown text is therefore searched again.
    if (Value == Text())
        return;
    int found = -1;
    // Stops at the first match. When no name matches, the index set is -1.
    for (int i = 0; i < Items()->Count() && found < 0; ++i)
        if (SameText(Items()->Strings(i), Value))
            found = i;
    SetItemIndex(found);
    Change();
}

void TVWKPrinterComboBox::Selected()
{
    TVWKCustomComboBox::Selected();
    if (options_.Contains(poActivatePrinter))
        SetCurrentPrinter(AnsiToUtf8(Text()));
}

void TVWKPrinterComboBox::InitHeight()
{
    const int h = VWKGetFontHeight(Font());
    // The height is the font height plus 1, with a minimum of 10. For example, a font height of 13
    // gives 14, and a height of 8 gives 10.
    SetItemHeight(h > 9 ? h + 1 : 10);
    // The chosen text is kept so the same printer can be selected again by name after the window
    // is recreated.
    const AnsiString kept = Text();
    if (HandleAllocated())
        RecreateWnd();
    SetItemIndex(Items()->IndexOf(kept));
}

void TVWKPrinterComboBox::Dispatch(TMessage& Message)
{
    TVWKCustomComboBox::Dispatch(Message);
    // Runs after the base class has handled the message, so it sees the new font.
    if (Message.Msg == CM_FONTCHANGED || Message.Msg == CM_FONTCHANGE)
        InitHeight();
}

void TVWKPrinterComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State)
{
    TCanvas* c = Canvas();
    if (State.Contains(odSelected)) {
        c->Brush()->SetColor(clHighlight);
        c->Font()->SetColor(clHighlightText);
    } else {
        c->Brush()->SetColor(Color());
        // Unselected items of a disabled box are drawn in the inactive caption colour.
        c->Font()->SetColor(Enabled() ? Font()->Color() : clInactiveCaption);
    }
    c->Brush()->SetStyle(bsSolid);
    c->FillRect(Rect);
    if (State.Contains(odFocused))
        c->DrawFocusRect(Rect);
    // With a clear brush, the text is drawn over the fill without painting its own background.
    c->Brush()->SetStyle(bsClear);
    // Guards against item indices outside the list, such as -1.
    if (Index >= 0 && Index < Items()->Count())
        c->TextRect(Rect, 3, Rect.Top + 1, Items()->Strings(Index));
}

void TVWKPrinterComboBox::DefinePublished(TPublisher<TVWKPrinterComboBox>& p)
{
    // The static initialiser registers the option names once, however many times the properties
    // are published.
    static const bool named = [] {
        DefineEnum<TVWKPrinterCBOption>("TVWKPrinterCBOption",
                                        {"poDisplaySymbol", "poActivatePrinter", "poStartWithActive"});
        return true;
    }();
    (void)named;
    using T = TVWKPrinterComboBox;
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    p.Str(
         "About", [](T* c) { return c->About; }, [](T* c, const AnsiString& v) { c->About = v; })
        .Stored(false);
    // The colour is written only when it does not come from the parent.
    p.Color("Color", &T::Color, &T::SetColor, clWindow).Stored([](T* c) { return !c->ParentColor(); });
    PublishInherited(p, {"Ctl3D", "DragMode", "DragCursor"});
    p.Int("DropDownCount", &T::DropDownCount, &T::SetDropDownCount, 8)
        .Int("DropDownWidth", IndexGet(&T::GetInteger, 0), IndexSet(&T::SetInteger, 0), 0);
    PublishInherited(p, {"Enabled"});
    p.Bool("Flat", IndexGet(&T::GetBoolean, 0), IndexSet(&T::SetBoolean, 0), false)
        .Component("FocusControl", &T::FocusControl, &T::SetFocusControl);
    PublishInherited(p, {"Font"});
    p.Set("Options", &T::Options, &T::SetOptions, TVWKPrinterCBOptions{poDisplaySymbol})
        .Bool("ParentColor", &T::ParentColor, &T::SetParentColor, false);
    PublishInherited(p, {"ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder"});
    p.Bool("TabStop", &T::TabStop, &T::SetTabStop, true)
        .Bool("UseGlobalTimer", &T::UseGlobalTimer, &T::SetUseGlobalTimer, false);
    PublishInherited(p, {"Visible"});
    p.Event("OnSelect", &T::OnSelect).Event("OnChange", &T::OnChange);
    PublishInherited(p, {"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver"});
    p.Event("OnDropDown", &T::OnDropDown);
    PublishInherited(p,
                     {"OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnStartDrag", "Anchors",
                      "Constraints", "DragKind", "BiDiMode", "ParentBiDiMode", "OnEndDock", "OnStartDock"});
}

} // namespace widgets
