// The camera panel of the user's page: the six cameras' records and logins,
// the output that brings a camera forward, and the preview of the camera
// chosen (core::CameraPreview over the page's one HTTP client).
#include "core/image/ValueFormat.h"
#include "core/install/NameRecord.h"
#include "core/user/CameraRecord.h"
#include "util/Info_Camera.h"
#include "util/Util_Divers.h"

#include <string>

namespace util {

using namespace platform;
namespace camera = core::camera;

namespace {

// Mask for the camera password edit while Camera_code is unchecked; a checked box sets '\0', which
// shows the text as typed.
constexpr char kPasswordMask = '#';
// Universal outputs number 1 to 48 and are split into two name lists of 24 each.
constexpr int kOutputs = 48;
constexpr int kOutputsPerList = 24;

// Universal output n's name as the image holds it now (not the names copy).
AnsiString OutputName(int n)
{
    // Outputs 1-24 come from Outputs and 25-48 from Outputs2, at index (n - 1) % 24: output 24 is
    // Outputs index 23, output 25 is Outputs2 index 0.
    const core::NameList list = n <= kOutputsPerList ? core::NameList::Outputs : core::NameList::Outputs2;
    return core::NormalName(core::ObjectNameRecord(list, (n - 1) % kOutputsPerList));
}

} // namespace

void TForm_Util_Divers::FillOutputList()
{
    TStrings* items = combo_cameras_universelle->Items();
    items->Clear();
    // Item 0 means no output, so item n is output n; ShowCamera and combo_cameras_universelleClick
    // use the stored byte directly as the item index.
    items->Add("Aucune");
    for (int n = 1; n <= kOutputs; ++n)
        items->Add("Universelle " + std::to_string(n) + " : " + OutputName(n));
}

void TForm_Util_Divers::combo_cameras_choixChange(TObject*)
{
    const int index = combo_cameras_choix->ItemIndex();
    // Ignores an empty selection (-1) and any index past the camera count.
    if (index < 0 || index >= core::kCameras)
        return;
    // camera_ is set before ShowCamera and the preview, because both read the camera from it.
    camera_ = index;
    btn_del_entree->SetEnabled(true);
    GroupBox1->SetEnabled(true);
    ShowCamera();
    preview_->ChooseCamera(camera_);
}

// Choosing a camera only shows it: no field is rewritten.
void TForm_Util_Divers::ShowCamera()
{
    // Raises loading_ for this scope, so the Change and Click handlers fired by filling the
    // controls return without writing back to the record.
    TRaised loading(loading_);
    const core::RecordView r = core::CameraRecord(camera_);
    combo_cameras_marque->SetItemIndex(int(r.Get(camera::Brand)));
    // The model list is refilled before its index is set; setting the index first would be lost
    // when ShowModels clears the items.
    ShowModels();
    combo_cameras_modele->SetItemIndex(int(r.Get(camera::Model)));
    // The octet edits are bound again for this camera: edit j maps to image offset kCameraRecords
    // + kCameraRecordSize * camera + kAddress + j, then all four are loaded.
    cameraOctets_.Clear();
    for (std::size_t j = 0; j < txt_cameras_ip.size(); ++j)
        cameraOctets_.Add(txt_cameras_ip[j], static_cast<std::uint16_t>(core::kCameraRecords +
                                                                        core::kCameraRecordSize * std::size_t(camera_) +
                                                                        camera::kAddress + j));
    cameraOctets_.Load();
    txt_cameras_portint->SetText(std::to_string(core::CameraPort(r.Bytes(), camera::kLanPort)));
    txt_cameras_portNAT->SetText(std::to_string(core::CameraPort(r.Bytes(), camera::kRemotePort)));
    const int output = r.Bytes()[camera::kOutput];
    // A stored output above 48 shows no item rather than an index past the list.
    combo_cameras_universelle->SetItemIndex(output <= kOutputs ? output : -1);
    const core::CameraLogin login = core::ReadCameraLogin(core::ConfigurationImage, camera_);
    txt_cameras_username->SetText(login.user);
    txt_cameras_password->SetText(login.password);
}

// The models of the brand chosen; Axis is the only brand.
void TForm_Util_Divers::ShowModels()
{
    TStrings* items = combo_cameras_modele->Items();
    items->Clear();
    combo_cameras_modele->SetEnabled(true);
    // Only brand item 0 gets models; any other brand leaves the model list empty but enabled.
    if (combo_cameras_marque->ItemIndex() == 0) {
        items->Add(Utf8ToAnsi("Non Motorisée"));
        items->Add(Utf8ToAnsi("Motorisée (PTZ)"));
    }
}

void TForm_Util_Divers::combo_cameras_marqueClick(TObject*)
{
    const int brand = combo_cameras_marque->ItemIndex();
    if (loading_ || camera_ == kNoCamera || brand < 0)
        return;
    // The brand is written first, and the model list is then refilled under loading_, so a model
    // handler fired by the refill writes nothing.
    core::CameraRecord(camera_).Set(camera::Brand, unsigned(brand));
    TRaised loading(loading_);
    ShowModels();
}

void TForm_Util_Divers::combo_cameras_modeleClick(TObject*)
{
    const int model = combo_cameras_modele->ItemIndex();
    if (!loading_ && camera_ != kNoCamera && model >= 0)
        core::CameraRecord(camera_).Set(camera::Model, unsigned(model));
}

// A camera given its address can be previewed at once; one given 0.0.0.0
// no longer.
void TForm_Util_Divers::txt_cameras_ip1Change(TObject* Sender)
{
    // Acts only when cameraOctets_ reports this edit changed, and not while loading; choosing the
    // same camera again makes the preview take the new address.
    if (camera_ == kNoCamera || !cameraOctets_.Changed(Sender) || loading_)
        return;
    preview_->ChooseCamera(camera_);
}

void TForm_Util_Divers::txt_cameras_ipExit(TObject* Sender)
{
    if (camera_ != kNoCamera)
        cameraOctets_.Left(Sender);
}

void TForm_Util_Divers::txt_cameras_portintChange(TObject*)
{
    if (!loading_ && camera_ != kNoCamera)
        pages::PortEditChanged(txt_cameras_portint, core::CameraPortOffset(camera_, camera::kLanPort));
}

void TForm_Util_Divers::txt_cameras_portNATChange(TObject*)
{
    if (!loading_ && camera_ != kNoCamera)
        pages::PortEditChanged(txt_cameras_portNAT, core::CameraPortOffset(camera_, camera::kRemotePort));
}

void TForm_Util_Divers::combo_cameras_universelleClick(TObject*)
{
    const int output = combo_cameras_universelle->ItemIndex();
    // The item index is stored as the output byte, so item 0 stores 0 for no output.
    if (!loading_ && camera_ != kNoCamera && output >= 0)
        core::CameraRecord(camera_).Bytes()[camera::kOutput] = static_cast<std::uint8_t>(output);
}

void TForm_Util_Divers::txt_cameras_usernameChange(TObject*)
{
    if (!loading_ && camera_ != kNoCamera)
        core::SetCameraUser(camera_, txt_cameras_username->Text());
}

void TForm_Util_Divers::txt_cameras_passwordChange(TObject*)
{
    if (!loading_ && camera_ != kNoCamera)
        core::SetCameraPassword(camera_, txt_cameras_password->Text());
}

void TForm_Util_Divers::Camera_codeClick(TObject*)
{
    // Under loading_, re-setting the password text below does not call SetCameraPassword; the text
    // is read back from the configuration image.
    TRaised loading(loading_);
    txt_cameras_password->SetPasswordChar(Camera_code->Checked() ? '\0' : kPasswordMask);
    if (camera_ != kNoCamera)
        txt_cameras_password->SetText(core::ReadCameraLogin(core::ConfigurationImage, camera_).password);
}

// Only the address goes: the camera is no longer configured, and its
// model, ports, output and login wait for a new address.
void TForm_Util_Divers::btn_del_entreeClick(TObject*)
{
    if (camera_ == kNoCamera)
        return;
    // The address is cleared in the image first; the edits are then blanked under loading_, so
    // txt_cameras_ip1Change does not restart the preview, and the preview is told through
    // CameraDeleted instead.
    core::ClearCameraAddress(camera_);
    {
        TRaised loading(loading_);
        for (TMaskEdit* edit : txt_cameras_ip)
            edit->SetText("");
    }
    preview_->CameraDeleted();
}

void TForm_Util_Divers::btn_connexion_cameraClick(TObject*)
{
    preview_->ButtonClick();
}

void TForm_Util_Divers::timer_actualisationTimer(TObject*)
{
    // Each timer tick is passed to the preview, which drives its own refresh.
    preview_->Tick();
}

void TForm_Util_Divers::Info_OregonClick(TObject*)
{
    ShowCameraInformation(this);
}

} // namespace util
