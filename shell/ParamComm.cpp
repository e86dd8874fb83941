/*
 * Runs the communication settings dialog. FormCreate gathers the eighteen port radios by name into
 * ports_, captions each one from a scan of the machine's serial devices and checks the port saved
 * in the settings. It then builds the modem list, whose reports go to Info_comm, and fills the
 * list box from it. Last, it locks whichever side the current link is using. A port click writes
 * the port straight into the software settings, a modem click is handed to the modem list, and the
 * Ok handler only rewrites the settings file.
 */
#include "shell/ParamComm.h"

#include "core/files/SettingsFile.h"
#include "core/files/SoftwareSettings.h"
#include "core/link/ComPortTexts.h"
#include "core/link/LinkRecord.h"
#include "shell/Main.h"
#include "shell/PanelHover.h"
#include "shell/ShellTexts.h"

#include <string>

namespace shell {

using namespace platform;

// Points to the live dialog: the constructor sets it and the destructor clears it.
TForm_Param_Comm* Form_Param_Comm = nullptr;

TForm_Param_Comm::TForm_Param_Comm(TComponent* AOwner) : TForm(AOwner)
{
    Form_Param_Comm = this;
}

TForm_Param_Comm::~TForm_Param_Comm()
{
    // The line instance goes first: no report may reach Info_comm once the
    // dialog's controls are gone.
    modems_.reset();
    BeforeDestruction();
    if (Form_Param_Comm == this)
        Form_Param_Comm = nullptr;
}

void TForm_Param_Comm::DefinePublished(TPublisher<TForm_Param_Comm>& p)
{
    using T = TForm_Param_Comm;
    p.Field("Port_local", &T::Port_local)
        .Field("Port_modem", &T::Port_modem)
        .Field("Label1", &T::Label1)
        .Field("Acces_port", &T::Acces_port)
        .Field("Label2", &T::Label2)
        .Field("Label3", &T::Label3)
        .Field("Label4", &T::Label4)
        .Field("Info_comm", &T::Info_comm)
        .Field("MyListBox", &T::MyListBox)
        .Field("BitBtn1", &T::BitBtn1)
        .Field("BitBtn2", &T::BitBtn2)
        .Handler("FormCreate", &T::FormCreate)
        .Handler("Local_Com_1Click", &T::Local_Com_1Click)
        .Handler("MyListBoxClick", &T::MyListBoxClick)
        .Handler("BitBtn1Click", &T::BitBtn1Click)
        .Handler("FormMouseMove", &T::FormMouseMove)
        .Handler("Port_localMouseMove", &T::Port_localMouseMove)
        .Handler("Port_modemMouseMove", &T::Port_modemMouseMove);
}

void TForm_Param_Comm::FormCreate(TObject*)
{
    // Radio k is looked up by the name Local_Com_k and kept at index k-1, the layout PortRadio
    // relies on.
    for (int port = 1; port <= kPorts; ++port)
        ports_[static_cast<std::size_t>(port - 1)] =
            dynamic_cast<TRadioButton*>(FindComponent("Local_Com_" + std::to_string(port)));
    // Holds one entry per port, at index n-1 for port n; the same table also feeds the note on
    // refused devices.
    const platform::ComPortTable devices = platform::ScanComPorts();
    for (int n = 1; n <= kPorts; ++n)
        PortRadio(n)->SetCaption(core::ComPortCaption(n, devices[static_cast<std::size_t>(n - 1)]));
    Acces_port->SetCaption(core::ComPortsRefusedNote(devices));
    const int port = core::SoftwareSettings.SerialPort;
    // A saved port outside 1 to 18 leaves no radio checked here.
    if (port >= 1 && port <= kPorts)
        PortRadio(port)->SetChecked(true);

    // The callback writes into Info_comm, which is why the destructor releases modems_ before the
    // controls are destroyed.
    modems_ = std::make_unique<core::ModemList>([this](const AnsiString& text) { Info_comm->SetCaption(text); });
    modems_->Build();
    MyListBox->Items()->Clear();
    for (const AnsiString& name : modems_->Names)
        MyListBox->Items()->Add(name);
    // Label3 shows the list's text for the saved modem index.
    Label3->SetCaption(modems_->LastSelectedText(core::SoftwareSettings.ModemIndex));

    // Only the side the current link uses is locked: a serial link disables every port radio and a
    // modem link disables the list. A TCP link only gets a note, and nothing is disabled.
    switch (core::LinkRecord.LinkKind) {
    case core::LinkSerial:
        for (TRadioButton* r : ports_)
            r->SetEnabled(false);
        Label1->SetCaption(Txt(" Le port local est actuellement utilisé donc non modifiable "));
        break;
    case core::LinkModem:
        MyListBox->SetEnabled(false);
        Label2->SetCaption(Txt(" Le port Modem est actuellement utilisé donc non modifiable "));
        break;
    case core::LinkTcp:
        Label2->SetCaption(Txt(" Le port ethernet est actuellement utilisé donc non modifiable "));
        break;
    default: break;
    }
}

void TForm_Param_Comm::Local_Com_1Click(TObject* Sender)
{
    // The radio's Tag is the port number it stores. The Checked test keeps an event from a radio
    // that is not checked from writing its tag.
    if (auto* radio = dynamic_cast<TRadioButton*>(Sender); radio && radio->Checked())
        core::SoftwareSettings.SerialPort = static_cast<std::uint8_t>(radio->Tag());
}

void TForm_Param_Comm::MyListBoxClick(TObject*)
{
    // ItemIndex is -1 when no line is selected, and that case is skipped.
    if (MyListBox->ItemIndex() >= 0)
        Label4->SetCaption(modems_->MyListBoxClick(static_cast<std::size_t>(MyListBox->ItemIndex())));
}

void TForm_Param_Comm::BitBtn1Click(TObject*)
{
    core::RewriteSettingsFile();
}

void TForm_Param_Comm::FormMouseMove(TObject*, TShiftState, int, int)
{
    // The main form may not exist. When it does, its info line is cleared as the mouse moves over
    // the bare form.
    if (MainForm)
        MainForm->SetInfoText("");
    SetInnerBevel(Port_local, bvNone);
    SetInnerBevel(Port_modem, bvNone);
}

void TForm_Param_Comm::Port_localMouseMove(TObject*, TShiftState, int, int)
{
    SetInnerBevel(Port_local, bvLowered);
    SetInnerBevel(Port_modem, bvNone);
}

void TForm_Param_Comm::Port_modemMouseMove(TObject*, TShiftState, int, int)
{
    SetInnerBevel(Port_modem, bvLowered);
    SetInnerBevel(Port_local, bvNone);
}

} // namespace shell
