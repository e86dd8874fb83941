#pragma once
// What the decoders read: the live status pages, the configuration image and
// the names copy, with the decimal separator of the user's settings. The
// decoders are functions of these alone; Live() takes the program's own.

#include "core/image/Bits.h"
#include "core/image/NamesCopy.h"
#include "core/image/RecordView.h"
#include "core/image/ValueTypes.h"
#include "core/install/UniversalOutputKind.h"
#include "core/supervision/ControlView.h"
#include "core/supervision/SupervisionRecord.h"
#include "core/user/UserRecord.h"

#include <cstdint>
#include <optional>

namespace core {

struct StatusSource {
    const StatusPagesType& pages;
    const std::uint8_t* image; // the configuration image
    const std::uint8_t* names; // the names copy
    char decimalSeparator = ',';
    std::uint8_t pendingUserChange = 0; // bit 1: a season chosen by the user waits to be sent

    static StatusSource Live(char decimalSeparator);

    std::uint8_t Image(std::size_t offset) const { return image[offset]; }
    bool ImageBitSet(ImageBit b) const { return TestBit8(image + b.offset, b.bit); }
    const std::uint8_t* Page(int page) const;
};

// Zone 8 drives the three-way valve (PhysicalIO's kValveZoneFlag).
bool ValveConfigured(const StatusSource& s);

// Name n (1-based) of a block of the names copy; empty outside the block.
AnsiString BlockName(const StatusSource& s, const NameBlock& block, int n);
AnsiString LoopName(const StatusSource& s, int l);
AnsiString TechInputName(const StatusSource& s, int t);
AnsiString OutputName(const StatusSource& s, int n);
AnsiString ZoneName(const StatusSource& s, int z);
AnsiString GroupName(const StatusSource& s, int g);
AnsiString WaterHeaterName(const StatusSource& s, int k);
// Name of access-control user 1-96, read from the image.
AnsiString UserName(const StatusSource& s, int n);
// n, " : " and the user's name for a user 1-96; nothing for any other number.
std::optional<AnsiString> UserText(const StatusSource& s, int n);

// The colour of a UV index 0-25 (green to yellow to red); nothing above 25.
std::optional<ViewColor> UvColour(int index);

// Zone z's temperature code from page 1, the valve's offset added for zone 8.
TemperatureCode ZoneTemperature(const StatusSource& s, int z);
TemperatureCode OutdoorTemperature(const StatusSource& s);

// Universal output n (1-48): live state 0-3 from page 5, shed flag, kind.
int OutputState(const StatusSource& s, int n);
bool OutputShed(const StatusSource& s, int n);
int OutputKind(const StatusSource& s, int n);

// Decimal text of a number.
AnsiString Dec(long long v);

} // namespace core
