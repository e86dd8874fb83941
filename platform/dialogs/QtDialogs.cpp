/*
 * Runs Qt's non-native file, colour and text-input dialogs for a TDialogRequest and turns what the
 * user did into a TDialogAnswer. RunQtDialog checks that a widget application exists and picks a
 * runner by the request's kind. The file runner builds its dialog through MakeQtFileDialog, which
 * parses the request's filter with ParseDialogFilter, turns the entries into Qt name filters and
 * puts a proxy over the file list that writes sizes and dates in the program's locale. Every text
 * going into or out of Qt passes through the CP1252/UTF-8 conversions at the top.
 */
#include "platform/dialogs/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QSplitter>
#include <QTreeView>

namespace platform {
namespace {

QString dialogText(const AnsiString& s)
{
    // Every text handed to a Qt dialog passes through here, and fromQt below is the way back, so
    // the program's strings never reach Qt unconverted.
    return QString::fromStdString(AnsiToUtf8(s));
}

AnsiString fromQt(const QString& s)
{
    return Utf8ToAnsi(s.toStdString());
}

AnsiString trimmed(const AnsiString& s)
{
    // Only plain spaces are stripped, not tabs. Example: "  *.txt " gives b = 2 and e = 6, so
    // substr(2, 5) is "*.txt"; an all-space string gives an empty result, which ParseDialogFilter
    // then drops.
    std::size_t b = s.find_first_not_of(' ');
    if (b == AnsiString::npos)
        return AnsiString();
    std::size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

// Qt reads a filter's patterns from the parentheses at its end; they are
// added and hidden, so the description shows exactly as given.
QStringList qtFilters(const std::vector<TFilterEntry>& entries)
{
    QStringList out;
    for (const TFilterEntry& e : entries) {
        QStringList patterns;
        for (const AnsiString& p : e.Patterns)
            patterns << dialogText(p);
        // Example: description "Texte" with patterns *.txt and *.log becomes "Texte (*.txt
        // *.log)". runFileDialog rebuilds this same list to find the chosen filter's position, so
        // both calls must produce identical strings.
        out << dialogText(e.Description) + " (" + patterns.join(' ') + ")";
    }
    return out;
}

// Qt's file list writes sizes and dates in the system's locale; the
// program's own locale (French, set at start-up whatever the system's)
// writes them here, as it names the types.
class ProgramLocaleColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Positions of QFileSystemModel's columns: 0 name, 1 size, 2 type, 3 date modified.
        constexpr int kSizeColumn = 1, kDateColumn = 3;
        // Under any other source model, or for any other role or column, the data passes through
        // untouched.
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != kSizeColumn && index.column() != kDateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == kDateColumn)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        // Folders and drives show no size.
        if (files->isDir(source))
            return QIdentityProxyModel::data(index, role);
        // The model gives the size in bytes; the locale picks the unit and the decimal separator.
        return QLocale().formattedDataSize(files->size(source));
    }
};

// Room left on each side of a column's widest text.
constexpr int kColumnPadding = 16;
constexpr int kSidebarWidth = 150;

// The list's columns fit their French headings and dates ("Dernière
// modification", "13/12/2026 23:45") with room to spare, measured again
// whenever a folder has been read; the name takes the room left.
void fitColumns(QFileDialog& dlg)
{
    // The tree view and file model are found by type inside the dialog; they exist because
    // MakeQtFileDialog asks for Qt's own dialog, and if either is missing nothing is resized.
    auto* view = dlg.findChild<QTreeView*>();
    auto* model = dlg.findChild<QFileSystemModel*>();
    if (!view || !model)
        return;
    QHeaderView* header = view->header();
    // With stretch-last off the date column keeps its fitted width, and column 0, set to Stretch
    // inside fit, takes whatever width is left.
    header->setStretchLastSection(false);
    const auto fit = [header] {
        // Each pass sizes every section to its contents, then widens columns 1 onward by
        // kColumnPadding (a 120-pixel date column becomes 136), and only then lets the name column
        // stretch; the other columns stay draggable by the user.
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->resizeSections(QHeaderView::ResizeToContents);
        for (int column = 1; column < header->count(); ++column)
            header->resizeSection(column, header->sectionSize(column) + kColumnPadding);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    };
    fit();
    // Refitted after every folder load, since a new folder brings new sizes and dates; the header
    // is the connection's context, so the connection ends with it.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, header, fit);
    // The places beside the list show "Ordinateur" and folder names whole.
    if (auto* splitter = dlg.findChild<QSplitter*>())
        splitter->setSizes({kSidebarWidth, dlg.width() - kSidebarWidth});
}

TDialogAnswer runFileDialog(const TDialogRequest& r)
{
    // Parented to whatever window is active; the unique_ptr frees the dialog on each return path.
    const std::unique_ptr<QFileDialog> dlg = MakeQtFileDialog(r, QApplication::activeWindow());
    if (dlg->exec() != QDialog::Accepted)
        return TDialogAnswer::Cancel();
    std::vector<AnsiString> files;
    for (const QString& f : dlg->selectedFiles())
        files.push_back(fromQt(f));
    TDialogAnswer a = TDialogAnswer::Files(files);
    // FilterIndex is 1-based like the request's: the selected filter's position in the rebuilt
    // list plus one. With three filters and the second chosen, indexOf gives 1 and FilterIndex is
    // 2; a filter not in the list gives -1 + 1 = 0.
    a.FilterIndex = static_cast<int>(qtFilters(ParseDialogFilter(r.Filter)).indexOf(dlg->selectedNameFilter())) + 1;
    return a;
}

} // namespace

std::unique_ptr<QFileDialog> MakeQtFileDialog(const TDialogRequest& r, QWidget* parent)
{
    const bool save = r.Kind == TDialogKind::Save;
    auto owned = std::make_unique<QFileDialog>(parent, dialogText(r.Title));
    QFileDialog& dlg = *owned;
    // The columns, proxy and splitter handled below belong to Qt's own widget dialog; a native
    // dialog has none of them.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setOption(QFileDialog::HideNameFilterDetails);
    // The program asks about replacing a file itself.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save)
        dlg.setFileMode(QFileDialog::AnyFile);
    else if (r.MultiSelect)
        dlg.setFileMode(QFileDialog::ExistingFiles);
    else
        dlg.setFileMode(r.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setSizeGripEnabled(true);
    const auto entries = ParseDialogFilter(r.Filter);
    const QStringList filters = qtFilters(entries);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // The request counts filters from 1; 0 or anything past the end selects the first.
        // Example: three filters and FilterIndex 2 select filters[1]; FilterIndex 5 selects
        // filters[0].
        int i = r.FilterIndex >= 1 && r.FilterIndex <= filters.size() ? r.FilterIndex - 1 : 0;
        dlg.selectNameFilter(filters[i]);
    }
    if (!r.Directory.empty())
        dlg.setDirectory(dialogText(r.Directory));
    if (!r.FileName.empty())
        dlg.selectFile(dialogText(r.FileName));
    // The proxy has the dialog as its Qt parent, so it is freed with the dialog.
    dlg.setProxyModel(new ProgramLocaleColumns(&dlg));
    dlg.resize(720, 440);
    // The column fitting measures against the dialog's width, so it comes after the resize.
    fitColumns(dlg);
    return owned;
}

namespace {

QColor toQColor(TColor color)
{
    const COLORREF c = static_cast<COLORREF>(color);
    // The red, green and blue bytes are taken from the COLORREF with the Win32 macros.
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TDialogAnswer runColorDialog(const TDialogRequest& r)
{
    // QColorDialog's custom colours are shared by the whole process, so they are set before the
    // dialog is made; entries beyond Qt's customCount are ignored, and the user's changes to them
    // are not read back.
    for (std::size_t i = 0; i < r.CustomColors.size() && i < static_cast<std::size_t>(QColorDialog::customCount()); ++i)
        QColorDialog::setCustomColor(static_cast<int>(i), toQColor(r.CustomColors[i]));
    QColorDialog dlg(toQColor(r.Color), QApplication::activeWindow());
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    if (!r.Title.empty())
        dlg.setWindowTitle(dialogText(r.Title));
    if (dlg.exec() != QDialog::Accepted)
        return TDialogAnswer::Cancel();
    QColor q = dlg.selectedColor();
    // Rebuilt with RGB, so any alpha Qt reports is dropped.
    return TDialogAnswer::ColorChosen(static_cast<TColor>(RGB(q.red(), q.green(), q.blue())));
}

TDialogAnswer runInputDialog(const TDialogRequest& r)
{
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(dialogText(r.Title));
    dlg.setLabelText(dialogText(r.Prompt));
    dlg.setTextValue(dialogText(r.Value));
    // Button texts are set explicitly rather than taken from Qt's translations.
    dlg.setOkButtonText("OK");
    dlg.setCancelButtonText("Annuler");
    if (dlg.exec() != QDialog::Accepted)
        return TDialogAnswer::Cancel();
    return TDialogAnswer::Input(fromQt(dlg.textValue()));
}

} // namespace

// Example: "Textes|*.txt; *.log|Tous|*.*" splits into parts Textes, "*.txt; *.log", Tous and
// "*.*", giving two entries, the first with the patterns "*.txt" and "*.log" once trimmed.
std::vector<TFilterEntry> ParseDialogFilter(const AnsiString& filter)
{
    std::vector<AnsiString> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = filter.find('|', start);
        // Each '|' yields one part, even an empty one; an empty filter yields a single empty part
        // and so no entries.
        parts.push_back(filter.substr(start, bar == AnsiString::npos ? AnsiString::npos : bar - start));
        if (bar == AnsiString::npos)
            break;
        start = bar + 1;
    }
    std::vector<TFilterEntry> out;
    // Parts are taken in pairs; with 3 parts only i = 0 runs.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        TFilterEntry e;
        e.Description = parts[i];
        std::size_t s = 0;
        const AnsiString& pats = parts[i + 1];
        for (;;) {
            std::size_t semi = pats.find(';', s);
            AnsiString p = trimmed(pats.substr(s, semi == AnsiString::npos ? AnsiString::npos : semi - s));
            if (!p.empty())
                e.Patterns.push_back(p);
            if (semi == AnsiString::npos)
                break;
            s = semi + 1;
        }
        // An entry whose pattern part holds only spaces and semicolons has no patterns and is
        // dropped, so Qt never gets an empty pattern list.
        if (!e.Patterns.empty())
            out.push_back(e);
    }
    return out;
}

TDialogAnswer RunQtDialog(const TDialogRequest& request)
{
    // With no application, or only a console QCoreApplication, no widget can be made.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return TDialogAnswer::Cancel();
    switch (request.Kind) {
    case TDialogKind::Open:
    case TDialogKind::Save: return runFileDialog(request);
    case TDialogKind::Color: return runColorDialog(request);
    case TDialogKind::Input: return runInputDialog(request);
    }
    // Reached only for a Kind outside the four handled above.
    return TDialogAnswer::Cancel();
}

} // namespace platform
