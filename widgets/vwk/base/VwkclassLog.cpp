// The application object's log file.
#include "platform/rtl/ScopeGuards.h"
#include "widgets/vwk/base/VwkclassApplication.h"

#include "platform/host/MessageBox.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ExceptionHandoff.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "widgets/vwk/support/Vwkstrings.h"

#include <filesystem>
#include <fstream>

namespace widgets {

using namespace platform;

namespace {

const AnsiString kStars(80, '*');

// The index just after the last slash or backslash, 0 when there is none: "dir\app.exe" gives 4.
std::size_t FileNameStart(const AnsiString& path)
{
    const auto sep = path.find_last_of("/\\");
    return sep == AnsiString::npos ? 0 : sep + 1;
}

bool HasExtension(const AnsiString& path)
{
    // Only a dot in the file-name part counts, so a dot in a folder name is not taken as an
    // extension.
    return path.find('.', FileNameStart(path)) != AnsiString::npos;
}

AnsiString ChangeExtension(const AnsiString& path, const AnsiString& ext)
{
    const auto dot = path.rfind('.');
    // A dot before the file-name start belongs to a folder: "a.b\prog" gets the extension
    // appended, while "a\prog.exe" becomes "a\prog.LOG".
    if (dot == AnsiString::npos || dot < FileNameStart(path))
        return path + ext;
    return path.substr(0, dot) + ext;
}

std::filesystem::path NativePath(const AnsiString& name)
{
    return std::filesystem::path(AnsiToUtf8(name));
}

} // namespace

void TVWKApplication::SetLogName(const AnsiString& Name)
{
    AnsiString name = Name;
    if (VWKEmpty(name))
        name = ChangeExtension(VWKProgramFile(), ".LOG");
    else if (!HasExtension(name))
        name += ".LOG";
    // Unless the prefix is ppFixed, any folder in the name is dropped and the prefix's folder is
    // used instead.
    if (logPrefix_ == ppFixed)
        logName_ = name;
    else
        logName_ = VWKCreatePathPrefix(logPrefix_, true) + name.substr(FileNameStart(name));
}

void TVWKApplication::SetLogPrefix(TVWKPathPrefix Value)
{
    if (Value == logPrefix_)
        return;
    logPrefix_ = Value;
    // Recomputing from the stored name keeps its file name but takes the folder from the new
    // prefix.
    SetLogName(logName_);
}

void TVWKApplication::LogException(TObject* Sender)
{
    // Outside a handler, current_exception is null and nothing is written.
    if (std::exception_ptr e = std::current_exception())
        LogExceptionOf(Sender, e);
}

void TVWKApplication::LogExceptionOf(TObject* Sender, std::exception_ptr E)
{
    if (!E)
        return;
    // There is no code address to report; the exception object's own
    // address tells entries of one exception apart.
    const void* where = nullptr;
    // Rethrowing is the only way to reach the object; exceptions not derived from std::exception
    // leave where null.
    try {
        std::rethrow_exception(E);
    } catch (const std::exception& ex) {
        where = &ex;
    } catch (...) {
    }
    AnsiString text = Format("%s, Address: %p", ExceptionMessage(E).c_str(), where);
    // A named component contributes its class and name, any other sender just its class; with a
    // null sender the text stays bare.
    if (auto* c = dynamic_cast<TComponent*>(Sender); c && !c->Name().empty())
        text = c->ClassName() + " (Name: " + c->Name() + "): " + text;
    else if (Sender)
        text = Sender->ClassName() + ": " + text;
    LogWrite(text);
}

void TVWKApplication::WriteHeader(std::ostream& out)
{
    const TDateTime now = Now();
    out << "\n";
    out << "LogFile started: " << DateToStr(now) << " " << TimeToStr(now) << "\n";
    out << "Application    : " << GetApplicationTitle() << "\n";
    out << "Path/ExeName   : " << VWKProgramFile() << "\n";
    if (!VersionText.empty())
        out << "Version        : " << VersionText << "\n";
    if (OnHeaderWrite)
        OnHeaderWrite(this, out);
    out << kStars << "\n";
    out << "\n";
    out << "Entries:"
        << "\n";
}

AnsiString TVWKApplication::EntryText(const AnsiString& Line)
{
    // The counter grows with each entry, even when aoLogNr hides the number.
    ++logCounter_;
    AnsiString entry;
    // Each format letter adds its part in order, and unknown letters are skipped. With "#tdl",
    // aoLogNr and aoLogTime, entry 7 reads "00007:  [time]text".
    for (char c : LogFormat) {
        switch (c) {
        case '#':
            if (Options.Contains(aoLogNr))
                entry += Format("%.5d", logCounter_) + ": ";
            break;
        case 't':
            if (Options.Contains(aoLogTime))
                entry += " [" + TimeToStr(Now()) + "]";
            break;
        case 'd':
            if (Options.Contains(aoLogDate))
                entry += " [" + DateToStr(Now()) + "]";
            break;
        case 'l': entry += Line; break;
        default: break;
        }
    }
    return entry;
}

void TVWKApplication::LogWrite(const AnsiString& Line)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file = fs::absolute(NativePath(logName_), ec);
    if (ec)
        return;

    bool restart = false;
    // The size check applies only for limits above 100 bytes; the default of -1 turns it off.
    if (MaxLogSize > 100) {
        const auto size = fs::file_size(file, ec);
        if (!ec && size > static_cast<std::uintmax_t>(MaxLogSize)) {
            bool cancel = false;
            if (OnMaxLogSize)
                OnMaxLogSize(this, Utf8ToAnsi(file.string()), cancel);
            if (cancel)
                return;
            if (LogAction == laClearLog) {
                restart = true;
            } else if (LogAction == laBackupLog) {
                // Takes the first unused backup extension .l0, .l1, ...: with prog.l0 present, the
                // log is renamed to prog.l1.
                for (int n = 0;; ++n) {
                    fs::path backup = file;
                    backup.replace_extension(".l" + std::to_string(n));
                    if (!fs::exists(backup, ec)) {
                        fs::rename(file, backup, ec);
                        break;
                    }
                }
                restart = true;
            }
        }
    }

    // The file is truncated after a size restart, when it is missing, or on the run's first write
    // when aoLogAlwaysClear is set.
    const bool rewrite = restart || !fs::exists(file, ec) || (Options.Contains(aoLogAlwaysClear) && !logStarted_);
    // The header is written on a restart, or on the run's first write when aoLogHeader is set.
    const bool header = restart || (!logStarted_ && Options.Contains(aoLogHeader));
    std::ofstream out(file, std::ios::binary | (rewrite ? std::ios::trunc : std::ios::app));
    if (!out)
        return;
    // A handler of the header may raise: the file is closed all the same.
    // A failing write is not reported.
    TScopeExit closed([&] {
        out.close();
        // logStarted_ is set even if writing raised, so later calls append without a header.
        logStarted_ = true;
    });
    if (header)
        WriteHeader(out);
    // #Header, #Line and #CR write a header, a row of stars or an empty line, bypassing EntryText
    // and the counter.
    if (Line == "#Header")
        WriteHeader(out);
    else if (Line == "#Line")
        out << kStars << "\n";
    else if (Line == "#CR")
        out << "\n";
    else
        out << EntryText(Line) << "\n";
}

} // namespace widgets
