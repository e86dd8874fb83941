#include "platform/dialogs/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>

namespace platform {
namespace {

QString dialogText(const AnsiString& s)
{
    return QString::fromStdString(AnsiToUtf8(s));
}

AnsiString fromQt(const QString& s)
{
    return Utf8ToAnsi(s.toStdString());
}

AnsiString trimmed(const AnsiString& s)
{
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
        out << dialogText(e.Description) + " (" + patterns.join(' ') + ")";
    }
    return out;
}

TDialogAnswer runFileDialog(const TDialogRequest& r)
{
    const bool save = r.Kind == TDialogKind::Save;
    QFileDialog dlg(QApplication::activeWindow(), dialogText(r.Title));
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
        int i = r.FilterIndex >= 1 && r.FilterIndex <= filters.size() ? r.FilterIndex - 1 : 0;
        dlg.selectNameFilter(filters[i]);
    }
    if (!r.Directory.empty())
        dlg.setDirectory(dialogText(r.Directory));
    if (!r.FileName.empty())
        dlg.selectFile(dialogText(r.FileName));
    if (dlg.exec() != QDialog::Accepted)
        return TDialogAnswer::Cancel();
    std::vector<AnsiString> files;
    for (const QString& f : dlg.selectedFiles())
        files.push_back(fromQt(f));
    TDialogAnswer a = TDialogAnswer::Files(files);
    a.FilterIndex = static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1;
    return a;
}

QColor toQColor(TColor color)
{
    const COLORREF c = static_cast<COLORREF>(color);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TDialogAnswer runColorDialog(const TDialogRequest& r)
{
    for (std::size_t i = 0; i < r.CustomColors.size() && i < static_cast<std::size_t>(QColorDialog::customCount()); ++i)
        QColorDialog::setCustomColor(static_cast<int>(i), toQColor(r.CustomColors[i]));
    QColorDialog dlg(toQColor(r.Color), QApplication::activeWindow());
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    if (!r.Title.empty())
        dlg.setWindowTitle(dialogText(r.Title));
    if (dlg.exec() != QDialog::Accepted)
        return TDialogAnswer::Cancel();
    QColor q = dlg.selectedColor();
    return TDialogAnswer::ColorChosen(static_cast<TColor>(RGB(q.red(), q.green(), q.blue())));
}

TDialogAnswer runInputDialog(const TDialogRequest& r)
{
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(dialogText(r.Title));
    dlg.setLabelText(dialogText(r.Prompt));
    dlg.setTextValue(dialogText(r.Value));
    dlg.setOkButtonText("OK");
    dlg.setCancelButtonText("Annuler");
    if (dlg.exec() != QDialog::Accepted)
        return TDialogAnswer::Cancel();
    return TDialogAnswer::Input(fromQt(dlg.textValue()));
}

} // namespace

std::vector<TFilterEntry> ParseDialogFilter(const AnsiString& filter)
{
    std::vector<AnsiString> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == AnsiString::npos ? AnsiString::npos : bar - start));
        if (bar == AnsiString::npos)
            break;
        start = bar + 1;
    }
    std::vector<TFilterEntry> out;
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
        if (!e.Patterns.empty())
            out.push_back(e);
    }
    return out;
}

TDialogAnswer RunQtDialog(const TDialogRequest& request)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return TDialogAnswer::Cancel();
    switch (request.Kind) {
    case TDialogKind::Open:
    case TDialogKind::Save: return runFileDialog(request);
    case TDialogKind::Color: return runColorDialog(request);
    case TDialogKind::Input: return runInputDialog(request);
    }
    return TDialogAnswer::Cancel();
}

} // namespace platform
