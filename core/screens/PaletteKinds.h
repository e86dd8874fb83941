#pragma once
// The photo screen's palette: the fourteen kinds of element a user places,
// each with its palette picture, its state pictures (state 0 first), the
// live items its relation list offers and the icon field that takes the
// chosen code. The element's Tag in the palette is its kind.

#include "core/screens/PhotoScreenRecord.h"
#include "core/screens/RelationCodes.h"

#include <array>
#include <optional>
#include <vector>

namespace core {

struct PaletteKind {
    int tag;
    const char* element;                         // the palette element's name
    std::array<const char*, kIconStates> states; // null past the state count
    int stateCount;
    int firstCode, lastCode; // the relation list
    RelationSlot slot;
    const char* Picture() const { return states[0]; }
    // A single live item, chosen as soon as the element is armed.
    bool SingleRow() const { return firstCode == lastCode; }
};

inline constexpr int kPaletteKinds = 14;
extern const std::array<PaletteKind, kPaletteKinds> kPalette;

// The kind of a palette Tag; null for any other tag.
const PaletteKind* FindPaletteKind(int tag);

// The relation list of a kind, in ascending order of codes.
struct RelationRow {
    int code;
    platform::AnsiString text;
};
std::vector<RelationRow> RelationRows(const PaletteKind& kind);

// An item as arming the element prepares it: its state count and pictures,
// state 0 shown, no relation yet.
void ArmItem(const PhotoScreenItem& item, const PaletteKind& kind);

// The outcome of choosing a row for an armed element.
enum class RelationChoice {
    Stored,        // the item holds the code (or the shutter's pair)
    NoDownHalf,    // an up half whose down partner is missing
    NoUpHalf,      // a down half whose up partner is missing
    ShutterOutput, // a lamp or switch asked for a shutter half
};
// Both relations are cleared first; a shutter takes the up half's code as
// its input relation and the down half's as its output relation.
RelationChoice ChooseRelation(const PhotoScreenItem& item, const PaletteKind& kind, int code);
// The refusal's text.
platform::AnsiString RelationRefusal(RelationChoice choice);

} // namespace core
