#pragma once
// The help settings dialog: how long before a tooltip shows and how long it
// stays. A value set with the scroll bar is in force at once; "Ok" also
// writes it to the settings file.
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"
#include "platform/forms/Form.h"
#include "widgets/vwk/controls/VWKButton.h"

namespace shell {

class TForm_Param_Aide : public platform::TForm {
    V_CLASS(TForm_Param_Aide, platform::TForm)
public:
    explicit TForm_Param_Aide(platform::TComponent* AOwner);
    ~TForm_Param_Aide() override;
    static void DefinePublished(platform::TPublisher<TForm_Param_Aide>& p);

    void FormCreate(platform::TObject* Sender);
    // Either panel: it becomes the one the scroll bar sets.
    void Delai_aideClick(platform::TObject* Sender);
    void Reglage_aideScroll(platform::TObject* Sender, platform::TScrollCode ScrollCode, int& ScrollPos);
    void VWKButton1Click(platform::TObject* Sender);
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Panel1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    platform::TPanel* Panel1 = nullptr;
    platform::TPanel* Delai_aide = nullptr; // Tag 0: the delay
    platform::TPanel* Temps_aide = nullptr; // Tag 1: the duration
    platform::TScrollBar* Reglage_aide = nullptr;
    widgets::TVWKButton* VWKButton1 = nullptr;
    widgets::TVWKButton* VWKButton2 = nullptr;
    // The panel being edited; null until one is clicked.
    platform::TPanel* HintTarget = nullptr;
};

extern TForm_Param_Aide* Form_Param_Aide;

} // namespace shell
