/*
 * Tests the INI file class on disk and the registry emulation stored as an INI file. Section and
 * key names match case-insensitively but keep the spelling of their first write. Files use CRLF
 * lines with a blank line between sections. Values a bare line could not hold are quoted with
 * escapes so they read back unchanged. TRegIniFile turns key paths into sections prefixed with the
 * root key, inside one store file under the ConfigHome path.
 */
#include "platform/rtl/IniFiles.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace platform;

namespace {

using testkit::ConfigHome;
using testkit::TempDir;

// The name goes through AnsiToUtf8 before the file's bytes are read.
std::string ReadText(const AnsiString& file)
{
    return TempDir::Read(AnsiToUtf8(file));
}

// Brackets each line so that order and empty lines show in one comparable string, e.g. two
// sections give "[Setup][Other]".
AnsiString Lines(TStrings& l)
{
    AnsiString r;
    for (int i = 0; i < l.Count(); ++i)
        r += "[" + l[i] + "]";
    return r;
}

} // namespace

TEST(IniFile, SectionsAndValuesOnDisk)
{
    TempDir dir;
    const AnsiString name = dir.File("r\xE9glages.ini");
    {
        TIniFile ini(name);
        EXPECT_EQ(ini.ReadString("Setup", "Name", "def"), "def");
        ini.WriteString("Setup", "Name",
                        "Entr\xE9"
                        "e");
        ini.WriteInteger("Setup", "Count", -12);
        ini.WriteBool("Other", "On", true);
        // A different case reaches the existing section and key: the value becomes Porte while the
        // names keep their first spelling.
        ini.WriteString("setup", "NAME", "Porte");
        ini.WriteFloat("Other", "Ratio", 2.5);
    }
    // The expected text shows CRLF lines, a blank line between sections, a boolean stored as 1 and
    // a float with a decimal comma.
    EXPECT_EQ(ReadText(name), "[Setup]\r\nName=Porte\r\nCount=-12\r\n\r\n[Other]\r\nOn=1\r\nRatio=2,5\r\n");

    TIniFile ini(name);
    EXPECT_EQ(ini.ReadString("SETUP", "name", ""), "Porte");
    EXPECT_EQ(ini.ReadInteger("Setup", "Count", 0), -12);
    // A value that does not parse as the type asked for yields the default; the float read of Name
    // below does the same.
    EXPECT_EQ(ini.ReadInteger("Setup", "Name", 7), 7);
    EXPECT_TRUE(ini.ReadBool("Other", "On", false));
    EXPECT_EQ(ini.ReadFloat("Other", "Ratio", 0), 2.5);
    EXPECT_EQ(ini.ReadFloat("Setup", "Name", 1.5), 1.5);
    EXPECT_TRUE(ini.ValueExists("Setup", "count"));
    EXPECT_TRUE(ini.SectionExists("other"));

    TStringList l;
    ini.ReadSections(&l);
    EXPECT_EQ(Lines(l), "[Setup][Other]");
    ini.ReadSection("Setup", &l);
    EXPECT_EQ(Lines(l), "[Name][Count]");
    ini.ReadSectionValues("Setup", &l);
    EXPECT_EQ(Lines(l), "[Name=Porte][Count=-12]");
    ini.DeleteKey("Setup", "Name");
    ini.EraseSection("Other");
    // The delete and erase reach the disk while the object is still alive, and the blank separator
    // line goes with the erased section.
    EXPECT_EQ(ReadText(name), "[Setup]\r\nCount=-12\r\n");
}

TEST(IniFile, AnyValueRoundTrips)
{
    TempDir dir;
    const AnsiString name = dir.File("values.ini");
    // Values include CR, LF and NUL (the length 6 keeps the NUL), surrounding blanks, quotes, a
    // backslash, equal signs, an empty string and control bytes.
    const AnsiString values[] = {
        AnsiString("a\r\nb\0c", 6),
        " padded ",
        "\"quoted\"",
        "back\\slash",
        "=x=",
        "plain",
        "",
        "\x15"
        "control\x01",
    };
    {
        TIniFile ini(name);
        for (int i = 0; i < int(std::size(values)); ++i)
            ini.WriteString("V", "k" + IntToStr(i), values[i]);
        // Written last to show that the escaped values before it leave the file's structure
        // intact.
        ini.WriteString("V", "after", "still here");
    }
    TIniFile ini(name);
    for (int i = 0; i < int(std::size(values)); ++i)
        EXPECT_EQ(ini.ReadString("V", "k" + IntToStr(i), "?"), values[i]) << i;
    EXPECT_EQ(ini.ReadString("V", "after", ""), "still here");
    const std::string text = ReadText(name);
    // Such a value is stored in quotes with backslash escapes, while a plain one stays bare.
    EXPECT_NE(text.find("k0=\"a\\r\\nb\\0c\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("k5=plain\r\n"), std::string::npos);
}

TEST(IniFile, ReadsForeignFilesAndKeepsThemOnFailedWrites)
{
    TempDir dir;
    const AnsiString name = dir.File("foreign.ini");
    {
        std::ofstream out(name, std::ios::binary);
        // A hand-made file with LF endings, a comment, a line before any section, blanks around
        // names and values, a duplicated key and a line without an equal sign.
        out << "; comment\nstray=line\n[ A ]\n key = value \nkey=second\nno equals\n[B]\nx=\"  spaced  \"\n";
    }
    TIniFile ini(name);
    // Blanks around the section, key and value are trimmed, and the first of two duplicated keys
    // wins.
    EXPECT_EQ(ini.ReadString("A", "KEY", ""), "value");
    // Quotes keep the blanks inside them.
    EXPECT_EQ(ini.ReadString("B", "x", ""), "  spaced  ");
    // A line before the first section cannot be read, even with an empty section name.
    EXPECT_EQ(ini.ReadString("", "stray", "none"), "none");

    TIniFile missing(dir.File("none/sub.ini"));
    EXPECT_EQ(missing.ReadString("A", "key", "d"), "d");
    // Writing fails when the directory is missing, and no directory is created.
    EXPECT_THROW(missing.WriteString("A", "key", "v"), EIniFileException);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "none"));
}

TEST(RegIniFile, KeysLiveInTheUsersStore)
{
    ConfigHome home;
    {
        // A trailing backslash is dropped from the path, as CurrentPath shows.
        TRegIniFile reg("SOFTWARE\\Veltrix\\");
        EXPECT_TRUE(reg.KeyOpen());
        EXPECT_EQ(reg.CurrentPath(), "SOFTWARE\\Veltrix");
        reg.WriteString("", "Root", "r");
        reg.WriteString("Setup", "Name", "n");
        reg.WriteInteger("Setup\\Deep", "Level", 3);
    }
    // A folder named after the program (the test program here).
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").filename().string();
    EXPECT_EQ(RegistryStoreFile(), AnsiString(home.Path().string()) + "/" + program + "/registry.ini");
    // Each key path becomes a section prefixed with HKEY_CURRENT_USER; an empty subkey means the
    // opened key itself, and a nested subkey gets a section of its own.
    EXPECT_EQ(ReadText(RegistryStoreFile()), "[HKEY_CURRENT_USER\\SOFTWARE\\Veltrix]\r\nRoot=r\r\n\r\n"
                                             "[HKEY_CURRENT_USER\\SOFTWARE\\Veltrix\\Setup]\r\nName=n\r\n\r\n"
                                             "[HKEY_CURRENT_USER\\SOFTWARE\\Veltrix\\Setup\\Deep]\r\nLevel=3\r\n");

    // Lookups ignore case in paths and names; with KEY_READ the write below throws.
    TRegIniFile reg("software\\veltrix", KEY_READ);
    EXPECT_EQ(reg.ReadString("", "Root", ""), "r");
    EXPECT_EQ(reg.ReadString("setup", "name", ""), "n");
    EXPECT_EQ(reg.ReadInteger("Setup\\Deep", "Level", 0), 3);
    TStringList l;
    reg.ReadSections(&l);
    // Only direct subkeys are listed: Setup appears but Setup\Deep does not.
    EXPECT_EQ(Lines(l), "[Setup]");
    EXPECT_THROW(reg.WriteString("", "x", "y"), ERegistryException);

    TRegIniFile other("SOFTWARE\\Veltrix");
    // Changing the root key closes the open key. Under HKEY_LOCAL_MACHINE the key exists only once
    // OpenKey creates it, and it holds none of the user's values.
    other.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(other.KeyOpen());
    EXPECT_FALSE(other.OpenKey("SOFTWARE\\Veltrix", false));
    EXPECT_TRUE(other.OpenKey("SOFTWARE\\Veltrix", true));
    EXPECT_EQ(other.ReadString("", "Root", "none"), "none");
    // An unknown root key makes OpenKey fail even when asked to create the key.
    other.SetRootKey(0x1234);
    EXPECT_FALSE(other.OpenKey("SOFTWARE", true));

    TRegIniFile writer("SOFTWARE\\Veltrix");
    // Erasing Setup also removes its nested Deep section, as the read of Level below shows.
    writer.EraseSection("Setup");
    writer.DeleteKey("", "Root");
    TRegIniFile after("SOFTWARE\\Veltrix", KEY_READ);
    after.ReadSections(&l);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(after.ReadString("Setup\\Deep", "Level", "gone"), "gone");
    EXPECT_EQ(after.ReadString("", "Root", "gone"), "gone");
}
