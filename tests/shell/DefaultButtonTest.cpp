// Enter accepts the settings, code and about dialogs through their OK
// button, the Default one, wherever the focus stands but on another button:
// the dialog ends with mrOk and the button's own work is done.
#include "ShellFixture.h"
#include "core/files/SoftwareSettings.h"
#include "platform/controls/KeyboardInput.h"
#include "shell/APropos.h"
#include "shell/ParamAide.h"
#include "shell/ParamComm.h"
#include "shell/SaisieCode.h"
#include "testkit/VirtualClock.h"
#include "testkit/gui/ModalRun.h"

#include <fstream>
#include <functional>
#include <iterator>

using namespace shelltest;

namespace {

std::vector<std::uint8_t> DefaultButtonSettingsFile(const testkit::TempDir& dir)
{
    std::ifstream in(dir.File("soft.log"), std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    bytes.resize(280);
    return bytes;
}

} // namespace

TEST_F(ShellFixture, EnterAcceptsADialogThroughItsOkButton)
{
    testkit::VirtualClock clock;
    const struct {
        const char* what;
        std::function<TForm*()> make;
        std::function<void(TForm*)> before; // what the user does before Enter
        bool writesSettings;                // the OK button's work
        core::AccessCode code;
    } dialogs[] = {
        {"help settings, a delay being set on the scroll bar",
         [this] { return NewForm<shell::TForm_Param_Aide>(main); },
         [](TForm* f) {
             auto* d = static_cast<shell::TForm_Param_Aide*>(f);
             d->Delai_aideClick(d->Delai_aide);
             ASSERT_TRUE(d->Reglage_aide->Focused());
         },
         true,
         {}},
        {"port settings, the modem list focused",
         [this] { return NewForm<shell::TForm_Param_Comm>(main); },
         [](TForm* f) { static_cast<shell::TForm_Param_Comm*>(f)->MyListBox->SetFocus(); },
         true,
         {}},
        {"code entry, five digits typed", [this] { return NewForm<shell::TForm_Saisie_Code>(main); },
         [](TForm* f) {
             auto* d = static_cast<shell::TForm_Saisie_Code*>(f);
             d->Saisie_code->SetFocus();
             for (char c : std::string("13579"))
                 CharTyped(d, c);
         },
         false, core::AccessCode::FromDigits({1, 3, 5, 7, 9})},
        {"about box", [this] { return NewForm<shell::TForm_A_propos>(main); }, [](TForm*) {}, false, {}},
    };
    std::uint8_t mark = 30;
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        // A setting changed meanwhile: on disk only once OK rewrites the file.
        core::SoftwareSettings.HintDuration = ++mark;
        main->EnteredCode = {};
        TForm* form = d.make();
        const int result = testkit::RunModal(*form, [&] {
            d.before(form);
            KeyPressed(form, VK_RETURN, {}, "\r");
            KeyReleased(form, VK_RETURN, {});
        });
        EXPECT_EQ(result, mrOk);
        EXPECT_EQ(DefaultButtonSettingsFile(dir)[11] == mark, d.writesSettings);
        EXPECT_EQ(main->EnteredCode, d.code);
        delete form;
        Application->ProcessMessages();
    }
}
