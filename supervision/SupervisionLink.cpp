/*
 * Builds a supervision engine whose callouts send its status, message and information texts, as
 * well as the connection glyph and tag, to the main window. Other callouts end or free the modem
 * dialog, or refresh the supervision form's event memory. Each callout reads the global form
 * pointer at the moment it runs. The callouts that reach the main window, the modem call or the
 * supervision form do nothing while that form does not exist.
 */
#include "supervision/SupervisionLink.h"

#include "resources/bitmaps/ProgramPictures.h"
#include "shell/LanceComm.h"
#include "shell/Main.h"
#include "supervision/Exploitation.h"

namespace supervision {

using namespace platform;
using shell::Form_Lance_Comm;
using shell::MainForm;

std::unique_ptr<core::SupervisionEngine> MakeSupervisionEngine()
{
    core::SupervisionCallouts c;
    c.SetStatusPanel2 = [](const AnsiString& text) {
        if (MainForm)
            MainForm->SetCommunicationText(text);
    };
    c.SetMessagePanel = [](const AnsiString& text) {
        if (MainForm)
            MainForm->SetMessageText(text);
    };
    c.SetInfoLine = [](const AnsiString& text) {
        if (MainForm)
            MainForm->SetInfoText(text);
    };
    c.SetConnexionGlyph = [](const char* resource) {
        TBitmap glyph;
        // The glyph is set only when a main window exists and the picture loads.
        if (MainForm && resources::LoadProgramPicture(&glyph, resource))
            MainForm->Connexion->SetGlyph(&glyph);
    };
    c.SetConnexionTag = [](int tag) {
        if (MainForm)
            MainForm->Connexion->SetTag(tag);
    };
    c.EndModemCall = [] {
        if (Form_Lance_Comm)
            Form_Lance_Comm->Disconnect();
    };
    // Deleting a null pointer does nothing, so no check is needed here.
    c.FreeModemDialog = [] { delete Form_Lance_Comm; };
    c.MemoryChanged = [] {
        if (Form_Exploitation)
            Form_Exploitation->ShowEventMemory();
    };
    return std::make_unique<core::SupervisionEngine>(std::move(c));
}

} // namespace supervision
