#pragma once
// The energy page: load shedding (calibre, water heaters and universal
// outputs shed), the cooling outputs' minimum time, the tariff option with
// what tariff contact 1 does to the universal outputs and zones, the frost
// mode, the three-way valve of zone 8 with its curve, flow limiter and
// weekly unseizing, and the universal output that follows the heating.
#include "install/InstallPage.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "platform/controls/ScrollBar.h"

#include <array>
#include <vector>

namespace install {

class TForm_Inst_Energie : public TInstallPage {
    V_CLASS(TForm_Inst_Energie, TInstallPage)
public:
    explicit TForm_Inst_Energie(platform::TComponent* AOwner);
    ~TForm_Inst_Energie() override;
    static void DefinePublished(platform::TPublisher<TForm_Inst_Energie>& p);

    // ---- Handlers
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Reglage_calScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void Reglage_temps_climatScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void Reglage_THGScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void ScrollBar1Scroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void ScrollBar2Scroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void Reglage_ch_univScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void Val_ch_univMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    // Bout_pas_tarif, Bout_nuit, Bout_EJP, Bout_tempo.
    void TariffKindClick(platform::TObject* Sender);
    void Bout_3V_ouiClick(platform::TObject* Sender);
    void Bout_3V_nonClick(platform::TObject* Sender);
    void Bout_degrip_ouiClick(platform::TObject* Sender);
    void Bout_degrip_nonClick(platform::TObject* Sender);
    // Every single box and row of boxes that writes one bit of a field.
    void BitBoxClick(platform::TObject* Sender);
    void BitBoxMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // ---- Components
    platform::TPanel* Delestage = nullptr;
    platform::TPanel* Sorties_Clim = nullptr;
    platform::TPanel* Tarif = nullptr;
    platform::TPanel* Hors_Gel = nullptr;
    platform::TPanel* Vanne = nullptr;
    platform::TPanel* Sort_univ = nullptr;
    platform::TScrollBar* Reglage_Cal_Scroll = nullptr;
    platform::TPanel* Val_calibre = nullptr;
    platform::TScrollBar* Reglage_temps_climat_Scroll = nullptr;
    platform::TPanel* Val_temps_climat = nullptr;
    platform::TRadioButton* Bout_pas_tarif = nullptr;
    platform::TRadioButton* Bout_nuit = nullptr;
    platform::TRadioButton* Bout_EJP = nullptr;
    platform::TRadioButton* Bout_tempo = nullptr;
    platform::TGroupBox* Action_energie1 = nullptr;
    platform::TGroupBox* Action_energie2 = nullptr;
    platform::TGroupBox* Cumulus = nullptr;
    platform::TLabel* contact_1 = nullptr;
    platform::TLabel* Contact_2 = nullptr;
    platform::TLabel* Text_cumulus = nullptr;
    platform::TLabel* Text_cumulus_2 = nullptr;
    platform::TScrollBar* Reglage_THG = nullptr;
    platform::TPanel* THG = nullptr;
    platform::TRadioButton* Bout_3V_non = nullptr;
    platform::TRadioButton* Bout_3V_oui = nullptr;
    platform::TImage* Courbe = nullptr;
    platform::TScrollBar* Courbe_Scroll = nullptr;
    platform::TScrollBar* Limiteur_Scroll = nullptr;
    platform::TRadioButton* Bout_degrip_non = nullptr;
    platform::TRadioButton* Bout_degrip_oui = nullptr;
    platform::TScrollBar* Reglage_ch_univ = nullptr;
    platform::TPanel* Val_ch_univ = nullptr;

    // Families of boxes, in item order.
    std::array<platform::TCheckBox*, 48> Delest_aux{};
    std::array<platform::TCheckBox*, 4> Delest_ECS{};
    std::array<platform::TCheckBox*, 8> Tarif_ABS_ch{};
    std::array<platform::TCheckBox*, 4> Tarif_Cumulus{};
    std::array<platform::TCheckBox*, 4> ECS_H_G{};
    std::array<platform::TCheckBox*, 8> degrip_Z{};
    std::array<platform::TCheckBox*, 8> ch{};
    // The tariff rows ON, OFF, timed, AND, then the frost rows ON, OFF, timed.
    std::array<TOutputActionRow*, 7> rows{};

    // A row of single boxes bound to the bits of one field (Inst_Energie.cpp).
    struct BoxFamily;

protected:
    platform::AnsiString RowHoverPrefix(const TOutputActionRow& row) const override;

private:
    const BoxFamily* FamilyOf(const platform::TObject* box) const;
    void ShowTariffKind(unsigned kind);
    void ShowValve(bool valve);
    void ShowUnseizing(bool on);
    void DrawCurve();
    // A scroll event of the user that moves its bar.
    bool Moves(const platform::TObject* bar, int position) const;
};

// Null while the form does not exist.
extern TForm_Inst_Energie* Form_Inst_Energie;

} // namespace install
