// The rights editor: what it shows of the image, the record each box writes,
// the coupled boxes, "Tout cocher" and its summary, names and codes, and the
// test that keeps it open while nobody could open it again.
#include "ModalSteps.h"
#include "ShellFixture.h"
#include "core/image/ValueFormat.h"
#include "platform/controls/KeyboardInput.h"
#include "platform/gdi/Bitmap.h"
#include "platform/host/HostWindow.h"
#include "shell/ParamFiltrage.h"
#include "widgets/vwk/controls/VWKLabel.h"

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace shelltest;
using shell::TForm_Param_Filtrage;

namespace {

// Copies the seven rights bytes of one row out of the image by value, so a test can compare the
// whole record after each click; row 10 is the no-code record, which has no name edit.
std::array<std::uint8_t, 7> Record(int row)
{
    std::array<std::uint8_t, 7> r{};
    std::memcpy(r.data(), core::RightsRecord(row), 7);
    return r;
}

// Writes a whole seven-byte record into the image; tests call it before Open because the editor
// reads the records when it is created, which is why the first test deletes and reopens the editor
// to see a changed record.
void SetRecord(int row, std::array<std::uint8_t, 7> r)
{
    std::memcpy(core::RightsRecord(row), r.data(), 7);
}

// Owns the editor a test opens with Open and frees it in TearDown before the base fixture deletes
// the main window; editor stays null when a test opens the dialog another way, and deleting null
// does nothing.
class RightsEditor : public ShellFixture {
protected:
    TForm_Param_Filtrage* Open()
    {
        // Each call makes a new editor owned by the main window; a caller that opens twice deletes
        // the previous one first.
        editor = NewForm<TForm_Param_Filtrage>(main);
        return editor;
    }
    void TearDown() override
    {
        delete editor;
        ShellFixture::TearDown();
    }
    const TForm_Param_Filtrage::Row& R(int row) const { return editor->RowControls(row); }
    TForm_Param_Filtrage* editor = nullptr;
};

} // namespace

TEST_F(RightsEditor, ShowsTheImageWithoutWritingIt)
{
    core::SetUserName(0, "Alice");
    core::SetUserCode(0, core::AccessCode::FromDigits({1, 2, 0, 4, 5}));
    // Installation pages 0 and 9, screens bit 1 only, supervision byte 6
    // bit 4 without byte 5, right B.
    SetRecord(0, {0x40, 0x02, 0x01, 0x02, 0x81, 0x00, 0x10});
    // A no-code record whose coupled bits disagree: shown as it is, all enabled.
    SetRecord(10, {0x80, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
    // The whole image is copied before opening so the comparison proves that creation only reads
    // the records, leaving even the disagreeing coupled bits of row 10 as they were.
    std::vector<std::uint8_t> before(core::ConfigurationImage, core::ConfigurationImage + core::kImageSize);
    Open();
    EXPECT_EQ(std::vector<std::uint8_t>(core::ConfigurationImage, core::ConfigurationImage + core::kImageSize), before);
    EXPECT_EQ(editor->Caption(), Utf8ToAnsi("Paramètrage du filtrage (droit d'accès aux différents onglets)"));
    EXPECT_EQ(editor->BorderStyle(), bsDialog);

    // Row 0 decodes so: byte 2 holds installation pages 0-7 and byte 1 pages 8-15, so 0x01 and
    // 0x02 tick pages 0 and 9; bit t-1 of byte 4 is utilisation page t, so 0x81 ticks pages 1 and
    // 8; bit 1 of byte 3 ticks the tenth utilisation box; bit 4 of byte 6 ticks supervision box 5;
    // byte 0 is 0x40, right B without right A.
    const auto& u1 = R(0);
    EXPECT_EQ(u1.name->Text(), "Alice");
    EXPECT_EQ(u1.code->Text(), "12045");
    EXPECT_EQ(u1.code->PasswordChar(), '#');
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ(u1.installation[std::size_t(p)]->Checked(), p == 0 || p == 9) << p;
    for (int t = 1; t <= 11; ++t)
        EXPECT_EQ(u1.utilisation[std::size_t(t - 1)]->Checked(), t == 1 || t == 8 || t == 10) << t;
    EXPECT_TRUE(u1.utilisation[8]->Enabled()) << "screens bit 1 set";
    EXPECT_FALSE(u1.utilisation[10]->Visible());
    for (int t = 1; t <= 10; ++t)
        EXPECT_EQ(u1.supervision[std::size_t(t - 1)]->Checked(), t == 5) << t;
    EXPECT_TRUE(u1.supervision[8]->Enabled()) << "alarms box ticked";
    EXPECT_FALSE(u1.supervision[9]->Enabled()) << "neither automation nor statistics";
    EXPECT_FALSE(u1.supervision[7]->Visible());
    EXPECT_FALSE(u1.filtering->Checked());
    EXPECT_TRUE(u1.transmission->Checked());
    EXPECT_FALSE(u1.all->Checked());

    // Row 10 has right A (0x80) and bit 0 of byte 3 without bit 1, so the ninth utilisation box
    // shows ticked and enabled although its partner is not.
    const auto& none = R(10);
    EXPECT_TRUE(none.filtering->Checked());
    EXPECT_TRUE(none.utilisation[8]->Checked());
    EXPECT_TRUE(none.utilisation[8]->Enabled());
    EXPECT_TRUE(none.supervision[8]->Enabled());
    EXPECT_TRUE(none.supervision[9]->Enabled());
    EXPECT_EQ(none.name, nullptr);

    // The default no-code record (C0, FF...) shows "Tout cocher" ticked.
    delete editor;
    // This record sets every bit of bytes 1 to 6, more than Tout cocher itself writes in bytes 3,
    // 5 and 6 (03, 03, 7F), and the summary still shows ticked.
    SetRecord(10, {0xC0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    Open();
    EXPECT_TRUE(R(10).all->Checked());
}

TEST_F(RightsEditor, SelectAllWritesEveryRightAndFollowsTheBoxes)
{
    // Row 2 starts cleared, so every bit in the next comparison comes from the summary box.
    SetRecord(2, {});
    Open();
    const auto& r = R(2);
    r.all->SetChecked(true);
    // Tout cocher sets both rights in byte 0 (0xC0), all sixteen installation bits, bits 0-1 of
    // bytes 3 and 5, all of byte 4 and bits 0-6 of byte 6.
    EXPECT_EQ(Record(2), (std::array<std::uint8_t, 7>{0xC0, 0xFF, 0xFF, 0x03, 0xFF, 0x03, 0x7F}));
    EXPECT_TRUE(r.all->Checked());
    EXPECT_TRUE(r.installation[15]->Checked());
    EXPECT_TRUE(r.utilisation[8]->Checked() && r.utilisation[8]->Enabled());
    EXPECT_TRUE(r.supervision[9]->Checked() && r.supervision[9]->Enabled());
    EXPECT_FALSE(r.utilisation[10]->Checked()) << "the never-visible boxes stay";

    // One box unticked: the summary goes, the other boxes stay.
    r.installation[4]->SetChecked(false);
    EXPECT_FALSE(r.all->Checked());
    // Installation page 4 is bit 4 of byte 2, so only that byte changes, from 0xFF to 0xEF.
    EXPECT_EQ(Record(2), (std::array<std::uint8_t, 7>{0xC0, 0xFF, 0xEF, 0x03, 0xFF, 0x03, 0x7F}));
    EXPECT_TRUE(r.installation[3]->Checked());
    // Ticked again: the summary comes back by itself.
    r.installation[4]->SetChecked(true);
    EXPECT_TRUE(r.all->Checked());

    // Unticking the summary clears the record, unticks right A and disables the three coupled
    // boxes whose partners are now unticked.
    r.all->SetChecked(false);
    EXPECT_EQ(Record(2), (std::array<std::uint8_t, 7>{}));
    EXPECT_FALSE(r.filtering->Checked());
    EXPECT_FALSE(r.utilisation[8]->Enabled());
    EXPECT_FALSE(r.supervision[8]->Enabled());
    EXPECT_FALSE(r.supervision[9]->Enabled());
    // Other rows untouched.
    EXPECT_EQ(Record(3), (std::array<std::uint8_t, 7>{}));
}

TEST_F(RightsEditor, BoxesWriteTheirBitsAndCarryTheirCoupledBoxes)
{
    // Row 4 starts with exactly what Tout cocher writes, so each unticked box shows as one cleared
    // bit or a coupled pair.
    SetRecord(4, {0xC0, 0xFF, 0xFF, 0x03, 0xFF, 0x03, 0x7F});
    Open();
    const auto& r = R(4);
    struct Case {
        const char* what;
        TCheckBox* box;
        std::array<std::uint8_t, 7> after;
    };
    // Each case unticks one box of the fully ticked record, in turn.
    const Case cases[] = {
        {"Installation page 9 (item 9 of bytes 1-2)", r.installation[8], {0xC0, 0xFE, 0xFF, 0x03, 0xFF, 0x03, 0x7F}},
        {"Utilisation page 3", r.utilisation[2], {0xC0, 0xFE, 0xFF, 0x03, 0xFB, 0x03, 0x7F}},
        {"Ecrans personnalisables carries Modif.des Ecrans perso",
         r.utilisation[9],
         {0xC0, 0xFE, 0xFF, 0x00, 0xFB, 0x03, 0x7F}},
        {"Lecture Alarmes, Evts carries Acquittement", r.supervision[4], {0xC0, 0xFE, 0xFF, 0x00, 0xFB, 0x02, 0x6F}},
        {"Automatismes / Tech.", r.supervision[2], {0xC0, 0xFE, 0xFF, 0x00, 0xFB, 0x02, 0x6B}},
        {"Statistiques", r.supervision[5], {0xC0, 0xFE, 0xFF, 0x00, 0xFB, 0x02, 0x4B}},
        {"Filtrage (right A)", r.filtering, {0x40, 0xFE, 0xFF, 0x00, 0xFB, 0x02, 0x4B}},
        {"Transmission (right B)", r.transmission, {0x00, 0xFE, 0xFF, 0x00, 0xFB, 0x02, 0x4B}},
    };
    // The cases run in order on the same row, so each expected record keeps the bits cleared
    // before it; byte 1 stays 0xFE from the first case on, and the alarms case clears bit 4 of
    // byte 6 and bit 0 of byte 5 together.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.box->SetChecked(false);
        EXPECT_EQ(Record(4), c.after);
        EXPECT_FALSE(r.all->Checked());
    }
    EXPECT_FALSE(r.utilisation[8]->Checked());
    EXPECT_FALSE(r.utilisation[8]->Enabled());
    EXPECT_FALSE(r.supervision[8]->Checked());
    EXPECT_FALSE(r.supervision[8]->Enabled());
    // Neither automation nor statistics: the resets box is disabled but keeps its tick.
    EXPECT_TRUE(r.supervision[9]->Checked());
    EXPECT_FALSE(r.supervision[9]->Enabled());
    // Ticking statistics again (bit 5 of byte 6) re-enables the resets box, which kept its tick
    // throughout.
    r.supervision[5]->SetChecked(true);
    EXPECT_TRUE(r.supervision[9]->Enabled());
    // Ticking the screens box ticks and enables its partner again.
    r.utilisation[9]->SetChecked(true);
    EXPECT_TRUE(r.utilisation[8]->Checked() && r.utilisation[8]->Enabled());
    EXPECT_EQ(Record(4)[3], 0x03);
}

TEST_F(RightsEditor, NamesAndCodesAreStoredAsTyped)
{
    core::SetUserCode(1, core::AccessCode::FromDigits({9, 8, 7, 6, 5}));
    // The step runs while the editor is modal: ShowModal below returns only after the OK click at
    // the step's end, and Pending confirms it ran.
    ModalSteps steps;
    steps.Add([&] {
        const auto& r = R(1);
        r.name->SetFocus();
        r.name->SelectAll();
        // Eighteen characters are typed; the name edit keeps the first twelve, "Technicien d".
        for (char c : std::string("Technicien du site"))
            CharTyped(editor, c); // the edit keeps 12 characters
        // A code with two places left unfilled stores them as 0.
        r.code->SetFocus();
        // Emptying the code and putting the caret at place 0 makes the digits fill places 0 to 2,
        // leaving the last two unfilled.
        r.code->SetText("");
        r.code->SetSelStart(0);
        for (char c : std::string("123"))
            CharTyped(editor, c);
        EXPECT_EQ(r.code->EditText(), "123..") << "unfilled places shown as dots";
        r.clear->SetChecked(true);
        EXPECT_EQ(r.code->PasswordChar(), '\0');
        EXPECT_EQ(r.code->EditText(), "12300");
        r.clear->SetChecked(false);
        EXPECT_EQ(r.code->PasswordChar(), '#');
        // Row 10 gets right A so that some row may still open the editor; without it OK would be
        // refused with the error box the next test checks.
        R(10).filtering->SetChecked(true);
        editor->VWKButton1->Click();
    });
    Open()->ShowModal();
    EXPECT_EQ(steps.Pending(), 0u);
    EXPECT_EQ(core::UserName(1), "Technicien d");
    // Names sit in 13-byte slots from kUserNamesOffset, twelve characters and a zero; row 1's slot
    // starts 13 bytes in, so its terminator is at 13 + 12.
    EXPECT_EQ(core::ConfigurationImage[core::kUserNamesOffset + 13 + 12], 0);
    EXPECT_EQ(core::UserCode(1), core::AccessCode::FromDigits({1, 2, 3, 0, 0}));
}

TEST_F(RightsEditor, OkAndTheCloseBoxKeepItOpenWhileNobodyMayOpenItAgain)
{
    // Every row, row 10 included, gets right B and installation pages but not right A (0x80), so
    // no row could open the editor again.
    for (int row = 0; row <= 10; ++row)
        SetRecord(row, {0x40, 0xFF, 0xFF, 0, 0, 0, 0});
    const char* const error = "Erreur de configuration :\n - Au moins un utilisateur doit avoir l'accès aux "
                              "paramètres de filtrage";
    ModalSteps steps;
    // The first OK is refused with the error box; answering it lets the modal loop go on to the
    // next step.
    steps.Add([&] {
        boxes.Answer(IDOK);
        shell::Form_Param_Filtrage->VWKButton1->Click();
    });
    steps.Add([&] {
        EXPECT_TRUE(shell::Form_Param_Filtrage->Visible());
        boxes.Answer(IDOK);
        shell::Form_Param_Filtrage->Host()->close(); // the close box
    });
    steps.Add([&] {
        EXPECT_TRUE(shell::Form_Param_Filtrage->Visible());
        // Giving row 6 right A makes the configuration acceptable, so this OK closes the dialog.
        shell::Form_Param_Filtrage->RowControls(6).filtering->SetChecked(true);
        shell::Form_Param_Filtrage->VWKButton1->Click();
    });
    // FiltrageClick opens the editor modally and frees it afterwards; the steps above run inside
    // its loop.
    main->FiltrageClick(nullptr);
    EXPECT_EQ(steps.Pending(), 0u);
    EXPECT_EQ(shell::Form_Param_Filtrage, nullptr) << "freed after the dialog";
    ASSERT_EQ(boxes.Asked().size(), 2u);
    for (const auto& box : boxes.Asked()) {
        EXPECT_EQ(box.Text, Utf8ToAnsi(error));
        EXPECT_EQ(box.Caption, "Veltrix");
        EXPECT_EQ(box.Flags & MB_ICONMASK, MB_ICONERROR);
        EXPECT_EQ(box.Flags & MB_TYPEMASK, MB_OK);
    }
    // Right A joins the 0x40 already there, giving 0xC0.
    EXPECT_EQ(Record(6)[0], 0xC0);
}

// The column headings are turned labels that size themselves to their
// caption: raised Arial, the two lone columns ("Code en clair", "Tout
// cocher") a size larger, each standing on its column of boxes, none over
// another or over the titles.
TEST_F(RightsEditor, TheColumnHeadingsSizeThemselvesAndStandOnTheirBoxes)
{
    Open();
    // Maps a heading named Col_X to the first row's box in that column: most are U1_X, web columns
    // U1_webX, and the plain-text, filtering, transmission and summary columns have their own
    // names.
    const auto box = [&](const std::string& heading) -> TControl* {
        const std::string col = heading.substr(4); // after "Col_"
        std::string name = col == "Clair"             ? "CheckBox1"
                           : col == "Filtrage"        ? "PF_1"
                           : col == "Trans"           ? "U1_Trans"
                           : col == "Tout"            ? "U1_tout"
                           : col.rfind("Web", 0) == 0 ? "U1_web" + col.substr(3)
                                                      : "U1_" + col;
        return dynamic_cast<TControl*>(editor->FindComponent(name));
    };
    TBitmap measure;
    std::vector<const widgets::TVWKLabel*> headings, titles;
    // Labels turned by 90 degrees are the column headings; every other label counts as a title.
    for (int i = 0; i < editor->ComponentCount(); ++i)
        if (auto* l = dynamic_cast<widgets::TVWKLabel*>(editor->Components(i)))
            (l->FontFX()->Angle() == 90 ? headings : titles).push_back(l);
    ASSERT_EQ(headings.size(), 39u);
    int topRight = 0, larger = 0;
    for (const widgets::TVWKLabel* h : headings) {
        const std::string name = AnsiToUtf8(h->Name());
        SCOPED_TRACE(name);
        EXPECT_TRUE(h->AutoSize());
        EXPECT_EQ(h->Font()->Name(), "Arial");
        // A negative height gives the character height in pixels: 13 for ordinary headings, 15 for
        // the two larger ones.
        EXPECT_TRUE(h->Font()->Height() == -13 || h->Font()->Height() == -15);
        larger += h->Font()->Height() == -15;
        topRight += h->FontFX()->Orientation() == widgets::toTopRight;
        measure.Canvas()->SetFont(h->Font());
        const int along = measure.Canvas()->TextWidth(h->Caption());
        const int across = measure.Canvas()->TextHeight(h->Caption());
        // Its turned caption's extent, with the raised shadow and the border.
        EXPECT_GE(h->Height(), along + 2);
        EXPECT_LE(h->Height(), along + 6);
        EXPECT_GE(h->Width(), across + 2);
        EXPECT_LE(h->Width(), across + 6);
        EXPECT_EQ(h->FontFX()->PosX(), 1);
        EXPECT_EQ(h->FontFX()->PosY(), h->Height() - 3);
        const TControl* b = box(name);
        ASSERT_NE(b, nullptr);
        // Centres are compared doubled to stay in integers; a 17-wide heading at 100 over a
        // 13-wide box at 102 gives 217 against 217, a difference of 0.
        EXPECT_LE(std::abs(2 * h->Left() + h->Width() - 2 * b->Left() - b->Width()), 2) << "centred on its boxes";
        EXPECT_EQ(h->Top() + h->Height(), headings.front()->Top() + headings.front()->Height());
        EXPECT_LE(h->Top() + h->Height(), b->Top());
        // Neighbours 17 pixels apart share the empty pixel each keeps round
        // its text, never text.
        const auto text = [](const TControl* c) {
            // Shrinking each rectangle by one pixel leaves only the text area, so neighbours may
            // share their border pixels but never text.
            TRect r = c->BoundsRect();
            InflateRect(r, -1, -1);
            return r;
        };
        for (const widgets::TVWKLabel* other : headings)
            if (other != h) {
                TRect overlap;
                EXPECT_FALSE(IntersectRect(overlap, text(h), text(other))) << AnsiToUtf8(other->Name());
            }
        for (const widgets::TVWKLabel* t : titles) {
            TRect overlap;
            EXPECT_FALSE(IntersectRect(overlap, h->BoundsRect(), t->BoundsRect())) << AnsiToUtf8(t->Name());
        }
    }
    // Exactly two headings are turned top-right and exactly two are larger; the loop below shows
    // they are the same two, Code en clair and Tout cocher.
    EXPECT_EQ(topRight, 2);
    EXPECT_EQ(larger, 2);
    const widgets::TVWKLabel* lone[] = {dynamic_cast<widgets::TVWKLabel*>(editor->FindComponent("Col_Clair")),
                                        dynamic_cast<widgets::TVWKLabel*>(editor->FindComponent("Col_Tout"))};
    for (const widgets::TVWKLabel* l : lone) {
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Font()->Height(), -15);
        EXPECT_EQ(l->FontFX()->Orientation(), widgets::toTopRight);
    }
}
