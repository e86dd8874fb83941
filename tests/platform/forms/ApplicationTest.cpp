// The application object's loop: HandleMessage runs due timers and posted
// messages, and under the virtual clock moves time on when idle; Terminate
// ends Run; exceptions that reach the loop are handled and the loop goes on.
#include "platform/forms/Application.h"
#include "platform/forms/Timer.h"
#include "platform/host/MessageBox.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "platform/rtl/Exceptions.h"
#include "testkit/VirtualClock.h"
#include "testkit/gui/MessageBoxResponder.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Application, TitleCaptionsTheProgramsBoxes)
{
    const AnsiString before = Application->Title();
    Application->SetTitle("Veltrix");
    testkit::MessageBoxResponder boxes;
    boxes.Answer(IDOK);
    ShowMessage("Bonjour");
    EXPECT_EQ(boxes.Last().Caption, "Veltrix");
    Application->SetTitle(before);
}

TEST(Application, RunEndsOnTerminateAfterTheTimersRan)
{
    testkit::VirtualClock clock;
    TTimer t(nullptr);
    std::vector<Millis> at;
    t.SetInterval(250);
    t.SetOnTimer([&](TObject*) {
        at.push_back(clock.Now());
        if (at.size() == 3)
            Application->Terminate();
    });
    const Millis start = clock.Now();
    Application->Run();
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0] - start, 250);
    EXPECT_EQ(at[2] - start, 750);
    EXPECT_FALSE(Application->Running());
}

TEST(Application, ExceptionReachingTheLoopIsShownAndTheLoopGoesOn)
{
    testkit::VirtualClock clock;
    testkit::MessageBoxResponder boxes;
    boxes.Answer(IDOK);
    TTimer t(nullptr);
    int ticks = 0;
    t.SetInterval(10);
    t.SetOnTimer([&](TObject*) {
        if (++ticks == 1)
            throw EConvertError("'x' n'est pas une valeur enti\xE8re correcte");
    });
    Application->HandleMessage();
    Application->HandleMessage();
    EXPECT_EQ(ticks, 2);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Last().Text, "'x' n'est pas une valeur enti\xE8re correcte.");
    EXPECT_EQ(boxes.Last().Flags & MB_ICONMASK, MB_ICONSTOP);
    // EAbort is silent.
    HandleException(std::make_exception_ptr(EAbort("")));
    EXPECT_EQ(boxes.Asked().size(), 1u);
}
