#pragma once
// The user's telephone, codes, options, network and cameras page: the
// numbers and e-mail recipients of the alarm call cycles, the remote and
// local access codes, the voice and buzzer options and the controller's
// network and mail settings, each only where the installer made it
// modifiable; and the six network cameras with a live preview of the one
// chosen while the program runs the installation over the network.
#include "core/supervision/CameraPreview.h"
#include "pages/NetworkEdits.h"
#include "pages/NetworkFields.h"
#include "platform/controls/Button.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/MaskEdit.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "platform/forms/Timer.h"
#include "supervision/CameraChannels.h"
#include "util/CameraPreviewControls.h"
#include "util/UtilPage.h"

#include <array>
#include <memory>

namespace util {

class TForm_Util_Divers : public TUtilPage {
    V_CLASS(TForm_Util_Divers, TUtilPage)
public:
    explicit TForm_Util_Divers(platform::TComponent* AOwner);
    ~TForm_Util_Divers() override;
    static void DefinePublished(platform::TPublisher<TForm_Util_Divers>& p);

    static constexpr int kNoCycle = 0;
    static constexpr int kNoCamera = -1;

    // ---- Handlers: telephone, codes and options
    void FormCreate(platform::TObject* Sender);
    void FormClose(platform::TObject* Sender, platform::TCloseAction& Action);
    void Combo_Cycle_TelChange(platform::TObject* Sender);
    void Num_tel_1Change(platform::TObject* Sender); // the four number edits, Tag 1-4
    void email_dest_1Change(platform::TObject* Sender);
    void email_dest_2Change(platform::TObject* Sender);
    void Code_tel_1Change(platform::TObject* Sender);
    void Code_logicielChange(platform::TObject* Sender);
    void Code_tel_en_clairClick(platform::TObject* Sender);
    void Code_centrale_en_clairClick(platform::TObject* Sender);
    // Synth_al, Synth_bc, Synth_ent, Buzzer_Radio, Buzzer_Badge, Buzzer_X10, Buzzer_touche.
    void OptionClick(platform::TObject* Sender);

    // ---- The network and mail settings
    void ip_octet1Change(platform::TObject* Sender); // the 16 octet edits
    void OctetExit(platform::TObject* Sender);
    void radio_DHCPClick(platform::TObject* Sender);
    void radio_ManuelClick(platform::TObject* Sender);
    void Port_XportChange(platform::TObject* Sender); // Port_Xport, PortWeb, SMTPPort
    // email_source, serveur_smtp, SMTPUser, SMTPPassword.
    void NetworkTextChange(platform::TObject* Sender);
    void TypeAuthentificationChange(platform::TObject* Sender);
    void SMTP_codeClick(platform::TObject* Sender);

    // ---- The cameras (Util_DiversCameras.cpp)
    void combo_cameras_choixChange(platform::TObject* Sender);
    void combo_cameras_marqueClick(platform::TObject* Sender);
    void combo_cameras_modeleClick(platform::TObject* Sender);
    void txt_cameras_ip1Change(platform::TObject* Sender); // the four address octets
    void txt_cameras_ipExit(platform::TObject* Sender);
    void txt_cameras_portintChange(platform::TObject* Sender);
    void txt_cameras_portNATChange(platform::TObject* Sender);
    void combo_cameras_universelleClick(platform::TObject* Sender);
    void txt_cameras_usernameChange(platform::TObject* Sender);
    void txt_cameras_passwordChange(platform::TObject* Sender);
    void Camera_codeClick(platform::TObject* Sender);
    void btn_del_entreeClick(platform::TObject* Sender);
    void btn_connexion_cameraClick(platform::TObject* Sender);
    void timer_actualisationTimer(platform::TObject* Sender);
    void Info_OregonClick(platform::TObject* Sender);

    // Tel, CodeAcces, Synth, Buzzer, General, Camera and their groups.
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    int SelectedCycle() const { return cycle_; }   // 1-4, kNoCycle before the first choice
    int SelectedCamera() const { return camera_; } // 0-5, kNoCamera before the first choice
    core::CameraPreview& Preview() const { return *preview_; }
    supervision::TCameraChannels& CameraRequests() const { return *cameraHttp_; }

    platform::TPanel* Tel = nullptr;
    platform::TPanel* CodeAcces = nullptr;
    platform::TPanel* Synth = nullptr;
    platform::TPanel* Buzzer = nullptr;
    platform::TPanel* General = nullptr;
    platform::TPanel* Camera = nullptr;
    platform::TComboBox* Combo_Cycle_Tel = nullptr;
    platform::TGroupBox* Numeros = nullptr;
    platform::TEdit* email_dest_1 = nullptr;
    platform::TEdit* email_dest_2 = nullptr;
    platform::TMaskEdit* Code_tel_1 = nullptr;
    platform::TMaskEdit* Code_logiciel = nullptr;
    platform::TCheckBox* Code_tel_en_clair = nullptr;
    platform::TCheckBox* Code_centrale_en_clair = nullptr;
    platform::TCheckBox* Synth_al = nullptr;
    platform::TCheckBox* Synth_bc = nullptr;
    platform::TCheckBox* Synth_ent = nullptr;
    platform::TCheckBox* Buzzer_Radio = nullptr;
    platform::TCheckBox* Buzzer_Badge = nullptr;
    platform::TCheckBox* Buzzer_X10 = nullptr;
    platform::TCheckBox* Buzzer_touche = nullptr;
    platform::TRadioButton* radio_DHCP = nullptr;
    platform::TRadioButton* radio_Manuel = nullptr;
    platform::TEdit* Port_Xport = nullptr;
    platform::TEdit* PortWeb = nullptr;
    platform::TEdit* SMTPPort = nullptr;
    platform::TEdit* serveur_smtp = nullptr;
    platform::TEdit* email_source = nullptr;
    platform::TEdit* SMTPUser = nullptr;
    platform::TEdit* SMTPPassword = nullptr;
    platform::TCheckBox* SMTP_code = nullptr;
    platform::TComboBox* TypeAuthentification = nullptr;
    platform::TComboBox* combo_cameras_choix = nullptr;
    platform::TButton* btn_del_entree = nullptr;
    platform::TButton* Info_Oregon = nullptr;
    platform::TGroupBox* GroupBox1 = nullptr;
    platform::TComboBox* combo_cameras_marque = nullptr;
    platform::TComboBox* combo_cameras_modele = nullptr;
    platform::TEdit* txt_cameras_portint = nullptr;
    platform::TEdit* txt_cameras_portNAT = nullptr;
    platform::TComboBox* combo_cameras_universelle = nullptr;
    platform::TEdit* txt_cameras_username = nullptr;
    platform::TEdit* txt_cameras_password = nullptr;
    platform::TCheckBox* Camera_code = nullptr;
    platform::TButton* btn_connexion_camera = nullptr;
    platform::TImage* img_camera = nullptr;
    platform::TTimer* timer_actualisation = nullptr;

    // Control families in number order.
    std::array<platform::TMaskEdit*, 4> Num_tel{};
    std::array<platform::TMaskEdit*, 4> txt_cameras_ip{};
    // ip_octet1-4, masc_octet1-4, passerelle_octet1-4, dns_octet1-4.
    std::array<platform::TMaskEdit*, 16> octets{};

private:
    void ShowCodes();
    void ShowNetwork();
    void FillOutputList();
    void ShowCamera();
    void ShowModels();

    int cycle_ = kNoCycle;
    int camera_ = kNoCamera;
    std::unique_ptr<pages::TNetworkFields> network_;
    pages::TOctetEdits cameraOctets_{loading_};
    std::unique_ptr<supervision::TCameraChannels> cameraHttp_;
    std::unique_ptr<TCameraPreviewControls> previewControls_;
    std::unique_ptr<core::CameraPreview> preview_;
};

// Null while the form does not exist.
extern TForm_Util_Divers* Form_Util_Divers;

} // namespace util
