// The library's settings objects inside a form description: published
// properties with their defaults and the sound's "Data" block.

#include "platform/rtti/Published.h"
#include "platform/stream/FormResources.h"
#include "testkit/TempDir.h"
#include "testkit/widgets/SettingsHolder.h"
#include "widgets/vwk/base/VWKCurrencySettings.h"
#include "widgets/vwk/base/VWKDateFormat.h"
#include "widgets/vwk/base/VWKIniCtrl.h"
#include "widgets/vwk/base/Vwkwave.h"

#include <gtest/gtest.h>

using namespace widgets;
using namespace platform;
using widgetstest::TBaseSettingsHolder;

namespace {

// Lowest byte first; for example, 8000 = 0x1F40 gives the bytes 0x40, 0x1F, 0, 0. The top byte
// needs no mask because v is 32-bit.
AnsiString VwkSettingsStreamingLe32(std::uint32_t v)
{
    return AnsiString{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

} // namespace

TEST(VwkSettingsStreaming, FormatsAndSoundRoundTrip)
{
    // Lets ReadComponentText create a holder from its class name.
    RegisterClass<TBaseSettingsHolder>();
    TBaseSettingsHolder a(nullptr);
    a.SetName("Holder");

    // A wave without data stream writes no "Data"; the defaults write nothing.
    AnsiString text = WriteComponentText(&a);
    EXPECT_EQ(text.find("Data"), AnsiString::npos) << text;
    EXPECT_EQ(text.find("DateSettings.Format"), AnsiString::npos) << text;
    EXPECT_EQ(text.find("YearDelta"), AnsiString::npos) << text;
    // The currency setting is written even at cmSystem, unlike the date settings.
    EXPECT_NE(text.find("CurrencySettings.SystemDefaults = cmSystem"), AnsiString::npos) << text;

    // A short wave image made of tags and little-endian fields; reading it back must return
    // exactly these bytes.
    const AnsiString wave = "RIFF" + VwkSettingsStreamingLe32(36) + "WAVEfmt " + VwkSettingsStreamingLe32(16) +
                            AnsiString("\x01\x00\x01\x00", 4) + VwkSettingsStreamingLe32(8000) +
                            VwkSettingsStreamingLe32(8000) + AnsiString("\x01\x00\x08\x00", 4) + "data" +
                            VwkSettingsStreamingLe32(0);
    TStringStream src(wave);
    a.Wave.LoadFromStream(&src);
    // Each of these changes moves a setting away from its default, so it must appear in the
    // written text.
    a.Currency.SetSystemDefaults(cmUser);
    a.Currency.SetString(2, "CHF");
    a.Date.SetFormat(dfCustom);
    a.Date.SetFormatStr("dd/MM/yy");
    a.Date.YearDelta = 20;
    text = WriteComponentText(&a);
    EXPECT_NE(text.find("Wave.Data"), AnsiString::npos) << text;
    EXPECT_NE(text.find("DateSettings.Format = dfCustom"), AnsiString::npos) << text;

    TBaseSettingsHolder b(nullptr);
    ReadComponentText(text, &b);
    EXPECT_EQ(b.Wave.Data()->DataString(), wave);
    EXPECT_EQ(b.Currency.GetSystemDefaults(), cmUser);
    EXPECT_EQ(b.Currency.Symbol(), "CHF");
    EXPECT_EQ(b.Currency.PositiveFormatStr(), "1,1 \xA4");
    EXPECT_EQ(b.Date.Format(), dfCustom);
    EXPECT_EQ(b.Date.FormatStr(), "dd/MM/yy");
    EXPECT_EQ(b.Date.YearDelta, 20);

    // An empty data stream still writes "Data" with a zero count.
    TVWKWave empty;
    // Assigning a fresh wave leaves a data stream with no bytes, unlike the holder that never
    // loaded one.
    a.Wave.Assign(&empty);
    text = WriteComponentText(&a);
    EXPECT_NE(text.find("Wave.Data"), AnsiString::npos) << text;
    TBaseSettingsHolder c(nullptr);
    ReadComponentText(text, &c);
    EXPECT_TRUE(c.Wave.GetEmpty());
}

TEST(VwkSettingsStreaming, IniControlPublishesInOrderAndStoresObjects)
{
    EnsurePublished<TVWKIniCtrl>();
    std::vector<AnsiString> names;
    for (const TPropInfo* p : GetPropList(TVWKIniCtrl::StaticClass()))
        names.push_back(p->Name);
    // The list follows declaration order, not alphabetical order.
    EXPECT_EQ(names, (std::vector<AnsiString>{"About", "AlphaCounter", "Common", "IniFile", "IniPrefix", "MaxEntries",
                                              "NetUser", "User", "RegPath", "RegRoot", "Target", "EncKey", "Encoded",
                                              "CryptMode", "OnEncodeString", "OnDecodeString"}));

    // An ini control's own settings, kept in an ini file by another one.
    testkit::TempDir dir;
    TVWKIniCtrl store(nullptr);
    store.SetTarget(itIniFile);
    store.IniPrefix = ppFixed;
    // With ppFixed, entries are kept under the section names given to WriteObject.
    store.SetIniFile(dir.File("objects.ini"));

    TVWKIniCtrl source(nullptr);
    source.User = "op";
    source.SetMaxEntries(9);
    source.SetTarget(itIniFile);
    source.EncKey = 1234;
    store.WriteObject("Ctrl", &source);
    TIniFile raw(store.GetIniName());
    TStringList values;
    raw.ReadSectionValues("Ctrl", &values);
    // Only the values set on source are written, in published order; itIniFile is stored as its
    // ordinal 0, and the lines end in CRLF.
    EXPECT_EQ(values.Text(), "MaxEntries=9\r\nUser=op\r\nTarget=0\r\nEncKey=1234\r\n");

    TVWKIniCtrl target(nullptr);
    // Set before reading, so the final check can show that a missing key leaves the field as it
    // was.
    target.Common = false;
    store.ReadObject("Ctrl", &target);
    EXPECT_EQ(target.MaxEntries(), 9);
    EXPECT_EQ(target.User, "op");
    EXPECT_EQ(target.EffectiveTarget(), itIniFile);
    EXPECT_EQ(target.EncKey, 1234);
    EXPECT_FALSE(target.Common); // missing values keep the current one
}
