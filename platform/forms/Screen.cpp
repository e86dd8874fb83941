/*
 * Implements TScreen: sizes from the primary screen, a list of forms kept without duplicates, the
 * active top-level form with change notification, and the program-wide cursor, applied as a Qt
 * override cursor.
 */
#include "platform/forms/Screen.h"

#include "platform/forms/Form.h"
#include "platform/host/HostWindow.h"
#include "platform/sys/Clock.h"
#include "platform/win/Screens.h"

#include <QApplication>
#include <QCursor>

#include <algorithm>

namespace platform {

// Made and freed by the start-up sequence (platform/forms/StartUp).
TScreen* Screen = nullptr;

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {}

TScreen::~TScreen()
{
    BeforeDestruction();
}

int TScreen::Width() const
{
    return PrimaryScreenRect().Width();
}

int TScreen::Height() const
{
    return PrimaryScreenRect().Height();
}

QRect TScreen::WorkAreaRect() const
{
    const TRect r = PrimaryWorkArea();
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

TForm* TScreen::Forms(int Index) const
{
    // An index out of range gives null.
    return Index >= 0 && Index < FormCount() ? forms_[static_cast<std::size_t>(Index)] : nullptr;
}

int TScreen::IndexOf(const TForm* Form) const
{
    auto it = std::find(forms_.begin(), forms_.end(), Form);
    return it == forms_.end() ? -1 : static_cast<int>(it - forms_.begin());
}

void TScreen::AddForm(TForm* Form)
{
    // A form already listed is not added a second time.
    if (IndexOf(Form) < 0)
        forms_.push_back(Form);
}

void TScreen::RemoveForm(TForm* Form)
{
    // Removes every copy; when the removed form was active, OnActiveFormChange fires with no
    // active form.
    forms_.erase(std::remove(forms_.begin(), forms_.end(), Form), forms_.end());
    if (activeForm_ == Form) {
        activeForm_ = nullptr;
        OnActiveFormChange(this);
    }
}

void TScreen::FormActivated(TForm* Form)
{
    // An MDI child is active inside its frame; the screen's active form is
    // the top-level one.
    while (Form && Form->Parent())
        Form = FindParentForm(Form->Parent());
    if (!Form || Form == activeForm_)
        return;
    activeForm_ = Form;
    OnActiveFormChange(this);
}

void TScreen::SetCursor(TCursor Value)
{
    if (Value == cursor_)
        return;
    cursor_ = Value;
    // Without a QApplication only the value is stored and no cursor is applied.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // All stacked override cursors are popped first, so at most one set here remains; crDefault
    // leaves none.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (Value != crDefault)
        QGuiApplication::setOverrideCursor(QCursor(CursorShape(Value)));
}

} // namespace platform
