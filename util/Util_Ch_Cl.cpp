/*
 * Runs the set-points page. FormCreate finds each value panel by a composed name, shows its stored
 * set-point, and shows one heating and one cooling group box for each zone in use. A click on a
 * value panel records it in selection_ and loads the scroll bar with its value while settingBar_
 * is raised. Scrolling then writes the bar's value to every set-point in selection_ and updates
 * their captions. Value panels are told apart by Tag, which is the 1-based set-point index.
 */
#include "util/Util_Ch_Cl.h"

#include "core/image/NamesCopy.h"
#include "core/image/ValueFormat.h"
#include "core/session/ShellState.h"
#include "core/user/SetPointGroup.h"
#include "platform/win/VirtualKeys.h"
#include "shell/ShellTexts.h"
#include "util/UtilPages.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace util {

using namespace platform;
using shell::Txt;

TForm_Util_Ch_Cl* Form_Util_Ch_Cl = nullptr;

namespace {

// This is the colour of a chosen value panel. Unchosen panels go back to clWindow.
constexpr TColor kChosen = 0x00FF00;

// The panels' name stems and hover texts, by kind.
struct KindRow {
    const char* stem;
    const char* side;
    const char* hover;
};
// There is one row per set-point kind, indexed by n / kHeatingZones, in the order of the set-point
// indices.
constexpr KindRow kKinds[core::kSetPointKinds] = {
    {"Abs", "Ch", "Consigne d'absence chauffage de la zone "},
    {"Pre", "Ch", "Consigne de présence chauffage de la zone "},
    {"Conf", "Ch", "Consigne de confort chauffage de la zone "},
    {"Abs", "Cl", "Consigne d'absence climatisation de la zone "},
    {"Pre", "Cl", "Consigne de présence climatisation de la zone "},
    {"Conf", "Cl", "Consigne de confort climatisation de la zone "},
};

// Tag 1 to kSetPointCount maps to index 0 to kSetPointCount - 1. Any other Tag, or a non-component
// sender, gives -1.
int IndexOf(const TObject* panel)
{
    const auto* c = dynamic_cast<const TComponent*>(panel);
    const int n = c ? c->Tag() - 1 : -1;
    return n >= 0 && n < core::kSetPointCount ? n : -1;
}

// The bar is inverted, so position 0 is kMaxSetPoint. The mapping is its own inverse, so it turns
// values into positions as well as positions into values.
int Value(int bar)
{
    return int(core::kMaxSetPoint) - bar;
}

} // namespace

TForm_Util_Ch_Cl::TForm_Util_Ch_Cl(TComponent* AOwner) : TUtilPage(AOwner)
{
    Form_Util_Ch_Cl = this;
}

TForm_Util_Ch_Cl::~TForm_Util_Ch_Cl()
{
    BeforeDestruction();
    if (Form_Util_Ch_Cl == this)
        Form_Util_Ch_Cl = nullptr;
}

void TForm_Util_Ch_Cl::DefinePublished(TPublisher<TForm_Util_Ch_Cl>& p)
{
    using T = TForm_Util_Ch_Cl;
    p.Field("Chauff", &T::Chauff)
        .Field("Clim", &T::Clim)
        .Field("Info", &T::Info)
        .Field("Visu_reglage_cons", &T::Visu_reglage_cons)
        .Field("Reglage_consigne_Scroll", &T::Reglage_consigne_Scroll)
        .Field("Rac_Prog", &T::Rac_Prog)
        .Field("Label10", &T::Label10)
        .Field("Label15", &T::Label15);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("Abs_Ch_Z1Click", &T::Abs_Ch_Z1Click)
        .Handler("Reglage_consigneScroll", &T::Reglage_consigneScroll)
        .Handler("Ch_Z8MouseMove", &T::Ch_Z8MouseMove)
        .Handler("Ch_Z9MouseMove", &T::Ch_Z9MouseMove)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("Rac_ProgClick", &T::Rac_ProgClick);
    for (const char* h : {"Abs_Ch_Z1MouseMove", "Pre_Ch_Z1MouseMove", "Conf_Ch_Z1MouseMove", "Abs_Cl_Z1MouseMove",
                          "Pre_Cl_Z1MouseMove", "Conf_Cl_Z1MouseMove"})
        p.Handler(h, &T::ValueMouseMove);
    for (const char* h :
         {"ChauffMouseMove", "ClimMouseMove", "InfoMouseMove", "Label15MouseMove", "Visu_reglage_consMouseMove"})
        p.Handler(h, &T::PanelMouseMove);
}

void TForm_Util_Ch_Cl::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_UTIL_CH_CL";
    TRaised loading(loading_);
    for (int n = 0; n < core::kSetPointCount; ++n) {
        // Set-points run kind by kind, kHeatingZones per kind. An index n with kHeatingZones <= n
        // < 2 * kHeatingZones is "Pre_Ch_Z" plus its zone.
        const KindRow& k = kKinds[n / core::kHeatingZones];
        values[std::size_t(n)] =
            Control<TPanel>(std::string(k.stem) + "_" + k.side + "_Z" + std::to_string(core::SetPointZone(n)));
        values[std::size_t(n)]->SetCaption(core::FormatTemperature(std::uint16_t(core::ReadSetPoint(n))));
    }
    // Zones beyond HeatingZoneCount are hidden, but their value panels are still found and filled
    // above.
    const int zones = core::HeatingZoneCount();
    for (int z = 1; z <= core::kHeatingZones; ++z) {
        const AnsiString caption =
            Txt(" Zone ") + std::to_string(z) + " [" + core::DisplayName(core::kZoneNames, std::size_t(z)) + "] ";
        // The heating and cooling boxes of a zone get the same caption.
        for (auto* boxes : {&heatingBoxes, &coolingBoxes}) {
            TGroupBox* box = Control<TGroupBox>((boxes == &heatingBoxes ? "Ch_Z" : "Cl_Z") + std::to_string(z));
            (*boxes)[std::size_t(z - 1)] = box;
            box->SetCaption(caption);
            box->SetVisible(z <= zones);
        }
    }
    SetHoverPanels({Chauff, Clim, Info, Visu_reglage_cons});
}

void TForm_Util_Ch_Cl::FormClose(TObject*, TCloseAction&) {}

void TForm_Util_Ch_Cl::Abs_Ch_Z1Click(TObject* Sender)
{
    const int n = IndexOf(Sender);
    if (n < 0)
        return;
    // While settingBar_ is raised, Reglage_consigneScroll ignores scroll events, so loading the
    // bar below writes nothing.
    TRaised guard(settingBar_);
    // The high bit of GetKeyState is set while Shift is down. Without Shift, the earlier selection
    // and its colours are cleared first.
    if (!(GetKeyState(VK_SHIFT) & 0x8000)) {
        selection_.fill(nullptr);
        for (TPanel* p : values)
            p->SetColor(clWindow);
    }
    TPanel* panel = values[std::size_t(n)];
    selection_[std::size_t(n)] = panel;
    panel->SetColor(kChosen);
    Visu_reglage_cons->SetVisible(true);
    // The bar is placed at the inverted value, so a larger set-point sits nearer the top.
    Reglage_consigne_Scroll->SetPosition(Value(int(core::ReadSetPoint(n))));
    Reglage_consigne_Scroll->SetFocus();
}

void TForm_Util_Ch_Cl::Reglage_consigneScroll(TObject*, TScrollCode, int& ScrollPos)
{
    if (settingBar_)
        return;
    // The position is turned back into a value and clamped to 0 to kMaxSetPoint. For example,
    // position 0 gives kMaxSetPoint.
    const unsigned v = unsigned(std::clamp(Value(ScrollPos), 0, int(core::kMaxSetPoint)));
    // Only the indices marked in selection_ are written. With none marked, scrolling writes
    // nothing.
    for (int n = 0; n < core::kSetPointCount; ++n) {
        if (!selection_[std::size_t(n)])
            continue;
        core::WriteSetPoint(n, v);
        values[std::size_t(n)]->SetCaption(core::FormatTemperature(std::uint16_t(v)));
    }
}

void TForm_Util_Ch_Cl::ValueMouseMove(TObject* Sender, TShiftState, int, int)
{
    const int n = IndexOf(Sender);
    if (n < 0)
        return;
    const int z = core::SetPointZone(n);
    // The kind's hover text is completed with the zone number and the zone name.
    ShowInfo(Txt(kKinds[n / core::kHeatingZones].hover) + std::to_string(z) + " [" +
             core::DisplayName(core::kZoneNames, std::size_t(z)) + "]");
}

void TForm_Util_Ch_Cl::Ch_Z8MouseMove(TObject*, TShiftState, int, int)
{
    ShowInfo("");
    HighlightPanel(Chauff);
}

void TForm_Util_Ch_Cl::Ch_Z9MouseMove(TObject*, TShiftState, int, int)
{
    ShowInfo("");
    HighlightPanel(Clim);
}

void TForm_Util_Ch_Cl::PanelMouseMove(TObject* Sender, TShiftState, int, int)
{
    // Label15 and Label10 highlight Info. Every other sender highlights its enclosing hover panel.
    HighlightPanel(Sender == Label15 || Sender == Label10 ? Info : EnclosingHoverPanel(Sender));
}

void TForm_Util_Ch_Cl::FormMouseMove(TObject*, TShiftState, int, int)
{
    ShowInfo("");
    FlattenPanels();
}

void TForm_Util_Ch_Cl::Rac_ProgClick(TObject*)
{
    JumpToUtilisationPage(kProgramsPage);
}

} // namespace util
