// From the pages to the supervision: an output's kind and a zone's declared
// power set on their pages, saved, read back from the file, then shown by
// the supervision's decoders as a lamp and as energy.
#include "core/files/ConfigurationFile.h"
#include "core/install/UniversalOutputKind.h"
#include "core/supervision/Statistics.h"
#include "core/supervision/StatusDecoders.h"
#include "core/supervision/SupervisionRecord.h"
#include "install/Inst_Aux.h"
#include "install/Inst_Sect_Bat.h"
#include "testkit/forms/PageRig.h"

using namespace platform;

namespace {

class PowerOutputsEndToEnd : public testkit::PageRig {};

TEST_F(PowerOutputsEndToEnd, ALampAndKilowattHoursFromThePages)
{
    core::ConfigurationImage[core::kOutputKindBase + 5] = core::kOnOffKind; // as a file may hold it
    auto* outputs = Open<install::TForm_Inst_Aux>(6);
    ASSERT_NE(outputs, nullptr);
    TComboBox* kind5 = outputs->Image_S[4];
    Click(kind5);
    Key(VK_HOME);
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_EQ(AnsiToUtf8(kind5->Text()), "Eclairage");

    auto* power = Open<install::TForm_Inst_Sect_Bat>(11);
    ASSERT_NE(power, nullptr);
    Click(power->pnl_Conso_Ch[0]);
    Key(VK_END); // 0 W at the bottom
    for (int step = 0; step < 25; ++step)
        Key(VK_PRIOR); // 100 W a page
    EXPECT_EQ(AnsiToUtf8(power->pnl_Conso_Ch[0]->Caption()), "2500W");
    power->Close();
    Application->ProcessMessages();

    const std::string file = dir.File("maison.zrk");
    ASSERT_TRUE(core::SaveConfiguration(file).ok);
    core::NewConfiguration();
    ASSERT_EQ(core::ConfigurationImage[core::kOutputKindBase + 5], core::kLightingKind); // the factory's
    core::ConfigurationImage[core::kOutputKindBase + 5] = core::kOnOffKind;
    ASSERT_TRUE(core::OpenConfiguration(file).ok);

    core::StatusPagesType pages{};
    pages.Page5[10] = 0x01; // output 5 auto ON
    core::ConfigurationImage[core::kHeatingHoursDay] = 0;
    core::ConfigurationImage[core::kHeatingHoursDay + 1] = 10; // zone 1 heated 10 h by day
    const core::StatusSource source{pages, core::ConfigurationImage, core::DisplayNames};
    const core::ControlViews states = core::ShowOutputStates(source);
    ASSERT_NE(states.Find("aux_5"), nullptr);
    EXPECT_EQ(states.Find("aux_5")->picture.value_or(""), "IMG_LAMPE_ON");
    const core::ControlViews stats = core::ShowStatistics(source, true, 1);
    ASSERT_NE(stats.Find("pnl_Stats_J_Ch_Z1"), nullptr);
    EXPECT_EQ(stats.Find("pnl_Stats_J_Ch_Z1")->text.value_or(""), "25.00kWh");
}

} // namespace
