/*
 * Shows the colour dialog through RunDialog. Execute turns Color into the starting colour and each
 * CustomColors line into an offered colour, and writes the answer back to Color only when the user
 * accepts.
 */
#include "platform/dialogs/ColorDialog.h"

#include "platform/dialogs/DialogRequest.h"
#include "platform/rtl/Exceptions.h"

namespace platform {

TColorDialog::TColorDialog(TComponent* AOwner) : TComponent(AOwner), customColors_(std::make_unique<TStringList>()) {}

TColorDialog::~TColorDialog() = default;

void TColorDialog::DefinePublished(TPublisher<TColorDialog>& p)
{
    p.Color(
         "Color", &TColorDialog::Color, [](TColorDialog* d, TColor v) { d->Color = v; }, clBlack)
        .Object("CustomColors", &TColorDialog::CustomColors, &TColorDialog::SetCustomColors)
        .Int(
            "HelpContext", &TColorDialog::HelpContext, [](TColorDialog* d, int v) { d->HelpContext = v; }, 0)
        .Set(
            "Options", &TColorDialog::Options, [](TColorDialog* d, TColorDialogOptions v) { d->Options = v; },
            TColorDialogOptions{});
}

bool TColorDialog::Execute()
{
    TDialogRequest r;
    r.Kind = TDialogKind::Color;
    r.Title = "Couleur";
    // System colours open on the colour they stand for.
    r.Color = static_cast<TColor>(ColorToColorRef(Color));
    for (int i = 0; i < customColors_->Count(); ++i) {
        const AnsiString line = customColors_->Get(i);
        // The hex digits follow the '=', as in "ColorA=808022"; a line without '=' is read whole.
        // The "$" marks the digits as hex for StringToColor.
        const std::size_t eq = line.find('=');
        TColor c;
        try {
            c = StringToColor("$" + line.substr(eq == AnsiString::npos ? 0 : eq + 1));
        } catch (const EConvertError&) {
            continue; // a line that names no colour offers none
        }
        r.CustomColors.push_back(c);
    }
    TDialogAnswer a = RunDialog(r);
    if (!a.Accepted)
        return false;
    // Masking keeps the low three bytes, 0x00BBGGRR, dropping any high byte the answer carries.
    Color = a.Color & 0xFFFFFF;
    return true;
}

void RegisterColorDialogClass()
{
    // Runs once only: later calls, such as the one from RegisterDialogClasses, return at once.
    static bool done = false;
    if (done)
        return;
    done = true;
    DefineEnum<TColorDialogOption>("TColorDialogOption",
                                   {"cdFullOpen", "cdPreventFullOpen", "cdShowHelp", "cdSolidColor", "cdAnyColor"});
    RegisterClass<TColorDialog>();
}

} // namespace platform
