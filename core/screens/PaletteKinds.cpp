/*
 * Holds the photo screen's palette table and the steps of placing an element: finding a kind by
 * tag, listing its relation codes, arming an item with its state pictures and storing the chosen
 * code. ChooseRelation reads output kinds and shutter partners from ConfigurationImage, so that
 * tag 1 stores an up and down output pair whichever half was picked. RelationRefusal gives the
 * French text for each refused choice. Every function reads its kind from the kPalette table.
 */
#include "core/screens/PaletteKinds.h"

#include "core/image/ConfigurationImage.h"
#include "core/install/UniversalOutputKind.h"

namespace core {

using platform::AnsiString;
using platform::Utf8ToAnsi;

namespace {

// Output relation codes are RelationOutputs + n, which is why ChooseRelation gets the output's
// number back as code - RelationOutputs.
constexpr int kFirstOutputCode = RelationOutputs + 1;
constexpr RelationSlot kInputSlot = RelationSlot::Input;
constexpr RelationSlot kOutputSlot = RelationSlot::Output;

} // namespace

// Each entry holds a tag, the element name, the state pictures, the state count, the first and
// last relation codes, and the icon field. Entries whose list starts at kFirstOutputCode are the
// ones ChooseRelation treats as outputs, and those with equal first and last codes are SingleRow.
const std::array<PaletteKind, kPaletteKinds> kPalette{{
    {1,
     "PERS_OFF",
     {"IMG_PP_PERSIENNE_OFF", "IMG_PP_PERSIENNE_ON", "IMG_PP_PERSIENNE_OFF"},
     3,
     kFirstOutputCode,
     kLastOutputRelation,
     kOutputSlot},
    {2,
     "LAMPE_OFF",
     {"IMG_PP_LAMPE_OFF", "IMG_PP_LAMPE_ON", "IMG_PP_LAMPE_OFF"},
     3,
     kFirstOutputCode,
     kLastOutputRelation,
     kOutputSlot},
    {3,
     "BC_OFF",
     {"IMG_PP_BC_OFF", "IMG_PP_BC_EJECT_ON", "IMG_PP_BC_ON", "IMG_PP_BC_EJECT_OFF", "IMG_PP_BC_NON", "IMG_PP_BC_CC"},
     6,
     1,
     32,
     kInputSlot},
    {4, "GACHE_OFF", {"IMG_PP_GACHE_OFF", "IMG_PP_GACHE_ON"}, 2, RelationStrikes + 1, RelationStrikes + 8, kOutputSlot},
    {5,
     "ECS_OFF",
     {"IMG_PP_ECS_OFF", "IMG_PP_ECS_ON"},
     2,
     RelationWaterHeaters + 1,
     RelationWaterHeaters + 4,
     kOutputSlot},
    {6, "PRISE_OFF", {"IMG_PP_OFF", "IMG_PP_ON", "IMG_PP_OFF"}, 3, kFirstOutputCode, kLastOutputRelation, kOutputSlot},
    {7,
     "GR_EN",
     {"IMG_PP_GRP_EN_SURV", "IMG_PP_GRP_HORS_SURV", "IMG_PP_GRP_EN_SURV_BIS", "IMG_PP_GRP_HORS_SURV_BIS"},
     4,
     RelationGroups + 1,
     RelationGroups + 8,
     kInputSlot},
    {8,
     "LED_INV",
     {"IMG_PP_LED_INV", "IMG_PP_LED_ON", "IMG_PP_LED_OFF"},
     3,
     RelationTechInputs + 1,
     RelationTechInputs + 32,
     kInputSlot},
    {9,
     "ETAT_COMF",
     {"IMG_PP_THERM_CONF", "IMG_PP_THERM_HG", "IMG_PP_THERM_ABS", "IMG_PP_THERM_PRE", "IMG_PP_THERM_ANTI_GASPI"},
     5,
     RelationZones + 1,
     RelationZones + 8,
     kInputSlot},
    {10,
     "SOLEIL1",
     {"IMG_CELLULE", "IMG_CELLULE_S1", "IMG_CELLULE_S2"},
     3,
     RelationTwilight,
     RelationTwilight,
     kInputSlot},
    {13,
     "Scenario",
     {"IMG_PP_SCENAR_ON", "IMG_PP_SCENAR_OFF"},
     2,
     kFirstScenarioRelation,
     kLastScenarioRelation,
     kInputSlot},
    {14, "therm11", {"IMG_PP_THERM_11"}, 1, RelationOutdoor, RelationOutdoor, kInputSlot},
    {15, "UV", {"IMG_PP_UV_0", "IMG_PP_UV_25"}, 2, RelationUv, RelationUv, kInputSlot},
    {16, "Gir", {"IMG_PP_ANEMO_N", "IMG_PP_ANEMO_S"}, 2, RelationWind, RelationWind, kInputSlot},
}};

const PaletteKind* FindPaletteKind(int tag)
{
    for (const PaletteKind& k : kPalette)
        if (k.tag == tag)
            return &k;
    return nullptr;
}

// One row per code from firstCode to lastCode inclusive. For example, tag 4 gives 8 rows,
// RelationStrikes + 1 to RelationStrikes + 8.
std::vector<RelationRow> RelationRows(const PaletteKind& kind)
{
    std::vector<RelationRow> rows;
    for (int c = kind.firstCode; c <= kind.lastCode; ++c)
        rows.push_back({c, RelationRowText(c)});
    return rows;
}

void ArmItem(const PhotoScreenItem& item, const PaletteKind& kind)
{
    // The current state is set to 0 after the count, and pictures are set only for states 0 to
    // stateCount - 1, the entries that hold names.
    item.SetStateCount(kind.stateCount);
    item.SetCurrentState(0);
    for (int s = 0; s < kind.stateCount; ++s)
        item.SetPicture(s, kind.states[std::size_t(s)]);
}

RelationChoice ChooseRelation(const PhotoScreenItem& item, const PaletteKind& kind, int code)
{
    // Both relations are cleared before any check, so a refused choice leaves the item with no
    // relation at all.
    item.SetInputRelation(kNoRelation);
    item.SetOutputRelation(kNoRelation);
    const bool outputs = kind.firstCode == kFirstOutputCode;
    const int n = code - RelationOutputs;
    // Only output kinds read the image; every other kind gets 0 here without reading it.
    const unsigned outputKind = outputs ? OutputKind(ConfigurationImage, n) : 0;
    // Picking a down half n whose partner is m stores RelationOutputs + m as the input and
    // RelationOutputs + n as the output. A partner of 0 is refused, and the refusal names the
    // missing half.
    if (kind.tag == 1 && IsShutterHalf(outputKind)) {
        const int partner = ShutterPartner(ConfigurationImage, n);
        if (partner == 0)
            return IsUpHalf(outputKind) ? RelationChoice::NoDownHalf : RelationChoice::NoUpHalf;
        const int up = IsUpHalf(outputKind) ? n : partner;
        const int down = IsUpHalf(outputKind) ? partner : n;
        item.SetInputRelation(RelationOutputs + up);
        item.SetOutputRelation(RelationOutputs + down);
        return RelationChoice::Stored;
    }
    // Any other output kind given a shutter half is refused. Outputs that are not shutter halves,
    // tag 1 included, go on to the general case.
    if (outputs && kind.tag != 1 && IsShutterHalf(outputKind))
        return RelationChoice::ShutterOutput;
    // Otherwise the code goes into the icon field named by the kind's slot.
    if (kind.slot == RelationSlot::Output)
        item.SetOutputRelation(code);
    else
        item.SetInputRelation(code);
    return RelationChoice::Stored;
}

AnsiString RelationRefusal(RelationChoice choice)
{
    switch (choice) {
    case RelationChoice::NoDownHalf:
        return Utf8ToAnsi("Impossible : La sortie universelle que vous venez de sélectionner est associée à une "
                          "persienne haute mais n'est liée à aucune persienne basse (cf : Ecran Universelles du "
                          "Menu d'installation).");
    case RelationChoice::NoUpHalf:
        return Utf8ToAnsi("Impossible : La sortie universelle que vous venez de sélectionner est associée à une "
                          "persienne basse mais n'est liée à aucune persienne haute (cf : Ecran Universelles du "
                          "Menu d'installation).");
    case RelationChoice::ShutterOutput:
        return Utf8ToAnsi("Impossible : La sortie universelle que vous venez de sélectionner est associée à une "
                          "persienne (cf : Ecran Universelles du Menu d'installation).");
    // Stored has no refusal, so it falls through to the empty text.
    case RelationChoice::Stored: break;
    }
    return {};
}

} // namespace core
