// Message boxes: what each flag combination shows and answers, the
// responder, and the exception box of the default handler.
#include "platform/host/MessageBox.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "platform/rtl/Exceptions.h"
#include "testkit/gui/MessageBoxResponder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform;

namespace {

std::vector<AnsiString> texts(const TMessageBoxRequest& r)
{
    std::vector<AnsiString> t;
    for (auto& b : r.Buttons)
        t.push_back(b.Text);
    return t;
}

} // namespace

TEST(MessageBox, FlagsGiveButtonsIconDefaultAndEscape)
{
    struct Case {
        UINT flags;
        std::vector<AnsiString> buttons;
        TMessageBoxIcon icon;
        int def, esc;
    };
    const Case cases[] = {
        {MB_OK, {"OK"}, TMessageBoxIcon::None, IDOK, IDOK},
        {MB_OK | MB_ICONWARNING, {"OK"}, TMessageBoxIcon::Warning, IDOK, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, {"OK", "Annuler"}, TMessageBoxIcon::Question, IDOK, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, {"Oui", "Non"}, TMessageBoxIcon::Question, IDYES, 0},
        {MB_YESNO | MB_DEFBUTTON2, {"Oui", "Non"}, TMessageBoxIcon::None, IDNO, 0},
        {MB_YESNOCANCEL | MB_ICONQUESTION, {"Oui", "Non", "Annuler"}, TMessageBoxIcon::Question, IDYES, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {"Oui", "Non", "Annuler"}, TMessageBoxIcon::None, IDCANCEL, IDCANCEL},
        {MB_OK | MB_ICONERROR, {"OK"}, TMessageBoxIcon::Error, IDOK, IDOK},
        {MB_OK | MB_ICONINFORMATION | MB_DEFBUTTON3, {"OK"}, TMessageBoxIcon::Information, IDOK, IDOK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        auto r = TMessageBoxRequest::Make("t", "c", c.flags);
        EXPECT_EQ(texts(r), c.buttons);
        EXPECT_EQ(r.Icon, c.icon);
        EXPECT_EQ(r.DefaultId, c.def);
        EXPECT_EQ(r.EscapeId, c.esc);
    }
}

TEST(MessageBox, ResponderAnswersAndRecords)
{
    testkit::MessageBoxResponder boxes;
    boxes.Answer(IDNO).Answer(IDCANCEL);
    EXPECT_EQ(MessageBox("La configuration actuelle sera perdue confirmez-vous ?", "Veltrix",
                         MB_YESNOCANCEL | MB_ICONQUESTION),
              IDNO);
    EXPECT_EQ(MessageBox("Remise \xE0 z\xE9ro ?", "Veltrix", MB_OKCANCEL), IDCANCEL);
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(boxes.Asked()[0].Caption, "Veltrix");
    EXPECT_EQ(boxes.Asked()[0].Icon, TMessageBoxIcon::Question);
    EXPECT_EQ(boxes.Asked()[1].Text, "Remise \xE0 z\xE9ro ?");

    SetApplicationTitle("Sorbel Control");
    boxes.Answer(IDOK);
    ShowMessage("Bonjour");
    EXPECT_EQ(boxes.Last().Caption, "Sorbel Control");
    EXPECT_EQ(boxes.Last().Icon, TMessageBoxIcon::None);
    SetApplicationTitle("Veltrix");
}

TEST(ExceptionHandler, GuardedShowsTheMessageAndGoesOn)
{
    testkit::MessageBoxResponder boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    bool after = false;
    Guarded([] { throw EConvertError("'12a' n'est pas une valeur enti\xE8re correcte"); });
    Guarded([] { throw std::runtime_error("disque plein."); });
    Guarded([] { Abort(); }); // silent
    after = true;
    EXPECT_TRUE(after);
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(boxes.Asked()[0].Text, "'12a' n'est pas une valeur enti\xE8re correcte.")
        << "a message without final punctuation gets a full stop";
    EXPECT_EQ(boxes.Asked()[0].Icon, TMessageBoxIcon::Error);
    EXPECT_EQ(boxes.Asked()[0].Caption, "Veltrix");
    EXPECT_EQ(boxes.Asked()[1].Text, "disque plein.");

    // An installed handler takes over; one that throws does not escape.
    std::vector<AnsiString> seen;
    auto old = SetExceptionHandler([&](std::exception_ptr e) {
        seen.push_back(ExceptionMessage(e));
        throw std::logic_error("handler failed");
    });
    Guarded([] { throw EListError("x"); });
    SetExceptionHandler(old);
    EXPECT_EQ(seen, std::vector<AnsiString>{"x"});
}
