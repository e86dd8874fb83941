// The camera panel of the user's page acted on as a user does, against the
// whole image: every field of a camera's record and login, the models of
// the brand, the output list read from the image, and the delete button
// that only unconfigures.
#include "MiscPage.h"
#include "core/install/NameRecord.h"
#include "shell/ModalSteps.h"
#include "testkit/VirtualClock.h"
#include "util/Info_Camera.h"

#include <string>

using namespace misc_test;

namespace {

TEST_F(MiscPage, EveryCameraField)
{
    core::WriteNormalName(core::ObjectNameRecord(core::NameList::Outputs2, 1), "Portail");
    OpenPage();
    EXPECT_FALSE(page->GroupBox1->Enabled());
    EXPECT_FALSE(page->btn_del_entree->Enabled());
    // Item 0 is "Aucune" and each later item k is named "Universelle k", 48 outputs in all.
    ASSERT_EQ(page->combo_cameras_universelle->Items()->Count(), 49);
    EXPECT_EQ(page->combo_cameras_universelle->Items()->Strings(0), "Aucune");
    // The name written to record 1 of the second output list appears on item 26.
    EXPECT_EQ(page->combo_cameras_universelle->Items()->Strings(26), "Universelle 26 : Portail");

    // Choosing a camera enables its fields and the delete button but writes nothing.
    Choose(page->combo_cameras_choix, 2);
    EXPECT_TRUE(page->GroupBox1->Enabled());
    EXPECT_TRUE(page->btn_del_entree->Enabled());
    EXPECT_EQ(page->combo_cameras_marque->ItemIndex(), 0);
    ASSERT_EQ(page->combo_cameras_modele->Items()->Count(), 2);
    EXPECT_EQ(AnsiToUtf8(page->combo_cameras_modele->Items()->Strings(1)), "Motorisée (PTZ)");
    EXPECT_EQ(page->txt_cameras_ip[0]->Text(), "000");
    EXPECT_EQ(Diff(), ImageDiff{});

    const std::size_t r = CameraAt(2);
    Choose(page->combo_cameras_modele, 1);
    // The model is the first byte of the camera's record.
    EXPECT_EQ(Diff(), (ImageDiff{{r, 0x00, 0x01}}));
    // Each octet goes in its own edit, and the focus leaves it so it is stored.
    for (auto [k, text] : {std::pair{0, "10"}, std::pair{1, "0"}, std::pair{2, "0"}, std::pair{3, "5"}}) {
        TypeInto(page->txt_cameras_ip[std::size_t(k)], text);
        Leave();
    }
    EXPECT_EQ(page->txt_cameras_ip[3]->Text(), "005");
    TypeInto(page->txt_cameras_portint, "80");
    TypeInto(page->txt_cameras_portNAT, "8080");
    Choose(page->combo_cameras_universelle, 26);
    TypeInto(page->txt_cameras_username, "admin");
    TypeInto(page->txt_cameras_password, "s3cret");
    const std::size_t login = core::kCameraCredentials + 40;
    // Octets go to r + 1 to r + 4, with the zeros unchanged; the inner port's low byte 80 is at r
    // + 6; 8080 = 0x1F90 is big-endian at r + 7 and r + 8; the output is at r + 9. Logins take 20
    // bytes a camera, 2 × 20 = 40, with the password 10 bytes after the user name.
    EXPECT_EQ(Diff(), (ImageDiff{{r, 0x00, 0x01},
                                 {r + 1, 0, 10},
                                 {r + 4, 0, 5},
                                 {r + 6, 0, 80},
                                 {r + 7, 0, 0x1F},
                                 {r + 8, 0, 0x90},
                                 {r + 9, 0, 26},
                                 {login, 0, 'a'},
                                 {login + 1, 0, 'd'},
                                 {login + 2, 0, 'm'},
                                 {login + 3, 0, 'i'},
                                 {login + 4, 0, 'n'},
                                 {login + 10, 0, 's'},
                                 {login + 11, 0, '3'},
                                 {login + 12, 0, 'c'},
                                 {login + 13, 0, 'r'},
                                 {login + 14, 0, 'e'},
                                 {login + 15, 0, 't'}}));
    EXPECT_EQ(NotOwned(core::ImageOwner::UserProgramming), ImageDiff{});

    // A port that is no number, set by the program, keeps the stored one,
    // which the edit shows; back to a fixed camera.
    Click(page->txt_cameras_portNAT);
    page->txt_cameras_portNAT->SetText("8a");
    // The rejected text is replaced by the stored 8080, and the image keeps 8080.
    EXPECT_EQ(page->txt_cameras_portNAT->Text(), "8080");
    EXPECT_EQ(core::CameraPort(core::CameraRecordIn(core::ConfigurationImage, 2), core::camera::kRemotePort), 8080);
    Choose(page->combo_cameras_modele, 0);
    // Model 0 puts the model byte back to zero.
    EXPECT_EQ(core::ConfigurationImage[r], 0x00);

    // A pasted login longer than nine characters is cut in the image.
    page->txt_cameras_password->SetText("0123456789abc");
    EXPECT_EQ(core::ReadCameraLogin(core::ConfigurationImage, 2).password, "012345678");
    // The password is masked with '#' until Camera_code reveals it; revealed, it shows the nine
    // characters kept.
    EXPECT_EQ(page->txt_cameras_password->PasswordChar(), '#');
    Click(page->Camera_code);
    EXPECT_EQ(page->txt_cameras_password->PasswordChar(), '\0');
    EXPECT_EQ(page->txt_cameras_password->Text(), "012345678");

    // Another camera shows its own fields; this one's come back as stored.
    Choose(page->combo_cameras_choix, 0);
    EXPECT_EQ(page->txt_cameras_portint->Text(), "0");
    EXPECT_EQ(page->txt_cameras_username->Text(), "");
    Choose(page->combo_cameras_choix, 2);
    EXPECT_EQ(page->txt_cameras_ip[0]->Text(), "010");
    EXPECT_EQ(page->combo_cameras_universelle->ItemIndex(), 26);
    EXPECT_EQ(page->txt_cameras_username->Text(), "admin");
}

TEST_F(MiscPage, DeleteUnconfiguresAndKeepsPortsAndLogin)
{
    std::memcpy(core::ConfigurationImage + CameraAt(5), "\x01\xC0\xA8\x01\x32\x00\x50\x1F\x90\x05", 10);
    // At 20 bytes a camera, camera 5's login starts 100 bytes in: a ten-byte user name field, then
    // the password.
    std::memcpy(core::ConfigurationImage + core::kCameraCredentials + 100, "root\0\0\0\0\0\0pass", 14);
    OpenPage();
    Choose(page->combo_cameras_choix, 5);
    EXPECT_EQ(page->txt_cameras_ip[3]->Text(), "050");
    EXPECT_EQ(page->combo_cameras_modele->ItemIndex(), 1);
    // Delete clears only the four address bytes; the model, ports, output and login stay, and the
    // edits show blanks until the camera is chosen again.
    Click(page->btn_del_entree);
    for (TMaskEdit* e : page->txt_cameras_ip)
        EXPECT_EQ(e->Text(), "   ");
    const std::size_t r = CameraAt(5);
    EXPECT_EQ(Diff(), (ImageDiff{{r + 1, 192, 0}, {r + 2, 168, 0}, {r + 3, 1, 0}, {r + 4, 50, 0}}));
    EXPECT_FALSE(page->btn_connexion_camera->Enabled());
    Choose(page->combo_cameras_choix, 4);
    Choose(page->combo_cameras_choix, 5);
    for (TMaskEdit* e : page->txt_cameras_ip)
        EXPECT_EQ(e->Text(), "000");
    // Choosing the camera again reads the zeroed address as "000" and the kept port and login.
    EXPECT_EQ(page->txt_cameras_portNAT->Text(), "8080");
    EXPECT_EQ(page->txt_cameras_username->Text(), "root");
}

TEST_F(MiscPage, TheInformationDialog)
{
    testkit::VirtualClock clock;
    OpenPage();
    shelltest::ModalSteps steps;
    // The step runs while the dialog is modal: it checks the four model pictures and captions,
    // then closes the dialog with mrOk.
    steps.Add([&] {
        TForm* dialog = util::Form_info_Camera;
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Owner(), page);
        EXPECT_EQ(AnsiToUtf8(dialog->Caption()), "Informations sur l'intégration de caméras IP");
        for (const char* model : {"207", "209", "210", "214"}) {
            auto* image = dynamic_cast<TImage*>(dialog->FindComponent(std::string("Image_") + model));
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->Picture()->Width(), 112) << model;
            auto* caption = dynamic_cast<TLabel*>(dialog->FindComponent(std::string("Legende_") + model));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->Caption(), std::string("Axis ") + model);
        }
        dialog->SetModalResult(mrOk);
    });
    Click(page->Info_Oregon);
    // No step left pending shows the dialog did open.
    EXPECT_EQ(steps.Pending(), 0u);
    // Each dialog goes with the page.
    ClosePage();
    // The dialog is owned by the page, so closing the page clears the global pointer.
    EXPECT_EQ(util::Form_info_Camera, nullptr);
    EXPECT_EQ(Diff(), ImageDiff{});
}

} // namespace
