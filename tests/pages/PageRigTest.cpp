// The page rig on a page of the Utilisation set: a small test page bound to
// a row that has no form of its own opens through its tab, takes keys in
// its hours-and-minutes picker and a Shift-click on its panel, its timer
// runs on the virtual clock, and the rig reports the whole image diff and
// the bits outside the page's own.
#include "testkit/forms/PageRig.h"
#include "core/image/ConfigurationImage.h"
#include "core/image/ImageRegions.h"
#include "platform/controls/DateTimePicker.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Timer.h"
#include "shell/PageTable.h"
#include "util/UtilPage.h"

namespace {

using namespace platform;
using shell::TabSet;
using testkit::ImageDiff;

// Bytes of the user programming's own region, and one of the installation's.
constexpr std::size_t kHourByte = 1220;
constexpr std::size_t kMinuteByte = 1221;
constexpr std::size_t kTickByte = 1222;
constexpr std::size_t kForeignByte = 9860;
constexpr int kFreeRow = 5; // "Calendrier"
constexpr unsigned kTickMs = 500;

// A user-programming page: the picker writes its hour and minute, the timer
// counts once, a Shift-click on the panel writes a byte that is not its own.
class TTestCalendarPage : public util::TUtilPage {
    V_CLASS(TTestCalendarPage, util::TUtilPage)
public:
    explicit TTestCalendarPage(TComponent* AOwner) : TUtilPage(AOwner)
    {
        SetFormStyle(fsMDIChild);
        SetBounds(0, 0, 400, 300);
        Time = new TDateTimePicker(this);
        Time->SetParent(this);
        Time->SetKind(dtkTime);
        Time->SetFormat("HH:mm");
        Time->SetBounds(16, 16, 120, 24);
        Time->OnChange = [this](TObject*) {
            core::ConfigurationImage[kHourByte] = static_cast<std::uint8_t>(Time->Hour());
            core::ConfigurationImage[kMinuteByte] = static_cast<std::uint8_t>(Time->Minute());
        };
        Foreign = new TPanel(this);
        Foreign->SetParent(this);
        Foreign->SetBounds(16, 56, 120, 32);
        Foreign->OnMouseDown = [](TObject*, TMouseButton, TShiftState shift, int, int) {
            if (shift.Contains(ssShift))
                core::ConfigurationImage[kForeignByte] = 0x55;
        };
        Tick = new TTimer(this);
        Tick->SetInterval(kTickMs);
        Tick->SetOnTimer([this](TObject*) {
            ++core::ConfigurationImage[kTickByte];
            Tick->SetEnabled(false);
        });
    }

    static bool JumpTo(int page) { return JumpToUtilisationPage(page); }

    TDateTimePicker* Time = nullptr;
    TPanel* Foreign = nullptr;
    TTimer* Tick = nullptr;
};

TTestCalendarPage* Form_Test_Calendar = nullptr;

// The scenarios page, the target of a jump.
class TTestScenariosPage : public util::TUtilPage {
    V_CLASS(TTestScenariosPage, util::TUtilPage)
public:
    explicit TTestScenariosPage(TComponent* AOwner) : TUtilPage(AOwner) { SetFormStyle(fsMDIChild); }
};

TTestScenariosPage* Form_Test_Scenarios = nullptr;
constexpr int kScenariosRow = 6;

class UtilisationPageRig : public testkit::PageRig {
protected:
    void SetUp() override
    {
        PageRig::SetUp();
        shell::BindPageForm(TabSet::Utilisation, kFreeRow, &Form_Test_Calendar);
        shell::BindPageForm(TabSet::Utilisation, kScenariosRow, &Form_Test_Scenarios);
        for (std::size_t at : {kHourByte, kMinuteByte, kTickByte, kForeignByte})
            core::ConfigurationImage[at] = 0;
    }
};

TEST_F(UtilisationPageRig, KeysTimerAndShiftClickShowInTheDiffAndTheForeignBitsApart)
{
    UseVirtualClock();
    auto* page = Open<TTestCalendarPage>(TabSet::Utilisation, kFreeRow);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Form_Test_Calendar, page);
    EXPECT_EQ(main->PageControl1->ActivePageIndex(), kFreeRow);

    // Hours up twice, then the minutes, down once from 0.
    Keys(page->Time, {VK_UP, VK_UP, VK_RIGHT, VK_DOWN});
    EXPECT_EQ(page->Time->Text(), "02:59");
    EXPECT_EQ(Diff(), (ImageDiff{{kHourByte, 0, 2}, {kMinuteByte, 0, 59}}));

    RunTimers(kTickMs - 10);
    EXPECT_EQ(core::ConfigurationImage[kTickByte], 0);
    RunTimers(kTickMs);
    EXPECT_EQ(core::ConfigurationImage[kTickByte], 1) << "once, then stopped";

    Click(page->Foreign);
    EXPECT_EQ(core::ConfigurationImage[kForeignByte], 0) << "a plain click writes nothing";
    ShiftClick(page->Foreign);
    EXPECT_EQ(Diff(), (ImageDiff{{kHourByte, 0, 2}, {kMinuteByte, 0, 59}, {kTickByte, 0, 1}, {kForeignByte, 0, 0x55}}));
    EXPECT_EQ(NotOwned(core::ImageOwner::UserProgramming), (ImageDiff{{kForeignByte, 0, 0x55}}));

    page->Close();
    Application->ProcessMessages();
    EXPECT_EQ(Form_Test_Calendar, nullptr);
}

// A jump to another Utilisation page is a click on its tab, made only while
// the rights show that tab.
TEST_F(UtilisationPageRig, AJumpToAUtilisationPageIsMadeOnlyWhenItsTabShows)
{
    ASSERT_NE(Open<TTestCalendarPage>(TabSet::Utilisation, kFreeRow), nullptr);
    main->PageControl1->Pages(kScenariosRow)->SetTabVisible(false);
    EXPECT_FALSE(TTestCalendarPage::JumpTo(kScenariosRow));
    EXPECT_NE(Form_Test_Calendar, nullptr);
    EXPECT_EQ(Form_Test_Scenarios, nullptr);

    main->PageControl1->Pages(kScenariosRow)->SetTabVisible(true);
    EXPECT_TRUE(TTestCalendarPage::JumpTo(kScenariosRow));
    Application->ProcessMessages();
    EXPECT_EQ(Form_Test_Calendar, nullptr);
    ASSERT_NE(Form_Test_Scenarios, nullptr);
    EXPECT_EQ(main->ActiveMDIChild(), Form_Test_Scenarios);
    EXPECT_EQ(main->PageControl1->ActivePageIndex(), kScenariosRow);
}

} // namespace
