#pragma once
// The calendar page: the 16 calendar commands, each firing at a date and
// time (any of year, month, day and hour left out so that it repeats) to
// launch a scenario, force the season, validate or invalidate users of one
// bank, and switch the processing of the weekly program families.
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DateTimePicker.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "util/UserBankBoxes.h"
#include "util/UtilPage.h"

#include <memory>

namespace util {

class TForm_Util_Calend : public TUtilPage {
    V_CLASS(TForm_Util_Calend, TUtilPage)
public:
    explicit TForm_Util_Calend(platform::TComponent* AOwner);
    ~TForm_Util_Calend() override;
    static void DefinePublished(platform::TPublisher<TForm_Util_Calend>& p);

    static constexpr int kNone = -1;

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Select_commandeClick(platform::TObject* Sender);
    void Date_commandeChange(platform::TObject* Sender);
    void Heure_commandeChange(platform::TObject* Sender);
    // The check boxes and radios of one field of the command each (table in the unit).
    void FlagClick(platform::TObject* Sender);
    void scenario_calendrierClick(platform::TObject* Sender);
    void Util_1Click(platform::TObject* Sender);
    void radio1Click(platform::TObject* Sender);
    void Rac_Ctrl_AccesClick(platform::TObject* Sender);
    void Util_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Actions_calMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    int SelectedCommand() const { return command_; } // 1-16, kNone before a choice

    platform::TComboBox *Select_commande = nullptr, *scenario_calendrier = nullptr;
    platform::TCheckBox* Valid_commande = nullptr;
    platform::TPanel *Panel1 = nullptr, *Date_Heure_commande = nullptr, *Actions_cal = nullptr;
    platform::TDateTimePicker *Date_commande = nullptr, *Heure_commande = nullptr;
    platform::TRadioButton *radio1 = nullptr, *radio2 = nullptr;
    platform::TLabel* Rac_Ctrl_Acces = nullptr;
    std::unique_ptr<TUserBankBoxes> users;

private:
    core::RecordView Record() const;

    int command_ = kNone;
};

// Null while the form does not exist.
extern TForm_Util_Calend* Form_Util_Calend;

} // namespace util
