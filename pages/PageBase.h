#pragma once
// What every page form of the two tab sets shares, whichever folder holds
// it: the page-form contract with the main window (shell::TPageForm), the
// loading guard that keeps the change handlers quiet while the form fills
// its controls, the information line, the highlight of the panel under the
// mouse, jumps to other pages as the rights allow them, and the handlers of
// the alarm-reaction rows.
#include "pages/NamedControl.h"
#include "pages/OutputActionRow.h"
#include "platform/controls/Panel.h"
#include "shell/PageForm.h"
#include "shell/PageTable.h"

#include <memory>
#include <string>
#include <vector>

namespace pages {

// A guard flag raised for a scope.
class TRaised {
public:
    explicit TRaised(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~TRaised() { flag_ = was_; }
    TRaised(const TRaised&) = delete;
    TRaised& operator=(const TRaised&) = delete;

private:
    bool& flag_;
    bool was_;
};

class TPageBase : public shell::TPageForm {
    V_CLASS(TPageBase, shell::TPageForm)
public:
    explicit TPageBase(platform::TComponent* AOwner);
    ~TPageBase() override;

    // ---- Handlers of the alarm-reaction rows, bound by the rows' names
    void RowBoxClick(platform::TObject* Sender);
    void RowBankClick(platform::TObject* Sender);
    void RowBoxMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // The rows of the page, in the order they were added.
    const std::vector<std::unique_ptr<TOutputActionRow>>& Rows() const { return rows_; }

protected:
    // The component of that name and class; throws when the description lacks it.
    template <class C>
    C* Control(const std::string& name) const
    {
        return NamedControl<C>(this, name);
    }

    // A scenario number as its value panel shows it: "Non" for none.
    static platform::AnsiString ScenarioCaption(unsigned s);

    // The main window's information line.
    static void ShowInfo(const platform::AnsiString& text);
    static void ShowInfoUtf8(const char* text);

    // The panels that the mouse highlights: the one under the mouse gets a
    // lowered inner bevel, the others none; each is changed once per entry.
    void SetHoverPanels(std::vector<platform::TPanel*> panels) { hoverPanels_ = std::move(panels); }
    void HighlightPanel(const platform::TPanel* panel);
    void FlattenPanels() { HighlightPanel(nullptr); }
    // The hover panel that holds a control (or is it); null when none does.
    platform::TPanel* EnclosingHoverPanel(const platform::TObject* control) const;

    // A jump to another page of a tab set, as a click on its tab, made only
    // when the rights show that tab; false when it is not made.
    static bool JumpToPage(shell::TabSet set, int page);
    static bool JumpToInstallationPage(int page) { return JumpToPage(shell::TabSet::Installation, page); }
    static bool JumpToUtilisationPage(int page) { return JumpToPage(shell::TabSet::Utilisation, page); }

    // Rows: made once at creation, from the form's controls.
    TOutputActionRow& AddRow(const OutputRowNames& names, const char* hoverKind);
    // The exclusivity rule binds the three rows of one reaction.
    static void BindReaction(TOutputActionRow& on, TOutputActionRow& off, TOutputActionRow& timed);
    // Whether the rows' handlers must stay quiet now; the bank handlers also
    // skip their exclusivity pass while the page is being made or loaded.
    virtual bool RowsGuarded(const TOutputActionRow&) const { return loading_; }
    virtual bool RowsLoading() const { return loading_; }
    // The owner's prefix of a row's hover texts.
    virtual platform::AnsiString RowHoverPrefix(const TOutputActionRow&) const { return {}; }

    bool loading_ = false;

private:
    TOutputActionRow* RowOfBox(const platform::TObject* sender) const;
    TOutputActionRow* RowOfBank(const platform::TObject* sender) const;

    std::vector<platform::TPanel*> hoverPanels_;
    std::vector<std::unique_ptr<TOutputActionRow>> rows_;
};

} // namespace pages
