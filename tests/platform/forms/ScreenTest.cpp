// The screen: the forms that exist, the active one, the program-wide cursor.
#include "platform/forms/Screen.h"
#include "FormTestKit.h"
#include "platform/forms/Application.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

using namespace formtest;

TEST(Screen, FormsActiveFormAndCursor)
{
    // Counts are compared with the starting count, so forms that already exist do not affect the
    // test.
    const int before = Screen->FormCount();
    std::vector<std::string> log;
    auto a = std::make_unique<TForm>(nullptr);
    a->SetName("A");
    LogFormEvents(a.get(), log);
    a->AfterConstruction();
    auto b = std::make_unique<TForm>(nullptr);
    b->SetName("B");
    LogFormEvents(b.get(), log);
    b->AfterConstruction();
    EXPECT_EQ(Screen->FormCount(), before + 2);
    // The log is cleared after construction so it holds only the show and activation order.
    log.clear();
    EXPECT_GT(Screen->Width(), 0);

    a->Show();
    Application->ProcessMessages();
    EXPECT_EQ(Screen->ActiveForm(), a.get());
    EXPECT_TRUE(a->Active());
    b->Show();
    Application->ProcessMessages();
    EXPECT_EQ(Screen->ActiveForm(), b.get());
    EXPECT_FALSE(a->Active());
    // Showing B makes it active; A's OnDeactivate comes between B's OnShow and B's OnActivate.
    EXPECT_EQ(log,
              (std::vector<std::string>{"A.OnShow", "A.OnActivate", "B.OnShow", "A.OnDeactivate", "B.OnActivate"}));
    // Destroying B removes it from the Screen's form list.
    b.reset();
    EXPECT_EQ(Screen->FormCount(), before + 1);

    // crHourGlass installs an application override cursor with the wait shape; setting crDefault
    // removes the override again.
    Screen->SetCursor(crHourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen->SetCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
