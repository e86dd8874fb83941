#pragma once
// The base of the pages that edit a slot-program family (output programs,
// arming programs, the access-control validity programs): the handlers of
// their shared controls (TSlotProgramControls), each redrawing the page's
// chart after it wrote.
#include "platform/rtti/Published.h"
#include "util/SlotProgramControls.h"
#include "util/UtilPage.h"

#include <memory>

namespace util {

class TSlotProgramPage : public TUtilPage {
    V_CLASS(TSlotProgramPage, TUtilPage)
public:
    explicit TSlotProgramPage(platform::TComponent* AOwner) : TUtilPage(AOwner) {}

    // ---- Handlers of the shared controls
    void LunClick(platform::TObject* Sender);
    void from_time_auxChange(platform::TObject* Sender);
    void to_time_auxChange(platform::TObject* Sender);
    void OK_pas_1Click(platform::TObject* Sender);
    void Prog_ToutClick(platform::TObject* Sender);
    void Aff_Pas_1Click(platform::TObject* Sender);
    void Aff_Pas_1MouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void Aff_Pas_TousMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    // The bare form empties the line and flattens the panels; a panel
    // empties it and is highlighted.
    void FormMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
    void PanelMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);

    int SelectedProgram() const { return programs ? programs->Selected() : TSlotProgramControls::kNone; }

    std::unique_ptr<TSlotProgramControls> programs;

protected:
    // The handlers of the shared controls, published for page class T.
    template <class T>
    static void PublishSlotHandlers(platform::TPublisher<T>& p)
    {
        p.Handler("LunClick", &T::LunClick)
            .Handler("from_time_auxChange", &T::from_time_auxChange)
            .Handler("to_time_auxChange", &T::to_time_auxChange)
            .Handler("OK_pas_1Click", &T::OK_pas_1Click)
            .Handler("Prog_ToutClick", &T::Prog_ToutClick)
            .Handler("Aff_Pas_1Click", &T::Aff_Pas_1Click)
            .Handler("Aff_Pas_1MouseMove", &T::Aff_Pas_1MouseMove)
            .Handler("Aff_Pas_TousMouseMove", &T::Aff_Pas_TousMouseMove);
    }
    virtual void RedrawChart() = 0;
    bool Editing() const { return !loading_ && SelectedProgram() != TSlotProgramControls::kNone; }
};

} // namespace util
