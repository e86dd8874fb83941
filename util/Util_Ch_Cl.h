#pragma once
// The set-points page: for each heating and cooling zone its absence,
// presence and comfort temperatures. A click chooses a value panel (Shift
// adds it to the chosen ones); the one vertical scroll bar then sets every
// chosen set-point at once, warmest at the top.
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"
#include "util/UtilPage.h"

#include <array>

namespace util {

inline constexpr int kSetPointPanels = 48;

class TForm_Util_Ch_Cl : public TUtilPage {
    V_CLASS(TForm_Util_Ch_Cl, TUtilPage)
public:
    explicit TForm_Util_Ch_Cl(platform::TComponent* AOwner);
    ~TForm_Util_Ch_Cl() override;
    static void DefinePublished(platform::TPublisher<TForm_Util_Ch_Cl>& p);

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Abs_Ch_Z1Click(platform::TObject* Sender);
    void Reglage_consigneScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    // The value panels of one kind, told apart by their Tag.
    void ValueMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Ch_Z8MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Ch_Z9MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Rac_ProgClick(platform::TObject* Sender);

    bool Selected(int n) const { return selection_[std::size_t(n)] != nullptr; }

    platform::TPanel* Chauff = nullptr;
    platform::TPanel* Clim = nullptr;
    platform::TPanel* Info = nullptr;
    platform::TPanel* Visu_reglage_cons = nullptr;
    platform::TScrollBar* Reglage_consigne_Scroll = nullptr;
    platform::TLabel* Rac_Prog = nullptr;
    platform::TLabel* Label10 = nullptr;
    platform::TLabel* Label15 = nullptr;
    std::array<platform::TPanel*, kSetPointPanels> values{}; // by set-point index n
    std::array<platform::TGroupBox*, 8> heatingBoxes{};      // Ch_Z1 .. Ch_Z8
    std::array<platform::TGroupBox*, 8> coolingBoxes{};      // Cl_Z1 .. Cl_Z8

private:
    std::array<platform::TPanel*, kSetPointPanels> selection_{};
    bool settingBar_ = false; // a click loads the scroll bar
};

// Null while the form does not exist.
extern TForm_Util_Ch_Cl* Form_Util_Ch_Cl;

} // namespace util
