// The installation pages' reading of the configuration image, whatever a
// file or an acquisition put there: every input line's function, the free
// functions, the names in both readings, the technical inputs' places and
// thresholds, the probes' wiring and thresholds, the twilight thresholds, the
// telephone page's cycles, codes and network texts (and its parsers over
// those texts, as if typed), the X10 addresses and command lines, the power
// page's delay, report codes, clock and declared powers, the outputs page's
// timers, kinds and shutter partners, the energy page's fields and texts,
// the SNMP and Syslog page's texts, code, port and octets (with the parsers
// over what it shows); then assignments and removals chosen by the input's
// last bytes.
#include "core/image/ConfigurationImage.h"
#include "core/image/NamesCopy.h"
#include "core/image/PowerValue.h"
#include "core/image/ValueFormat.h"
#include "core/install/CallCycleRecord.h"
#include "core/install/ClockCalibration.h"
#include "core/install/EnergyManagement.h"
#include "core/install/InputAssignment.h"
#include "core/install/MainsBatteryRecords.h"
#include "core/install/NameRecord.h"
#include "core/install/NetworkSettings.h"
#include "core/install/PhysicalIO.h"
#include "core/install/ProbeThresholdRecord.h"
#include "core/install/ScenarioRecord.h"
#include "core/install/SnmpSyslogSettings.h"
#include "core/install/TechInputLocation.h"
#include "core/install/TechInputRecord.h"
#include "core/install/TelephoneSettings.h"
#include "core/install/TwilightThresholdRecord.h"
#include "core/install/UniversalOutputKind.h"
#include "core/install/UniversalOutputTimer.h"
#include "core/install/X10Region.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace {

struct LineKind {
    core::InputLine kind;
    int count;
};
constexpr LineKind kLines[] = {{core::InputLine::Analog, core::kAnalogInputs},
                               {core::InputLine::Contact, core::kContactInputs},
                               {core::InputLine::RadioLoop, 32},
                               {core::InputLine::Oregon, core::kOregonChannelCount},
                               {core::InputLine::RadioTech, core::kRadioTechChannels}};

// The telephone page's fields as it shows them, and its parsers fed with
// what it shows, as an edit hands them back.
void ReadTelephonePage()
{
    for (int c = 1; c <= core::kCallCycleCount; ++c) {
        for (int i = 1; i <= core::kCallNumberCount; ++i) {
            const platform::AnsiString shown = core::FormatPhoneNumber(core::CallNumber(c, i));
            (void)core::ParsePhoneNumber(shown);
            (void)core::CallCycleRecord(c).Get(core::callcycle::Mode(i));
        }
        for (int r = 1; r <= core::kRecipientCount; ++r)
            (void)core::LooksLikeAddress(core::EmailRecipient(c, r));
    }
    (void)core::ParseCode5(core::FormatCode5(core::RemoteAccessCode()));
    (void)core::ParseSystemNumber(core::FormatHexByte(core::ConfigurationImage[core::kSystemNumber]));
    for (core::TextField f : {core::kSenderAddress, core::kSmtpServer, core::kSmtpLogin, core::kSmtpPassword}) {
        const platform::AnsiString text = core::ImageText(f);
        (void)core::ParsePort(text);
        (void)core::ParseOctet(text);
        (void)core::ParseSystemNumber(text);
    }
    for (std::uint16_t port : {core::kControllerPort, core::kWebServerPort, core::kSmtpPort})
        (void)core::ParsePort(std::to_string(core::ImagePort(port)));
    (void)core::AutomaticAddressing();
}

// The power and universal-outputs pages' fields as they show them.
void ReadPowerAndOutputsPages()
{
    (void)core::FormatHourMinute(core::MainsDelayMinutes(core::ConfigurationImage[core::kMainsFailureDelay]));
    for (std::uint16_t code : {core::kMainsReportCode, core::kBatteryReportCode})
        (void)core::ParseHexByte(core::FormatHexByte(core::ConfigurationImage[code]));
    (void)core::FormatClockCorrection(core::ConfigurationImage[core::kClockCalibration]);
    for (const core::PowerLoad load :
         {core::PowerLoad::Heating, core::PowerLoad::Cooling, core::PowerLoad::WaterHeater})
        for (int i = 1; i <= core::PowerLoadCount(load); ++i)
            (void)core::FormatPowerText(
                core::ReadPowerValue(core::ConfigurationImage + core::PowerValueOffset(load, i)));
    for (int n = 1; n <= core::kUniversalOutputCount; ++n) {
        (void)core::FormatOutputTimer(core::OutputTimer(n), core::OutputTimerInMinutes(n));
        const unsigned kind = core::OutputKind(core::ConfigurationImage, n);
        (void)core::OutputKindEntry(kind);
        (void)core::OutputKindPicture(kind);
        (void)core::ShutterPartner(core::ConfigurationImage, n);
    }
}

// The energy page's texts and the picture it asks for, from whatever the
// fields hold.
void ReadEnergyPage()
{
    const core::RecordView shedding = core::SheddingRecord();
    (void)core::CalibreText(shedding.Get(core::shedding::Calibre));
    (void)core::FormatHourMinute(std::uint16_t(shedding.Get(core::shedding::CoolingMinutes)));
    const unsigned relay = core::HeatingRelayRecord().Get(core::heatingrelay::Output);
    (void)core::RelayOutputText(relay);
    (void)core::RelayOutputInfo(relay);
    (void)core::FrostTemperatureText(std::uint8_t(core::FrostRecord().Get(core::frost::Temperature)));
    const core::RecordView valve = core::ValveRecord();
    (void)core::CurvePictureName(valve.Get(core::valve::Curve));
    (void)core::LimiterLineY(int(valve.Get(core::valve::FlowLimit)));
    (void)core::TariffRecord().Get(core::tariff::Kind);
}

// The SNMP and Syslog page's texts, and its parsers fed with what it shows.
void ReadSnmpPage()
{
    for (core::TextField f : {core::kSnmpReadCommunity, core::kSnmpReadWriteCommunity})
        (void)core::ImageText(f);
    (void)core::ParseCode5(core::FormatCode5(core::SnmpAccessCode()));
    (void)core::ParsePort(std::to_string(core::ImagePort(core::kSnmpCodePort)));
    for (int k = 1; k <= core::kSnmpManagers; ++k) {
        (void)core::InhibitionText(core::SnmpInhibitionMinutes(k));
        for (std::uint8_t octet : core::ImageAddress(core::SnmpManagerAddress(k)))
            (void)core::ParseOctet(core::PadDecimal3(std::to_string(octet)));
    }
    for (std::uint16_t server : {core::kSyslogServer1, core::kSyslogServer2})
        for (std::uint8_t octet : core::ImageAddress(server))
            (void)core::ParseOctet(core::PadDecimal3(std::to_string(octet)));
    (void)core::TestImageBit(core::kSyslogEnabled);
    (void)core::TestImageBit(core::kTalvrineProtocol);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::memset(core::ConfigurationImage, 0, core::kImageSize);
    if (size > 0)
        std::memcpy(core::ConfigurationImage, data, std::min(size, core::kImageSize));
    for (const LineKind& l : kLines)
        for (int i = 0; i < l.count; ++i)
            (void)core::InputLineCode(l.kind, i);
    (void)core::FreeInputFunctions();
    for (auto list : {core::NameList::Outputs, core::NameList::Loops, core::NameList::TechInputs, core::NameList::Zones,
                      core::NameList::Groups, core::NameList::WaterHeaters, core::NameList::Outputs2})
        for (int i = 0; i < core::NameListCount(list); ++i) {
            const std::uint8_t* r = core::ObjectNameRecord(list, i);
            (void)core::NormalName(r);
            (void)core::PhoneAppName(r);
            (void)core::AppCode(r);
        }
    for (int t = 1; t <= core::kTechInputCount; ++t) {
        const core::TechInputPlace place = core::TechInputLocation(t);
        const core::RecordView r = core::TechInputRecord(t);
        (void)core::ThresholdText(place, r);
        (void)core::ThresholdPosition(place, r);
        (void)core::ThresholdHint(place);
        (void)core::CounterActionIndex(r);
    }
    for (int n = 1; n <= core::kCounterInputs; ++n) {
        (void)core::CounterIndex(n);
        (void)core::FastCounterOffered(n);
    }
    for (int p = 0; p < core::kProbeCount; ++p) {
        (void)core::FindProbeWiring(p);
        for (auto t : {core::ProbeThreshold::Low, core::ProbeThreshold::High}) {
            const unsigned code = core::ReadWide(core::ProbeThresholdRecord(p, t), core::probe::Threshold);
            (void)core::FormatTemperature(core::ProbeDisplayCode(p, code));
        }
    }
    for (int n = 1; n <= core::kTwilightThresholds; ++n) {
        const core::RecordView r = core::TwilightThresholdRecord(n);
        (void)core::FormatPercent1023(std::uint16_t(core::ReadWide(r, core::twilight::Threshold)));
        (void)core::FormatPercent1023(
            std::uint16_t(r.Get(core::twilight::Hysteresis) * core::twilight::kHysteresisStep));
        (void)core::ScenarioName(r.Get(core::twilight::PassScenario));
        (void)core::ScenarioName(r.Get(core::twilight::ReturnScenario));
    }
    ReadTelephonePage();
    ReadPowerAndOutputsPages();
    ReadEnergyPage();
    ReadSnmpPage();
    for (int i = 0; i < core::kX10Inputs; ++i)
        (void)core::X10AddressText(core::X10InputAddress(i));
    for (int k = 1; k <= core::kX10Commands; ++k) {
        const core::RecordView c = core::X10CustomCommand(k);
        (void)core::X10CommandLine(k);
        (void)core::X10AddressText(std::uint8_t(c.Get(core::x10::Address)));
        (void)core::X10LevelText(c.Get(core::x10::Level));
    }
    // Bytes past the image: operations of three bytes (kind and action, line, code).
    for (std::size_t p = core::kImageSize; p + 3 <= size; p += 3) {
        const LineKind& l = kLines[data[p] % std::size(kLines)];
        const int line = data[p + 1] % l.count;
        if (data[p] & 0x80)
            core::ReleaseInputLine(l.kind, line);
        else
            (void)core::AssignInputFunction(l.kind, line, data[p + 2]);
    }
    return 0;
}
