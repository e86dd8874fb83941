/*
 * Lets the installer set each universal output's kind and timer in the configuration image.
 * FormCreate fills one name label, kind list and timer panel per output, with loading_ raised.
 * Choosing a kind writes it straight into the image and shows its picture. Clicking timer panels
 * builds selection_, with Shift adding to it, and the scroll bar and the seconds/minutes radios
 * then apply one value to every selected output. Two further radios mirror the supervisor
 * timed-action bit.
 */
#include "install/Inst_Aux.h"

#include "core/image/NamesCopy.h"
#include "core/install/UniversalOutputKind.h"
#include "core/session/ShellState.h"
#include "resources/bitmaps/ProgramPictures.h"
#include "shell/PanelHover.h"

#include <string>

namespace install {

using namespace platform;

TForm_Inst_Aux* Form_Inst_Aux = nullptr;

namespace {

// Highlight colour for the clicked kind list and for the selected timer panels.
constexpr TColor kLime = 0x00FF00;

} // namespace

TForm_Inst_Aux::TForm_Inst_Aux(TComponent* AOwner) : TInstallPage(AOwner)
{
    Form_Inst_Aux = this;
}

TForm_Inst_Aux::~TForm_Inst_Aux()
{
    BeforeDestruction();
    // Clears the global only if it still points here, so another page that registered itself since
    // is left in place.
    if (Form_Inst_Aux == this)
        Form_Inst_Aux = nullptr;
}

void TForm_Inst_Aux::DefinePublished(TPublisher<TForm_Inst_Aux>& p)
{
    using T = TForm_Inst_Aux;
    p.Field("Panel1", &T::Panel1)
        .Field("Reglage_tempo_aux", &T::Reglage_tempo_aux)
        .Field("aux_sec", &T::aux_sec)
        .Field("aux_min", &T::aux_min)
        .Field("Image", &T::Image)
        .Field("Ack_all_DT", &T::Ack_all_DT)
        .Field("Nack_all_DT", &T::Nack_all_DT);
    p.Handler("FormCreate", &T::FormCreate)
        .Handler("FormClose", &T::FormClose)
        .Handler("Image_S1Change", &T::Image_S1Change)
        .Handler("Image_S1Click", &T::Image_S1Click)
        .Handler("Val_temp_aux_1Click", &T::Val_temp_aux_1Click)
        .Handler("Reglage_tempo_auxScroll", &T::Reglage_tempo_auxScroll)
        .Handler("aux_secClick", &T::aux_secClick)
        .Handler("aux_minClick", &T::aux_minClick)
        .Handler("Ack_all_DTClick", &T::Ack_all_DTClick)
        .Handler("Nack_all_DTClick", &T::Ack_all_DTClick)
        .Handler("Panel1MouseMove", &T::Panel1MouseMove)
        .Handler("fen_sireneMouseMove", &T::fen_sireneMouseMove);
}

void TForm_Inst_Aux::FormCreate(TObject*)
{
    core::HelpTopicId = "ID_HLP_INST_AUX";
    // Keeps loading_ raised until FormCreate returns; Image_S1Click ignores clicks while it is
    // set.
    TRaised loading(loading_);
    // Starts with no output selected, so the timer bar and units apply to nothing until a panel is
    // clicked.
    selection_.reset();
    for (int n = 1; n <= core::kUniversalOutputCount; ++n) {
        // n is the one-based output number and i its array slot: n 3 gives slot 2 and the control
        // names "Image_S3" and "Val_temp_aux_3".
        const auto i = static_cast<std::size_t>(n - 1);
        const std::string num = std::to_string(n);
        Nom_aux[i] = Control<platform::TLabel>("Nom_aux_" + num);
        Image_S[i] = Control<TComboBox>("Image_S" + num);
        Val_temp_aux[i] = Control<TPanel>("Val_temp_aux_" + num);
        Nom_aux[i]->SetCaption(num + " : " + core::DisplayName(core::kOutputNames, std::size_t(n)));
        TComboBox* list = Image_S[i];
        list->Items()->Clear();
        for (unsigned k = 0; k < core::kOutputKindCount; ++k)
            list->Items()->Add(core::OutputKindEntry(k));
        // A kind beyond the list selects nothing and stays as it is.
        const unsigned kind = core::OutputKind(core::ConfigurationImage, n);
        list->SetItemIndex(kind < core::kOutputKindCount ? int(kind) : -1);
        ShowTimer(n);
    }
    // The radio's own handler writes back the bit just read.
    (core::TestImageBit(core::kSupervisorTimedAction) ? Ack_all_DT : Nack_all_DT)->SetChecked(true);
}

// Closing needs no work, because every handler writes its change into the image as soon as it
// happens.
void TForm_Inst_Aux::FormClose(TObject*, TCloseAction&) {}

// Shows output n's stored timer, in seconds or minutes as stored, in its panel; n is one-based.
void TForm_Inst_Aux::ShowTimer(int n)
{
    Val_temp_aux[std::size_t(n - 1)]->SetCaption(
        core::FormatOutputTimer(core::OutputTimer(n), core::OutputTimerInMinutes(n)));
}

void TForm_Inst_Aux::Image_S1Change(TObject* Sender)
{
    const auto* list = static_cast<TComboBox*>(Sender);
    // A kind list's Tag is its zero-based slot, so Tag 0 edits output 1.
    const int n = int(list->Tag()) + 1;
    const int kind = list->ItemIndex();
    // A list with nothing selected reports -1 and is ignored, as is an out-of-range Tag.
    if (n < 1 || n > core::kUniversalOutputCount || kind < 0)
        return;
    // The kind byte of output n is at kOutputKindBase + n, so output 1 uses kOutputKindBase + 1.
    core::ConfigurationImage[core::kOutputKindBase + std::size_t(n)] = std::uint8_t(kind);
    resources::LoadProgramPicture(Image->Picture()->Bitmap(), core::OutputKindPicture(unsigned(kind)));
    Image->Invalidate();
    if (unsigned(kind) == core::kSingleShutterKind) {
        // One output both raises and lowers it: no timer may cut it short.
        core::OutputTimer(n) = 0;
        ShowTimer(n);
    }
}

void TForm_Inst_Aux::Image_S1Click(TObject* Sender)
{
    if (loading_)
        return;
    // Only the clicked list turns lime; every other list goes back to white.
    for (TComboBox* list : Image_S)
        list->SetColor(list == Sender ? kLime : clWhite);
}

void TForm_Inst_Aux::Val_temp_aux_1Click(TObject* Sender)
{
    // Unlike the kind lists, a timer panel's Tag is already the one-based output number.
    const int n = int(static_cast<TPanel*>(Sender)->Tag());
    if (n < 1 || n > core::kUniversalOutputCount)
        return;
    TRaised selecting(selecting_);
    Reglage_tempo_aux->SetEnabled(true);
    Reglage_tempo_aux->SetFocus();
    aux_sec->SetEnabled(true);
    aux_min->SetEnabled(true);
    // GetKeyState is negative while Shift is held, so a plain click starts a new selection and a
    // Shift-click adds to the current one.
    if (GetKeyState(VK_SHIFT) >= 0) {
        selection_.reset();
        for (TPanel* p : Val_temp_aux)
            p->SetColor(clWindow);
    }
    selection_.set(std::size_t(n - 1));
    Val_temp_aux[std::size_t(n - 1)]->SetColor(kLime);
    // The bar and the unit radios show the values of the panel clicked last, even when several
    // outputs are selected.
    Reglage_tempo_aux->SetPosition(core::OutputTimer(n));
    (core::OutputTimerInMinutes(n) ? aux_min : aux_sec)->SetChecked(true);
}

void TForm_Inst_Aux::Reglage_tempo_auxScroll(TObject*, TScrollCode, int& ScrollPos)
{
    // An event that leaves the bar where it stands (a release) is no
    // choice: the selected outputs keep their own timers.
    if (Guarded() || ScrollPos == Reglage_tempo_aux->Position())
        return;
    // Every selected output gets the same value, stored as one byte.
    for (int n = 1; n <= core::kUniversalOutputCount; ++n)
        if (Selected(n)) {
            core::OutputTimer(n) = std::uint8_t(ScrollPos);
            ShowTimer(n);
        }
}

// Changes only the unit of each selected output; the stored number stays as it is and is shown
// again in the new unit.
void TForm_Inst_Aux::SetSelectedUnits(bool minutes)
{
    if (Guarded())
        return;
    for (int n = 1; n <= core::kUniversalOutputCount; ++n)
        if (Selected(n)) {
            core::SetOutputTimerInMinutes(n, minutes);
            ShowTimer(n);
        }
}

void TForm_Inst_Aux::aux_secClick(TObject*)
{
    SetSelectedUnits(false);
}

void TForm_Inst_Aux::aux_minClick(TObject*)
{
    SetSelectedUnits(true);
}

void TForm_Inst_Aux::Ack_all_DTClick(TObject*)
{
    // The bit follows Ack_all_DT, so it is set when that radio is checked and cleared when
    // Nack_all_DT is.
    core::WriteImageBit(core::kSupervisorTimedAction, Ack_all_DT->Checked());
}

void TForm_Inst_Aux::Panel1MouseMove(TObject*, TShiftState, int, int)
{
    shell::SetInnerBevel(Panel1, bvLowered);
    // Records the lowered bevel, so fen_sireneMouseMove restores it only once and not on every
    // move.
    hovered_ = true;
}

void TForm_Inst_Aux::fen_sireneMouseMove(TObject*, TShiftState, int, int)
{
    // Any move over the alarm area clears the info text, then lifts Panel1's bevel back if it was
    // lowered.
    ShowInfo("");
    if (hovered_) {
        shell::SetInnerBevel(Panel1, bvSpace);
        hovered_ = false;
    }
}

} // namespace install
