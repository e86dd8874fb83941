/*
 * Sends each dialog request to one shared responder when one is installed, and otherwise to the Qt
 * dialogs. Each answer builder sets Accepted and the single field its kind of dialog fills.
 */
#include "platform/dialogs/DialogRequest.h"

#include "platform/dialogs/QtDialogs.h"

namespace platform {
namespace {

TDialogResponder& dialogResponder()
{
    static TDialogResponder r;
    return r;
}

} // namespace

TDialogAnswer TDialogAnswer::File(const AnsiString& path)
{
    return Files({path});
}

TDialogAnswer TDialogAnswer::Files(const std::vector<AnsiString>& paths)
{
    TDialogAnswer a;
    a.Accepted = true;
    a.FileNames = paths;
    return a;
}

TDialogAnswer TDialogAnswer::ColorChosen(TColor color)
{
    TDialogAnswer a;
    a.Accepted = true;
    a.Color = color;
    return a;
}

TDialogAnswer TDialogAnswer::Input(const AnsiString& text)
{
    TDialogAnswer a;
    a.Accepted = true;
    a.Text = text;
    return a;
}

TDialogAnswer RunDialog(const TDialogRequest& request)
{
    // An empty std::function counts as no responder, so installing a null one brings back the Qt
    // dialogs.
    if (dialogResponder())
        return dialogResponder()(request);
    return RunQtDialog(request);
}

TDialogResponder SetDialogResponder(TDialogResponder r)
{
    TDialogResponder old = std::move(dialogResponder());
    dialogResponder() = std::move(r);
    return old;
}

} // namespace platform
