/*
 * Gives the installation pages their shared behaviour. Texts go to the main form's info line, and
 * one panel among the page's hover panels is highlighted. It can switch the main form to another
 * installation tab. It also owns the page's output action rows. Each row click or hover handler
 * finds the first row holding its sender and hands the event to it, subject to the page's guard
 * and loading state.
 */
#include "install/InstallPage.h"

#include "platform/controls/PageControl.h"
#include "shell/Main.h"
#include "shell/PanelHover.h"

#include <stdexcept>
#include <string>

namespace install {

using namespace platform;

TInstallPage::TInstallPage(TComponent* AOwner) : TPageForm(AOwner) {}

TInstallPage::~TInstallPage() = default;

void TInstallPage::ThrowMissing(const std::string& name) const
{
    throw std::runtime_error(Name() + " has no control " + name);
}

AnsiString TInstallPage::ScenarioCaption(unsigned s)
{
    // Scenario 0 shows "Non", any other number shows its digits; for example, 3 gives "3".
    return s == 0 ? AnsiString("Non") : AnsiString(std::to_string(s));
}

void TInstallPage::ShowInfo(const AnsiString& text)
{
    // With no main form the text is dropped.
    if (shell::MainForm)
        shell::MainForm->SetInfoText(text);
}

void TInstallPage::ShowInfoUtf8(const char* text)
{
    ShowInfo(Utf8ToAnsi(text));
}

void TInstallPage::HighlightPanel(const TPanel* panel)
{
    // Every hover panel is reset and only the one equal to `panel` is lowered, so a panel outside
    // the list leaves all of them flat.
    for (TPanel* p : hoverPanels_)
        shell::SetInnerBevel(p, p == panel ? bvLowered : bvNone);
}

TPanel* TInstallPage::EnclosingHoverPanel(const TObject* control) const
{
    // Walks up from the control through its parents, so a control placed inside a hover panel
    // finds that panel; a sender that is no control gives null.
    for (const auto* c = dynamic_cast<const TControl*>(control); c; c = c->Parent())
        for (TPanel* p : hoverPanels_)
            if (p == c)
                return p;
    return nullptr;
}

bool TInstallPage::JumpToInstallationPage(int page)
{
    shell::TMainForm* main = shell::MainForm;
    // No main form, an index outside the tabs or a hidden tab returns false and leaves the active
    // page as it was.
    if (!main || page < 0 || page >= main->PageControl2->PageCount())
        return false;
    if (!main->PageControl2->Pages(page)->TabVisible())
        return false;
    main->PageControl2->SetActivePageIndex(page);
    // The change handler is called on the new index just set.
    main->PageControl2Change(main->PageControl2);
    return true;
}

TOutputActionRow& TInstallPage::AddRow(const OutputRowNames& names, const char* hoverKind)
{
    // Each row lives on the heap and is owned by the page, so the returned reference stays valid
    // as more rows are added.
    rows_.push_back(std::make_unique<TOutputActionRow>(this, names, hoverKind));
    return *rows_.back();
}

void TInstallPage::BindReaction(TOutputActionRow& on, TOutputActionRow& off, TOutputActionRow& timed)
{
    // Each of the three rows gets the other two as siblings, six links in all.
    on.AddSibling(&off);
    on.AddSibling(&timed);
    off.AddSibling(&on);
    off.AddSibling(&timed);
    timed.AddSibling(&on);
    timed.AddSibling(&off);
}

TOutputActionRow* TInstallPage::RowOfBox(const TObject* sender) const
{
    for (const auto& r : rows_)
        if (r->HoldsBox(sender))
            return r.get();
    return nullptr;
}

TOutputActionRow* TInstallPage::RowOfBank(const TObject* sender) const
{
    for (const auto& r : rows_)
        if (r->HoldsBank(sender))
            return r.get();
    return nullptr;
}

void TInstallPage::RowBoxClick(TObject* Sender)
{
    // A box click reaches its row only while RowsGuarded is false for that row.
    if (TOutputActionRow* row = RowOfBox(Sender); row && !RowsGuarded(*row))
        row->BoxClick(Sender);
}

void TInstallPage::RowBankClick(TObject* Sender)
{
    // A bank click is passed on even during loading, with the loading state given to the row.
    if (TOutputActionRow* row = RowOfBank(Sender))
        row->BankClick(Sender, RowsLoading());
}

void TInstallPage::RowBoxMouseMove(TObject* Sender, TShiftState, int, int)
{
    if (const TOutputActionRow* row = RowOfBox(Sender))
        ShowInfo(row->HoverText(Sender, RowHoverPrefix(*row)));
}

} // namespace install
