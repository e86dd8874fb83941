/*
 * Checks that the status decoders only write the controls of the tab being refreshed, and that
 * applying their views never posts an operator command. The tests read a Sample's status pages,
 * image and names through its Source, and look up the decoded controls by name in the returned
 * ControlViews. Applying views goes through ApplyWithGuard, and the shared Supervision record must
 * end with no request bits and no guard.
 */
#include "DecoderSample.h"

#include "core/supervision/DecoderDispatch.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/SupervisionRecord.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using namespace dectest;

// Whether any of the views writes the control.
bool Writes(const std::vector<ControlViews>& views, const std::string& name)
{
    // Returns true as soon as any view in the list holds an entry for the name.
    for (const ControlViews& v : views)
        if (v.Find(name))
            return true;
    return false;
}

TEST(DecoderDispatch, EachTabRedrawsItsOwnControls)
{
    Sample s;
    const DecoderFormState form;
    struct Case {
        int tab;
        std::vector<const char*> written;
        std::vector<const char*> notWritten;
    };
    // For each tab, the controls it must write and the controls of other tabs it must leave alone.
    // The alarm and camera tabs write none of the listed names.
    const Case table[] = {
        {TabGeneral,
         {"Secteur_Sys", "Radio", "Image_bc_gr1_1", "Label_Z8", "Hiver_Gen", "Val_Auto_Tech_1", "Val_Auto_Tech_17",
          "Panel_Aux_48"},
         {"Term_1", "Etat_util_1"}},
        {TabEnergy, {"Ch_Cl_Z8", "Nom_Zone_1", "Term_1"}, {"Secteur_Sys"}},
        {TabSurveillance, {"Label_Bc_Surv_1", "Code_surv", "Etat_Bc_1"}, {"Image_bc_gr1_1"}},
        {TabAutoTech, {"Indice_aut_1", "Val_aut_1", "Val_aut_17", "CP_aut_1"}, {"Val_Auto_Tech_1"}},
        {TabStatistics, {"lbl_Stats_U1", "pnl_Stats_J_ECS1"}, {}},
        {TabOutputs, {"Nom_aux_1", "etat_aux_48"}, {"Panel_Aux_1"}},
        {TabValidity, {"Etat_util_1", "Prog_aux_traite"}, {}},
        {TabAlarms, {}, {"Secteur_Sys"}},
        {TabCameras, {}, {"Secteur_Sys"}},
    };
    s.pages.Page5[21] = 1;
    s.pages.Page5[23] = 1; // a radio frame
    // These status bytes are set so that several controls decode to a nonzero state.
    s.pages.Page1[16] = 1 << 2;
    for (const Case& c : table) {
        SCOPED_TRACE(c.tab);
        const std::vector<ControlViews> views = RefreshActivePage(c.tab, s.Source(), form);
        for (const char* name : c.written)
            EXPECT_TRUE(Writes(views, name)) << name;
        for (const char* name : c.notWritten)
            EXPECT_FALSE(Writes(views, name)) << name;
    }
    // For this sample the auto-zoom decoder produces no views.
    EXPECT_TRUE(Decode(StatusDecoder::AutoZoomOnTrigger, s.Source(), form).empty());
    EXPECT_TRUE(Writes(Decode(StatusDecoder::LoopStates, s.Source(), form), "Etat_Bc_32"));
    // Static captions are refreshed apart from any tab and cover names that appear on several
    // tabs.
    const std::vector<ControlViews> captions = RefreshStaticCaptions(s.Source());
    for (const char* name : {"Nom_Zone_1", "Nom_aux_1", "Indice_aut_1", "Label_Bc_Surv_1"})
        EXPECT_TRUE(Writes(captions, name)) << name;
}

// What the click handler of a ticked button would post.
bool ClickPosts(const std::string& name, bool checked)
{
    // Maps a control name prefix to the post its click handler would make, and returns false for
    // any other name.
    if (name.rfind("Cumulus_", 0) == 0 || name.rfind("ECS_", 0) == 0)
        return PostHotWater(1, checked);
    if (name.rfind("Derog_", 0) == 0)
        return PostZoneMode(1, 2);
    if (name.find("Gen") != std::string::npos || name.rfind("Mode_", 0) == 0)
        return PostSeason(3);
    if (name.rfind("Prog_", 0) == 0)
        return PostProgramsProcessed(0, true);
    return false;
}

TEST(DecoderDispatch, NoRedrawPostsACommand)
{
    ResetSupervisionRecord();
    Sample s;
    // Nonzero status bytes make some buttons come out ticked, so that their click posts are
    // actually tried.
    s.pages.Page1[16] = 3 << 2;
    s.pages.Page1[18] = 0xFF;
    s.pages.Page1[21] = 0x05;
    for (int tab = TabGeneral; tab <= TabCameras; ++tab)
        for (const ControlViews& v : RefreshActivePage(tab, s.Source(), {}))
            ApplyWithGuard(v, [&] {
                for (const auto& [name, view] : v.All())
                    EXPECT_FALSE(view.checked && ClickPosts(name, *view.checked)) << name;
            });
    EXPECT_EQ(Supervision.RequestByte, 0);
    EXPECT_EQ(Supervision.GuardMask, 0);
    ResetSupervisionRecord();
}

} // namespace
