// The program's help dialogs hold a fixed text in a read-only memo: all of
// it can be read, either because it fits or because the memo's scroll bar
// brings its last line into view. Each dialog is rendered at its end for a
// person to look at.
#include "install/Info_Oregon.h"
#include "install/Info_Snmp.h"
#include "install/Info_Syslog.h"
#include "platform/controls/Memo.h"
#include "testkit/forms/PageRig.h"
#include "testkit/gui/OffscreenWindow.h"
#include "util/InfoDialogs.h"
#include "util/Info_Camera.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform;

class HelpDialogs : public testkit::PageRig {};

TEST_F(HelpDialogs, EveryTextCanBeReadToItsLastLine)
{
    const struct {
        const char* png;
        std::function<TForm*(TComponent*)> make;
    } dialogs[] = {
        {"help_snmp_end.png", [](TComponent* o) { return NewForm<install::TForm_info_SNMP>(o); }},
        {"help_syslog_end.png", [](TComponent* o) { return NewForm<install::TForm_info_Syslog>(o); }},
        {"help_oregon_end.png", [](TComponent* o) { return NewForm<install::TForm_info_Oregon>(o); }},
        {"help_keypad_end.png", [](TComponent* o) { return NewForm<util::TForm_Info_clavier>(o); }},
        {"help_reader_end.png", [](TComponent* o) { return NewForm<util::TForm_info_lecteur>(o); }},
        {"help_camera_end.png", [](TComponent* o) { return NewForm<util::TForm_info_Camera>(o); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.png);
        TForm* dialog = d.make(main);
        dialog->Show();
        Application->ProcessMessages();
        auto* memo = dynamic_cast<TMemo*>(dialog->FindComponent("Memo1"));
        ASSERT_NE(memo, nullptr);
        // The text ends with a line break: the row after it is empty.
        const int lines = memo->DisplayLineCount();
        const int last = lines - (memo->Text().ends_with("\r\n") ? 2 : 1);
        if (last >= memo->VisibleLines()) {
            // The user presses the scroll bar's lower arrow until the end.
            ASSERT_TRUE(memo->ScrollBars() == ssVertical || memo->ScrollBars() == ssBoth)
                << last + 1 << " lines, " << memo->VisibleLines() << " shown, no scroll bar";
            const TPoint screen = memo->ClientToScreen({memo->ClientWidth() - 6, memo->ClientHeight() - 6});
            const TPoint arrow{screen.X - dialog->Left(), screen.Y - dialog->Top()};
            for (int i = 0; i < lines; ++i) {
                MouseMoveTo(dialog, arrow, {});
                MouseButtonDown(dialog, arrow, mbLeft, {});
                MouseButtonUp(dialog, arrow, mbLeft, {});
                Application->ProcessMessages();
            }
        }
        EXPECT_LT(last, memo->TopLine() + memo->VisibleLines()) << "the last line stays out of view";
        dialog->Host()->PaintNow();
        const QImage shot = dialog->Host()->Render();
        testkit::SavePng(shot, d.png);
        // No line is cut by the memo's lower edge (the scroll bar's column
        // left out).
        const TPoint corner = memo->ClientToScreen({0, 0});
        const int left = corner.X - dialog->Left(), top = corner.Y - dialog->Top();
        const int right = left + memo->ClientWidth() - 20, bottom = top + memo->ClientHeight();
        EXPECT_EQ(testkit::CountRgb(shot, 0x000000, Rect(left, bottom - 2, right, bottom)), 0)
            << "a line is cut by the memo's lower edge";
        delete dialog;
        Application->ProcessMessages();
    }
}

} // namespace
