// The main window as it starts: caption, status panels, the settings file
// and its hint timing, both tab sets hidden, the welcome form up.
#include "ShellFixture.h"
#include "core/files/SettingsFile.h"
#include "platform/sys/LockedFile.h"

#include <filesystem>

using namespace shelltest;

TEST_F(ShellFixture, StartsOnTheDefaultImageWithTheWelcomeForm)
{
    EXPECT_EQ(main->Caption(), "Logiciel Veltrix version " + shell::VersionText +
                                   " [Votre centrale, ].   Version logicielle de Tolmar3 : Inconnue");
    EXPECT_FALSE(shell::VersionText.empty());
    EXPECT_EQ(main->StatusBar->Panels()->Items(0)->Text(), Utf8ToAnsi("Messages système :"));
    EXPECT_EQ(MessagePanel(),
              Utf8ToAnsi("Bienvenue dans le logiciel Veltrix, lecture fichier de paramètrage logiciel correcte"));
    EXPECT_EQ(main->StatusBar->Panels()->Items(2)->Text(), Utf8ToAnsi("Ordinateur non connecté au système"));
    EXPECT_EQ(main->fenetre_info->Caption(), Utf8ToAnsi("Informations sur l'objet pointé par la souris"));
    EXPECT_EQ(main->Nom_util->Caption(), "Utilisateur  : Inconnu");
    EXPECT_EQ(main->SpeedBar->Height(), 41);
    EXPECT_FALSE(main->PageControl1->Visible());
    EXPECT_FALSE(main->PageControl2->Visible());
    EXPECT_EQ(main->PageControl2->PageCount(), 16);
    EXPECT_EQ(main->PageControl1->PageCount(), 11);
    for (const shell::PageRow& row : shell::kPageRows) {
        TPageControl* pc = row.set == TabSet::Installation ? main->PageControl2 : main->PageControl1;
        EXPECT_EQ(pc->Pages(row.page)->Caption(), Utf8ToAnsi(row.tab)) << row.formClass;
    }
    EXPECT_EQ(main->WindowState(), wsMaximized);
    EXPECT_EQ(main->FormStyle(), fsMDIForm);

    ASSERT_NE(shell::Form_Accueil, nullptr);
    EXPECT_EQ(Shown(), shell::Form_Accueil);
    EXPECT_EQ(shell::Form_Accueil->WindowState(), wsMaximized);
    EXPECT_EQ(shell::Form_Accueil->Caption(), "Bienvenue");
    EXPECT_EQ(core::OpenInstallFormCode, core::kWelcomeFormCode);
    EXPECT_EQ(core::CurrentPhotoScreen, -1);
    EXPECT_EQ(supervision::Form_Exploitation, nullptr) << "made by the first Open, change of user or page 8";

    // A missing settings file is made with its defaults, and they apply.
    EXPECT_EQ(std::filesystem::file_size(dir.File("soft.log")), 280u);
    EXPECT_EQ(Application->HintPause(), 1000);
    EXPECT_EQ(Application->HintHidePause(), 20000);
    // Only the no-code record's page masks are in force; the tabs keep their
    // design state until rights are applied.
    EXPECT_EQ(core::CurrentRights.RightA, 0xC0);
    EXPECT_EQ(core::CurrentRights.Supervision1 | core::CurrentRights.Supervision2, 0);
    EXPECT_TRUE(main->PageControl2->Pages(3)->TabVisible());
    EXPECT_TRUE(main->Filtrage->Enabled());
}

TEST_F(ShellFixture, SettingsThatCannotBeOpenedAreSaidAndLeaveTheHintTiming)
{
    delete main;
    main = nullptr;
    Application->SetHintPause(777);
    // Another holder keeps the file locked.
    const int fd = OpenLockedFile(dir.File("soft.log"));
    ASSERT_GE(fd, 0);
    main = NewForm<shell::TMainForm>(nullptr);
    EXPECT_EQ(MessagePanel(),
              Utf8ToAnsi("Bienvenue dans le logiciel Veltrix, défaut de lecture fichier de paramètrage logiciel"));
    EXPECT_EQ(Application->HintPause(), 777);
    CloseLockedFile(fd);
}

TEST_F(ShellFixture, CaptionShowsTheFirmwareTextWithinItsFieldAndTheNames)
{
    // A firmware text without terminator stops at its 32 bytes.
    for (int i = 0; i < 40; ++i)
        core::ConfigurationImage[i] = 'v';
    std::memcpy(core::ConfigurationImage + 9829, "Maison", 7);
    main->UpdateMainCaption();
    EXPECT_EQ(main->Caption(), "Logiciel Veltrix version " + shell::VersionText +
                                   " [Maison, ].   Version logicielle de Tolmar3 : " + std::string(32, 'v'));
    core::ConfigurationImage[0] = 'X';
    main->UpdateMainCaption();
    EXPECT_NE(main->Caption().find(": Inconnue"), std::string::npos);
}
