// The library's push, speed and radio buttons on every form of the program,
// as the forms place them: the push buttons' captions in bold teal or red of
// 8 or 10 points, the hand over every push and radio button, the "?" buttons
// of 25 x 25, Default on the OK buttons that Enter accepts; the counters'
// reset buttons as speed buttons with a red "RàZ" of 33 x 20; the other
// speed buttons' captions in teal or red of 8 points; the radio buttons 17
// high, their text 4 pixels from the glyph.
#include "core/screens/PhotoScreenRecord.h"
#include "core/session/ShellState.h"
#include "platform/forms/Application.h"
#include "resources/forms/FormDescriptions.h"
#include "supervision/Exploitation.h"
#include "testkit/forms/PageRig.h"
#include "widgets/vwk/controls/VWKButton.h"
#include "widgets/vwk/controls/VWKRadioButton.h"
#include "widgets/vwk/controls/VWKSpeedButton.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace platform;

// What a test reads of one library button, taken while its form is open:
// forms close one another as they open (a page form closes the open one).
struct Look {
    std::string form, name, kind; // the form's class, the control's name and class
    std::string caption;
    TCursor cursor = crDefault;
    int width = 0, height = 0;
    bool parentFont = true, bold = false;
    TColor colour = clNone;
    int points = 0;
    bool isDefault = false;
    int modalResult = 0;
    bool clicks = false;
    widgets::TVWKAlignment alignment = widgets::agTopLeft; // radio buttons
    int spacing = 0;
    TColor focusColor = clNone;
    bool useFocusColor = false;
    std::string Where() const { return form + "." + name; }
};

Look LookOf(const std::string& form, TControl* c)
{
    Look l;
    l.form = form;
    l.name = c->Name();
    l.kind = c->ClassName();
    l.caption = AnsiToUtf8(c->Caption());
    l.cursor = c->Cursor();
    l.width = c->Width();
    l.height = c->Height();
    l.parentFont = c->ParentFont();
    l.bold = c->Font()->Style().Contains(fsBold);
    l.colour = c->Font()->Color();
    l.points = c->Font()->Size();
    l.clicks = static_cast<bool>(c->OnClick);
    if (auto* b = dynamic_cast<widgets::TVWKButton*>(c)) {
        l.isDefault = b->Default();
        l.modalResult = b->ModalResult();
    }
    if (auto* r = dynamic_cast<widgets::TVWKRadioButton*>(c)) {
        l.alignment = r->Alignment()->Alignment();
        l.spacing = r->Alignment()->Spacing();
        l.focusColor = r->FocusColor();
        l.useFocusColor = r->UseFocusColor();
    }
    return l;
}

class LibraryButtons : public testkit::PageRig {
protected:
    // Every form the program describes, once each: the supervision form and
    // the main window as the program makes them, every other made from its
    // description by its class and freed once looked at.
    void SetUp() override
    {
        PageRig::SetUp();
        main->EnsureSupervisionForm();
        Visit("TForm_Exploitation", supervision::Form_Exploitation);
        Visit("TMainForm", main);
        for (const resources::FormDescriptionBinary* b = resources::kFormDescriptionBinaries; b->ClassName; ++b) {
            const std::string name = b->ClassName;
            if (name == "TForm_Exploitation" || name == "TMainForm")
                continue;
            // A photo screen opens on a screen already made: a new one would
            // first ask for its background picture.
            if (name == "TForm_Ecran_Perso") {
                core::CurrentPhotoScreen = 0;
                core::InitNewScreenRecord(0, 1);
            }
            TComponent* form = NewFormInstance(FindClass(name), main);
            Visit(name, form);
            delete form;
            Application->ProcessMessages();
        }
    }
    void Visit(const std::string& name, TComponent* form)
    {
        for (int i = 0; i < form->ComponentCount(); ++i) {
            auto* c = dynamic_cast<TControl*>(form->Components(i));
            if (dynamic_cast<widgets::TVWKButton*>(c) || dynamic_cast<widgets::TVWKSpeedButton*>(c) ||
                dynamic_cast<widgets::TVWKRadioButton*>(c))
                looks.push_back(LookOf(name, c));
        }
    }
    std::vector<Look> Of(const char* kind) const
    {
        std::vector<Look> found;
        for (const Look& l : looks)
            if (l.kind == kind)
                found.push_back(l);
        return found;
    }
    std::vector<Look> looks;
};

bool TealOrRed(TColor c)
{
    return c == clTeal || c == clRed;
}

TEST_F(LibraryButtons, PushButtonsShowTheHandAndABoldTealOrRedCaption)
{
    const std::vector<Look> buttons = Of("TVWKButton");
    // The forms' push buttons and the supervision's strike buttons.
    EXPECT_EQ(buttons.size(), 56u);
    // Captions whose colour is fixed: what cancels or erases is red.
    const std::map<std::string, TColor> colours{{"OK", clTeal},  {"Ok", clTeal}, {"Annuler", clRed},   {"Reset", clRed},
                                                {"RAZ ", clRed}, {"?", clTeal},  {"Connexion", clTeal}};
    for (const Look& b : buttons) {
        SCOPED_TRACE(b.Where());
        EXPECT_EQ(b.cursor, crHandPoint);
        if (b.caption.empty())
            continue;
        EXPECT_FALSE(b.parentFont);
        EXPECT_TRUE(b.bold);
        EXPECT_TRUE(TealOrRed(b.colour)) << b.colour;
        EXPECT_EQ(b.points, b.caption == "?" ? 10 : 8);
        if (const auto it = colours.find(b.caption); it != colours.end()) {
            EXPECT_EQ(b.colour, it->second);
        }
        if (b.caption == "?") {
            EXPECT_EQ(b.width, 25);
            EXPECT_EQ(b.height, 25);
        }
    }
}

TEST_F(LibraryButtons, EnterAcceptsTheDialogsThroughTheirOkButtonsOnly)
{
    const std::set<std::string> defaults{"TForm_A_propos.OKButton", "TForm_Saisie_Code.button_OK",
                                         "TForm_Param_Aide.VWKButton1", "TForm_Param_Comm.BitBtn1"};
    std::set<std::string> found;
    for (const Look& b : Of("TVWKButton"))
        if (b.isDefault) {
            found.insert(b.Where());
            EXPECT_EQ(b.modalResult, mrOk) << b.Where();
        }
    EXPECT_EQ(found, defaults);
}

TEST_F(LibraryButtons, CounterResetsAreSpeedButtonsWithARedRaZ)
{
    const struct {
        const char* prefix;
        int count;
    } families[] = {{"btn_Raz_", 8},
                    {"btn_Stats_RaZ_ECS", 4},
                    {"btn_Stats_RaZ_Ch_Z", 8},
                    {"btn_Stats_RaZ_Cl_Z", 8},
                    {"btn_Stats_RaZ_U", 12}};
    for (const auto& f : families) {
        int seen = 0;
        for (const Look& l : looks) {
            if (!l.name.starts_with(f.prefix))
                continue;
            SCOPED_TRACE(l.Where());
            ++seen;
            EXPECT_EQ(l.kind, "TVWKSpeedButton");
            EXPECT_EQ(l.caption, "RàZ");
            EXPECT_EQ(l.width, 33);
            EXPECT_EQ(l.height, 20);
            EXPECT_FALSE(l.parentFont);
            EXPECT_EQ(l.colour, clRed);
            EXPECT_EQ(l.points, 8);
            EXPECT_TRUE(l.bold);
            EXPECT_TRUE(l.clicks);
        }
        EXPECT_EQ(seen, f.count) << f.prefix;
    }
}

TEST_F(LibraryButtons, CaptionedSpeedButtonsAreTealOrRedOfEightPoints)
{
    int captioned = 0;
    for (const Look& b : Of("TVWKSpeedButton")) {
        if (b.caption.empty())
            continue;
        SCOPED_TRACE(b.Where());
        ++captioned;
        EXPECT_FALSE(b.parentFont);
        EXPECT_TRUE(TealOrRed(b.colour)) << b.colour;
        EXPECT_EQ(b.points, 8);
    }
    EXPECT_EQ(captioned, 68) << "the toolbars' glyph buttons aside";
}

TEST_F(LibraryButtons, RadioButtonsShowTheHandAndKeepTheirTextFourPixelsFromTheGlyph)
{
    const std::vector<Look> radios = Of("TVWKRadioButton");
    EXPECT_EQ(radios.size(), 65u) << "25 in the supervision's description, 40 for the zones' overrides";
    const std::set<std::string> seasons{"Hiver_Gen", "Ete_Gen", "HorsGel_Gen", "Mode_hiver", "Mode_ete", "Mode_h_gel"};
    for (const Look& r : radios) {
        SCOPED_TRACE(r.Where());
        EXPECT_EQ(r.form, "TForm_Exploitation");
        EXPECT_EQ(r.cursor, crHandPoint);
        EXPECT_EQ(r.height, 17);
        EXPECT_EQ(r.alignment, widgets::agTopLeft);
        EXPECT_EQ(r.spacing, 4);
        // The season choices carry their own focus colour; the dotted focus
        // mark stays the standard one.
        EXPECT_EQ(r.focusColor, seasons.contains(r.name) ? clTeal : clGray);
        EXPECT_FALSE(r.useFocusColor);
    }
}

} // namespace
