#pragma once
// Catalogue texts of numbered codes as tables: each row a range of codes
// with a fixed prefix, the item's number within the range and, for a named
// item, its name between two marks. The physical inputs' and outputs'
// function labels and the EIB/KNX catalogues are such tables.

#include "platform/sys/Cp1252.h"

#include <cstddef>
#include <span>
#include <vector>

namespace core {

enum class NameFrom { None, Loop, TechInput, Output, Zone, Group, WaterHeater, Scenario };

inline constexpr int kNoNumber = -1;

// One range of codes. The item is n = code - base; a row without number
// shows only its prefix, and names the fixed item `item` when it has one.
struct LabelRow {
    int first;
    int last;
    const char* prefix; // UTF-8 source text
    int base;           // kNoNumber: no number in the label
    NameFrom name;
    int item = 0;            // named item of a row without number; 0 = n
    const char* open = " ["; // before the name
};

// Each catalogue is covered once, in order, from `first` to `last`.
template <std::size_t N>
constexpr bool CoversInOrder(const LabelRow (&rows)[N], int first, int last)
{
    int next = first;
    for (const LabelRow& row : rows) {
        if (row.first != next || row.last < row.first)
            return false;
        next = row.last + 1;
    }
    return next == last + 1;
}

// A table with its texts converted to CP1252 once.
class LabelTable {
public:
    template <std::size_t N>
    explicit LabelTable(const LabelRow (&rows)[N]) : LabelTable(std::span<const LabelRow>(rows))
    {
    }
    explicit LabelTable(std::span<const LabelRow> rows);

    // Builds the label of `code` into `out`; false when no row holds it.
    // Only 48 scenarios exist: a scenario number above shows without a name.
    bool Format(int code, platform::AnsiString& out) const;

private:
    std::span<const LabelRow> rows_;
    std::vector<platform::AnsiString> prefixes_;
    std::vector<platform::AnsiString> opens_;
};

} // namespace core
