#include "platform/host/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace platform {
namespace {

// Texts of the file dialog that Qt's French translation lacks (the type
// column of folders and drives). Searched after that translation, which
// wins where it has a text.
class MissingFrench : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const struct {
            const char* context;
            const char* source;
            const char* french;
        } texts[] = {
            {"QAbstractFileIconProvider", "Folder", "Dossier"},     {"QAbstractFileIconProvider", "Drive", "Lecteur"},
            {"QAbstractFileIconProvider", "Shortcut", "Raccourci"}, {"QAbstractFileIconProvider", "Alias", "Alias"},
            {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
        };
        for (const auto& t : texts)
            if (qstrcmp(context, t.context) == 0 && qstrcmp(source, t.source) == 0)
                return QString::fromUtf8(t.french);
        return {};
    }
};

struct Installed {
    MissingFrench missing;
    QTranslator qt;
};

std::unique_ptr<Installed>& installed()
{
    static std::unique_ptr<Installed> translators;
    return translators;
}

} // namespace

bool InstallQtTranslation()
{
    if (installed())
        return true;
    if (!QCoreApplication::instance())
        return false;
    // The program's locale is French whatever the system's, with or
    // without the translation: the names of file types, sizes and dates in
    // Qt's dialogs read French.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto translators = std::make_unique<Installed>();
    if (!translators->qt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The last installed is asked first.
    QCoreApplication::installTranslator(&translators->missing);
    QCoreApplication::installTranslator(&translators->qt);
    installed() = std::move(translators);
    return true;
}

void RemoveQtTranslation()
{
    if (!installed())
        return;
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&installed()->qt);
        QCoreApplication::removeTranslator(&installed()->missing);
    }
    installed().reset();
}

} // namespace platform
