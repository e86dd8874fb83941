// The input box: the text typed on OK, the default (or the unchanged value)
// on cancel.
#include "platform/dialogs/InputBox.h"
#include "testkit/gui/MessageBoxResponder.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(InputBox, OkGivesTheTextCancelTheDefault)
{
    testkit::MessageBoxResponder boxes;
    // Two queued answers, used in order: the first input box receives "Salon", the second is
    // cancelled.
    boxes.AnswerDialog(TDialogAnswer::Input("Salon")).CancelDialog();
    EXPECT_EQ(InputBox("Nom",
                       "Nom de la pi\xE8"
                       "ce :",
                       "Cuisine"),
              "Salon");
    // On cancel, InputBox returns its third argument, the default.
    EXPECT_EQ(InputBox("Nom",
                       "Nom de la pi\xE8"
                       "ce :",
                       "Cuisine"),
              "Cuisine");
    ASSERT_EQ(boxes.Dialogs().size(), 2u);
    const TDialogRequest& r = boxes.Dialogs()[0];
    EXPECT_EQ(r.Kind, TDialogKind::Input);
    EXPECT_EQ(r.Title, "Nom");
    EXPECT_EQ(r.Prompt, "Nom de la pi\xE8"
                        "ce :");
    // The request records the default as the value the box shows first.
    EXPECT_EQ(r.Value, "Cuisine");
}

TEST(InputBox, QueryChangesTheValueOnlyOnOk)
{
    testkit::MessageBoxResponder boxes;
    // Cancel first, then OK with empty text: v stays "1234" after the cancel, and the OK sets it
    // to "" because empty text still counts as an answer.
    boxes.CancelDialog().AnswerDialog(TDialogAnswer::Input(""));
    AnsiString v = "1234";
    EXPECT_FALSE(InputQuery("Code", "Code :", v));
    EXPECT_EQ(v, "1234");
    EXPECT_TRUE(InputQuery("Code", "Code :", v));
    EXPECT_EQ(v, "");
}
