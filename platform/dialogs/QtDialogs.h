#pragma once
// The Qt side of the standard dialogs: Qt's own (non-native) file, colour
// and input dialogs, modal to the whole program. Texts are converted from
// and to CP1252 here.

#include "platform/dialogs/DialogRequest.h"

#include <memory>
#include <vector>

class QFileDialog;
class QWidget;

namespace platform {

// Qt's file dialog as the request describes it, its columns wide enough for
// their French headings and dates; RunQtDialog runs it modally.
std::unique_ptr<QFileDialog> MakeQtFileDialog(const TDialogRequest& request, QWidget* parent);

// Shows the dialog the request describes; cancelled without a GUI
// application.
TDialogAnswer RunQtDialog(const TDialogRequest& request);

// A dialog filter "description|pattern;pattern|..." as its entries. A
// description without its pattern part is dropped.
struct TFilterEntry {
    AnsiString Description;
    std::vector<AnsiString> Patterns;
};
std::vector<TFilterEntry> ParseDialogFilter(const AnsiString& filter);

} // namespace platform
