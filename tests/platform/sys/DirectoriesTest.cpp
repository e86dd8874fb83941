// The current and start directories and the path texts built on them.
#include "platform/sys/Directories.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Directories, PathTexts)
{
    struct Case {
        const char* path;
        const char* filePath;
        const char* fileDir;
        const char* name;
        const char* ext;
    };
    // ExtractFilePath keeps the trailing slash and ExtractFileDir drops it except at the root. The
    // extension is the part after the last dot of the name, never a dot in a folder.
    const Case cases[] = {
        {"/home/u/maison.zrk", "/home/u/", "/home/u", "maison.zrk", ".zrk"},
        {"maison.tar.gz", "", "", "maison.tar.gz", ".gz"},
        {"/racine", "/", "/", "racine", ""},
        {"/a.b/sans", "/a.b/", "/a.b", "sans", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.path), c.filePath) << c.path;
        EXPECT_EQ(ExtractFileDir(c.path), c.fileDir) << c.path;
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
        EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
    }
    // ExpandFileName drops '.' and empty segments, resolves '..', and does not climb above the
    // root.
    EXPECT_EQ(ExpandFileName("/a/./b/../c//d"), "/a/c/d");
    EXPECT_EQ(ExpandFileName("/.."), "/");
}

TEST(Directories, CurrentDirectoryMovesAndTheStartDirectoryStays)
{
    const AnsiString start = StartDirectory();
    const AnsiString before = GetCurrentDir();
    testkit::TempDir dir;
    const AnsiString folder = Utf8ToAnsi(dir.Path().string());
    ASSERT_TRUE(SetCurrentDir(folder));
    EXPECT_EQ(GetCurrentDir(), folder);
    // A relative name expands against the current directory just set.
    EXPECT_EQ(ExpandFileName("soft.log"), folder + "/soft.log");
    EXPECT_EQ(StartDirectory(), start);
    // A failed change leaves the current directory where it was.
    EXPECT_FALSE(SetCurrentDir(folder + "/absent"));
    EXPECT_EQ(GetCurrentDir(), folder);
    EXPECT_FALSE(FileExists(folder));
    EXPECT_TRUE(DirectoryExists(folder));
    // Restores the process's directory so later tests are unaffected.
    ASSERT_TRUE(SetCurrentDir(before));
}
