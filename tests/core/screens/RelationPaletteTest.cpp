/*
 * Checks how the photo-screen core turns a relation code into an input or output slot, a row
 * caption and a description, how an icon's information line joins its two codes, and how arming a
 * palette kind and choosing a relation write a screen item. Every test first builds a Clean
 * fixture, which zeroes the screen buffer, image and names before and after, so the only names
 * shown are the ones the test writes. Table-driven cases wrap each row in SCOPED_TRACE so that a
 * failure names the code, tag or case it came from.
 */
#include "ScreensFixture.h"

#include "core/image/NamesCopy.h"
#include "core/install/NameRecord.h"
#include "core/install/ScenarioRecord.h"
#include "core/install/UniversalOutputKind.h"
#include "core/screens/PaletteKinds.h"
#include "core/screens/RelationCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace core;
using platform::AnsiToUtf8;
using screenstest::Clean;

// Writes text into the names copy as name n of the block, with n counted from 1: for n = 3 it
// lands at block.offset + 2 * kNameSize. n must be at least 1.
void Name(const NameBlock& block, int n, const char* text)
{
    WriteNormalName(DisplayNames + block.offset + kNameSize * std::size_t(n - 1), text);
}

// Palette text comes back in the ANSI code page, so it is converted to UTF-8 before it is compared
// with the accented UTF-8 literals.
std::string RelationPaletteUtf8(const platform::AnsiString& s)
{
    return AnsiToUtf8(s);
}

TEST(RelationCodes, SlotsRowsAndDescriptionsByCode)
{
    Clean c;
    Name(kGroupNames, 3, "Etage");
    Name(kZoneNames, 2, "Chambres");
    Name(kOutputNames, 5, "Volet");
    Name(kLoopNames, 1, "Porte");
    // Scenario names live in the configuration image at 13 bytes each rather than in the names
    // copy, and 13 * 47 is the 48th entry, which code 188 shows as "Scénario 48 [Nuit]".
    WriteNormalName(ConfigurationImage + kScenarioNamesOffset + 13 * 47, "Nuit");
    struct Case {
        int code;
        RelationSlot slot;
        const char* row;
        const char* description; // input wording; null: left as it was
    };
    // Codes at and around each range edge. -1, 0, 140, 189, 192 and 241 give no slot, an empty row
    // and no description. 65 has text but slot None. An unnamed item shows empty brackets. The
    // descriptions of 117 and 118 carry a trailing space that their rows lack.
    const Case table[] = {
        {-1, RelationSlot::None, "", nullptr},
        {0, RelationSlot::None, "", nullptr},
        {1, RelationSlot::Input, "Boucle surv. 1 [Porte]", "Boucle surv. 1 [Porte]"},
        {64, RelationSlot::Input, "Entrée auto/tech 32 []", "Entrée auto/tech 32 []"},
        {65, RelationSlot::None, "Sonde chauff/climat Z1 []", "Sonde chauff/climat Z1 []"},
        {103, RelationSlot::Input, "Groupe de Surveillance 3 [Etage]", "Groupe de surveillance 3 [Etage]"},
        {110, RelationSlot::Input, "Zone chauffage/climatisation 2 [Chambres]",
         "Zone chauffage/climatisation 2 [Chambres]"},
        {117, RelationSlot::Input, "Sonde Température Extérieure", "Sonde Température Extérieure "},
        {118, RelationSlot::Input, "Cellule Crépusculaire", "Cellule Crépusculaire "},
        {140, RelationSlot::None, "", nullptr},
        {188, RelationSlot::Input, "Scénario 48 [Nuit]", "Scénario 48 [Nuit]"},
        {189, RelationSlot::None, "", nullptr},
        {190, RelationSlot::Input, "Sonde Ultra-Violet", "Sonde Ultra-Violet"},
        {191, RelationSlot::Input, "Anémometre", "Anémometre"},
        {192, RelationSlot::None, "", nullptr},
        {197, RelationSlot::Output, "Universelle 5 [Volet]", "Universelle 5 [Volet]"},
        {241, RelationSlot::None, "", nullptr},
    };
    for (const Case& k : table) {
        SCOPED_TRACE(k.code);
        EXPECT_EQ(SlotOfRelation(k.code), k.slot);
        EXPECT_EQ(RelationPaletteUtf8(RelationRowText(k.code)), k.row);
        // false asks for the input wording, and the checks after the loop pass true to get the
        // output wording of the same code.
        const auto d = RelationDescription(k.code, false);
        // A null description in the table means the call must return no value at all, not an empty
        // string.
        EXPECT_EQ(d.has_value(), k.description != nullptr);
        if (d && k.description) {
            EXPECT_EQ(RelationPaletteUtf8(*d), k.description);
        }
    }
    // Codes 1-100 read as output functions in the output wording.
    EXPECT_EQ(RelationPaletteUtf8(*RelationDescription(73, true)), "Cumulus 1 []");
    // In the output wording 84 reads as strike 1, and row 91 reads as strike 8, so the strikes run
    // 84 to 91. The row text of 73 already uses the output wording without any flag.
    EXPECT_EQ(RelationPaletteUtf8(*RelationDescription(84, true)), "Gâche du groupe 1 []");
    EXPECT_EQ(RelationPaletteUtf8(RelationRowText(73)), "Cumulus 1 []");
    EXPECT_EQ(RelationPaletteUtf8(RelationRowText(91)), "Gâche du groupe 8 []");
}

TEST(RelationCodes, InformationLineOfAShutterAndOfOtherIcons)
{
    Clean c;
    Name(kOutputNames, 5, "Haut");
    Name(kOutputNames, 6, "Bas");
    EXPECT_EQ(RelationPaletteUtf8(IconInformation(197, 198, true)),
              "Montée : Universelle 5 [Haut] / Descente : Universelle 6 [Bas]");
    EXPECT_EQ(RelationPaletteUtf8(IconInformation(-1, 198, false)), "Universelle 6 [Bas]");
    EXPECT_EQ(RelationPaletteUtf8(IconInformation(190, -1, false)), "Sonde Ultra-Violet");
    EXPECT_EQ(RelationPaletteUtf8(IconInformation(-1, 74, false)), "Cumulus 2 []");
}

TEST(PaletteKinds, TagsStatesRowsAndTheirRelationSlot)
{
    Clean c;
    struct Case {
        int tag;
        int states;
        int rows;
        int firstCode;
        RelationSlot slot;
    };
    // Each row gives a tag's state count, its number of relation rows, the code of its first row
    // and its slot. For example, tag 3 has 6 states and 32 rows starting at code 1 in the input
    // slot.
    const Case table[] = {
        {1, 3, 48, 193, RelationSlot::Output}, {2, 3, 48, 193, RelationSlot::Output},
        {3, 6, 32, 1, RelationSlot::Input},    {4, 2, 8, 84, RelationSlot::Output},
        {5, 2, 4, 73, RelationSlot::Output},   {6, 3, 48, 193, RelationSlot::Output},
        {7, 4, 8, 101, RelationSlot::Input},   {8, 3, 32, 33, RelationSlot::Input},
        {9, 5, 8, 109, RelationSlot::Input},   {10, 3, 1, 118, RelationSlot::Input},
        {13, 2, 48, 141, RelationSlot::Input}, {14, 1, 1, 117, RelationSlot::Input},
        {15, 2, 1, 190, RelationSlot::Input},  {16, 2, 1, 191, RelationSlot::Input},
    };
    for (const Case& k : table) {
        SCOPED_TRACE(k.tag);
        const PaletteKind* kind = FindPaletteKind(k.tag);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->stateCount, k.states);
        const auto rows = RelationRows(*kind);
        ASSERT_EQ(rows.size(), std::size_t(k.rows));
        EXPECT_EQ(rows.front().code, k.firstCode);
        EXPECT_EQ(kind->slot, k.slot);
        // The field follows the element's first picture.
        const std::string first = kind->Picture();
        // Only these five first pictures may belong to an output-slot kind, and any other first
        // picture must give an input slot.
        const bool outputPicture = first == "IMG_PP_LAMPE_OFF" || first == "IMG_PP_PERSIENNE_OFF" ||
                                   first == "IMG_PP_OFF" || first == "IMG_PP_ECS_OFF" || first == "IMG_PP_GACHE_OFF";
        EXPECT_EQ(outputPicture, k.slot == RelationSlot::Output);
        // Every row a kind offers must fall in that kind's own slot.
        for (const RelationRow& r : rows)
            EXPECT_EQ(SlotOfRelation(r.code), k.slot);
    }
    // Tags 11 and 0 have no palette kind.
    EXPECT_EQ(FindPaletteKind(11), nullptr);
    EXPECT_EQ(FindPaletteKind(0), nullptr);
}

TEST(PaletteKinds, ArmingSetsStatesAndLeavesLaterPicturesAsAnEarlierChoiceLeftThem)
{
    Clean c;
    const PhotoScreenItem item = ScreenRecord(0).Item(0);
    // Arming with tag 3 (6 states) and then tag 5 (2 states) cuts the count to 2 and rewrites
    // pictures 0 and 1. Picture 2 keeps the value the first arming gave it.
    ArmItem(item, *FindPaletteKind(3));
    ArmItem(item, *FindPaletteKind(5));
    EXPECT_EQ(item.StateCount(), 2);
    EXPECT_EQ(item.Picture(0), "IMG_PP_ECS_OFF");
    EXPECT_EQ(item.Picture(1), "IMG_PP_ECS_ON");
    EXPECT_EQ(item.Picture(2), "IMG_PP_BC_ON");
}

// Sets the kind byte of one output, indexed by its number. Outputs map to codes as 192 + n, so
// output 5 is code 197 and output 3 is code 195.
void Kind(int output, unsigned kind)
{
    ConfigurationImage[kOutputKindBase + std::size_t(output)] = static_cast<std::uint8_t>(kind);
}

TEST(PaletteKinds, ShutterPairingAndRefusals)
{
    struct Case {
        const char* name;
        int tag;
        int code;
        RelationChoice choice;
        int input, output;
    };
    // Outputs 5 and 6 form a pair, so choosing either half stores both 197 and 198. Down half 9
    // pairs with output 1 (193). Outputs 10 and 12 lack a partner and are refused. A lamp on
    // shutter half 197 is refused as well. A single output or input is stored alone, and the other
    // field becomes -1.
    const Case table[] = {
        {"up half 5", 1, 197, RelationChoice::Stored, 197, 198},
        {"down half 6", 1, 198, RelationChoice::Stored, 197, 198},
        {"down half 9 whose partner is output 1", 1, 201, RelationChoice::Stored, 193, 201},
        {"up half 10 without down half", 1, 202, RelationChoice::NoDownHalf, -1, -1},
        {"down half 12 without up half", 1, 204, RelationChoice::NoUpHalf, -1, -1},
        {"shutter on a lighting output", 1, 195, RelationChoice::Stored, -1, 195},
        {"lamp on a shutter half", 2, 197, RelationChoice::ShutterOutput, -1, -1},
        {"switch on an on/off output", 6, 194, RelationChoice::Stored, -1, 194},
        {"loop 4", 3, 4, RelationChoice::Stored, 4, -1},
        {"strike 2", 4, 85, RelationChoice::Stored, -1, 85},
    };
    for (const Case& k : table) {
        SCOPED_TRACE(k.name);
        // The fixture sits inside the loop, so each case starts from a zeroed image that holds
        // only the kind bytes set just below.
        Clean c;
        Kind(5, 3);
        Kind(6, 4);
        Kind(1, 5);
        Kind(9, 6);
        Kind(10, 7);
        Kind(12, 10);
        Kind(3, 1);
        const PhotoScreenItem item = ScreenRecord(0).Item(0);
        // Both fields are seeded with 77, which no expectation uses. This shows that every choice,
        // stored or refused, overwrites both the input and the output relation.
        item.SetInputRelation(77);
        item.SetOutputRelation(77);
        EXPECT_EQ(ChooseRelation(item, *FindPaletteKind(k.tag), k.code), k.choice);
        EXPECT_EQ(item.InputRelation(), k.input);
        EXPECT_EQ(item.OutputRelation(), k.output);
        // A refusal text is empty exactly when the choice was stored.
        EXPECT_EQ(RelationRefusal(k.choice).empty(), k.choice == RelationChoice::Stored);
    }
}

} // namespace
