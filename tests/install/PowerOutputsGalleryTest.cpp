// Renders of the power and universal-outputs pages, for people to look at
// (written under the build tree's renders/ folder).
#include "core/image/PowerValue.h"
#include "core/install/NameRecord.h"
#include "core/install/UniversalOutputTimer.h"
#include "install/Inst_Aux.h"
#include "install/Inst_Sect_Bat.h"
#include "testkit/forms/PageRig.h"

#include <cstring>

// Adds to the page rig only a naming helper. Each test fills the image, opens a page, and saves a
// render before and after a run of clicks.
class PowerOutputsGallery : public testkit::PageRig {
protected:
    // Converts the UTF-8 literal to ANSI before writing it into record i of the list, so accented
    // names such as "Séjour" are stored as ANSI.
    static void Name(core::NameList list, int i, const char* name)
    {
        core::WriteNormalName(core::ObjectNameRecord(list, i), platform::Utf8ToAnsi(name));
    }
};

TEST_F(PowerOutputsGallery, PowerPage)
{
    Name(core::NameList::Zones, 0, "Séjour");
    Name(core::NameList::Zones, 1, "Chambres");
    Name(core::NameList::WaterHeaters, 0, "Cuisine");
    Name(core::NameList::Outputs, 0, "Eclairage");
    // PowerValueOffset counts loads from 1. A stored 1608 shows on the page as "16.08kW".
    std::uint8_t* p = core::ConfigurationImage + core::PowerValueOffset(core::PowerLoad::Heating, 1);
    core::WritePowerValue(p, 1608);
    core::WritePowerValue(core::ConfigurationImage + core::PowerValueOffset(core::PowerLoad::Heating, 2), 250);
    core::WritePowerValue(core::ConfigurationImage + core::PowerValueOffset(core::PowerLoad::WaterHeater, 1), 300);
    auto* page = Open<install::TForm_Inst_Sect_Bat>(11);
    ASSERT_NE(page, nullptr);
    Render("install_power_new.png");
    // A box tick, a switch to the 25-48 bank, the end-report box and a chosen heating panel put
    // each kind of control in its changed state. Page Up then moves the power bar of the chosen
    // panel.
    Click(page->mainsRows[0]->Box(1));
    Click(page->mainsRows[2]->UpperBankRadio());
    Click(page->mainsRows[2]->Box(3));
    Click(page->Sect_Fin_Al);
    Click(page->pnl_Conso_Ch[1]);
    Key(platform::VK_PRIOR);
    // The pointer is left on a box so the second render also shows the hover state.
    MoveTo(page->mainsRows[0]->Box(1));
    Render("install_power_chosen.png");
}

TEST_F(PowerOutputsGallery, UniversalOutputsPage)
{
    Name(core::NameList::Outputs, 0, "Salon");
    Name(core::NameList::Outputs, 2, "Volet ch. 1");
    Name(core::NameList::Outputs, 3, "Volet ch. 1");
    Name(core::NameList::Outputs2, 23, "Arrosage");
    core::ConfigurationImage[3584 + 3] = 3;
    core::ConfigurationImage[3584 + 4] = 4;
    core::SetOutputTimerInMinutes(8, false);
    core::OutputTimer(8) = 90;
    auto* page = Open<install::TForm_Inst_Aux>(6);
    ASSERT_NE(page, nullptr);
    Render("install_outputs_new.png");
    // The shift-click takes timer panels 2 through 4 together before the keys act.
    Click(page->Val_temp_aux[2]);
    ShiftClick(page->Val_temp_aux[4]);
    Click(page->Image_S[20]);
    Key(platform::VK_DOWN);
    Key(platform::VK_RETURN);
    Render("install_outputs_shift_selection.png");
}
