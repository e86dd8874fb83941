#pragma once
// The communication settings dialog: the local serial port and the
// telephone modem used to reach the controller. Choices are in force as they
// are clicked; "Ok" also writes them to the settings file. Each port's radio
// names the device it opens, and a note names the devices refused to the
// user with the group that grants them.
#include "core/link/ModemList.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Panel.h"
#include "platform/controls/RadioButton.h"
#include "platform/forms/Form.h"
#include "widgets/vwk/controls/VWKButton.h"

#include <array>
#include <memory>

namespace shell {

class TForm_Param_Comm : public platform::TForm {
    V_CLASS(TForm_Param_Comm, platform::TForm)
public:
    static constexpr int kPorts = 18;

    explicit TForm_Param_Comm(platform::TComponent* AOwner);
    ~TForm_Param_Comm() override;
    static void DefinePublished(platform::TPublisher<TForm_Param_Comm>& p);

    void FormCreate(platform::TObject* Sender);
    void Local_Com_1Click(platform::TObject* Sender);
    void MyListBoxClick(platform::TObject* Sender);
    void BitBtn1Click(platform::TObject* Sender);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Port_localMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Port_modemMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    // Local_Com_1 to Local_Com_18.
    platform::TRadioButton* PortRadio(int port) const { return ports_[static_cast<std::size_t>(port - 1)]; }
    // The data-modem lines listed; null before the form is created.
    const core::ModemList* Modems() const { return modems_.get(); }

    platform::TPanel* Port_local = nullptr;
    platform::TPanel* Port_modem = nullptr;
    platform::TLabel* Label1 = nullptr;
    platform::TLabel* Acces_port = nullptr; // the devices this user may not open
    platform::TLabel* Label2 = nullptr;
    platform::TLabel* Label3 = nullptr;
    platform::TLabel* Label4 = nullptr;
    platform::TLabel* Info_comm = nullptr;
    platform::TListBox* MyListBox = nullptr;
    widgets::TVWKButton* BitBtn1 = nullptr;
    widgets::TVWKButton* BitBtn2 = nullptr;

private:
    std::array<platform::TRadioButton*, kPorts> ports_{};
    std::unique_ptr<core::ModemList> modems_;
};

extern TForm_Param_Comm* Form_Param_Comm;

} // namespace shell
