#pragma once
// Message boxes: caption, text, icon and buttons as the program asks for
// them, French button texts, and the Windows button identifiers as result.
// They are shown as Qt dialogs, modal to the whole program; in tests a
// responder answers them instead and records what was asked.

#include "platform/sys/Cp1252.h"
#include "platform/win/Messages.h"

#include <functional>
#include <vector>

namespace platform {

// Buttons.
inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_RETRYCANCEL = 0x00000005;
inline constexpr UINT MB_TYPEMASK = 0x0000000F;
// Icons.
inline constexpr UINT MB_ICONHAND = 0x00000010;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONASTERISK = 0x00000040;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONMASK = 0x000000F0;
// Default button (the first unless told).
inline constexpr UINT MB_DEFBUTTON1 = 0x00000000;
inline constexpr UINT MB_DEFBUTTON2 = 0x00000100;
inline constexpr UINT MB_DEFBUTTON3 = 0x00000200;
inline constexpr UINT MB_DEFMASK = 0x00000F00;
// Modality (all boxes are modal to the program here).
inline constexpr UINT MB_APPLMODAL = 0x00000000;
inline constexpr UINT MB_SYSTEMMODAL = 0x00001000;
inline constexpr UINT MB_TASKMODAL = 0x00002000;

// Results.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

enum class TMessageBoxIcon { None, Error, Question, Warning, Information };

struct TMessageBoxButton {
    int Id = IDOK;
    AnsiString Text; // CP1252, as shown
};

// Everything a message box shows, worked out from its flags.
struct TMessageBoxRequest {
    AnsiString Caption;
    AnsiString Text;
    UINT Flags = MB_OK;
    TMessageBoxIcon Icon = TMessageBoxIcon::None;
    std::vector<TMessageBoxButton> Buttons;
    int DefaultId = IDOK; // the button Enter presses
    int EscapeId = IDOK;  // what Escape or closing the box answers; 0 when they do nothing

    static TMessageBoxRequest Make(const AnsiString& text, const AnsiString& caption, UINT flags);
    bool HasButton(int id) const;
};

// Shows the box and returns the pressed button's identifier.
int MessageBox(const AnsiString& text, const AnsiString& caption, UINT flags);
// Shows a box made beforehand (buttons of its own added to what Make gave).
int ShowMessageBox(const TMessageBoxRequest& request);
// A box with OK and no icon, captioned with the program's title.
void ShowMessage(const AnsiString& text);

// The program's title, which captions ShowMessage and the exception box.
AnsiString GetApplicationTitle();
void SetApplicationTitle(const AnsiString& title);

// In tests: answers every box instead of showing it. Returns the responder
// that was installed before (restore it when done); null shows real boxes.
using TMessageBoxResponder = std::function<int(const TMessageBoxRequest&)>;
TMessageBoxResponder SetMessageBoxResponder(TMessageBoxResponder responder);

} // namespace platform
