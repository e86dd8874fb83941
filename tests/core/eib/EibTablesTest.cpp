// The EIB/KNX gateway's pure tables: address packing, the SNMP ranges'
// drag rule, both catalogues with the taken rule, the data types, the list
// lines, the command modes both ways and the value conversions.
#include "core/eib/EibCatalogues.h"
#include "core/eib/EibCommand.h"
#include "core/image/Bits.h"
#include "core/image/EibAddress.h"
#include "core/image/EibRegion.h"
#include "core/image/NamesCopy.h"
#include "core/install/InputAssignment.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"
#include "core/install/ScenarioRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace core;

namespace {

// Converts the ANSI text the tables return to UTF-8, so it can be compared directly with the
// accented UTF-8 literals in the cases.
std::string Utf8(const platform::AnsiString& s)
{
    return platform::AnsiToUtf8(s);
}

// The slot is zeroed first, so a shorter text ends with a zero, while a text of kNameSize bytes or
// more fills the slot with no terminator.
void PutName(std::size_t offset, const std::string& text)
{
    std::memset(ConfigurationImage + offset, 0, kNameSize);
    std::memcpy(ConfigurationImage + offset, text.data(), std::min(text.size(), kNameSize));
}

class EibTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from an all-zero image and gets one named entry per name table. The
        // catalogue cases expect exactly these names in brackets and an empty [] everywhere else.
        // Slots are zero-based, so slot 31 is loop 32 and slot 47 is scenario 48.
        std::memset(ConfigurationImage, 0, kImageSize);
        PutName(kNameTableOffset + kLoopNames.offset + kNameSize * 31, "B32");
        PutName(kNameTableOffset + kTechInputNames.offset + kNameSize * 4, "T5");
        PutName(kNameTableOffset + kOutputNames.offset + kNameSize * 4, "U5");
        PutName(kNameTableOffset + kZoneNames.offset + kNameSize * 7, "Z8");
        PutName(kNameTableOffset + kGroupNames.offset, "G1");
        PutName(kScenarioNamesOffset + kNameSize * 47, "S48");
        RefreshDisplayNames();
    }
    // EibInputFunctionList is built from the current image on every call, so the result reflects
    // any wiring done since the previous call.
    static bool Offered(int code)
    {
        const auto l = EibInputFunctionList();
        return std::find(l.begin(), l.end(), code) != l.end();
    }
};

TEST_F(EibTables, AddressesPackAsTheBusWritesThem)
{
    std::uint8_t b[2] = {};
    // The first byte holds main in its top five bits and middle in its low three, and the second
    // byte holds the sub address. For example 17/5/200 gives 17*8+5 = 141 = 0x8D, then 200 = 0xC8.
    EibGroupAddress{17, 5, 200}.Write(b);
    EXPECT_EQ(b[0], 0x8D);
    EXPECT_EQ(b[1], 0xC8);
    EXPECT_EQ(EibGroupAddress::Read(b), (EibGroupAddress{17, 5, 200}));
    EXPECT_EQ(Utf8(EibGroupAddress::Read(b).Text()), "17/5/200");
    // Area and line share the first byte as two nibbles and the device takes the second byte, so
    // 1.1.10 gives 0x11 then 0x0A.
    EibPhysicalAddress{1, 1, 10}.Write(b);
    EXPECT_EQ(b[0], 0x11);
    EXPECT_EQ(b[1], 0x0A);
    EXPECT_EQ(EibPhysicalAddress::Read(b), (EibPhysicalAddress{1, 1, 10}));
    // Values beyond their bits lose the high ones.
    EXPECT_EQ(PackGroupAddressHigh(40, 9), 8 * 8 + 1);
    EXPECT_EQ(PackPhysicalAddressHigh(17, 20), 0x14);
    // The base byte uses the group layout without a sub address: 31*8+6 = 254 = 0xFE, and Read
    // splits it back into 31 and 6.
    EXPECT_EQ((EibGroupBase{31, 6}.Byte()), 0xFE);
    EXPECT_EQ(EibGroupBase::Read(0xFE).main, 31);
    EXPECT_EQ(EibGroupBase::Read(0xFE).middle, 6);
}

TEST_F(EibTables, TheUpperBoundOfARangeNeverStaysBelowTheLowerOne)
{
    // A range is four bytes: the lower bound, then the upper bound, each a base byte followed by a
    // sub address. Here 0x08 is 1/0 and 0x10 is 2/0.
    std::uint8_t r[4] = {0x08, 0, 0x10, 0}; // 1/0/0 to 2/0/0
    // Raising the lower bound to 4/0/0 passes the upper bound 2/0/0, so the upper bound is dragged
    // up to equal it and the call returns true.
    EXPECT_TRUE(StoreRangeSide(r, false, {4, 0, 0}));
    EXPECT_EQ(std::vector<int>(r, r + 4), (std::vector<int>{0x20, 0, 0x20, 0}));
    // An upper bound of 4/0/9 stays at or above the lower bound, so nothing else moves and the
    // call returns false.
    EXPECT_FALSE(StoreRangeSide(r, true, {4, 0, 9}));
    EXPECT_EQ(std::vector<int>(r, r + 4), (std::vector<int>{0x20, 0, 0x20, 9}));
    // 3/7/255 would sit below 4/0/0, so the side being written gives way: it takes the lower
    // bound's value and the call returns true.
    EXPECT_TRUE(StoreRangeSide(r, true, {3, 7, 255})); // lowered below: back to the lower bound
    EXPECT_EQ(std::vector<int>(r, r + 4), (std::vector<int>{0x20, 0, 0x20, 0}));
}

TEST_F(EibTables, InputCatalogueTextsAtEachRangesEnds)
{
    // Each range is checked at its first and last code: 1-48 scenarios, 49-64 EIB scenes, 65-72
    // zone probes, 73 the outdoor probe, 74-81 zone overrides, 82-89 strike groups, 90-121
    // technical inputs, 122-153 and 154-185 the two loop kinds, and 186-188 single entries. Codes
    // 0 and 189 lie outside every range and give an empty text.
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {1, "Scénario 1 : []"},
        {48, "Scénario 48 : [S48]"},
        {49, "Scéne EIB n°1"},
        {64, "Scéne EIB n°16"},
        {65, "Sonde chauff/climat Z1 :[]"},
        {72, "Sonde chauff/climat Z8 :[Z8]"},
        {73, "Sonde temp. ext."},
        {74, "Dérogation chauff/climat Z1 []"},
        {81, "Dérogation chauff/climat Z8 [Z8]"},
        {82, "Action sur gâche zone 1 [G1]"},
        {89, "Action sur gâche zone 8 []"},
        {90, "Entrée Automat./Tech. 1 []"},
        {94, "Entrée Automat./Tech. 5 [T5]"},
        {121, "Entrée Automat./Tech. 32 []"},
        {122, "Boucle surv. 'Al' 1 []"},
        {153, "Boucle surv. 'Al' 32 [B32]"},
        {154, "Boucle de surv. 'AP' 1 []"},
        {185, "Boucle de surv. 'AP' 32 [B32]"},
        {186, "Contact tarif EDF n°1"},
        {187, "Contact tarif EDF n°2"},
        {188, "Alarme détresse/SOS"},
        {0, ""},
        {189, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(EibInputFunctionText(c.code)), c.text) << c.code;
}

TEST_F(EibTables, OutputCatalogueTextsAtEachRangesEnds)
{
    // Output codes run from 1 to 239 and are checked the same way; 240 lies past the end. The
    // bracketed names come from the slots filled in SetUp.
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {1, "Sortie Universelle N°1 :[]"},
        {5, "Sortie Universelle N°5 :[U5]"},
        {48, "Sortie Universelle N°48 :[]"},
        {49, "Sortie Chauffage Z1 :[]"},
        {56, "Sortie Chauffage Z8 :[Z8]"},
        {57, "Sortie Climatisation Z1 :[]"},
        {64, "Sortie Climatisation Z8 :[Z8]"},
        {65, "Sortie Cumulus n°1 :[]"},
        {68, "Sortie Cumulus n°4 :[]"},
        {69, "Mode Hiver"},
        {70, "Mode Eté"},
        {71, "Mode Hors Gel"},
        {72, "Aquitement/RAZ Alarme"},
        {73, "Sortie Gâche du groupe n°1 :[G1]"},
        {80, "Sortie Gâche du groupe n°8 :[]"},
        {81, "Sirène Système Intérieur"},
        {82, "Sirène Système Extérieur"},
        {83, "Sirène groupe n°1 :[G1]"},
        {90, "Sirène groupe n°8 :[]"},
        {91, "Seuil bas temp. Z1 :[]"},
        {98, "Seuil bas temp. Z8 :[Z8]"},
        {99, "Seuil bas sonde Ext."},
        {100, "Seuil haut temp. Z1 :[]"},
        {107, "Seuil haut temp. Z8 :[Z8]"},
        {108, "Seuil haut sonde Ext."},
        {109, "Contact EDF n°1"},
        {110, "Contact EDF n°2"},
        {111, "Scénario n°1 :[]"},
        {158, "Scénario n°48 :[S48]"},
        {159, "Etat entrée Aut/Tech n°1 :[]"},
        {190, "Etat entrée Aut/Tech n°32 :[]"},
        {191, "Etat de régulation de la Zone Ch/Cl n°1"},
        {198, "Etat de régulation de la Zone Ch/Cl n°8"},
        {199, "Température Z1 :[]"},
        {206, "Température Z8 :[Z8]"},
        {207, "Température sonde Ext."},
        {208, "Valeur entrée Aut/Tech n°1 :[]"},
        {212, "Valeur entrée Aut/Tech n°5 :[T5]"},
        {239, "Valeur entrée Aut/Tech n°32 :[]"},
        {240, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(EibOutputFunctionText(c.code)), c.text) << c.code;
    // Positions are counted per output kind. In the domotic list, code 198 sits at position 197.
    // The analog list holds 207 at position 8 and does not hold 5 at all, and the text kind does
    // not offer 207.
    EXPECT_EQ(EibCataloguePosition(EibOutputKind::Domotic, 198), 197);
    EXPECT_EQ(EibCataloguePosition(EibOutputKind::Text, 207), -1);
    EXPECT_EQ(EibCataloguePosition(EibOutputKind::Analog, 207), 8);
    EXPECT_EQ(EibCataloguePosition(EibOutputKind::Analog, 5), -1);
    // EibCatalogueCode maps a position back to its code; -1, meaning no selection, maps to 0.
    EXPECT_EQ(EibCatalogueCode(EibOutputKind::Analog, -1), 0); // no entry stores 0, not 198
    EXPECT_EQ(EibCatalogueCode(EibOutputKind::Analog, 8), 207);
    EXPECT_EQ(EibCatalogueCode(EibOutputKind::Domotic, 197), 198);
}

// The taken rule is the inputs tab's: each wired or radio source takes its
// object from the catalogue; bindings of other EIB/KNX variables never do.
TEST_F(EibTables, AnObjectWiredElsewhereIsNotOffered)
{
    // On an empty image every code from 1 to 188 is offered.
    EXPECT_EQ(EibInputFunctionList().size(), 188u);
    const struct {
        const char* source;
        void (*wire)();
        std::vector<int> taken;
    } cases[] = {
        {"zone-3 probe on analog input 2", [] { SetAnalogInputCode(2, 67); }, {67}},
        {"outdoor probe on channel 8", [] { OregonChannel(8) = 41; }, {73}},
        {"technical input 5 on contact input 1", [] { SetContactInputCode(1, 37); }, {94}},
        {"technical input 20 on channel 12", [] { OregonChannel(12) = 20; }, {109}},
        {"technical input 30 by radio", [] { TechInputRecord(30).Write(techinput::Radio, true); }, {119}},
        {"loop 7 on analog input 1", [] { SetAnalogInputCode(1, 7); }, {128, 160}},
        {"loop 32 by radio", [] { LoopRecord(32).Write(loop::Radio, true); }, {153, 185}},
        {"tariff contact 2 and distress", [] { SetContactInputCode(3, 115), SetContactInputCode(4, 116); }, {187, 188}},
        {"a scenario contact takes nothing", [] { SetContactInputCode(5, 74); }, {}},
        {"EIB/KNX bindings take nothing",
         [] {
             WriteEibInput(1, {{1, 1, 1}, 94, 6});
         },
         {}},
    };
    for (const auto& c : cases) {
        // The image is cleared before each case, so the count reflects only that case's wiring.
        std::memset(ConfigurationImage, 0, kImageSize);
        c.wire();
        for (int code : c.taken)
            EXPECT_FALSE(Offered(code)) << c.source << ": " << code;
        // The list must shrink by exactly the number of taken codes, which shows that no other
        // entry is removed along the way.
        EXPECT_EQ(EibInputFunctionList().size(), 188u - c.taken.size()) << c.source;
    }
    // The inputs tab sees the same wiring, plus the EIB/KNX bindings.
    std::memset(ConfigurationImage, 0, kImageSize);
    // Binding EIB input 4 to 160, loop 7's second loop code, removes input function 7 from the
    // inputs tab's free list.
    WriteEibInput(4, {{1, 0, 1}, 160, 1});
    const auto free = FreeInputFunctions();
    EXPECT_EQ(std::count(free.begin(), free.end(), 7), 0);
    // Tariff contact 1 (catalogue 186) maps to input function 114, while an EIB scene (50) has no
    // input function and maps to 0.
    EXPECT_EQ(InputFunctionOfEibCode(186), 114);
    EXPECT_EQ(InputFunctionOfEibCode(50), 0);
}

TEST_F(EibTables, DataTypesPerFunction)
{
    // Functions with a fixed type list that one type. Technical inputs 90-121 accept types 1 to 8,
    // and codes outside 1-188 accept none.
    const struct {
        int function;
        std::vector<int> types;
    } cases[] = {
        {0, {}},
        {1, {1}},
        {48, {1}},
        {49, {2}},
        {64, {2}},
        {65, {6}},
        {73, {6}},
        {74, {2}},
        {81, {2}},
        {82, {1}},
        {89, {1}},
        {90, {1, 2, 3, 4, 5, 6, 7, 8}},
        {121, {1, 2, 3, 4, 5, 6, 7, 8}},
        {122, {1}},
        {185, {1}},
        {188, {1}},
        {189, {}},
    };
    for (const auto& c : cases) {
        const auto t = EibDataTypesOf(c.function);
        EXPECT_EQ(std::vector<int>(t.begin(), t.end()), c.types) << c.function;
    }
    // The text depends on the function as well as the type: type 6 names the unit on both sides
    // for technical input 94 but only on the output side for the outdoor probe 73. Type 9 lies
    // beyond the eight types and gives an empty text.
    EXPECT_EQ(Utf8(EibDataTypeText(6, 94)), "16 bits (°C) -> température (°C)");
    EXPECT_EQ(Utf8(EibDataTypeText(6, 73)), "16 bits -> température (°C)");
    EXPECT_EQ(Utf8(EibDataTypeText(8, 90)), "16 bits (m/s) -> vitesse (km/h)");
    EXPECT_EQ(Utf8(EibDataTypeText(9, 90)), "");
}

TEST_F(EibTables, ListLines)
{
    // Input bindings are numbered from 1. Binding 2 has an address, function 94 and type 6;
    // binding 3 has an address with function 0; binding 1 stays empty and shows as [libre].
    WriteEibInput(2, {{1, 1, 20}, 94, 6});
    WriteEibInput(3, {{2, 0, 7}, 0, 0});
    const std::vector<int> offered = EibInputFunctionList();
    EXPECT_EQ(Utf8(EibInputLine(1, offered)), "Entrée EIB n° 1 : [libre]");
    EXPECT_EQ(Utf8(EibInputLine(2, offered)), "Entrée EIB n° 2 : 1/1/20 : Entrée Automat./Tech. 5 [T5]");
    EXPECT_EQ(Utf8(EibInputLine(3, offered)), "Entrée EIB n° 3 : 2/0/7");
    SetContactInputCode(1, 37); // technical input 5 wired: its binding names nothing
    // A function is named only while it is in the list passed in; with 94 now taken, the line
    // falls back to the address alone.
    EXPECT_EQ(Utf8(EibInputLine(2, EibInputFunctionList())), "Entrée EIB n° 2 : 1/1/20");

    // Slots are numbered from 1 within each kind, but EibOutputLine takes one zero-based index
    // across all kinds: 2 is domotic 3, 97 is text 2, 104 is analog 1 and 119 is analog 16.
    EibGroupAddress{1, 1, 20}.Write(EibOutputAddress({EibOutputKind::Domotic, 3}));
    EibOutputFunction({EibOutputKind::Domotic, 3}) = 5;
    EibGroupAddress{2, 0, 7}.Write(EibOutputAddress({EibOutputKind::Text, 2}));
    EibGroupAddress{0, 0, 1}.Write(EibOutputAddress({EibOutputKind::Analog, 1}));
    EibOutputFunction({EibOutputKind::Analog, 1}) = 207;
    EibGroupAddress{0, 0, 2}.Write(EibOutputAddress({EibOutputKind::Analog, 2}));
    EibOutputFunction({EibOutputKind::Analog, 2}) = 5; // a file's code outside the catalogue
    EXPECT_EQ(Utf8(EibOutputLine(0)), "Sortie EIB n° 1 : [libre]");
    EXPECT_EQ(Utf8(EibOutputLine(2)), "Sortie EIB n° 3 : 1/1/20 : Sortie Universelle N°5 :[U5]");
    EXPECT_EQ(Utf8(EibOutputLine(97)), "Sortie Texte EIB n° 2 : 2/0/7");
    EXPECT_EQ(Utf8(EibOutputLine(104)), "Sortie Analogique EIB n° 1 : 0/0/1 : Température sonde Ext.");
    // The analog catalogue does not offer code 5, so this line shows the address only.
    EXPECT_EQ(Utf8(EibOutputLine(105)), "Sortie Analogique EIB n° 2 : 0/0/2");
    EXPECT_EQ(Utf8(EibOutputLine(119)), "Sortie Analogique EIB n° 16 : [libre]");
    // The function set through EibOutputFunction lands in the image's analog function table.
    EXPECT_EQ(ImageField(ImageAt{kEibAnalogFunctions}, 1)[0], 207);
}

TEST_F(EibTables, TextsFillTheirFieldAndStopAtItsEnd)
{
    // The neighbouring record is filled with 0x41 so that any write spilling past record 2 would
    // show.
    std::memset(EibTextOutput(3).Bytes(), 0x41, kEibTextRecordSize);
    // Seventeen characters are cut to the fourteen-byte text field. The field starts at byte 3, so
    // the fourteenth character, 'N', lands at byte 16 with no terminator after it.
    WriteEibText(2, "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(Utf8(EibTextOf(2)), "ABCDEFGHIJKLMN");
    EXPECT_EQ(EibTextOutput(2).Bytes()[16], 'N');
    EXPECT_EQ(EibTextOutput(3).Bytes()[0], 0x41); // the next record untouched
    // A full field without a zero is read only up to the field's end: fourteen 'A's, nothing from
    // beyond it.
    EXPECT_EQ(Utf8(EibTextOf(3)), std::string(14, 'A'));
    // A shorter text writes its seven bytes and a zero at 3+7. The 'I' left at 3+8 by the earlier
    // text shows that nothing past the terminator is written.
    WriteEibText(2, "Bonjour");
    EXPECT_EQ(EibTextOutput(2).Bytes()[3 + 7], 0);
    EXPECT_EQ(EibTextOutput(2).Bytes()[3 + 8], 'I'); // the bytes after the zero keep theirs
    EXPECT_EQ(Utf8(EibTextOf(2)), "Bonjour");
}

TEST_F(EibTables, TheTenModesBothWaysAndAnUnknownOne)
{
    using K = EibCommandKind;
    using M = EibEdgeMode;
    // Each command is an edge mode, the on and off kinds and their values; the bytes are a mode
    // byte and two data bytes. Every case is checked in both directions, so encoding and decoding
    // stay inverses for all ten modes.
    const struct {
        EibCommand command;
        EibCommandBytes bytes;
    } cases[] = {
        {{M::Implicit, K::On, K::Off, 0, 0}, {2, 1, 0}},
        {{M::Implicit, K::Bits8, K::Off, 200, 0}, {18, 200, 0}},
        {{M::Implicit, K::On, K::Bits8, 0, 10}, {34, 1, 10}},
        {{M::Implicit, K::Bits8, K::Bits8, 200, 10}, {62, 200, 10}},
        {{M::OnEdge, K::OnForced, K::None, 0, 0}, {0, 3, 0}},
        {{M::OnEdge, K::Bits8, K::None, 77, 0}, {4, 0, 77}},
        {{M::OnEdge, K::Bits16, K::None, 3000, 0}, {8, 0x0B, 0xB8}},
        {{M::OffEdge, K::None, K::OffForced, 0, 0}, {1, 2, 0}},
        {{M::OffEdge, K::None, K::Bits8, 0, 5}, {5, 0, 5}},
        {{M::OffEdge, K::None, K::Bits16, 0, 65535}, {9, 0xFF, 0xFF}},
    };
    // 16-bit values are stored high byte first: 3000 = 0x0BB8 gives 0x0B then 0xB8.
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeEibCommand(c.command), c.bytes) << int(c.bytes.mode);
        EXPECT_EQ(DecodeEibCommand(c.bytes), c.command) << int(c.bytes.mode);
    }
    // An off kind on the on edge still encodes as mode 0 with a zero byte. An 8-bit value above
    // 255 is clamped, so 300 stores 255.
    EXPECT_EQ(EncodeEibCommand({M::OnEdge, K::Off, K::None, 0, 0}), (EibCommandBytes{0, 0, 0}));
    EXPECT_EQ(EncodeEibCommand({M::Implicit, K::Bits8, K::Off, 300, 0}), (EibCommandBytes{18, 255, 0}));
    // No mode encodes Off on the on side with On on the off side, so the result is empty. Decoding
    // likewise refuses mode 3, data byte 4 under mode 0, and mode 0x42.
    EXPECT_FALSE(EncodeEibCommand({M::Implicit, K::Off, K::On, 0, 0}));
    EXPECT_FALSE(DecodeEibCommand({3, 1, 0}));
    EXPECT_FALSE(DecodeEibCommand({0, 4, 0}));
    EXPECT_FALSE(DecodeEibCommand({0x42, 1, 0}));
}

TEST_F(EibTables, ValueConversions)
{
    // The byte 0-255 is scaled to 0-100 with one decimal and the given separator: 128*100/255 =
    // 50.196 rounds to 50,2.
    EXPECT_EQ(FormatPercent8(128, ','), "50,2");
    EXPECT_EQ(FormatPercent8(255, ','), "100,0");
    EXPECT_EQ(FormatPercent8(0, '.'), "0.0");
    // In a KNX 2-byte float, bit 15 is the sign of an 11-bit two's-complement mantissa and bits
    // 14-11 are the exponent; the value is 0.01*mantissa*2^exponent. Worked: 0x1FFF has exponent 3
    // and mantissa 2047, so 20.47*8 = 163.76. 40959 (0x9FFF) has mantissa -1, so -0.01*8 = -0.08.
    // 32767 (0x7FFF) gives 20.47*32768 = 670760.96.
    const struct {
        unsigned p;
        const char* text;
    } floats[] = {{0x1FFF, "163,76"}, {38912, "-163,84"}, {40959, "-0,08"},    {6144, "0,00"},
                  {0, "0,00"},        {0x07FF, "20,47"},  {0xFFFF, "-327,68"}, {32767, "670760,96"}};
    for (const auto& f : floats)
        EXPECT_EQ(FormatKnxFloat16(f.p, ','), f.text) << f.p;
    // The tested codes 6144, 8191, 38912 and 40959 keep their value. Codes from 8192 to 15364 fold
    // to 38912 (-163,84), and codes from 15365 to 38911 fold to 8191 (163,76).
    const struct {
        unsigned p, folded;
    } folds[] = {{6144, 6144},  {8191, 8191},  {8192, 38912},  {15363, 38912}, {15364, 38912},
                 {15365, 8191}, {38911, 8191}, {38912, 38912}, {40959, 40959}};
    for (const auto& f : folds)
        EXPECT_EQ(FoldKnxTemperature(f.p), f.folded) << f.p;
}

} // namespace

namespace {

TEST_F(EibTables, DeletingAnOutputKeepsWhatThePageDoesNotFree)
{
    // Deleting domotic output 1 clears the address bytes and byte 3, sets byte 2 to 2, keeps byte
    // 4, and zeroes the output's entry in the domotic function table.
    std::uint8_t* r = EibOutputRecord(1).Bytes();
    const std::uint8_t held[] = {0x08, 0x01, 8, 0x12, 0x34};
    std::memcpy(r, held, 5);
    EibOutputFunction({EibOutputKind::Domotic, 1}) = 5;
    DeleteEibOutput({EibOutputKind::Domotic, 1});
    EXPECT_EQ(std::vector<int>(r, r + 5), (std::vector<int>{0, 0, 2, 0, 0x34}));
    EXPECT_EQ(ConfigurationImage[kEibDomoticFunctions], 0);

    // Deleting a text output clears its address and function but keeps its edge setting and its
    // text.
    EibGroupAddress{1, 0, 1}.Write(EibTextOutput(2).Bytes());
    EibTextOutput(2).Set(eibtext::Edge, 1);
    WriteEibText(2, "Texte");
    EibOutputFunction({EibOutputKind::Text, 2}) = 7;
    DeleteEibOutput({EibOutputKind::Text, 2});
    EXPECT_TRUE(EibGroupAddress::Read(EibTextOutput(2).Bytes()).IsNone());
    EXPECT_EQ(EibTextOutput(2).Get(eibtext::Edge), 1u);
    EXPECT_EQ(Utf8(EibTextOf(2)), "Texte");
    EXPECT_EQ(ConfigurationImage[kEibTextFunctions + 1], 0);
}

} // namespace
