/*
 * Tests TVWKIniCtrl, which reads and writes typed values in named sections, either in an ini file
 * or in a registry target whose store is found as widgets_tests/registry.ini under the
 * configuration folder. The fixture points that folder at a temporary directory and builds a
 * control without an owner; UseIniFile switches the control to a named ini file. The tests cover
 * defaults and setters, how file names, registry paths and per-user section names are formed,
 * numbered key lists, the scrambling modes, the text forms of values, and the global instance held
 * by the application.
 */
#include "widgets/vwk/base/VWKIniCtrl.h"

#include "platform/gdi/Font.h"
#include "testkit/TempDir.h"
#include "widgets/vwk/base/VwkclassApplication.h"
#include "widgets/vwk/support/Vwkstrings.h"
#include "widgets/vwk/support/Vwksysin.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace widgets;
using platform::TStringList;

namespace {

// Ini files and the registry store in a temporary configuration folder.
struct IniFixture : ::testing::Test {
    // home is declared before dir and ctrl, so it is built first and destroyed last, and both of
    // them can rely on it.
    testkit::ConfigHome home;
    const std::filesystem::path& dir = home.Path();
    TVWKIniCtrl ctrl{nullptr};

    // The default name "test" gains the .INI suffix, so tests read "test.INI".
    void UseIniFile(const char* name = "test")
    {
        ctrl.SetTarget(itIniFile);
        ctrl.SetIniFile(name);
    }
    std::string File(const std::string& name) const { return home.Read(home.File(name)); }
    // Each line is bracketed, so the expected text shows both the content and the count.
    static AnsiString Lines(TStringList& l)
    {
        AnsiString r;
        for (int i = 0; i < l.Count(); ++i)
            r += "[" + l[i] + "]";
        return r;
    }
};

} // namespace

TEST_F(IniFixture, ConstructionDefaultsAndSetters)
{
    EXPECT_EQ(ctrl.Target(), itAuto);
    EXPECT_EQ(ctrl.EffectiveTarget(), itRegistry);
    EXPECT_EQ(ctrl.EncKey, 57294);
    EXPECT_EQ(ctrl.CryptMode, icmKey);
    EXPECT_TRUE(ctrl.Common);
    EXPECT_EQ(ctrl.IniPrefix, ppWindows);
    EXPECT_EQ(ctrl.RegRoot, rpCurrentUser);
    EXPECT_EQ(ctrl.MaxEntries(), 16);
    EXPECT_EQ(ctrl.IniFile(), "");

    ctrl.SetMaxEntries(40);
    // Letter counters allow 26 entries, so turning them on cuts the earlier 40, and later larger
    // values are cut as well; smaller values stand.
    ctrl.SetAlphaCounter(true);
    EXPECT_EQ(ctrl.MaxEntries(), 26);
    ctrl.SetMaxEntries(30);
    EXPECT_EQ(ctrl.MaxEntries(), 26);
    ctrl.SetMaxEntries(5);
    EXPECT_EQ(ctrl.MaxEntries(), 5);

    ctrl.SetIniFile("settings");
    // ".INI" is added when the last path part has no extension; the dot in "/a.b" belongs to a
    // folder name.
    EXPECT_EQ(ctrl.IniFile(), "settings.INI");
    ctrl.SetIniFile("conf.cfg");
    EXPECT_EQ(ctrl.IniFile(), "conf.cfg");
    ctrl.SetIniFile("/a.b/plain");
    EXPECT_EQ(ctrl.IniFile(), "/a.b/plain.INI");

    ctrl.SetNetUser(true);
    // SetNetUser fills User with the system user name.
    EXPECT_EQ(ctrl.User, VWKSIUserName());
    ctrl.SetTarget(itIniFile);
    EXPECT_EQ(ctrl.EffectiveTarget(), itIniFile);
    ctrl.SetTarget(itAuto);
    EXPECT_EQ(ctrl.EffectiveTarget(), itRegistry);

    const platform::HKEY roots[] = {platform::HKEY_CLASSES_ROOT,   platform::HKEY_CURRENT_USER,
                                    platform::HKEY_LOCAL_MACHINE,  platform::HKEY_USERS,
                                    platform::HKEY_CURRENT_CONFIG, platform::HKEY_DYN_DATA};
    // Root values 0 to 5 map in order to the six predefined keys, and 6 gives 0.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(VWKGetRootKey(TVWKRegRootKey(i)), roots[i]);
    EXPECT_EQ(VWKGetRootKey(TVWKRegRootKey(6)), 0u);
}

TEST_F(IniFixture, FileNamesAndKeyPaths)
{
    ctrl.SetTarget(itIniFile);
    // With ppWindows the file lands in the configuration folder under a default name, and any
    // folder in a given name is dropped.
    EXPECT_EQ(ctrl.GetIniName(), AnsiString(dir.string()) + "/widgets_tests.INI");
    EXPECT_EQ(ctrl.IniFile(), "widgets_tests.INI");
    ctrl.SetIniFile("/elsewhere/name.ini");
    EXPECT_EQ(ctrl.GetIniName(), AnsiString(dir.string()) + "/name.ini");
    ctrl.IniPrefix = ppFixed;
    // ppFixed keeps the path as given, while ppProgram puts the name in the program's folder.
    EXPECT_EQ(ctrl.GetIniName(), "/elsewhere/name.ini");
    ctrl.IniPrefix = ppProgram;
    EXPECT_EQ(ctrl.GetIniName(), VWKAppPath() + "name.ini");

    ctrl.RegPath = "Software\\Maison";
    // A trailing backslash is added, and a blank path falls back to the application's default.
    EXPECT_EQ(ctrl.GetRegPath(), "Software\\Maison\\");
    ctrl.RegPath = "  ";
    EXPECT_EQ(ctrl.GetRegPath(), VWKApplication->GetDefaultRegPath());

    EXPECT_EQ(ctrl.GetCounterIdent(3), "3");
    ctrl.SetAlphaCounter(true);
    // Letter counters start at A, so index 3 becomes "D".
    EXPECT_EQ(ctrl.GetCounterIdent(3), "D");
}

TEST_F(IniFixture, SectionNamesPerUser)
{
    UseIniFile();
    // With Common set, an empty name maps to "Common", yet Section() stays empty until a write
    // sets it.
    EXPECT_EQ(ctrl.GetSectionName(""), "Common");
    EXPECT_EQ(ctrl.Section(), "");
    ctrl.Common = false;
    ctrl.User = "operator";
    ctrl.WriteString("Setup", "Zone", "1");
    EXPECT_EQ(ctrl.Section(), "operator.Setup");
    // Empty or blank section names reuse the last section, so both keys land in operator.Setup.
    ctrl.WriteString("", "Porte", "2");
    ctrl.WriteString(" ", "Fenetre", "3");
    EXPECT_EQ(File("test.INI"), "[operator.Setup]\r\nZone=1\r\nPorte=2\r\nFenetre=3\r\n");

    ctrl.SetNetUser(true);
    ctrl.User = "ignored";
    // With SetNetUser on, the system user name takes the place of User.
    EXPECT_EQ(ctrl.GetSectionName("X"), VWKSIUserName() + ".X");
    ctrl.SetSection("Y");
    EXPECT_EQ(ctrl.Section(), VWKSIUserName() + ".Y");

    ctrl.SetTarget(itRegistry);
    // Registry targets take no user prefix, and "#ROOT" stands for the key path itself.
    EXPECT_EQ(ctrl.GetSectionName("Setup"), "Setup");
    EXPECT_EQ(ctrl.GetSectionName("#ROOT"), "");
}

TEST_F(IniFixture, RegistryTarget)
{
    ctrl.RegPath = "Software\\Maison";
    // Values under "#ROOT" go straight under RegPath, and other sections become subkeys, as the
    // stored text shows.
    ctrl.WriteString("#ROOT", "Direct", "oui");
    ctrl.WriteInteger("Zones", "Count", 12);
    ctrl.WriteBool("Zones", "Armed", true);
    EXPECT_EQ(ctrl.ReadString("#ROOT", "Direct", ""), "oui");
    EXPECT_EQ(ctrl.ReadInteger("Zones", "Count", 0), 12);
    EXPECT_TRUE(ctrl.ReadBool("Zones", "Armed", false));
    EXPECT_EQ(ctrl.ReadInteger("Zones", "Missing", -4), -4);
    const std::string store = File("widgets_tests/registry.ini");
    EXPECT_NE(store.find("[HKEY_CURRENT_USER\\Software\\Maison]\r\nDirect=oui\r\n"), std::string::npos) << store;
    EXPECT_NE(store.find("[HKEY_CURRENT_USER\\Software\\Maison\\Zones]\r\nCount=12\r\nArmed=1\r\n"), std::string::npos)
        << store;

    TStringList l;
    // ReadSections lists subkeys, not the values written at the root.
    ctrl.ReadSections(&l);
    EXPECT_EQ(Lines(l), "[Zones]");
    ctrl.DeleteKey("Zones", "Count");
    ctrl.ReadSection("Zones", &l);
    EXPECT_EQ(Lines(l), "[Armed]");
    ctrl.EraseSection("Zones");
    ctrl.ReadSections(&l);
    EXPECT_EQ(l.Count(), 0);

    ctrl.RegRoot = rpLocalMachine;
    // Another root does not hold these values, so the default comes back.
    EXPECT_EQ(ctrl.ReadString("#ROOT", "Direct", "other root"), "other root");
}

TEST_F(IniFixture, NumberedKeys)
{
    UseIniFile();
    TStringList twenty;
    for (int i = 0; i < 20; ++i)
        twenty.Add("v" + platform::IntToStr(i));
    // WriteStrings empties the section first, which removes the stale key, and writes at most
    // MaxEntries lines: 16 of the 20.
    ctrl.WriteString("List", "Old99", "stale");
    ctrl.WriteStrings("List", "Item", &twenty);
    TStringList keys;
    ctrl.ReadSection("List", &keys);
    ASSERT_EQ(keys.Count(), 16);
    EXPECT_EQ(keys[0], "Item0");
    EXPECT_EQ(keys[15], "Item15");

    TStringList back;
    back.Add("old");
    // ReadStrings empties the target list before filling it.
    ctrl.ReadStrings("List", "Item", &back);
    ASSERT_EQ(back.Count(), 16);
    EXPECT_EQ(back[15], "v15");

    ctrl.SetAlphaCounter(true);
    // Rewriting with letter counters replaces the numbered keys, giving ItemA through ItemP.
    ctrl.WriteStrings("List", "Item", &twenty);
    ctrl.ReadSection("List", &keys);
    ASSERT_EQ(keys.Count(), 16);
    EXPECT_EQ(keys[0], "ItemA");
    EXPECT_EQ(keys[15], "ItemP");

    // Reading stops at the first empty value.
    ctrl.WriteString("List", "ItemC", "");
    // ItemC is the third key, so only v0 and v1 come back.
    ctrl.ReadStrings("List", "Item", &back);
    EXPECT_EQ(Lines(back), "[v0][v1]");
    // A missing section leaves an empty list.
    ctrl.ReadStrings("Nothing", "Item", &back);
    EXPECT_EQ(back.Count(), 0);
}

TEST_F(IniFixture, ScramblingModes)
{
    UseIniFile();
    ctrl.Encoded = true;
    const AnsiString secret = "C\xF4t\xE9 jardin\r\n=1";
    struct Mode {
        TVWKIniCryptMode mode;
        const char* ident;
    };
    // Each mode must round-trip text with accents, a line break and '=', and a missing key returns
    // the default unscrambled.
    for (const Mode m : {Mode{icmKey, "key"}, Mode{icmTextKey, "text"}, Mode{icmCustom, "custom"}}) {
        ctrl.CryptMode = m.mode;
        ctrl.WriteString("S", m.ident, secret);
        EXPECT_EQ(ctrl.ReadString("S", m.ident, ""), secret) << m.ident;
        EXPECT_EQ(ctrl.ReadString("S", "missing",
                                  "d\xE9"
                                  "faut"),
                  "d\xE9"
                  "faut")
            << m.ident;
    }
    platform::TIniFile raw(ctrl.GetIniName());
    // icmKey stores VWKEncode with EncKey, and icmTextKey also passes that result through
    // VWKEncode64.
    EXPECT_EQ(raw.ReadString("S", "key", ""), VWKEncode(secret, 57294));
    EXPECT_EQ(raw.ReadString("S", "text", ""), VWKEncode64(VWKEncode(secret, 57294)));
    EXPECT_EQ(raw.ReadString("S", "custom", ""), secret); // no handlers: stored as it is

    ctrl.CryptMode = icmCustom;
    // The handlers get the text by reference and change it in place; reading strips what writing
    // added.
    ctrl.OnEncodeString = [](platform::TObject*, AnsiString& s) { s = "<" + s + ">"; };
    ctrl.OnDecodeString = [](platform::TObject*, AnsiString& s) { s = s.substr(1, s.size() - 2); };
    ctrl.WriteString("S", "hooked", "x");
    EXPECT_EQ(platform::TIniFile(ctrl.GetIniName()).ReadString("S", "hooked", ""), "<x>");
    EXPECT_EQ(ctrl.ReadString("S", "hooked", ""), "x");

    // Integers and booleans are never scrambled.
    ctrl.WriteInteger("S", "n", 42);
    EXPECT_EQ(platform::TIniFile(ctrl.GetIniName()).ReadString("S", "n", ""), "42");
}

TEST_F(IniFixture, TextFormsOfValues)
{
    UseIniFile();
    using platform::EncodeDate;
    ctrl.WriteDate("V", "Date", EncodeDate(2024, 3, 5));
    ctrl.WriteFloat("V", "Float", 2.25);
    ctrl.WriteColor("V", "Color", platform::clBtnFace);
    ctrl.WriteColor("V", "Rgb", 0x123456);
    ctrl.WritePoint("V", "Point", platform::Point(3, -4));
    ctrl.WriteRect("V", "Rect", platform::Rect(1, 2, 3, 4));
    // Dates use dd/MM/yyyy, floats a comma, and colours a name when one exists, otherwise '$' and
    // eight hex digits. Points and rectangles are comma-separated numbers.
    EXPECT_EQ(
        File("test.INI"),
        "[V]\r\nDate=05/03/2024\r\nFloat=2,25\r\nColor=clBtnFace\r\nRgb=$00123456\r\nPoint=3,-4\r\nRect=1,2,3,4\r\n");

    EXPECT_EQ(ctrl.ReadDate("V", "Date", 0), EncodeDate(2024, 3, 5));
    EXPECT_EQ(ctrl.ReadDate("V", "None", EncodeDate(2000, 1, 1)), EncodeDate(2000, 1, 1));
    EXPECT_EQ(ctrl.ReadFloat("V", "Float", 0), 2.25);
    EXPECT_EQ(ctrl.ReadColor("V", "Color", 0), platform::clBtnFace);
    EXPECT_EQ(ctrl.ReadColor("V", "Rgb", 0), 0x123456);
    EXPECT_EQ(ctrl.ReadPoint("V", "Point", {}), platform::Point(3, -4));
    EXPECT_EQ(ctrl.ReadRect("V", "Rect", {}), platform::Rect(1, 2, 3, 4));
    EXPECT_EQ(ctrl.ReadRect("V", "None", platform::Rect(5, 6, 7, 8)), platform::Rect(5, 6, 7, 8));

    ctrl.WriteString("V", "Bad", "pas un nombre");
    // Unreadable text throws EConvertError instead of returning the default.
    EXPECT_THROW(ctrl.ReadFloat("V", "Bad", 0), platform::EConvertError);
    EXPECT_THROW(ctrl.ReadDate("V", "Bad", 0), platform::EConvertError);
    EXPECT_THROW(ctrl.ReadColor("V", "Bad", 0), platform::EConvertError);

    platform::TFont font;
    font.SetName("Arial");
    font.SetSize(12);
    font.SetColor(platform::clRed);
    font.SetStyle({platform::fsBold, platform::fsUnderline});
    ctrl.WriteFont("V", "Font", &font);
    // A font is stored as name, size, colour name and four style flags, two of them set here.
    EXPECT_EQ(platform::TIniFile(ctrl.GetIniName()).ReadString("V", "Font", ""), "Arial,12,clRed,1,0,1,0");
    platform::TFont back;
    EXPECT_TRUE(ctrl.ReadFont("V", "Font", &back));
    EXPECT_EQ(back.Name(), "Arial");
    EXPECT_EQ(back.Size(), 12);
    EXPECT_EQ(back.Color(), platform::clRed);
    EXPECT_TRUE(back.Style().Contains(platform::fsUnderline));
    EXPECT_FALSE(back.Style().Contains(platform::fsItalic));
    // A missing key gives false.
    EXPECT_FALSE(ctrl.ReadFont("V", "NoFont", &back));
}

TEST_F(IniFixture, ColorListsUseTheSectionAsGiven)
{
    UseIniFile();
    ctrl.Common = false;
    ctrl.User = "op";
    ctrl.Encoded = true;
    TStringList colors;
    colors.Add("Zone=clRed");
    colors.Add("no pair");
    colors.Add("Porte=$00FF00");
    ctrl.WriteColorList("Couleurs", &colors);
    // The section is used as given, without the user prefix, and the values are stored plain
    // although Encoded is set; lines without '=' are dropped.
    EXPECT_EQ(File("test.INI"), "[Couleurs]\r\nZone=clRed\r\nPorte=$00FF00\r\n");
    TStringList back;
    back.Add("old");
    ctrl.ReadColorList("Couleurs", &back);
    // Reading replaces the old content of the list.
    EXPECT_EQ(Lines(back), "[Zone=clRed][Porte=$00FF00]");
}

TEST(VWKIniCtrl, TheApplicationOwnsTheGlobalStore)
{
    ASSERT_NE(VWKApplication, nullptr);
    TVWKIniCtrl* global = VWKApplication->IniCtrl();
    ASSERT_NE(global, nullptr);
    // The application's instance has no owner and uses the same target and key as a fresh control.
    EXPECT_EQ(global->Owner(), nullptr);
    EXPECT_EQ(global->EffectiveTarget(), itRegistry);
    EXPECT_EQ(global->EncKey, 57294);
}
