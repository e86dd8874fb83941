/*
 * Checks the labels that FormatInputFunction and FormatOutputFunction build for function codes,
 * which they leave in the shared FunctionLabelText. Each code range names its item by number,
 * followed by the item's display name in brackets. Codes outside every range give "?" and the
 * number. The fixture writes short distinct names into every name block of the image and copies
 * them with RefreshDisplayNames, so a label that picks the wrong item shows. Further tests change
 * ScenarioNamingMode, the valve-zone bit and the phone-app mode, and check that name reads stop at
 * each record.
 */
#include "core/install/FunctionLabels.h"

#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"
#include "core/install/ScenarioRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace core;

namespace {

// The whole record is zeroed first so a shorter name leaves nothing of the earlier one. At most
// kNameSize bytes are copied, so a text of exactly kNameSize characters has no terminating zero.
void FunctionLabelsPutName(std::size_t offset, const std::string& text)
{
    std::memset(ConfigurationImage + offset, 0, kNameSize);
    std::memcpy(ConfigurationImage + offset, text.data(), std::min(text.size(), kNameSize));
}

// Every object gets a short name of its own ("B3" for loop 3, ...), so that a
// label naming the wrong item is seen.
class FunctionLabelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The image, the names copy and the naming mode are globals shared by every test, so each
        // test starts from zeros.
        std::memset(ConfigurationImage, 0, kImageSize);
        std::memset(DisplayNames, 0, kDisplayNamesSize);
        ScenarioNamingMode = 0;
        const struct {
            std::size_t block;
            std::size_t count;
            const char* tag;
        } blocks[] = {
            {kLoopNames.offset, 32, "B"}, {kTechInputNames.offset, 32, "T"}, {kOutputNames.offset, 48, "U"},
            {kZoneNames.offset, 8, "Zn"}, {kGroupNames.offset, 8, "G"},      {kWaterHeaterNames.offset, 4, "C"},
        };
        // Item n of a block gets its tag and number ("U12" for output 12). Its record lies
        // kNameSize * (n - 1) bytes past the block's offset in the name table.
        for (const auto& b : blocks)
            for (std::size_t n = 1; n <= b.count; ++n)
                FunctionLabelsPutName(kNameTableOffset + b.block + kNameSize * (n - 1), b.tag + std::to_string(n));
        // Scenario names lie in their own table at kScenarioNamesOffset, not among the blocks
        // above.
        for (std::size_t n = 1; n <= kScenarioCount; ++n)
            FunctionLabelsPutName(kScenarioNamesOffset + kNameSize * (n - 1), "S" + std::to_string(n));
        // Index 2 is loop 3. Loop 2 is emptied to check that an unnamed item still shows empty
        // brackets.
        FunctionLabelsPutName(kNameTableOffset + kLoopNames.offset + kNameSize * 2, "Garage");
        FunctionLabelsPutName(kNameTableOffset + kLoopNames.offset + kNameSize * 1, ""); // loop 2 unnamed
        // Labels read names from the DisplayNames copy, not the image, so the copy must be
        // refreshed after any name write.
        RefreshDisplayNames();
    }
    // Clearing the globals again keeps later suites from seeing these names or a changed naming
    // mode.
    void TearDown() override
    {
        std::memset(ConfigurationImage, 0, kImageSize);
        std::memset(DisplayNames, 0, kDisplayNamesSize);
        ScenarioNamingMode = 0;
    }
};

struct Case {
    int code;
    const char* label; // UTF-8
};

// The text is taken from the global FunctionLabelText after each call rather than from the
// returned value. It is converted from the platform's ANSI text to UTF-8 because the expected
// labels carry accented letters.
void ExpectLabels(const platform::AnsiString& (*format)(int), std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        format(c.code);
        EXPECT_EQ(platform::AnsiToUtf8(FunctionLabelText), c.label) << "code " << c.code;
    }
}

} // namespace

TEST_F(FunctionLabelsTest, InputLabelsAtEveryRangeBoundary)
{
    // Input ranges: 1 to 32 are loops, 33 to 64 are technical inputs (code 64 is input 32), and 65
    // to 72 are zone probes. Code 73 is the outdoor probe, 74 to 105 are scenarios, 106 to 113 are
    // group strikes, and 114 to 116 are fixed. Each range's first and last codes are tried, plus
    // codes on either side of all of them.
    ExpectLabels(FormatInputFunction, {
                                          {1, "Boucle surv. 1 [B1]"},
                                          {2, "Boucle surv. 2 []"},
                                          {3, "Boucle surv. 3 [Garage]"},
                                          {32, "Boucle surv. 32 [B32]"},
                                          {33, "Entrée auto/tech 1 [T1]"},
                                          {64, "Entrée auto/tech 32 [T32]"},
                                          {65, "Sonde chauff/climat Z1 [Zn1]"},
                                          {72, "Sonde chauff/climat Z8 [Zn8]"},
                                          {73, "Sonde température extérieure"},
                                          {74, "Commande du scénario 1 [S1]"},
                                          {105, "Commande du scénario 32 [S32]"},
                                          {106, "Action sur gâche zone 1 [G1]"},
                                          {113, "Action sur gâche zone 8 [G8]"},
                                          {114, "Contact tarif EDF N°1"},
                                          {115, "Contact tarif EDF N°2"},
                                          {116, "Alarme détresse/SOS"},
                                          {0, "?0"},
                                          {117, "?117"},
                                          {255, "?255"},
                                          {-1, "?-1"},
                                      });
}

TEST_F(FunctionLabelsTest, OutputLabelsAtEveryRangeBoundary)
{
    // Output codes map to item numbers by subtracting the range start. For example, 94 to 101 are
    // group sirens, so 101 - 93 = group 8. Codes 120 to 151 are technical input 1 to 32. Only 160
    // and 161 exist for the WIEGAND LEDs.
    ExpectLabels(FormatOutputFunction, {
                                           {1, "Universelle 1 [U1]"},
                                           {48, "Universelle 48 [U48]"},
                                           {49, "Chauffage Z1 [Zn1]"},
                                           {56, "Chauffage Z8 [Zn8]"},
                                           {57, "Fil pilote Z1 [Zn1]"},
                                           {64, "Fil pilote Z8 [Zn8]"},
                                           {65, "Climatisation Z1 [Zn1]"},
                                           {72, "Climatisation Z8 [Zn8]"},
                                           {73, "Cumulus 1 [C1]"},
                                           {76, "Cumulus 4 [C4]"},
                                           {77, "Mode hiver"},
                                           {78, "Mode été"},
                                           {79, "Mode hors-gel"},
                                           {80, "Tarif EDF contact 1"},
                                           {81, "Tarif EDF contact 2"},
                                           {82, "Commun fil pilote"},
                                           {83, "Acquittement / RAZ Alarmes"},
                                           {84, "Gâche du groupe 1 [G1]"},
                                           {91, "Gâche du groupe 8 [G8]"},
                                           {92, "Sirène système intérieure"},
                                           {93, "Sirène système extérieure"},
                                           {94, "Sirène groupe 1 [G1]"},
                                           {101, "Sirène groupe 8 [G8]"},
                                           {102, "Seuil bas temp Z 1 [Zn1]"},
                                           {109, "Seuil bas temp Z 8 [Zn8]"},
                                           {110, "Seuil bas sonde extérieure"},
                                           {111, "Seuil haut temp Z 1 [Zn1]"},
                                           {118, "Seuil haut temp Z 8 [Zn8]"},
                                           {119, "Seuil haut sonde extérieure"},
                                           {120, "Etat entrée aut/tech 1 [T1]"},
                                           {151, "Etat entrée aut/tech 32 [T32]"},
                                           {152, "LED dérogation sonde 1 [Zn1]"},
                                           {159, "LED dérogation sonde 8 [Zn8]"},
                                           {160, "LED WIEGAND 1 [G1]"},
                                           {161, "LED WIEGAND 2 [G2]"},
                                           {0, "?0"},
                                           {162, "?162"},
                                           {255, "?255"},
                                       });
}

TEST_F(FunctionLabelsTest, ScenarioNamingModeListsCommands)
{
    // In mode 1, codes 57 to 64 become heating absence per zone, and 82 to 161 become scenario
    // code - 81. Code 129 is scenario 48, the last one with a name. Codes 130 and above give only
    // the number, without reading past the names table.
    ScenarioNamingMode = 1;
    ExpectLabels(FormatOutputFunction, {
                                           {1, "Universelle 1 [U1]"},
                                           {56, "Chauffage Z8 [Zn8]"},
                                           {57, "Absence Chauffage Z1 [Zn1]"},
                                           {60, "Absence Chauffage Z4 [Zn4]"},
                                           {64, "Absence Chauffage Z8 [Zn8]"},
                                           {65, "Climatisation Z1 [Zn1]"},
                                           {80, "Tarif EDF contact 1"},
                                           {81, "Tarif EDF contact 2"},
                                           {82, "Scénario 1 [S1]"},
                                           {113, "Scénario 32 [S32]"},
                                           {129, "Scénario 48 [S48]"},
                                           // No scenario beyond 48: the number alone, nothing read past the names.
                                           {130, "Scénario 49"},
                                           {161, "Scénario 80"},
                                           {0, "?0"},
                                           {162, "?162"},
                                       });
    // Inputs are not affected by the mode.
    ExpectLabels(FormatInputFunction, {{60, "Entrée auto/tech 28 [T28]"}, {82, "Commande du scénario 9 [S9]"}});
}

TEST_F(FunctionLabelsTest, ValveZoneRenamesZoneEight)
{
    // Bit 7 of byte 3659 turns the zone 8 probe (72), heating output (56) and cooling output (72)
    // into valve labels. Other zone 8 codes, such as threshold 109, keep the zone wording, and the
    // change also holds in scenario mode.
    SetBit8(ImageAt{3659}, 7);
    ExpectLabels(FormatInputFunction, {
                                          {71, "Sonde chauff/climat Z7 [Zn7]"},
                                          {72, "Sonde départ vanne [Zn8]"},
                                          {73, "Sonde température extérieure"},
                                      });
    ExpectLabels(FormatOutputFunction, {
                                           {55, "Chauffage Z7 [Zn7]"},
                                           {56, "Ouverture vanne [Zn8]"},
                                           {57, "Fil pilote Z1 [Zn1]"},
                                           {72, "Fermeture vanne [Zn8]"},
                                           {109, "Seuil bas temp Z 8 [Zn8]"},
                                       });
    ScenarioNamingMode = 1;
    ExpectLabels(FormatOutputFunction, {{56, "Ouverture vanne [Zn8]"}, {72, "Fermeture vanne [Zn8]"}});
}

TEST_F(FunctionLabelsTest, PhoneAppModeShowsTheNineNameCharactersOnly)
{
    // Name padded to 9 characters, then the app code; byte 12 zero.
    FunctionLabelsPutName(kNameTableOffset + kLoopNames.offset, "Garage   AB1");
    // Index 7 is zone 8. Its name fills 9 characters, so the first 9 are all name and the last 3
    // are the app code.
    FunctionLabelsPutName(kNameTableOffset + kZoneNames.offset + kNameSize * 7, "Chambre12XYZ");
    FunctionLabelsPutName(kScenarioNamesOffset, "Soir     Z1E");
    // Bit 0 of the mode byte selects phone-app names. The refresh then cuts every copied name to
    // its first 9 characters.
    SetBit8(ImageAt{kPhoneAppModeByte}, 0);
    RefreshDisplayNames();

    ExpectLabels(FormatInputFunction, {{1, "Boucle surv. 1 [Garage   ]"},
                                       {72, "Sonde chauff/climat Z8 [Chambre12]"},
                                       // scenario names come from the image, uncut
                                       {74, "Commande du scénario 1 [Soir     Z1E]"}});
    // Every record in the copy must have bytes 9 to 11 zeroed, not just the three renamed ones.
    for (std::size_t i = 0; i < kNameCount; ++i)
        for (std::size_t c = 9; c < 12; ++c)
            ASSERT_EQ(DisplayNames[i * kNameSize + c], 0) << "name " << i << " char " << c;
    // The image itself keeps the app codes.
    EXPECT_EQ(ConfigurationImage[kNameTableOffset + 9], 'A');

    ClearBit8(ImageAt{kPhoneAppModeByte}, 0);
    RefreshDisplayNames();
    // Clearing the bit and refreshing again restores the full 12 characters.
    EXPECT_EQ(platform::AnsiToUtf8(FormatInputFunction(1)), "Boucle surv. 1 [Garage   AB1]");
}

TEST_F(FunctionLabelsTest, NamesCopyIsTheImageNameTableAndNeverReadsPastARecord)
{
    // Letters with no zero byte anywhere leave every record without a terminator.
    for (std::size_t i = 0; i < kDisplayNamesSize; ++i)
        ConfigurationImage[kNameTableOffset + i] = static_cast<std::uint8_t>('a' + i % 26);
    RefreshDisplayNames();
    EXPECT_EQ(std::memcmp(DisplayNames, ConfigurationImage + kNameTableOffset, kDisplayNamesSize), 0);

    // Records without terminator (a hostile file) give 13 characters at most.
    EXPECT_EQ(DisplayName(kWaterHeaterNames, 4).size(), kNameSize);
    // The bracketed name adds exactly kNameSize characters to the label.
    EXPECT_EQ(FormatOutputFunction(76).size(), std::string("Cumulus 4 []").size() + kNameSize);
    EXPECT_EQ(DisplayName(kWaterHeaterNames, 5), "");
    EXPECT_EQ(ScenarioName(49), "");
}
