// The application object's log file, exception hook and other services.
#include "platform/host/MessageBox.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "testkit/TempDir.h"
#include "testkit/VirtualClock.h"
#include "widgets/vwk/base/VwkclassApplication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

using namespace platform;
using namespace widgets;

namespace {

std::vector<std::string> ReadLines(const std::string& path)
{
    // Binary mode keeps any carriage return inside each line, so the comparisons below also
    // require plain newline line ends; a missing file gives an empty vector.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

// A fresh application object that logs into a temporary folder.
struct LogFixture {
    // dir is declared first, so it is built before app and removed only after app has been
    // destroyed.
    testkit::TempDir dir;
    TVWKApplication app{nullptr};
    std::string file;
    explicit LogFixture(const std::string& name = "trace")
    {
        // ppFixed keeps the folder given to SetLogName; the log name gains .LOG, which file
        // mirrors.
        app.SetLogPrefix(ppFixed);
        app.SetLogName(dir.File(name));
        file = dir.File(name + ".LOG");
    }
};

} // namespace

TEST(VWKApplicationLog, LogNames)
{
    TVWKApplication app(nullptr);
    // By default the log lives in the program folder and is named after the program, with .LOG
    // added.
    EXPECT_EQ(app.LogPrefix(), ppProgram);
    EXPECT_EQ(app.LogName(), VWKAppPath() + "widgets_tests.LOG");
    app.SetLogName("trace");
    EXPECT_EQ(app.LogName(), VWKAppPath() + "trace.LOG");
    // Under ppProgram any folder in the name is dropped, and an existing extension is kept.
    app.SetLogName("/elsewhere/journal.txt");
    EXPECT_EQ(app.LogName(), VWKAppPath() + "journal.txt");
    // A blank name falls back to the default.
    app.SetLogName("  ");
    EXPECT_EQ(app.LogName(), VWKAppPath() + "widgets_tests.LOG");
    app.SetLogPrefix(ppFixed);
    app.SetLogName("/var/tmp/x/journal");
    EXPECT_EQ(app.LogName(), "/var/tmp/x/journal.LOG");
    // Back to the program folder: only the file name is kept.
    app.SetLogPrefix(ppProgram);
    EXPECT_EQ(app.LogName(), VWKAppPath() + "journal.LOG");
}

TEST(VWKApplicationLog, HeaderEntriesAndMarkers)
{
    // The virtual clock holds Now still, so the header's start date and time match the values
    // computed below.
    testkit::VirtualClock clock;
    SetApplicationTitle("Veltrix");
    LogFixture f;
    f.app.VersionText = "1.0";
    // OnHeaderWrite adds its lines after the version line and before the star rule.
    f.app.OnHeaderWrite = [](TObject*, std::ostream& out) { out << "Site: test\n"; };
    f.app.LogWrite("first");
    // #Line writes a rule of 80 stars and #CR an empty line; neither takes a number, so second is
    // entry 00002.
    f.app.LogWrite("#Line");
    f.app.LogWrite("#CR");
    f.app.LogWrite("second");
    const TDateTime now = Now();
    const std::vector<std::string> expected = {
        "",
        "LogFile started: " + DateToStr(now) + " " + TimeToStr(now),
        "Application    : Veltrix",
        "Path/ExeName   : " + VWKProgramFile(),
        "Version        : 1.0",
        "Site: test",
        std::string(80, '*'),
        "",
        "Entries:",
        "00001: first",
        std::string(80, '*'),
        "",
        "00002: second",
    };
    EXPECT_EQ(ReadLines(f.file), expected);
    EXPECT_TRUE(f.app.LogStarted());
    EXPECT_EQ(f.app.LogCounter(), 2);
    // The title is global, so it is cleared for the tests that follow.
    SetApplicationTitle("");
}

TEST(VWKApplicationLog, EntryParts)
{
    testkit::VirtualClock clock;
    struct Case {
        TVWKApplicationOptions options;
        const char* format;
        std::string entry;
    };
    const std::string time = " [" + TimeToStr(Now()) + "]";
    const std::string date = " [" + DateToStr(Now()) + "]";
    // Format letters: # adds the number as "00001: ", t a bracketed time, d a bracketed date and l
    // the text. Each part appears only if its option is set, so {} yields just x. Parts follow the
    // order of the format, and ? is skipped. With these option sets no header is written, so the
    // file holds only the one entry.
    const Case cases[] = {
        {{aoLogNr}, "#tdl", "00001: x"},
        {{}, "#tdl", "x"},
        {{aoLogNr, aoLogTime, aoLogDate}, "#tdl", "00001: " + time + date + "x"},
        {{aoLogNr, aoLogTime, aoLogDate}, "l?d#", "x" + date + "00001: "},
        {{aoLogTime}, "lt", "x" + time},
    };
    for (const auto& c : cases) {
        LogFixture f;
        f.app.Options = c.options;
        f.app.LogFormat = c.format;
        f.app.LogWrite("x");
        EXPECT_EQ(ReadLines(f.file), std::vector<std::string>{c.entry}) << c.format;
    }
}

TEST(VWKApplicationLog, ClearedOncePerRunUnlessAppending)
{
    testkit::TempDir dir;
    const std::string file = dir.File("run.LOG");
    std::ofstream(file) << "old\n";
    // Each pass rewrites old and uses a new application object, that is, a new run. With
    // aoLogAlwaysClear the first write of the run empties the file, yet b still follows a; without
    // it old stays on top.
    for (bool alwaysClear : {true, false}) {
        std::ofstream(file) << "old\n";
        TVWKApplication app(nullptr);
        app.SetLogPrefix(ppFixed);
        app.SetLogName(file);
        app.Options = alwaysClear ? TVWKApplicationOptions{aoLogAlwaysClear} : TVWKApplicationOptions{};
        app.LogWrite("a");
        app.LogWrite("b");
        const std::vector<std::string> cleared = {"a", "b"};
        const std::vector<std::string> appended = {"old", "a", "b"};
        EXPECT_EQ(ReadLines(file), alwaysClear ? cleared : appended);
    }
}

TEST(VWKApplicationLog, OversizedLogs)
{
    struct Case {
        TVWKLogAction action;
        bool cancel;
        std::vector<std::string> after; // the log after one more entry
        bool backup;
    };
    // 200 letters plus the newline make 201 bytes, above the MaxLogSize of 150, so the next write
    // calls OnMaxLogSize with the full log name.
    const std::string big(200, 'o');
    // laNone appends anyway; laClearLog restarts the log with its header; laBackupLog first moves
    // the old content to trace.l0; a cancel from the handler leaves the file as it was, and
    // nothing is written.
    const Case cases[] = {
        {laNone, false, {big, "new"}, false},
        {laClearLog, false, {"", "Entries:", "new"}, false},
        {laBackupLog, false, {"", "Entries:", "new"}, true},
        {laBackupLog, true, {big}, false},
    };
    for (const auto& c : cases) {
        LogFixture f;
        std::ofstream(f.file) << big << "\n";
        f.app.Options = {};
        f.app.MaxLogSize = 150;
        f.app.LogAction = c.action;
        std::string told;
        f.app.OnMaxLogSize = [&](TObject*, const AnsiString& name, bool& cancel) {
            told = name;
            cancel = c.cancel;
        };
        f.app.LogWrite("new");
        EXPECT_EQ(told, f.file);
        auto lines = ReadLines(f.file);
        // A restarted log carries the header: keep its frame, not its dates.
        if (lines.size() > 3 && lines[1].rfind("LogFile started", 0) == 0)
            lines = {lines[0], lines[lines.size() - 2], lines.back()};
        EXPECT_EQ(lines, c.after) << int(c.action) << c.cancel;
        EXPECT_EQ(std::filesystem::exists(f.dir.File("trace.l0")), c.backup);
        if (c.backup) {
            EXPECT_EQ(ReadLines(f.dir.File("trace.l0")), std::vector<std::string>{big});
        }
    }
    // The next free backup name is taken.
    LogFixture f;
    std::ofstream(f.file) << big << "\n";
    // trace.l0 is taken, so the backup goes to trace.l1 and the existing trace.l0 is left as it
    // is.
    std::ofstream(f.dir.File("trace.l0")) << "kept\n";
    f.app.MaxLogSize = 150;
    f.app.LogAction = laBackupLog;
    f.app.LogWrite("new");
    EXPECT_EQ(ReadLines(f.dir.File("trace.l0")), std::vector<std::string>{"kept"});
    EXPECT_EQ(ReadLines(f.dir.File("trace.l1")), std::vector<std::string>{big});
}

TEST(VWKApplicationLog, UnwritableLogIsSkipped)
{
    TVWKApplication app(nullptr);
    app.SetLogPrefix(ppFixed);
    // The folder does not exist: the write is dropped without an exception, and the log never
    // counts as started.
    app.SetLogName("/nonexistent-folder/x/trace");
    app.LogWrite("lost");
    EXPECT_TRUE(app.LogStarted() == false);
}

TEST(VWKApplication, HandleExceptionLogsAndShows)
{
    std::vector<std::string> boxes;
    // The responder replaces the dialog and records its text; the previous responder is returned
    // and put back at the end.
    auto old = SetMessageBoxResponder([&](const TMessageBoxRequest& r) {
        boxes.push_back(r.Text);
        return IDOK;
    });
    LogFixture f;
    // With aoLogException alone, the entries carry no number.
    f.app.Options = {aoLogException};
    TComponent named(nullptr);
    named.SetName("Edit1");
    TComponent unnamed(nullptr);
    bool cancel = false;
    // Setting c to true in OnException makes HandleException neither show nor log, as the last
    // exception proves.
    f.app.OnException = [&](TObject*, std::exception_ptr, bool& c) { c = cancel; };
    for (TObject* sender :
         {static_cast<TObject*>(&named), static_cast<TObject*>(&unnamed), static_cast<TObject*>(nullptr)}) {
        try {
            throw EConvertError(AnsiString("bad value"));
        } catch (...) {
            f.app.HandleException(sender, std::current_exception());
        }
    }
    cancel = true;
    try {
        throw Exception(AnsiString("cancelled"));
    } catch (...) {
        f.app.HandleException(&named, std::current_exception());
    }
    SetMessageBoxResponder(old);
    // Each shown message gains a final full stop; the cancelled exception adds no box.
    EXPECT_EQ(boxes, (std::vector<std::string>(3, "bad value.")));
    const auto lines = ReadLines(f.file);
    ASSERT_EQ(lines.size(), 3u);
    // A named sender logs its class and name, an unnamed one only its class, and nullptr only the
    // message; each line goes on with the address.
    EXPECT_EQ(lines[0].rfind("TComponent (Name: Edit1): bad value, Address: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("TComponent: bad value, Address: ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("bad value, Address: ", 0), 0u) << lines[2];

    // Outside a handler there is nothing to log.
    f.app.LogException(&named);
    EXPECT_EQ(ReadLines(f.file).size(), 3u);
}

TEST(VWKApplication, SwitchesStopwatchAndPaths)
{
    testkit::VirtualClock clock;
    TVWKApplication app(nullptr);
    // No visual styles on this system: the switch cannot be turned on.
    EXPECT_FALSE(app.GetXPThemesSupported());
    EXPECT_FALSE(app.GetUseXPThemes());
    app.SetXPThemeSupport(true);
    EXPECT_FALSE(app.GetUseXPThemes());
    app.SetXPVWKOnly(true);
    EXPECT_TRUE(app.XPVWKOnly());

    // OnEditModeChange fires only on a real change: setting the current {emInsert} again is
    // silent, and clearing it fires once with the application as sender.
    int told = 0;
    app.OnEditModeChange = [&](TObject* s) {
        EXPECT_EQ(s, &app);
        ++told;
    };
    EXPECT_EQ(app.EditMode(), TVWKEditModes{emInsert});
    app.SetEditMode({emInsert});
    app.SetEditMode({});
    EXPECT_EQ(told, 1);

    // STWStop reports the milliseconds since STWStart, and STWStopExt gives the same span in
    // seconds, so 1234 ms gives 1.234.
    app.STWStart();
    clock.Advance(1234);
    EXPECT_EQ(app.STWStop(), 1234);
    EXPECT_DOUBLE_EQ(app.STWStopExt(), 1.234);
    clock.Advance(1000);
    EXPECT_EQ(app.STWStop(), 2234); // the start is kept

    // Neither ending of the session is carried out here, so both calls report false.
    EXPECT_FALSE(app.QuitWindows(ecQuit));
    EXPECT_FALSE(app.QuitWindows(ecRestart));

    SetApplicationTitle("Veltrix");
    // With only a title the path is Software\title\. A company adds a level before the title and a
    // version one after it. Without a title, the program file name takes its place.
    EXPECT_EQ(app.GetDefaultRegPath(), "Software\\Veltrix\\");
    app.CompanyText = "Sorbel";
    app.VersionText = "2.1";
    EXPECT_EQ(app.GetDefaultRegPath(), "Software\\Sorbel\\Veltrix\\2.1\\");
    SetApplicationTitle("");
    EXPECT_EQ(app.GetDefaultRegPath(), "Software\\Sorbel\\" + VWKProgramFile() + "\\2.1\\");
}
