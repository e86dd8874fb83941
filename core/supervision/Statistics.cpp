#include "core/supervision/Statistics.h"

#include "core/Bits.h"
#include "core/ValueFormat.h"
#include "core/supervision/InputWiring.h"

#include <cstring>

namespace core {
namespace {

using platform::Utf8ToAnsi;

constexpr int kOutputRows = 12;

int Hours(const std::uint8_t* image, std::size_t offset)
{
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
    const double kw = DeclaredPower(image, power) * 0.01;
    return FormatFixed(static_cast<float>(hours * kw), 2) + "kWh";
}

void ShowPanels(ControlViews& v, const StatusSource& s, const std::string& suffix, std::size_t day, bool kwh,
                std::size_t power)
{
    v["pnl_Stats_J_" + suffix].text = PanelText(s.image, day, kwh, power);
    v["pnl_Stats_N_" + suffix].text = PanelText(s.image, day + kNightHoursOffset, kwh, power);
}

struct TypeFields {
    std::size_t day;
    std::uint8_t* bits;
};

TypeFields Fields(StatsType type, CommandBlockType& block)
{
    switch (type) {
    case StatsType::WaterHeater: return {kHeaterHoursDay, &block.HotWaterStatsReset};
    case StatsType::Heating: return {kHeatingHoursDay, &block.HeatingStatsReset};
    case StatsType::Cooling: return {kCoolingHoursDay, &block.CoolingStatsReset};
    default: return {kOutputHoursDay, nullptr};
    }
}

const char* const kStatsRefusal = "Vous devez être connecté pour pouvoir remettre à zéro les statistiques";
const char* const kCounterRefusal = "Vous devez être connecté pour pouvoir remettre à zéro les compteurs";
const char* const kQuestion = "Etes-vous sûr de vouloir remettre à zéro ";

AnsiString Question(ResetButton button, int k, const StatusSource& s)
{
    const auto item = [&](const char* what, const AnsiString& name) {
        return Utf8ToAnsi(std::string(kQuestion) + what) + Dec(k + 1) + " [" + name + "] ?";
    };
    switch (button) {
    case ResetButton::Counter: return item("le compteur pour l'entrée ", TechInputName(s, k + 1));
    case ResetButton::WaterHeater: return item("les statistiques pour le cumulus ", WaterHeaterName(s, k + 1));
    case ResetButton::Heating: return item("les statistiques pour le chauffage de la zone ", ZoneName(s, k + 1));
    case ResetButton::Cooling: return item("les statistiques pour la climatisation de la zone ", ZoneName(s, k + 1));
    case ResetButton::Output: return item("les statistiques pour la sortie universelle ", OutputName(s, k + 1));
    case ResetButton::All: return Utf8ToAnsi(std::string(kQuestion) + "TOUTES les statistiques ?");
    }
    return {};
}

int ItemCount(ResetButton button)
{
    switch (button) {
    case ResetButton::WaterHeater: return 4;
    case ResetButton::Heating:
    case ResetButton::Cooling:
    case ResetButton::Counter: return 8;
    case ResetButton::Output: return 48;
    case ResetButton::All: return 1;
    }
    return 0;
}

} // namespace

int DeclaredPower(const std::uint8_t* image, std::size_t offset)
{
    return (image[offset] & 0x1F) << 8 | image[offset + 1];
}

ControlViews ShowOutputStatisticsCaptions(const StatusSource& s, int firstOutput)
{
    ControlViews v;
    for (int i = 0; i < kOutputRows; ++i) {
        const int n = firstOutput + i;
        v[Family("lbl_Stats_U", i + 1)].text = Dec(n) + " : " + OutputName(s, n);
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
        if (n < 1 || n > 48)
            continue;
        ShowPanels(v, s, Family("U", i + 1), kOutputHoursDay + 2 * std::size_t(n - 1), false, 0);
    }
    return v;
}

ControlViews ShowStatistics(const StatusSource& s, bool kwh, int firstOutput)
{
    ControlViews v = ShowOutputStatistics(s, firstOutput);
    for (int k = 0; k < 4; ++k)
        ShowPanels(v, s, Family("ECS", k + 1), kHeaterHoursDay + 2 * std::size_t(k), kwh,
                   kHeaterPower + 2 * std::size_t(k));
    for (int k = 0; k < 8; ++k) {
        ShowPanels(v, s, Family("Ch_Z", k + 1), kHeatingHoursDay + 2 * std::size_t(k), kwh,
                   kHeatingPower + 2 * std::size_t(k));
        ShowPanels(v, s, Family("Cl_Z", k + 1), kCoolingHoursDay + 2 * std::size_t(k), kwh,
                   kCoolingPower + 2 * std::size_t(k));
    }
    return v;
}

void ResetStatistics(StatsType type, int k, std::uint8_t* image, CommandBlockType& block)
{
    const TypeFields f = Fields(type, block);
    if (f.bits)
        *f.bits |= static_cast<std::uint8_t>(1u << k);
    else
        SetBit48(block.OutputStatsReset, static_cast<unsigned>(k));
    const std::size_t day = f.day + 2 * static_cast<std::size_t>(k);
    std::memset(image + day, 0, 2);
    std::memset(image + day + kNightHoursOffset, 0, 2);
}

bool RunResetButton(ResetButton button, int k, const StatusSource& names, bool exploitationChosen,
                    const ResetDialogs& dialogs, std::uint8_t* image, SupervisionRecordType& record)
{
    if (k < 0 || k >= ItemCount(button))
        return false;
    if (!exploitationChosen) {
        if (dialogs.warn)
            dialogs.warn(Utf8ToAnsi(button == ResetButton::Counter ? kCounterRefusal : kStatsRefusal));
        return false;
    }
    if (!dialogs.confirm || !dialogs.confirm(Question(button, k, names), button == ResetButton::All))
        return false;
    CommandBlockType& block = record.CommandBlock;
    switch (button) {
    case ResetButton::Counter:
        block.CounterReset |= static_cast<std::uint8_t>(1u << k);
        std::memset(image + kCounterIndexes + 3 * static_cast<std::size_t>(k), 0, 3);
        break;
    case ResetButton::WaterHeater: ResetStatistics(StatsType::WaterHeater, k, image, block); break;
    case ResetButton::Heating: ResetStatistics(StatsType::Heating, k, image, block); break;
    case ResetButton::Cooling: ResetStatistics(StatsType::Cooling, k, image, block); break;
    case ResetButton::Output: ResetStatistics(StatsType::Output, k, image, block); break;
    case ResetButton::All:
        for (int i = 0; i < 4; ++i)
            ResetStatistics(StatsType::WaterHeater, i, image, block);
        for (int i = 0; i < 8; ++i) {
            ResetStatistics(StatsType::Heating, i, image, block);
            ResetStatistics(StatsType::Cooling, i, image, block);
        }
        for (int i = 0; i < 48; ++i)
            ResetStatistics(StatsType::Output, i, image, block);
        break;
    }
    record.RequestByte |= RequestGeneral;
    return true;
}

} // namespace core
