// Renders of the installation pages filled from the factory image, for
// people to look at (written under the build tree's renders/ folder).
#include "core/image/ValueFormat.h"
#include "core/install/CallCycleRecord.h"
#include "core/install/EnergyManagement.h"
#include "core/install/NameRecord.h"
#include "core/install/NetworkSettings.h"
#include "core/install/PhysicalIO.h"
#include "core/install/RemoteRecords.h"
#include "core/install/SnmpSyslogSettings.h"
#include "core/install/TechInputRecord.h"
#include "core/install/X10Region.h"
#include "install/Info_Oregon.h"
#include "install/Info_Snmp.h"
#include "install/Info_Syslog.h"
#include "install/Inst_Aut_Tech.h"
#include "install/Inst_Boucle.h"
#include "install/Inst_Cell.h"
#include "install/Inst_Cont_Det.h"
#include "install/Inst_Energie.h"
#include "install/Inst_Entrees.h"
#include "install/Inst_Groupes.h"
#include "install/Inst_Noms.h"
#include "install/Inst_Sondes.h"
#include "install/Inst_Sorties.h"
#include "install/Inst_Tel.h"
#include "install/Inst_Telec.h"
#include "install/Inst_X10.h"
#include "testkit/forms/PageRig.h"
#include <cstring>

using install::TForm_Inst_Boucle;

// Each test fills the image, opens a page, acts on it as a user would, and saves the renders.
class InstallGallery : public testkit::PageRig {};

TEST_F(InstallGallery, LoopsPage)
{
    // Page index 3 of main->PageControl2 holds the loops form.
    auto* page = Open<TForm_Inst_Boucle>(3);
    ASSERT_NE(page, nullptr);
    Render("install_loops_new.png");
    // Loop 1 is chosen and a zone box hovered before the second render, so that both show in it.
    Choose(page->Indice_bc, 0);
    MoveTo(page->zoneBoxes[1]);
    Render("install_loops_loop1.png");
}

TEST_F(InstallGallery, NamesPage)
{
    // The names are converted to ANSI before writing, so that accented ones like "Entrée" are
    // stored in the image's encoding.
    const char* loops[] = {"Entrée", "Garage", "Salon", "Cuisine", "Chambre 1", "Chambre 2"};
    for (int i = 0; i < 6; ++i)
        core::WriteNormalName(core::ObjectNameRecord(core::NameList::Loops, i), platform::Utf8ToAnsi(loops[i]));
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Groups, 0), "Maison");
    auto* page = Open<install::TForm_Inst_Noms>(0);
    ASSERT_NE(page, nullptr);
    Render("install_names_normal.png");
    // The click changes the page's layout, which is rendered a second time.
    Click(page->Yes_nimbra);
    Render("install_names_phone_app.png");
}

TEST_F(InstallGallery, GroupsPage)
{
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Groups, 0), "Maison");
    auto* page = Open<install::TForm_Inst_Groupes>(4);
    ASSERT_NE(page, nullptr);
    Render("install_groups_new.png");
    Choose(page->Select_gr, 0);
    Click(page->Delai_Sortie);
    Render("install_groups_group1.png");
}

TEST_F(InstallGallery, InputsAndOutputsPages)
{
    core::SetAnalogInputCode(1, 1);
    core::SetContactInputCode(1, 74);
    // Weather channel 4 holds 33, which is shown as function 65.
    core::OregonChannel(4) = 33;
    auto* inputs = Open<install::TForm_Inst_Entrees>(1);
    ASSERT_NE(inputs, nullptr);
    Render("install_inputs.png");
    core::DirectOutput(1) = 92;
    core::RelayOutput(2, 1) = 120;
    // A second page is opened while the inputs page stays open.
    auto* outputs = Open<install::TForm_Inst_Sorties>(2);
    ASSERT_NE(outputs, nullptr);
    Render("install_outputs.png");
}

TEST_F(InstallGallery, OregonDialog)
{
    RenderDialog(platform::NewForm<install::TForm_info_Oregon>(main), "install_oregon_dialog.png");
}

TEST_F(InstallGallery, TechnicalInputsPage)
{
    // Input 1 a counter on contact input 1, input 2 on a weather channel,
    // input 4 a switch on contact input 2.
    core::SetContactInputCode(1, 33);
    core::SetContactInputCode(2, 36);
    core::OregonChannel(4) = 2;
    // Kind 3 is set on input 1 before the page opens.
    core::TechInputRecord(1).Set(core::techinput::Kind, 3);
    core::TechInputRecord(4).Write(core::techinput::InUse, true);
    core::TechInputRecord(4).Write(core::techinput::OnForcing, true);
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::TechInputs, 3), "Cave");
    auto* page = Open<install::TForm_Inst_Aut_Tech>(5);
    ASSERT_NE(page, nullptr);
    // Select_ent_tech is zero-based: index 3 is input 4.
    Choose(page->Select_ent_tech, 3);
    Click(page->Contact_NF);
    MoveTo(page->rows[0]->Box(3));
    Render("install_tech_contact.png");
    Choose(page->Select_ent_tech, 1);
    Render("install_tech_oregon.png");
    Choose(page->Select_ent_tech, 0);
    Render("install_tech_counter.png");
    // Input 12 a radio detector whose learning is asked for while not connected.
    core::TechInputRecord(12).Write(core::techinput::Radio, true);
    Choose(page->Select_ent_tech, 11);
    // The message box raised by Button_enr is answered OK beforehand.
    boxes.Answer(platform::IDOK);
    Click(page->Button_enr);
    Render("install_tech_radio.png");
}

TEST_F(InstallGallery, ProbesPage)
{
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Zones, 0), platform::Utf8ToAnsi("Séjour"));
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Zones, 7), "Plancher");
    core::SetAnalogInputCode(2, 65);
    core::ConfigurationImage[4010 + 2] = 0x81; // low threshold: outputs 17 and 24 forced ON
    auto* page = Open<install::TForm_Inst_Sondes>(8);
    ASSERT_NE(page, nullptr);
    Choose(page->Select_ent_sonde, 0);
    MoveTo(page->thresholds[0].rows[0]->Box(8));
    Render("install_probes_zone1.png");
    // The flag is set after opening; choosing zone 8 (index 7) then shows it.
    core::WriteImageBit(core::kValveZoneFlag, true);
    Choose(page->Select_ent_sonde, 7);
    Click(page->thresholds[1].automation);
    Render("install_probes_valve.png");
}

TEST_F(InstallGallery, TwilightPage)
{
    core::ConfigurationImage[2759 + 5] = 0x05;  // threshold 1: outputs 1 and 3 forced ON
    core::ConfigurationImage[2759 + 18] = 0x80; // only while it is reached: output 48
    core::ConfigurationImage[2793 + 30] = 4;    // threshold 2: scenario 4 at the passing
    auto* page = Open<install::TForm_Inst_Cell>(10);
    ASSERT_NE(page, nullptr);
    Click(page->thresholds[0].hysteresis);
    // Box(4, 48) is hovered so that the render includes the info it shows.
    MoveTo(page->thresholds[1].Box(4, 48));
    Render("install_twilight.png");
}

TEST_F(InstallGallery, TelephonePage)
{
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Groups, 0), "Maison");
    // Numbers go through ParsePhoneNumber before being stored.
    core::SetCallNumber(1, 1, core::ParsePhoneNumber("0478123456"));
    core::SetCallNumber(1, 2, core::ParsePhoneNumber("0033612345678"));
    core::CallCycleRecord(1).Set(core::callcycle::Mode(1), 1);
    core::CallCycleRecord(1).Set(core::callcycle::Mode(2), 2);
    core::CallCycleRecord(1).Write(core::callcycle::Acknowledge(1), true);
    // E-mail and SMTP fields are written as image texts, so the telephone page renders them.
    core::SetEmailRecipient(1, 1, "alarmes.maison@example.fr");
    core::SetImageText(core::kSmtpServer, "smtp.example.fr");
    core::SetImageText(core::kSmtpLogin, "centrale.maison");
    core::SetImageText(core::kSmtpPassword, "s3cret");
    core::SetImageText(core::kSenderAddress, "centrale@example.fr");
    auto* page = Open<install::TForm_Inst_Tel>(12);
    ASSERT_NE(page, nullptr);
    Choose(page->Combo_Cycle_Tel, 0);
    Click(page->Sonneries_aut);
    Render("install_telephone_manual.png");
    Click(page->DHCP);
    Click(page->CheckBox1);
    Render("install_telephone_dhcp.png");
}

TEST_F(InstallGallery, RemotesPage)
{
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Loops, 0), "Salon");
    core::ZekoRemoteRecord(1).Set(core::zeko::Learnt, 1);
    core::ZekoRemoteRecord(1).Set(core::zeko::Used, 1);
    core::ZekoRemoteRecord(1).Set(core::zeko::ButtonOutput(2), 1);
    // The confirm output byte gets 3.
    core::ConfigurationImage[core::kZekoConfirmOutput] = 3;
    core::ConfigurationImage[6029] = 0x01; // duress: output 17 forced ON
    core::ConfigurationImage[6034] = 0x06; // and outputs 2 and 3 forced OFF
    core::ConfigurationImage[6055] = 0x03;
    core::ConfigurationImage[6060] = 0x05;
    auto* page = Open<install::TForm_Inst_Cont_Det>(14);
    ASSERT_NE(page, nullptr);
    Render("install_remotes_new.png");
    // Item 0 is chosen in both combos, so the render shows a remote and a detector with their
    // settings.
    Choose(page->ComboNice, 0);
    Choose(page->ComboDet, 0);
    Click(page->Cont_al);
    Click(page->Cont_sir_syst_int);
    MoveTo(page->Det_radar[0]);
    Render("install_remotes_chosen.png");
}

TEST_F(InstallGallery, X10Page)
{
    // The top bit is set over the value 20.
    core::X10CustomCommand(1).Bytes()[0] = 0x80 | 20;
    core::X10CustomCommand(2).Bytes()[0] = 12; // personalised, on the OFF state
    // Three goes in the top three bits and 7 in the low five: 96 + 7 = 0x67.
    core::X10CustomCommand(2).Bytes()[1] = (3 << 5) | 7;
    core::X10CustomCommand(2).Bytes()[2] = 0x6C;
    core::X10InputAddress(0) = 0x6C;
    core::X10InputAddress(40) = 0x9E;
    auto* page = Open<install::TForm_Inst_X10>(7);
    ASSERT_NE(page, nullptr);
    Render("install_x10_new.png");
    Choose(page->Select_comm_X10, 1);
    Choose(page->Select_entrees_X10, 0);
    Click(page->Valid_X10_ent);
    Click(page->Code_House_Search);
    // The search bar is scrolled after each search button: to 1 for the house code, then to 16 for
    // the unit.
    ScrollTo(page->Search_ScrollBar, 1);
    Click(page->Code_Unit_Search);
    ScrollTo(page->Search_ScrollBar, 16);
    MoveTo(page->X10_aux[19]);
    Render("install_x10_command.png");
}

TEST_F(InstallGallery, EnergyPage)
{
    auto* page = Open<install::TForm_Inst_Energie>(9);
    ASSERT_NE(page, nullptr);
    Render("install_energy_new.png");
    // Closed and reopened after the writes below, so that the second render shows them.
    page->Close();
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Outputs, 4), platform::Utf8ToAnsi("Chaudière"));
    core::TariffRecord().Set(core::tariff::Kind, 3);
    core::ConfigurationImage[3636] = 0x11; // contact 1: outputs 1 and 5 ON
    core::ConfigurationImage[3639] = 0x02; // output 2 OFF
    core::ConfigurationImage[3646] = 0x03; // zones 1 and 2 in absence
    core::ConfigurationImage[3647] = 0x01;
    core::WriteImageBit(core::kValveZoneFlag, true);
    core::ValveRecord().Write(core::valve::Unseize, true);
    core::ValveRecord().Set(core::valve::Curve, 4);
    core::ConfigurationImage[3661] = 0x05;
    core::HeatingRelayRecord().Set(core::heatingrelay::Output, 5);
    core::ConfigurationImage[2756] = 0x0F;
    core::ConfigurationImage[4261] = 0x30; // outputs 5 and 6 shed
    // Reopening reads the tariff, valve, relay and shedding bytes written above.
    page = Open<install::TForm_Inst_Energie>(9);
    ASSERT_NE(page, nullptr);
    MoveTo(page->rows[0]->Box(5));
    Render("install_energy_tempo_valve.png");
}

TEST_F(InstallGallery, SnmpPage)
{
    auto* page = Open<install::TForm_Inst_Telec>(13);
    ASSERT_NE(page, nullptr);
    Render("install_snmp_new.png");
    // Closed for the same reason, then reopened over the SNMP and Syslog settings.
    page->Close();
    core::WriteImageBit(core::kSnmpValidated, true);
    core::WriteImageBit(core::kSyslogEnabled, true);
    core::SetSyslogFacility(3);
    const std::uint8_t manager1[] = {192, 168, 1, 50};
    // The four address bytes are copied in order to the image offset of manager 1.
    std::memcpy(&core::ConfigurationImage[core::SnmpManagerAddress(1)], manager1, 4);
    const std::uint8_t syslog1[] = {10, 0, 0, 2};
    std::memcpy(&core::ConfigurationImage[core::kSyslogServer1], syslog1, 4);
    // SnmpInhibitionMinutes gives a writable reference; inhibitions 2 and 3 get 0 and 90.
    core::SnmpInhibitionMinutes(2) = 0;
    core::SnmpInhibitionMinutes(3) = 90;
    core::ConfigurationImage[core::kSnmpAuthenticationBits] = 0x01;
    page = Open<install::TForm_Inst_Telec>(13);
    ASSERT_NE(page, nullptr);
    // Checked directly, not through a click.
    page->Lect_en_clair->SetChecked(true);
    MoveTo(page->SNMP, 2, 2);
    Render("install_snmp_on.png");
}

TEST_F(InstallGallery, SnmpAndSyslogDialogs)
{
    RenderDialog(platform::NewForm<install::TForm_info_SNMP>(main), "install_snmp_dialog.png");
    RenderDialog(platform::NewForm<install::TForm_info_Syslog>(main), "install_syslog_dialog.png");
}
