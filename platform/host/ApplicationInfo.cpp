/*
 * Reads the Qt application's name, version and organisation and converts each from UTF-8 to
 * CP1252.
 */
#include "platform/host/ApplicationInfo.h"

#include <QCoreApplication>

namespace platform {
namespace {

AnsiString FromQt(const QString& s)
{
    return Utf8ToAnsi(s.toUtf8().toStdString());
}

} // namespace

TApplicationInfo GetApplicationInfo()
{
    return {FromQt(QCoreApplication::applicationName()), FromQt(QCoreApplication::applicationVersion()),
            FromQt(QCoreApplication::organizationName())};
}

} // namespace platform
