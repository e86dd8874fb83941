#pragma once
// The temperature probes page: for the probe chosen (zones 1-8 or the
// outdoor probe) its calibration, where it is wired, and for its low and
// its high threshold the level, whether it is an alarm, the output actions,
// the sirens and call cycle, and the scenario launched.
#include "install/InstallPage.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"

#include <array>

namespace install {

// The controls of one threshold of the page (low: "S1", high: "S2").
struct ProbeThresholdControls {
    platform::TPanel* window = nullptr; // fen_S1, fen_S2
    platform::TCheckBox* used = nullptr;
    platform::TRadioButton* alarm = nullptr;
    platform::TRadioButton* automation = nullptr;
    platform::TScrollBar* thresholdBar = nullptr;
    platform::TPanel* threshold = nullptr;
    platform::TGroupBox* sirens = nullptr;
    platform::TGroupBox* telephone = nullptr;
    TResponseByteControls response;
    platform::TScrollBar* scenarioBar = nullptr;
    platform::TPanel* scenario = nullptr;
    std::array<TOutputActionRow*, 3> rows{}; // ON, OFF, timed
};

class TForm_Inst_Sondes : public TInstallPage {
    V_CLASS(TForm_Inst_Sondes, TInstallPage)
public:
    explicit TForm_Inst_Sondes(platform::TComponent* AOwner);
    ~TForm_Inst_Sondes() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_Sondes>& p);

    static constexpr int kNoProbe = 255;

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Select_ent_sondeClick(platform::TObject* Sender);
    void Reglage_decalScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    // Both thresholds' controls, told apart by their sender.
    void ThresholdScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void UsedClick(platform::TObject* Sender);
    void KindClick(platform::TObject* Sender);
    void ResponseClick(platform::TObject* Sender);
    void ScenarioScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void RAZ(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void ThresholdWindowMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    int SelectedProbe() const { return probe_; } // 0-8, kNoProbe before the first choice
    const platform::AnsiString& ProbeLabel() const { return probeLabel_; }

    // ---- Components
    platform::TPanel* Panel1 = nullptr;
    platform::TPanel* Panel2 = nullptr;
    platform::TPanel* Panel3 = nullptr;
    platform::TComboBox* Select_ent_sonde = nullptr;
    platform::TScrollBar* Reglage_decal_Scroll = nullptr;
    platform::TPanel* Val_decal_sonde = nullptr;
    platform::TPanel* Type_module = nullptr;
    platform::TPanel* Num_entree = nullptr;
    // Low threshold, then high.
    std::array<ProbeThresholdControls, 2> thresholds{};

protected:
    bool RowsGuarded(const TOutputActionRow&) const override { return loading_ || probe_ == kNoProbe; }
    platform::AnsiString RowHoverPrefix(const TOutputActionRow& row) const override;

private:
    const ProbeThresholdControls* SideOf(const platform::TObject* control) const;
    core::RecordView Record(const ProbeThresholdControls& side) const;
    void ShowWiring();
    void ShowThreshold(const ProbeThresholdControls& side, unsigned code);
    void ShowScenario(const ProbeThresholdControls& side, unsigned s);
    void ShowRecord(ProbeThresholdControls& side);
    static void ShowAlarmGroups(const ProbeThresholdControls& side, bool alarm);

    int probe_ = kNoProbe;
    platform::AnsiString probeLabel_;
};

// Null while the form does not exist.
extern TForm_Inst_Sondes* Form_Inst_Sondes;

} // namespace install
