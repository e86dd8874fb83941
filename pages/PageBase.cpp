/*
 * Shared page behaviour that reaches the main window through shell::MainForm, which may be null:
 * the information line, hover-panel bevels and jumps between tabs. The page also owns its
 * alarm-reaction rows. It routes each click or mouse move to the row that holds the sender, and
 * asks the virtual guards whether that row may act.
 */
#include "pages/PageBase.h"

#include "platform/controls/PageControl.h"
#include "shell/Main.h"
#include "shell/PanelHover.h"

#include <string>

namespace pages {

using namespace platform;

TPageBase::TPageBase(TComponent* AOwner) : TPageForm(AOwner) {}

TPageBase::~TPageBase() = default;

AnsiString TPageBase::ScenarioCaption(unsigned s)
{
    // 0 gives "Non", 3 gives "3".
    return s == 0 ? AnsiString("Non") : AnsiString(std::to_string(s));
}

void TPageBase::ShowInfo(const AnsiString& text)
{
    if (shell::MainForm)
        shell::MainForm->SetInfoText(text);
}

void TPageBase::ShowInfoUtf8(const char* text)
{
    ShowInfo(Utf8ToAnsi(text));
}

void TPageBase::HighlightPanel(const TPanel* panel)
{
    // A null panel matches none, so every panel goes flat.
    for (TPanel* p : hoverPanels_)
        shell::SetInnerBevel(p, p == panel ? bvLowered : bvNone);
}

TPanel* TPageBase::EnclosingHoverPanel(const TObject* control) const
{
    // Walks up from the control through its parents; a sender that is not a control finds nothing.
    for (const auto* c = dynamic_cast<const TControl*>(control); c; c = c->Parent())
        for (TPanel* p : hoverPanels_)
            if (p == c)
                return p;
    return nullptr;
}

bool TPageBase::JumpToPage(shell::TabSet set, int page)
{
    shell::TMainForm* main = shell::MainForm;
    if (!main)
        return false;
    TPageControl* tabs = main->TabSetOf(set);
    if (page < 0 || page >= tabs->PageCount() || !tabs->Pages(page)->TabVisible())
        return false;
    tabs->SetActivePageIndex(page);
    // The main window's change handler for that tab set is called here so the jump acts like a tab
    // click.
    if (set == shell::TabSet::Installation)
        main->PageControl2Change(tabs);
    else
        main->PageControl1Change(tabs);
    return true;
}

TOutputActionRow& TPageBase::AddRow(const OutputRowNames& names, const char* hoverKind)
{
    rows_.push_back(std::make_unique<TOutputActionRow>(this, names, hoverKind));
    return *rows_.back();
}

void TPageBase::BindReaction(TOutputActionRow& on, TOutputActionRow& off, TOutputActionRow& timed)
{
    on.AddSibling(&off);
    on.AddSibling(&timed);
    off.AddSibling(&on);
    off.AddSibling(&timed);
    timed.AddSibling(&on);
    timed.AddSibling(&off);
}

TOutputActionRow* TPageBase::RowOfBox(const TObject* sender) const
{
    for (const auto& r : rows_)
        if (r->HoldsBox(sender))
            return r.get();
    return nullptr;
}

TOutputActionRow* TPageBase::RowOfBank(const TObject* sender) const
{
    for (const auto& r : rows_)
        if (r->HoldsBank(sender))
            return r.get();
    return nullptr;
}

void TPageBase::RowBoxClick(TObject* Sender)
{
    if (TOutputActionRow* row = RowOfBox(Sender); row && !RowsGuarded(*row))
        row->BoxClick(Sender);
}

void TPageBase::RowBankClick(TObject* Sender)
{
    // The guard never drops bank clicks; while loading they only relabel the lines and write the
    // bank bit.
    if (TOutputActionRow* row = RowOfBank(Sender))
        row->BankClick(Sender, RowsLoading());
}

void TPageBase::RowBoxMouseMove(TObject* Sender, TShiftState, int, int)
{
    if (const TOutputActionRow* row = RowOfBox(Sender))
        ShowInfo(row->HoverText(Sender, RowHoverPrefix(*row)));
}

} // namespace pages
