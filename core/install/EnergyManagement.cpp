/*
 * Places the energy-management records at their fixed image offsets and builds the energy page's
 * texts. Each record accessor wraps a RecordView over an image field of the given size. The
 * static_assert keeps the valve's zone flag on the valve record's first byte.
 */
#include "core/install/EnergyManagement.h"

#include "core/image/NamesCopy.h"
#include "core/image/ValueFormat.h"

#include <string>

namespace core {

namespace {

constexpr std::size_t kHeatingRelay = 2756;
constexpr std::size_t kTariff = 3633;
constexpr std::size_t kFrost = 3648;
constexpr std::size_t kValve = 3659;
constexpr std::size_t kShedding = 4253;

RecordView At(std::size_t offset, std::size_t size)
{
    return RecordView(ImageField(ImageAt{offset}, size));
}

} // namespace

static_assert(kValveZoneFlag.offset == kValve);

RecordView HeatingRelayRecord()
{
    return At(kHeatingRelay, 2);
}

RecordView TariffRecord()
{
    return At(kTariff, 15);
}

RecordView FrostRecord()
{
    return At(kFrost, 11);
}

RecordView ValveRecord()
{
    return At(kValve, 3);
}

RecordView SheddingRecord()
{
    // Nine bytes: the three option bytes, then the 48-bit output map from byte 3.
    return At(kShedding, shedding::kOutputs + shedding::kOutputsSize);
}

platform::AnsiString CalibreText(unsigned amperes)
{
    return amperes == 0 ? platform::AnsiString("Non") : platform::AnsiString(std::to_string(amperes) + " A");
}

platform::AnsiString RelayOutputText(unsigned output)
{
    return output == 0 ? platform::AnsiString("Non") : platform::AnsiString(std::to_string(output));
}

platform::AnsiString RelayOutputInfo(unsigned output)
{
    const platform::AnsiString head = "Sorties chauffages ON -> sortie universelle ";
    if (output == 0)
        return head + ": aucunne";
    return head + std::to_string(output) + " [" + DisplayName(kOutputNames, output) + "]";
}

platform::AnsiString FrostTemperatureText(std::uint8_t stored)
{
    // The byte holds the code minus 256. 98 becomes 354, "+0,0 °", and 0 becomes 256, "-9,8 °".
    return FormatTemperature(TemperatureCode(static_cast<std::uint16_t>(stored + 256u)));
}

platform::AnsiString CurvePictureName(unsigned curve)
{
    if (curve < valve::kFirstCurve || curve > valve::kLastCurve)
        return kCurveAxesPicture;
    return "IMG_ENERGIE_COURBE_" + std::to_string(curve);
}

int LimiterLineY(int limit)
{
    // Each two steps of the limit move the line one pixel. 207 gives y 10, and 50 gives 10 + 157 /
    // 2 = 88 by integer division.
    return 10 + (valve::kHighestLimit - limit) / 2;
}

} // namespace core
