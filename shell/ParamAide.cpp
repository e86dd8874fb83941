/*
 * Runs the help settings dialog. On creation the two panels show the tooltip delay and duration in
 * seconds, and the scroll bar stays disabled. Clicking a panel highlights it, keeps it in
 * HintTarget and loads its value into the scroll bar. Scrolling then writes that value into the
 * software settings and the application's hint timing at once and relabels the panel. The Ok
 * handler only rewrites the settings file, and mouse moves lower or flatten Panel1's bevel.
 */
#include "shell/ParamAide.h"

#include "core/files/SettingsFile.h"
#include "core/files/SoftwareSettings.h"
#include "platform/forms/Application.h"
#include "shell/PanelHover.h"

#include <string>

namespace shell {

using namespace platform;

// Points to the live dialog: the constructor sets it and the destructor clears it.
TForm_Param_Aide* Form_Param_Aide = nullptr;

namespace {

constexpr TColor kEditedPanelColor = 65280; // green

// Caption text for a value in seconds, e.g. 3 gives "3 s".
AnsiString Seconds(int s)
{
    return std::to_string(s) + " s";
}

} // namespace

TForm_Param_Aide::TForm_Param_Aide(TComponent* AOwner) : TForm(AOwner)
{
    Form_Param_Aide = this;
}

TForm_Param_Aide::~TForm_Param_Aide()
{
    BeforeDestruction();
    // Cleared only while it still points here, so a pointer already taken over by another instance
    // is kept.
    if (Form_Param_Aide == this)
        Form_Param_Aide = nullptr;
}

void TForm_Param_Aide::DefinePublished(TPublisher<TForm_Param_Aide>& p)
{
    using T = TForm_Param_Aide;
    p.Field("Panel1", &T::Panel1)
        .Field("Delai_aide", &T::Delai_aide)
        .Field("Temps_aide", &T::Temps_aide)
        .Field("Reglage_aide", &T::Reglage_aide)
        .Field("VWKButton1", &T::VWKButton1)
        .Field("VWKButton2", &T::VWKButton2)
        .Handler("FormCreate", &T::FormCreate)
        .Handler("Delai_aideClick", &T::Delai_aideClick)
        .Handler("Reglage_aideScroll", &T::Reglage_aideScroll)
        .Handler("VWKButton1Click", &T::VWKButton1Click)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("Panel1MouseMove", &T::Panel1MouseMove);
}

void TForm_Param_Aide::FormCreate(TObject*)
{
    Delai_aide->SetCaption(Seconds(core::SoftwareSettings.HintDelay));
    Temps_aide->SetCaption(Seconds(core::SoftwareSettings.HintDuration));
    // Stays disabled until a panel is picked, because the scroll handler needs HintTarget to know
    // which value it sets.
    Reglage_aide->SetEnabled(false);
}

void TForm_Param_Aide::Delai_aideClick(TObject* Sender)
{
    auto* panel = dynamic_cast<TPanel*>(Sender);
    if (!panel)
        return;
    HintTarget = panel;
    // The other panel loses its colour, so only the panel being edited stands out.
    TPanel* other = panel == Delai_aide ? Temps_aide : Delai_aide;
    panel->SetColor(kEditedPanelColor);
    other->SetColor(clWindow);
    Reglage_aide->SetEnabled(true);
    // The Tag tells the panels apart: 0 loads the delay, any other tag the duration.
    Reglage_aide->SetPosition(panel->Tag() == 0 ? core::SoftwareSettings.HintDelay
                                                : core::SoftwareSettings.HintDuration);
    Reglage_aide->SetFocus();
}

void TForm_Param_Aide::Reglage_aideScroll(TObject*, TScrollCode, int& ScrollPos)
{
    if (!HintTarget)
        return;
    const int p = ScrollPos;
    if (HintTarget->Tag() == 0) {
        // The settings keep whole seconds in a byte, while the application's hint timers take
        // milliseconds, so a position of 2 becomes 2000.
        core::SoftwareSettings.HintDelay = static_cast<std::uint8_t>(p);
        Application->SetHintPause(p * 1000);
    } else {
        core::SoftwareSettings.HintDuration = static_cast<std::uint8_t>(p);
        Application->SetHintHidePause(p * 1000);
    }
    HintTarget->SetCaption(Seconds(p));
}

void TForm_Param_Aide::VWKButton1Click(TObject*)
{
    core::RewriteSettingsFile();
}

void TForm_Param_Aide::FormMouseMove(TObject*, TShiftState, int, int)
{
    SetInnerBevel(Panel1, bvNone);
}

void TForm_Param_Aide::Panel1MouseMove(TObject*, TShiftState, int, int)
{
    SetInnerBevel(Panel1, bvLowered);
}

} // namespace shell
