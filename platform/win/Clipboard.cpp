/*
 * Reads and writes clipboard text through Qt's system clipboard when a GUI application exists, and
 * otherwise through a process-local copy. Text is converted between the program's ANSI strings and
 * UTF-8 on the way in and out.
 */
#include "platform/win/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include <optional>

namespace platform {
namespace {

QClipboard* systemClipboard()
{
    // qobject_cast fails when there is no application or only a plain QCoreApplication, where
    // QGuiApplication::clipboard cannot be used.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

std::optional<AnsiString>& localText()
{
    static std::optional<AnsiString> t;
    return t;
}

} // namespace

bool ClipboardHasText()
{
    if (QClipboard* c = systemClipboard())
        return !c->text().isEmpty();
    // Locally, empty set text counts as none, as on the system clipboard.
    return localText().has_value() && !localText()->empty();
}

AnsiString ClipboardGetText()
{
    if (QClipboard* c = systemClipboard()) {
        QByteArray utf8 = c->text().toUtf8();
        return Utf8ToAnsi(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    }
    return localText().value_or(AnsiString());
}

void ClipboardSetText(const AnsiString& text)
{
    if (QClipboard* c = systemClipboard()) {
        c->setText(QString::fromStdString(AnsiToUtf8(text)));
        return;
    }
    localText() = text;
}

void ClipboardClear()
{
    if (QClipboard* c = systemClipboard()) {
        c->clear();
        return;
    }
    localText().reset();
}

} // namespace platform
