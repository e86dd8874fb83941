#pragma once
// The access-control page: the 96 users with their names, codes, badges,
// groups, confirmations, scenario, badge actions and (users 41-48) the
// alarms that alone make them valid; badge enrolment through the
// supervision; and the validity programs panel with the week band and the
// sentence of one charted user (Util_Ctrl_Acces_Programs.cpp).
#include "core/supervision/LearningResults.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/MaskEdit.h"
#include "platform/controls/Panel.h"
#include "util/SlotProgramPage.h"
#include "util/UserBankBoxes.h"
#include "util/WeekChart.h"

#include <array>
#include <memory>
#include <optional>

namespace util {

class TForm_Util_Ctrl_Acces : public TSlotProgramPage, public core::LearningForm {
    V_CLASS(TForm_Util_Ctrl_Acces, TSlotProgramPage)
public:
    explicit TForm_Util_Ctrl_Acces(platform::TComponent* AOwner);
    ~TForm_Util_Ctrl_Acces() override;
    static void DefinePublished(platform::TPublisher<TForm_Util_Ctrl_Acces>& p);

    static constexpr int kNone = -1;
    static constexpr int kGroups = 8;

    // ---- Handlers of the user half
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Select_UtilClick(platform::TObject* Sender);
    void Valid_nom_boutonClick(platform::TObject* Sender);
    void Code_accesChange(platform::TObject* Sender);
    void Code_en_clairClick(platform::TObject* Sender);
    void ID_utilisateurChange(platform::TObject* Sender);
    // The check boxes and radios of one field of the user's record each.
    void FlagClick(platform::TObject* Sender);
    void RootClick(platform::TObject* Sender);
    void Gr_1Click(platform::TObject* Sender);
    void Confirm_1Click(platform::TObject* Sender);
    void badge_scenarioClick(platform::TObject* Sender);
    void Ass_al_1Click(platform::TObject* Sender);
    void Ass_al_Gr_1Click(platform::TObject* Sender);
    void Enr_badgeClick(platform::TObject* Sender);
    void Bouton_info_clavierClick(platform::TObject* Sender);
    void Bouton_info_leClick(platform::TObject* Sender);
    void Rac_CalendClick(platform::TObject* Sender);
    void Gr_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Confirm_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void num_badgeMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Panel_GenMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void BadgesMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void ProgInvMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // ---- Handlers of the validity programs panel
    void Select_PasClick(platform::TObject* Sender);
    void Util_1Click(platform::TObject* Sender);
    void radio1Click(platform::TObject* Sender);
    void Aff_UtilClick(platform::TObject* Sender);
    void Util_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // ---- What the supervision shows here (core::LearningForm)
    bool Shown() const override;
    void ShowLearningResult(int kind, bool learnt, const char* label, const platform::AnsiString& text,
                            std::uint32_t colour) override;
    void ShowBadgeNumber(const platform::AnsiString& number) override;

    int SelectedUser() const { return user_; }   // 1-96, kNone before a choice
    int ChartedUser() const { return charted_; } // 1-96

    platform::TComboBox *Select_Util = nullptr, *Aff_Util = nullptr, *badge_scenario = nullptr;
    platform::TEdit* Edit_nom = nullptr;
    platform::TButton *Valid_nom_bouton = nullptr, *Enr_badge = nullptr, *Bouton_info_clavier = nullptr,
                      *Bouton_info_le = nullptr;
    platform::TMaskEdit *Code_acces = nullptr, *ID_utilisateur = nullptr;
    platform::TCheckBox *Code_en_clair = nullptr, *Valid_badge = nullptr, *Uniquement_g1 = nullptr, *Root = nullptr,
                        *Action_lecteur_sec = nullptr;
    platform::TRadioButton *tous_gr = nullptr, *indiv_gr = nullptr, *radio1 = nullptr, *radio2 = nullptr;
    platform::TLabel *Texte_enr = nullptr, *num_badge = nullptr, *Rac_Calend = nullptr, *Info = nullptr,
                     *Label_Gr_Asserv = nullptr;
    platform::TGroupBox *General = nullptr, *Badges = nullptr, *Codes = nullptr, *Asser_al = nullptr,
                        *Tranche_horaire = nullptr, *Jours = nullptr, *Utilisateur = nullptr;
    platform::TPanel *Panel_Gen = nullptr, *ProgInv = nullptr;
    platform::TComboBox* Select_Pas = nullptr;
    TWeekChart* Chart = nullptr;
    std::array<platform::TRadioButton*, 4> badgeActions{};   // Scenario, Action_1_badge ..
    std::array<platform::TCheckBox*, kGroups> groups{};      // Gr_1 ..
    std::array<platform::TCheckBox*, kGroups> confirms{};    // Confirm_1 ..
    std::array<platform::TCheckBox*, kGroups> alarms{};      // Ass_al_1 ..
    std::array<platform::TCheckBox*, kGroups> alarmGroups{}; // Ass_al_Gr_1 ..
    std::unique_ptr<TUserBankBoxes> users;

private:
    core::RecordView Record() const;
    void FillUserLists();
    void StoreUserName();
    // Whether the badge field reads a number above 65535.
    bool BadgeIdOverLimit() const;
    // The field's number stored, clamped to 65535 and shown so; the badge
    // counts as valid and enrolled.
    void StoreBadgeId();
    void UpdateGroupDependents();
    void ShowEnrolment();
    void ShowCode();
    void Forget();
    // The validity panel (Util_Ctrl_Acces_Programs.cpp).
    void BuildProgramPanel();
    void RedrawChart() override;

    int user_ = kNone;
    int charted_ = 1;
    std::optional<core::RecordView> alarmValidity_;
    platform::AnsiString prefix_;
};

// Null while the form does not exist.
extern TForm_Util_Ctrl_Acces* Form_Util_Ctrl_Acces;

} // namespace util
