// The decoders' views written into the supervision form's controls by name.
#include "supervision/ControlViewApply.h"
#include "SampleStatus.h"
#include "core/link/LinkRecord.h"
#include "core/supervision/DecoderDispatch.h"
#include "core/supervision/OperatorCommands.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Gauge.h"
#include "platform/controls/Image.h"
#include "shell/ShellFixture.h"

using namespace shelltest;

namespace {

// Each test starts from a reset supervision record and a built supervision form. Control<T> looks
// a control up by name and casts it, giving null when the name is unknown or the type differs.
class ControlViewApply : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        core::ResetSupervisionRecord();
        main->EnsureSupervisionForm();
        form = supervision::Form_Exploitation;
    }
    template <class T>
    T* Control(const std::string& name) const
    {
        return dynamic_cast<T*>(form->FindComponent(name));
    }
    supervision::TForm_Exploitation* form = nullptr;
};

} // namespace

TEST_F(ControlViewApply, EveryFieldReachesItsControl)
{
    core::ControlViews v;
    v["Temp_Z3"].text = "+21,0 \xB0";
    v["Temp_Z3"].color = core::colours::Aqua;
    v["Label_Aux_7"].fontColor = core::colours::Red;
    v["Derog_Z2"].itemIndex = 3;
    v["Seuil_Z1"].picture = "IMG_LED_ON";
    v["Bar_Auto_Tech_4"].maximum = 100;
    v["Bar_Auto_Tech_4"].position = 42;
    v["Bar_Auto_Tech_4"].visible = false;
    v["Temp_Z8"].hint = "Vanne";
    v["Temp_Z8"].left = 180;
    v["Temp_Z8"].width = 43;
    // A view for a name the form lacks is skipped without failing.
    v["No_Such_Control"].text = "ignored";
    supervision::ApplyControlViews(form, v);
    auto* temp = Control<TControl>("Temp_Z3");
    ASSERT_NE(temp, nullptr);
    // The caption is read by property name through GetStrProp.
    EXPECT_EQ(GetStrProp(temp, "Caption"), "+21,0 \xB0");
    EXPECT_EQ(temp->Color(), core::colours::Aqua);
    EXPECT_EQ(Control<TControl>("Label_Aux_7")->Font()->Color(), core::colours::Red);
    EXPECT_EQ(Control<TCustomComboBox>("Derog_Z2")->ItemIndex(), 3);
    auto* led = Control<TImage>("Seuil_Z1");
    ASSERT_NE(led, nullptr);
    // The picture named by the view is loaded (13 pixels wide) and drawn transparent.
    EXPECT_EQ(led->Picture()->Width(), 13);
    EXPECT_TRUE(led->Transparent());
    auto* gauge = Control<TGauge>("Bar_Auto_Tech_4");
    EXPECT_EQ(gauge->MaxValue(), 100);
    EXPECT_EQ(gauge->Progress(), 42);
    EXPECT_FALSE(gauge->Visible());
    EXPECT_EQ(Control<TControl>("Temp_Z8")->Hint(), "Vanne");
    EXPECT_EQ(Control<TControl>("Temp_Z8")->Left(), 180);
    EXPECT_EQ(Control<TControl>("Temp_Z8")->Width(), 43);
}

TEST_F(ControlViewApply, TickedButtonsPostNothingUnderTheDecodersGuard)
{
    // Page 1 bytes set so the general tab's views tick every water-heater box.
    FillSampleStatus();
    core::Supervision.StatusPages.Page1[18] = 0xFF; // every water heater forced on
    core::Supervision.StatusPages.Page1[16] = 2 << 2;
    // In the engaged phase the form's handlers would post commands, so a post here would show in
    // the request byte.
    core::LinkRecord.Phase = core::PhaseEngaged;
    const core::StatusSource source = core::StatusSource::Live(',');
    for (int tab : {core::TabGeneral, core::TabEnergy, core::TabValidity}) {
        form->PageExploitation->SetActivePageIndex(tab);
        // Each tab's views go through ApplyWithGuard, which must keep the ticks written into the
        // checkboxes from posting.
        for (const core::ControlViews& v : core::RefreshActivePage(tab, source, {}))
            core::ApplyWithGuard(v, [&] { supervision::ApplyControlViews(form, v); });
    }
    EXPECT_TRUE(Control<TCheckBox>("ECS_1_Derog_Gen")->Checked());
    // Request byte, command block and guard mask all stay zero.
    EXPECT_EQ(core::Supervision.RequestByte, 0);
    EXPECT_EQ(core::Supervision.CommandBlock.HotWater, 0);
    EXPECT_EQ(core::Supervision.CommandBlock.Season, 0);
    EXPECT_EQ(core::Supervision.GuardMask, 0);

    // Without the guard the same ticks would post: the form's handlers are live.
    Control<TCheckBox>("ECS_2_Derog_Gen")->SetChecked(false);
    // View 4 of the general page applied outside the guard posts a request.
    supervision::ApplyControlViews(form, core::RefreshActivePage(core::TabGeneral, source, {})[4]);
    EXPECT_NE(core::Supervision.RequestByte, 0);
    // Phase reset to idle so later tests start unengaged.
    core::LinkRecord.Phase = core::PhaseIdle;
}
