/*
 * Fills the statistics tab's controls from the running-hour counters in the image. The caption
 * builders name each row. The value builders turn the counters into hours or, for heaters and
 * zones in the energy view, kWh; they go through ShowPanels, which writes a day panel and a night
 * panel per item. The output builders cover twelve rows from firstOutput, and the full builders
 * add the heaters and zones on top.
 */
#include "core/supervision/Statistics.h"

#include "core/image/ValueFormat.h"

namespace core {
namespace {

constexpr int kOutputRows = 12;

int Hours(const std::uint8_t* image, std::size_t offset)
{
    // The counter is a big-endian 16-bit value: bytes 0x01 0x2C give 300.
    return image[offset] << 8 | image[offset + 1];
}

AnsiString HoursText(int hours)
{
    return FormatFixed(static_cast<float>(hours), 0) + "h";
}

AnsiString PanelText(const std::uint8_t* image, std::size_t counter, bool kwh, std::size_t power)
{
    const int hours = Hours(image, counter);
    if (!kwh)
        return HoursText(hours);
    // The stored power is read in hundredths of a kilowatt: 250 is 2.5 kW, so 300 hours show as
    // 750.00kWh.
    const double kw = ReadPowerValue(image + power) * 0.01;
    return FormatFixed(static_cast<float>(hours * kw), 2) + "kWh";
}

void ShowPanels(ControlViews& v, const StatusSource& s, const std::string& suffix, std::size_t day, bool kwh,
                std::size_t power)
{
    v["pnl_Stats_J_" + suffix].text = PanelText(s.image, day, kwh, power);
    v["pnl_Stats_N_" + suffix].text = PanelText(s.image, day + kNightHoursOffset, kwh, power);
}

} // namespace

ControlViews ShowOutputStatisticsCaptions(const StatusSource& s, int firstOutput)
{
    ControlViews v;
    for (int i = 0; i < kOutputRows; ++i) {
        const int n = firstOutput + i;
        v[Family("lbl_Stats_U", i + 1)].text = Dec(n) + " : " + OutputName(s, n);
        // The reset button's tag is the 0-based output number that ResetStatistics takes.
        v[Family("btn_Stats_RaZ_U", i + 1)].tag = n - 1;
    }
    return v;
}

ControlViews ShowStatisticsCaptions(const StatusSource& s, int firstOutput)
{
    ControlViews v = ShowOutputStatisticsCaptions(s, firstOutput);
    for (int k = 1; k <= 4; ++k)
        v[Family("lbl_Stats_ECS", k)].text = Dec(k) + " : " + WaterHeaterName(s, k);
    for (int z = 1; z <= 8; ++z)
        v[Family("lbl_Stats_Z", z)].text = "Z" + Dec(z) + " : " + ZoneName(s, z);
    return v;
}

ControlViews ShowOutputStatistics(const StatusSource& s, int firstOutput)
{
    ControlViews v;
    for (int i = 0; i < kOutputRows; ++i) {
        const int n = firstOutput + i;
        // Rows past output 48 stay blank; firstOutput 37 fills exactly outputs 37-48.
        if (n < 1 || n > 48)
            continue;
        // Output 13's day counter sits at 14088 + 24 = 14112.
        ShowPanels(v, s, Family("U", i + 1), kOutputHoursDay + 2 * std::size_t(n - 1), false, 0);
    }
    return v;
}

ControlViews ShowStatistics(const StatusSource& s, bool kwh, int firstOutput)
{
    ControlViews v = ShowOutputStatistics(s, firstOutput);
    for (int k = 0; k < 4; ++k)
        ShowPanels(v, s, Family("ECS", k + 1), kHeaterHoursDay + 2 * std::size_t(k), kwh,
                   PowerValueOffset(PowerLoad::WaterHeater, k + 1));
    for (int k = 0; k < 8; ++k) {
        ShowPanels(v, s, Family("Ch_Z", k + 1), kHeatingHoursDay + 2 * std::size_t(k), kwh,
                   PowerValueOffset(PowerLoad::Heating, k + 1));
        ShowPanels(v, s, Family("Cl_Z", k + 1), kCoolingHoursDay + 2 * std::size_t(k), kwh,
                   PowerValueOffset(PowerLoad::Cooling, k + 1));
    }
    return v;
}

} // namespace core
