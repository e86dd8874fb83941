#pragma once
// What a standard dialog (open, save, colour, input) asks, and what the user
// answered. The dialog classes fill a request and run it: as a Qt dialog, or,
// in tests, through the responder that also answers the message boxes
// (testkit/gui/MessageBoxResponder.h), which records every request.

#include "platform/gdi/Color.h"
#include "platform/sys/Cp1252.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

enum class TDialogKind { Open, Save, Color, Input };

struct TDialogRequest {
    TDialogKind Kind = TDialogKind::Open;
    AnsiString Title; // the caption shown
    // Open and save dialogs.
    AnsiString Filter;     // "description|pattern[;pattern]|..."
    int FilterIndex = 1;   // 1-based
    AnsiString Directory;  // the folder the dialog opens in
    AnsiString FileName;   // the name it proposes
    AnsiString DefaultExt; // added to a name typed without extension
    bool MultiSelect = false;
    bool FileMustExist = false;
    // Colour dialog: the colour it starts on (0x00BBGGRR) and the user's
    // own colours it offers.
    TColor Color = 0;
    std::vector<TColor> CustomColors;
    // Input box.
    AnsiString Prompt;
    AnsiString Value;
};

struct TDialogAnswer {
    bool Accepted = false;
    // Open and save: the chosen files (absolute or relative to the request's
    // Directory), and the filter in use (1-based; 0 keeps the request's).
    std::vector<AnsiString> FileNames;
    int FilterIndex = 0;
    TColor Color = 0; // 0x00BBGGRR
    AnsiString Text;

    static TDialogAnswer Cancel() { return {}; }
    static TDialogAnswer File(const AnsiString& path);
    static TDialogAnswer Files(const std::vector<AnsiString>& paths);
    static TDialogAnswer ColorChosen(TColor color);
    static TDialogAnswer Input(const AnsiString& text);
};

// Runs the request: through the responder when one is installed, else as a
// Qt dialog (cancelled when there is no GUI application).
TDialogAnswer RunDialog(const TDialogRequest& request);

// In tests: answers every dialog instead of showing it. Returns the
// responder installed before (restore it when done); null shows real ones.
using TDialogResponder = std::function<TDialogAnswer(const TDialogRequest&)>;
TDialogResponder SetDialogResponder(TDialogResponder responder);

} // namespace platform
