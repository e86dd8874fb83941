/*
 * Tests path helpers: shortening a path to fit a length, taking the file name out of a path, and
 * building program and configuration folder prefixes from the executable's location and the
 * environment. The shortening tests run inside testkit::RunBounded with a time limit, so a call
 * that never returns counts as a failure and does not stall the test run. The folder test changes
 * XDG_CONFIG_HOME and HOME and puts XDG_CONFIG_HOME back afterwards.
 */
#include "widgets/vwk/support/VwkprocsPaths.h"

#include "testkit/BoundedRun.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace widgets;

TEST(VwkprocsPathsRealTime, ShrunkFileNames)
{
    struct Case {
        const char* path;
        int max;
        const char* result;
    };
    // Folders go from the front first and are replaced by one "..." marker; when even that does
    // not fit, the result is the file name alone, even if it is longer than max.
    const Case cases[] = {
        {"C:\\Program Files\\App\\Data\\file.txt", 25, "C:\\...\\App\\Data\\file.txt"},
        {"C:\\Program Files\\App\\Data\\file.txt", 40, "C:\\Program Files\\App\\Data\\file.txt"},
        {"C:\\Program Files\\App\\Data\\file.txt", 20, "C:\\...\\Data\\file.txt"},
        {"C:\\Program Files\\App\\Data\\file.txt", 15, "C:\\...\\file.txt"},
        {"C:\\Program Files\\App\\Data\\file.txt", 12, "...\\file.txt"},
        {"C:\\Program Files\\App\\Data\\file.txt", 5, "file.txt"},
        {"\\\\serveur\\partage\\f.txt", 12, "\\...\\f.txt"},
        {"/home/operateur/zones/plan.zrk", 20, "/.../zones/plan.zrk"},
        {"plan.zrk", 3, "plan.zrk"},
        // A file in a root folder: the drive goes, then the root, and the
        // shortening ends with the file name alone.
        {"/f.txt", 3, "f.txt"},
        {"/f.txt", 5, "f.txt"},
        {"/f.txt", 6, "/f.txt"},
        {"C:\\f.txt", 0, "f.txt"},
        {"C:\\f.txt", 5, "f.txt"},
        {"C:\\f.txt", 6, "\\f.txt"},
        {"C:\\f.txt", 7, "\\f.txt"},
        {"C:\\f.txt", 8, "C:\\f.txt"},
        {"C:\\Data\\f.txt", 0, "f.txt"},
    };
    // In a child process: a root folder once kept the shortening going
    // for ever.
    for (const auto& c : cases) {
        // The 2.0 limit bounds each call; Finished tells a call that ended apart from one the
        // runner stopped.
        const testkit::TBoundedRun run = testkit::RunBounded([&] { return VWKShrunkFileName(c.path, c.max); }, 2.0);
        EXPECT_TRUE(run.Finished) << c.path << " " << c.max;
        EXPECT_EQ(run.Outcome, c.result) << c.path << " " << c.max;
    }
}

TEST(VwkprocsPathsRealTime, ShrinkingAlwaysEnds)
{
    // Every path made of a few pieces (drives, roots, dots, folders, either
    // separator), at every maximum length: the shortening ends, and a
    // result longer than the maximum is the shortest form, the file name.
    const char* pieces[] = {"C:", "\\", "/", ".", "..", "...", "a", "bb"};
    const testkit::TBoundedRun run = testkit::RunBounded(
        [&] {
            std::string faults;
            const int n = int(std::size(pieces));
            // Each code is read as four base-n digits that pick the pieces; with n = 8 that gives
            // 8^4 = 4096 folder strings, each tried at every max from 0 to its length.
            for (int code = 0; code < n * n * n * n; ++code) {
                std::string dir;
                for (int k = 0, c = code; k < 4; ++k, c /= n)
                    dir += pieces[c % n];
                // The separator before the file name follows the folder part: a backslash if the
                // folder part has one, otherwise a slash.
                const std::string path = dir + (dir.find('\\') != std::string::npos ? "\\" : "/") + "f.txt";
                for (int max = 0; max <= int(path.size()); ++max) {
                    const AnsiString r = VWKShrunkFileName(path, max);
                    // Only results longer than max that are not the bare file name are collected,
                    // so an empty string means every case passed.
                    if (int(r.size()) > max && r != "f.txt")
                        faults += path + " " + std::to_string(max) + " -> " + r + "\n";
                }
            }
            return faults;
        },
        20.0);
    EXPECT_TRUE(run.Finished);
    EXPECT_EQ(run.Outcome, "");
}

TEST(VwkprocsPaths, ProgramFolders)
{
    // The folder and the extension are both removed, whichever separator the path uses.
    EXPECT_EQ(VWKExtractFileName("C:\\Prog\\veltrix.exe"), "veltrix");
    EXPECT_EQ(VWKExtractFileName("/usr/bin/veltrix"), "veltrix");
    EXPECT_EQ(VWKAppIniName(), "SOFTWARE\\widgets_tests");
    const AnsiString app = VWKAppPath();
    ASSERT_FALSE(app.empty());
    // The program path always ends with a slash; ppProgram gives it with or without that slash,
    // and ppFixed gives an empty prefix.
    EXPECT_EQ(app.back(), '/');
    EXPECT_EQ(VWKCreatePathPrefix(ppProgram, true), app);
    EXPECT_EQ(VWKCreatePathPrefix(ppProgram, false) + "/", app);
    EXPECT_EQ(VWKCreatePathPrefix(ppFixed, true), "");

    // The caller's value is saved here and put back at the end, so later tests see the environment
    // they started with.
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg/", 1);
    // The configured value is used as is when a trailing separator is asked for, and without its
    // final slash otherwise.
    EXPECT_EQ(VWKCreatePathPrefix(ppWindows, true), "/tmp/cfg/");
    EXPECT_EQ(VWKCreatePathPrefix(ppWindows, false), "/tmp/cfg");
    ::setenv("XDG_CONFIG_HOME", "", 1);
    ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    // With XDG_CONFIG_HOME set empty, the folder falls back to HOME followed by /.config.
    EXPECT_EQ(VWKWindowsDirectory(), AnsiString(std::getenv("HOME")) + "/.config");
    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}
