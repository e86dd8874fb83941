/*
 * Checks a link and then hands it on. IsOpenableLink refuses control bytes, parses the rest as a
 * strict URL and accepts only http or https with a host, or mailto with a path. ShellOpenLink
 * opens an accepted link through the opener set by SetLinkOpener, or through the desktop when none
 * is set.
 */
#include "platform/host/ShellOpen.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <utility>

namespace platform {
namespace {

TLinkOpener& Opener()
{
    static TLinkOpener opener;
    return opener;
}

QUrl parse(const AnsiString& link)
{
    return QUrl(QString::fromStdString(AnsiToUtf8(link)).trimmed(), QUrl::StrictMode);
}

} // namespace

bool IsOpenableLink(const AnsiString& link)
{
    // Control bytes are refused before parsing, so trimming can never hide a newline or tab inside
    // the link.
    for (unsigned char c : link)
        if (c < 0x20 || c == 0x7F)
            return false;
    const QUrl url = parse(link);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https")
        return !url.host().isEmpty();
    if (scheme == "mailto")
        return !url.path().isEmpty();
    return false;
}

TLinkOpener SetLinkOpener(TLinkOpener Opener_)
{
    return std::exchange(Opener(), std::move(Opener_));
}

bool ShellOpenLink(const AnsiString& link)
{
    if (!IsOpenableLink(link))
        return false;
    if (Opener())
        return Opener()(link);
    // Without a GUI application object the desktop cannot be asked, so the link is refused.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    return QDesktopServices::openUrl(parse(link));
}

} // namespace platform
