#pragma once
// The colour dialog: Execute shows Qt's own colour dialog starting on Color
// and, when the user confirms, sets Color to the colour chosen.

#include "platform/gdi/Color.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Set.h"
#include "platform/rtl/Strings.h"
#include "platform/rtti/Published.h"

#include <memory>

namespace platform {

enum TColorDialogOption { cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor };
using TColorDialogOptions = TSet<TColorDialogOption>;

class TColorDialog : public TComponent {
    V_CLASS(TColorDialog, TComponent)
public:
    explicit TColorDialog(TComponent* AOwner);
    ~TColorDialog() override;
    static void DefinePublished(TPublisher<TColorDialog>& p);

    bool Execute();

    TColor Color = clBlack;
    TColorDialogOptions Options;
    int HelpContext = 0;
    // "ColorA=808022" lines: the user's own colours the dialog offers.
    TStrings* CustomColors() const { return customColors_.get(); }
    void SetCustomColors(TStrings* Value) { customColors_->Assign(Value); }

private:
    std::unique_ptr<TStringList> customColors_;
};

void RegisterColorDialogClass();

} // namespace platform
