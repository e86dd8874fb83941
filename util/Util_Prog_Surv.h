#pragma once
// The arming programs page: the 16 weekly programs that, at the start of a
// daily slot on chosen weekdays, put groups in or out of surveillance, and
// restore them at its end unless told not to; and their week chart, one
// strip per group, green where a group is disarmed and red where armed.
#include "platform/controls/ComboBox.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "util/SlotProgramPage.h"
#include "util/WeekChart.h"

#include <array>

namespace util {

class TForm_Util_Prog_Surv : public TSlotProgramPage {
    V_CLASS(TForm_Util_Prog_Surv, TSlotProgramPage)
public:
    explicit TForm_Util_Prog_Surv(platform::TComponent* AOwner);
    ~TForm_Util_Prog_Surv() override;
    static void DefinePublished(platform::TPublisher<TForm_Util_Prog_Surv>& p);

    static constexpr int kGroups = 8;
    enum class GroupAction { Unchanged = 0, Disarm = 1, Arm = 2 };

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void ComboBox1Click(platform::TObject* Sender);
    void Fin_trancheClick(platform::TObject* Sender);
    void Hors_G1Click(platform::TObject* Sender);
    void En_G1Click(platform::TObject* Sender);
    void inch_G1Click(platform::TObject* Sender);
    void Inch_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Hors_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void En_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Label4MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    platform::TComboBox* ComboBox1 = nullptr;
    platform::TGroupBox *Tranche_horaire = nullptr, *Jours = nullptr, *Etat_Groupes = nullptr;
    platform::TCheckBox* Fin_tranche = nullptr;
    platform::TPanel *Panel1 = nullptr, *Panel2 = nullptr;
    TWeekChart* Chart = nullptr;
    // Inch_g, Hors_g, En_g of group g at [action][g - 1].
    std::array<std::array<platform::TCheckBox*, kGroups>, 3> groupBoxes{};

private:
    void ShowGroupAction(int g, GroupAction a);
    void GroupClick(const platform::TObject* Sender, GroupAction action);
    platform::AnsiString GroupText(const char* what, const platform::TObject* Sender) const;
    void RedrawChart() override;
};

// Null while the form does not exist.
extern TForm_Util_Prog_Surv* Form_Util_Prog_Surv;

} // namespace util
