#include "widgets/vwk/support/VwkprocsPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace widgets;

TEST(VwkprocsPaths, ShrunkFileNames)
{
    struct Case {
        const char* path;
        int max;
        const char* result;
    };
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(VWKShrunkFileName(c.path, c.max), c.result) << c.path << " " << c.max;
}

TEST(VwkprocsPaths, ProgramFolders)
{
    EXPECT_EQ(VWKExtractFileName("C:\\Prog\\veltrix.exe"), "veltrix");
    EXPECT_EQ(VWKExtractFileName("/usr/bin/veltrix"), "veltrix");
    EXPECT_EQ(VWKAppIniName(), "SOFTWARE\\widgets_tests");
    const AnsiString app = VWKAppPath();
    ASSERT_FALSE(app.empty());
    EXPECT_EQ(app.back(), '/');
    EXPECT_EQ(VWKCreatePathPrefix(ppProgram, true), app);
    EXPECT_EQ(VWKCreatePathPrefix(ppProgram, false) + "/", app);
    EXPECT_EQ(VWKCreatePathPrefix(ppFixed, true), "");

    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg/", 1);
    EXPECT_EQ(VWKCreatePathPrefix(ppWindows, true), "/tmp/cfg/");
    EXPECT_EQ(VWKCreatePathPrefix(ppWindows, false), "/tmp/cfg");
    ::setenv("XDG_CONFIG_HOME", "", 1);
    ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(VWKWindowsDirectory(), AnsiString(std::getenv("HOME")) + "/.config");
    if (old)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}
