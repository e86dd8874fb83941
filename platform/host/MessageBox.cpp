/*
 * Turns Windows-style message box flags into a request with its buttons, icon, default and Escape
 * answers, then hands it to an installed responder or shows it as a Qt dialog and maps the clicked
 * button back to its identifier. Make builds the request, and ShowMessageBox picks the responder
 * or the dialog; MessageBox and ShowMessage are shortcuts over the two. The responder and the
 * program title live in function-local statics, so they exist on first use, whatever the order of
 * static initialisation.
 */
#include "platform/host/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace platform {
namespace {

TMessageBoxResponder& messageBoxResponder()
{
    static TMessageBoxResponder r;
    return r;
}

AnsiString& title()
{
    static AnsiString t = "Veltrix";
    return t;
}

QString toQt(const AnsiString& s)
{
    return QString::fromStdString(AnsiToUtf8(s));
}

int showQt(const TMessageBoxRequest& req)
{
    // Without a widget application no dialog can appear: the answer is what Escape would give, or
    // the default button when Escape does nothing.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return req.EscapeId != 0 ? req.EscapeId : req.DefaultId;
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(toQt(req.Caption));
    box.setText(toQt(req.Text));
    box.setTextFormat(Qt::PlainText);
    switch (req.Icon) {
    case TMessageBoxIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case TMessageBoxIcon::Question: box.setIcon(QMessageBox::Question); break;
    case TMessageBoxIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case TMessageBoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case TMessageBoxIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Pairs each added Qt button with its identifier, so the clicked button can be traced back
    // after exec.
    std::vector<std::pair<QAbstractButton*, int>> ids;
    for (const auto& b : req.Buttons) {
        // The role only places the button in Qt's layout; the result comes from the identifier,
        // not from the role.
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
        if (b.Id == IDCANCEL || b.Id == IDABORT)
            role = QMessageBox::RejectRole;
        else if (b.Id == IDNO || b.Id == IDIGNORE)
            role = QMessageBox::NoRole;
        else if (b.Id == IDYES || b.Id == IDRETRY)
            role = QMessageBox::YesRole;
        QPushButton* pb = box.addButton(toQt(b.Text), role);
        ids.emplace_back(pb, b.Id);
        if (b.Id == req.DefaultId)
            box.setDefaultButton(pb);
        if (b.Id == req.EscapeId)
            box.setEscapeButton(pb);
    }
    // Blocks in Qt's nested event loop until the box closes.
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (auto& [button, id] : ids)
        if (button == clicked)
            return id;
    // No button of ours was clicked: the same fallback as without a window system.
    return req.EscapeId != 0 ? req.EscapeId : req.DefaultId;
}

} // namespace

TMessageBoxRequest TMessageBoxRequest::Make(const AnsiString& text, const AnsiString& caption, UINT flags)
{
    TMessageBoxRequest r;
    r.Caption = caption;
    r.Text = text;
    r.Flags = flags;
    // Built once; the texts are French CP1252 bytes, as shown.
    static const TMessageBoxButton ok{IDOK, "OK"}, cancel{IDCANCEL, "Annuler"}, yes{IDYES, "Oui"}, no{IDNO, "Non"},
        abort{IDABORT, "Abandonner"},
        retry{IDRETRY, "R\xE9"
                       "essayer"},
        ignore{IDIGNORE, "Ignorer"};
    // Any type value not listed, MB_OK among them, gives a lone OK that Escape also answers; an
    // EscapeId of 0 makes Escape and closing do nothing.
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        r.Buttons = {ok, cancel};
        r.EscapeId = IDCANCEL;
        break;
    case MB_ABORTRETRYIGNORE:
        r.Buttons = {abort, retry, ignore};
        r.EscapeId = 0;
        break;
    case MB_YESNOCANCEL:
        r.Buttons = {yes, no, cancel};
        r.EscapeId = IDCANCEL;
        break;
    case MB_YESNO:
        r.Buttons = {yes, no};
        r.EscapeId = 0;
        break;
    case MB_RETRYCANCEL:
        r.Buttons = {retry, cancel};
        r.EscapeId = IDCANCEL;
        break;
    default:
        r.Buttons = {ok};
        r.EscapeId = IDOK;
        break;
    }
    switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: r.Icon = TMessageBoxIcon::Error; break;
    case MB_ICONQUESTION: r.Icon = TMessageBoxIcon::Question; break;
    case MB_ICONEXCLAMATION: r.Icon = TMessageBoxIcon::Warning; break;
    case MB_ICONASTERISK: r.Icon = TMessageBoxIcon::Information; break;
    default: r.Icon = TMessageBoxIcon::None; break;
    }
    // The default bits shifted down give a button index: MB_DEFBUTTON2 (0x100) gives 1, the second
    // button. An index past the buttons, such as MB_DEFBUTTON3 with MB_YESNO's two, falls back to
    // the first.
    std::size_t def = (flags & MB_DEFMASK) >> 8;
    r.DefaultId = r.Buttons[def < r.Buttons.size() ? def : 0].Id;
    return r;
}

bool TMessageBoxRequest::HasButton(int id) const
{
    return std::any_of(Buttons.begin(), Buttons.end(), [id](const TMessageBoxButton& b) { return b.Id == id; });
}

int MessageBox(const AnsiString& text, const AnsiString& caption, UINT flags)
{
    return ShowMessageBox(TMessageBoxRequest::Make(text, caption, flags));
}

int ShowMessageBox(const TMessageBoxRequest& request)
{
    // A responder, once set, answers every box, so no window opens.
    if (messageBoxResponder())
        return messageBoxResponder()(request);
    return showQt(request);
}

void ShowMessage(const AnsiString& text)
{
    // Uses the title as it stands at the time of the call.
    MessageBox(text, title(), MB_OK);
}

AnsiString GetApplicationTitle()
{
    return title();
}

void SetApplicationTitle(const AnsiString& t)
{
    title() = t;
}

TMessageBoxResponder SetMessageBoxResponder(TMessageBoxResponder r)
{
    // The moved-out static stays empty only until the next line fills it; the caller gets back the
    // earlier responder to restore.
    TMessageBoxResponder old = std::move(messageBoxResponder());
    messageBoxResponder() = std::move(r);
    return old;
}

} // namespace platform
