// Renders of the installation pages filled from the factory image, for
// people to look at (written under the build tree's renders/ folder).
#include "install/Inst_Boucle.h"
#include "testkit/forms/PageRig.h"

using install::TForm_Inst_Boucle;

class InstallGallery : public testkit::PageRig {};

TEST_F(InstallGallery, LoopsPage)
{
    auto* page = Open<TForm_Inst_Boucle>(3);
    ASSERT_NE(page, nullptr);
    Render("install_loops_new.png");
    Choose(page->Indice_bc, 0);
    MoveTo(page->zoneBoxes[1]);
    Render("install_loops_loop1.png");
}
