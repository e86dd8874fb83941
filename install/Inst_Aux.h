#pragma once
// The universal-outputs page: for each of the 48 outputs its own timer (a
// value and its unit, seconds or minutes) and its kind (the picture every
// screen shows, a shutter half), and whether an 'Auto ON' from the
// supervisors starts an output's timer.
#include "core/install/UniversalOutputTimer.h"
#include "install/InstallPage.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"

#include <array>
#include <bitset>

namespace install {

class TForm_Inst_Aux : public TInstallPage {
    V_CLASS(TForm_Inst_Aux, TInstallPage)
public:
    explicit TForm_Inst_Aux(platform::TComponent* AOwner);
    ~TForm_Inst_Aux() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_Aux>& p);

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Image_S1Change(platform::TObject* Sender);
    void Image_S1Click(platform::TObject* Sender);
    void Val_temp_aux_1Click(platform::TObject* Sender);
    void Reglage_tempo_auxScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void aux_secClick(platform::TObject* Sender);
    void aux_minClick(platform::TObject* Sender);
    // Ack_all_DT and Nack_all_DT.
    void Ack_all_DTClick(platform::TObject* Sender);
    void Panel1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void fen_sireneMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // Whether output n (1-48) is among the timers the bar sets.
    bool Selected(int n) const { return selection_.test(static_cast<std::size_t>(n - 1)); }

    // ---- Components
    platform::TPanel* Panel1 = nullptr;
    platform::TScrollBar* Reglage_tempo_aux = nullptr;
    platform::TRadioButton* aux_sec = nullptr;
    platform::TRadioButton* aux_min = nullptr;
    platform::TImage* Image = nullptr;
    platform::TRadioButton* Ack_all_DT = nullptr;
    platform::TRadioButton* Nack_all_DT = nullptr;
    // Output n at n - 1.
    std::array<platform::TLabel*, core::kUniversalOutputCount> Nom_aux{};
    std::array<platform::TComboBox*, core::kUniversalOutputCount> Image_S{};
    std::array<platform::TPanel*, core::kUniversalOutputCount> Val_temp_aux{};

private:
    void ShowTimer(int n);
    // The selected outputs' unit bits set (minutes) or cleared (seconds).
    void SetSelectedUnits(bool minutes);
    bool Guarded() const { return loading_ || selecting_; }

    bool selecting_ = false; // a panel click is loading the timer controls
    bool hovered_ = false;   // Panel1 shows its lowered bevel
    std::bitset<core::kUniversalOutputCount> selection_;
};

// Null while the form does not exist.
extern TForm_Inst_Aux* Form_Inst_Aux;

} // namespace install
