#pragma once
// TScreen: the program's view of the screen (the global Screen): its size,
// the forms that exist, the active form, and the cursor shown over the
// whole program (crHourGlass during a long wait, crDefault gives each
// control its own again).

#include "platform/controls/Control.h"
#include "platform/rtl/Component.h"

#include <QRect>

#include <vector>

namespace platform {

class TForm;

class TScreen : public TComponent {
    V_CLASS(TScreen, TComponent)
public:
    explicit TScreen(TComponent* AOwner);
    ~TScreen() override;

    int Width() const;
    int Height() const;
    int DesktopWidth() const { return Width(); }
    int DesktopHeight() const { return Height(); }
    // The screen less the desktop's panels.
    QRect WorkAreaRect() const;

    int FormCount() const { return static_cast<int>(forms_.size()); }
    TForm* Forms(int Index) const;
    int IndexOf(const TForm* Form) const;
    // The form that has (or last had) the focus; null when none.
    TForm* ActiveForm() const { return activeForm_; }

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor Value);

    TNotifyEvent OnActiveFormChange;

    // Kept by the forms.
    void AddForm(TForm* Form);
    void RemoveForm(TForm* Form);
    void FormActivated(TForm* Form);

private:
    std::vector<TForm*> forms_;
    TForm* activeForm_ = nullptr;
    TCursor cursor_ = crDefault;
};

extern TScreen* Screen;

} // namespace platform
