// The EIB/KNX page's reading of the configuration image, whatever a file or
// an acquisition put there: every input and output variable's line, the
// catalogues with the taken rule, the data types, the records' commands
// and texts, the addresses, bases and ranges; then operations chosen by the
// input's last bytes: choosing and storing input variables (with their
// marks), deleting them, storing commands, texts and range sides.
#include "core/eib/EibCatalogues.h"
#include "core/eib/EibCommand.h"
#include "core/eib/EibInputBinding.h"
#include "core/image/ConfigurationImage.h"
#include "core/image/EibAddress.h"
#include "core/image/EibRegion.h"
#include "core/image/NamesCopy.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

void ReadPage()
{
    const std::vector<int> offered = core::EibInputFunctionList();
    for (int n = 1; n <= core::kEibInputVariables; ++n) {
        const core::EibInputSlot s = core::ReadEibInput(n);
        (void)core::EibInputLine(n, offered);
        for (int t : core::EibDataTypesOf(s.function))
            (void)core::EibDataTypeText(t, s.function);
        (void)s.address.Text();
    }
    for (int x = 0; x < core::kEibOutputVariables; ++x) {
        (void)core::EibOutputLine(x);
        const core::EibOutputSlot s = core::EibOutputSlotOf(x);
        (void)core::EibCataloguePosition(s.kind, core::EibOutputFunction(s));
    }
    for (int k = 1; k <= core::kEibDomoticOutputs; ++k) {
        const core::RecordView r = core::EibOutputRecord(k);
        const core::EibCommandBytes b{std::uint8_t(r.Get(core::eibout::Mode)),
                                      std::uint8_t(r.Get(core::eibout::Value1)),
                                      std::uint8_t(r.Get(core::eibout::Value2))};
        if (const auto c = core::DecodeEibCommand(b)) {
            (void)core::EncodeEibCommand(*c);
            (void)core::FormatPercent8(c->a & 0xFF, ',');
            (void)core::FormatKnxFloat16(core::FoldKnxTemperature(c->a), ',');
            (void)core::FormatKnxFloat16(c->b, ',');
        }
    }
    for (int j = 1; j <= core::kEibTextOutputs; ++j)
        (void)core::EibTextOf(j);
    for (int f = 1; f <= core::kEibFilterRanges; ++f)
        (void)core::EibGroupAddress::Read(core::EibFilterRange(f) + 2).Text();
    (void)core::EibPhysicalAddress::Read(core::ConfigurationImage + core::kEibPhysicalAddress);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::memset(core::ConfigurationImage, 0, core::kImageSize);
    if (size > 0)
        std::memcpy(core::ConfigurationImage, data, std::min(size, core::kImageSize));
    core::RefreshDisplayNames();
    ReadPage();
    // Bytes past the image: operations of four bytes (action, variable, two values).
    for (std::size_t p = core::kImageSize; p + 4 <= size; p += 4) {
        const std::uint8_t a = data[p], v = data[p + 1], x = data[p + 2], y = data[p + 3];
        const core::EibGroupAddress address{x >> 3, x & 7, y};
        switch (a % 5) {
        case 0: { // choose a function from the list, with its first type
            const std::vector<int> offered = core::EibInputFunctionList();
            const int function = offered.empty() ? 0 : offered[x % offered.size()];
            const auto types = core::EibDataTypesOf(function);
            const int type = types.empty() ? 0 : types[y % types.size()];
            core::StoreEibInput(v % core::kEibInputVariables + 1, {address, function, type});
            break;
        }
        case 1: core::DeleteEibInput(v % core::kEibInputVariables + 1); break;
        case 2: {
            const core::EibCommand c{core::EibEdgeMode(x % 3), core::EibCommandKind(y % 7),
                                     core::EibCommandKind((y >> 3) % 7), unsigned(x) * 300u, unsigned(y) * 300u};
            if (const auto b = core::EncodeEibCommand(c)) {
                const core::RecordView r = core::EibOutputRecord(v % core::kEibDomoticOutputs + 1);
                r.Set(core::eibout::Mode, b->mode);
                r.Set(core::eibout::Value1, b->value1);
                r.Set(core::eibout::Value2, b->value2);
            }
            break;
        }
        case 3: core::WriteEibText(v % core::kEibTextOutputs + 1, std::string(std::size_t(x % 20), char(y))); break;
        default:
            (void)core::StoreRangeSide(core::EibFilterRange(v % core::kEibFilterRanges + 1), (a & 0x80) != 0, address);
            break;
        }
    }
    ReadPage();
    return 0;
}
