// Renders of the supervision form showing a sample status on each tab, the
// decoders' views written into its controls as the form will write them.
#include "SampleStatus.h"
#include "core/supervision/DecoderDispatch.h"
#include "shell/ShellFixture.h"
#include "supervision/ControlViewApply.h"
#include "testkit/gui/OffscreenWindow.h"

using namespace shelltest;

// Sizes the main window to 1054 by 734, opens the supervision page and loads the sample status,
// then saves one PNG per tab of the form. Static captions are applied once, each through
// ApplyWithGuard. Each tab is then made active and only its own decoded views are applied before
// painting, so each picture shows one tab.
TEST_F(ShellFixture, SupervisionStatusGallery)
{
    main->SetWindowState(wsNormal);
    main->SetBounds(0, 0, 1054, 734);
    main->RadioButton_Util->SetChecked(true);
    SelectPage(TabSet::Utilisation, 8);
    supervision::TForm_Exploitation* form = supervision::Form_Exploitation;
    ASSERT_NE(form, nullptr);
    FillSampleStatus();
    const core::StatusSource source = core::StatusSource::Live(',');
    for (const core::ControlViews& v : core::RefreshStaticCaptions(source))
        core::ApplyWithGuard(v, [&] { supervision::ApplyControlViews(form, v); });
    const char* names[] = {"general",      "energie",      "surveillance", "autotech",
                           "statistiques", "universelles", "validite"};
    for (int tab = 0; tab < 7; ++tab) {
        form->PageExploitation->SetActivePageIndex(tab);
        for (const core::ControlViews& v : core::RefreshActivePage(tab, source, {}))
            form->ApplyViews(v);
        // Pending messages run before the forced paint so the picture includes the controls just
        // changed.
        Application->ProcessMessages();
        main->Host()->PaintNow();
        EXPECT_FALSE(
            testkit::SavePng(main->Host()->Render(), std::string("supervision_status_") + names[tab] + ".png").empty());
    }
}
