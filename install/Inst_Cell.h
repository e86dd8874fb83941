#pragma once
// The twilight cell page: for each of the cell's two thresholds the level,
// its hysteresis, whether the actions fire towards night or towards day,
// the universal outputs forced ON, forced OFF, forced OFF and back ON,
// switched ON for their timer, those that may be commanded only while the
// threshold is reached, and the scenarios at the passing and the return.
#include "install/InstallPage.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"

#include <array>

namespace install {

// The five families of 48 output boxes of a threshold, in the order of the
// page's table (ON, OFF, timed, OFF back ON, AND).
inline constexpr std::size_t kTwilightFamilies = 5;
inline constexpr int kTwilightBoxes = 48;

// The controls of one threshold of the page.
struct TwilightThresholdControls {
    platform::TPanel* window = nullptr; // Panel1, Panel2
    platform::TRadioButton* night = nullptr;
    platform::TRadioButton* day = nullptr;
    platform::TPanel* threshold = nullptr;  // Tag 0
    platform::TPanel* hysteresis = nullptr; // Tag 1
    platform::TScrollBar* valueBar = nullptr;
    platform::TPanel* passScenario = nullptr;   // Tag 0
    platform::TPanel* returnScenario = nullptr; // Tag 1
    platform::TScrollBar* scenarioBar = nullptr;
    std::array<std::array<platform::TCheckBox*, kTwilightBoxes>, kTwilightFamilies> boxes{};
    platform::TCheckBox* Box(std::size_t family, int k) const { return boxes[family][std::size_t(k - 1)]; }
};

class TForm_Inst_Cell : public TInstallPage {
    V_CLASS(TForm_Inst_Cell, TInstallPage)
public:
    explicit TForm_Inst_Cell(platform::TComponent* AOwner);
    ~TForm_Inst_Cell() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_Cell>& p);

    // ---- Handlers; both thresholds' controls, told apart by their sender
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void DirectionClick(platform::TObject* Sender);
    void ValuePanelClick(platform::TObject* Sender);
    void ThresholdScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void BoxClick(platform::TObject* Sender);
    void BoxMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void ScenarioPanelClick(platform::TObject* Sender);
    void ScenarioPanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void ScenarioScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // The value panel each threshold's bar edits now, the scenario panel the
    // scenario bars edit; null before the first click.
    platform::TPanel* EditedValue(int n) const { return editedValue_[std::size_t(n - 1)]; }
    platform::TPanel* EditedScenario() const { return editedScenario_; }

    // ---- Components
    platform::TPanel* Panel1 = nullptr;
    platform::TPanel* Panel2 = nullptr;
    // Threshold 1, then 2.
    std::array<TwilightThresholdControls, 2> thresholds{};

private:
    // The threshold (0 or 1) a control belongs to; -1 for none.
    int SideOf(const platform::TObject* control) const;
    void ShowThreshold(int side);
    void ShowValue(int side, platform::TPanel* panel);
    void ShowScenarioChoice(int side, platform::TPanel* panel);
    void ResetValuePanels();
    // `panel` becomes the one `bar` edits, green; every other panel goes
    // back to the window colour and every other bar is disabled.
    void ChoosePanel(platform::TPanel* panel, platform::TScrollBar* bar);

    std::array<platform::TPanel*, 2> editedValue_{};
    platform::TPanel* editedScenario_ = nullptr;
};

// Null while the form does not exist.
extern TForm_Inst_Cell* Form_Inst_Cell;

} // namespace install
