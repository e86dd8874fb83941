/*
 * Reads and writes the technical inputs' record fields and the image fields around them: 10-bit or
 * 8-bit thresholds, 24-bit big-endian counter values held in a record or in the image's counter
 * table, counter numbers typed by the user and parsed by one lenient decimal reader, and the
 * min/max option bits and phone-app flags of inputs 29-31. The counter and min/max accessors check
 * their input number and throw std::out_of_range outside it.
 */
#include "core/install/TechInputRecord.h"

#include "core/image/Bits.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace core {

namespace {

// Image offset of input 29's phone-app flag; the flags of inputs 30 and 31 follow at 9622 and
// 9623.
constexpr std::size_t kPhoneAppMinMaxFlags = 9621;

std::uint32_t Read24(const std::uint8_t* p)
{
    // Big-endian: the bytes 0x01 0x02 0x03 read as 0x010203.
    return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
}

void Write24(std::uint8_t* p, std::uint32_t v)
{
    // Larger values saturate instead of wrapping, so 0x1000000 is stored as FF FF FF.
    if (v > kCounterMax)
        v = kCounterMax;
    p[0] = static_cast<std::uint8_t>(v >> 16);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v);
}

std::uint8_t* CounterBytes(int n)
{
    if (n < 1 || n > kCounterInputs)
        throw std::out_of_range("counter " + std::to_string(n));
    // Counter n's three bytes: counter 3 starts at 65 + 3 × 2 = 71.
    return ImageField(ImageAt{CounterIndexOffset(n)}, kCounterIndexSize);
}

void CheckMinMaxInput(int t)
{
    if (t < kFirstMinMaxInput || t > kLastMinMaxInput)
        throw std::out_of_range("min/max option of technical input " + std::to_string(t));
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A whole decimal number with an optional sign and blanks around it; its
// value saturated far beyond the counters' range.
std::optional<std::int64_t> WholeNumber(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Clamping at every digit keeps v * 10 + 9 far below the int64 limit, and 2^40 still exceeds
    // kCounterMax, so an overlong number reads as too large rather than wrapping.
    constexpr std::int64_t kSaturated = std::int64_t{1} << 40;
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > kSaturated)
            v = kSaturated;
    }
    return negative ? -v : v;
}

} // namespace

AlarmReaction TechInputAlarmReaction(int t)
{
    const RecordView r = TechInputRecord(t);
    // Turns a pointer into the record into its offset within ConfigurationImage, which is the form
    // AlarmReaction holds.
    const auto at = [&](std::size_t byte) { return static_cast<std::uint16_t>(r.At(byte) - ConfigurationImage); };
    const auto bit = [&](BitField f) { return ImageBit{at(f.byte), f.shift}; };
    using namespace techinput;
    // The ON, OFF and timed masks follow one another from kActionBlock, each paired with its bank
    // bit, and the response byte comes last.
    return {{{{at(kActionBlock), bit(OnBank)},
              {at(kActionBlock + kOutputMaskSize), bit(OffBank)},
              {at(kActionBlock + 2 * kOutputMaskSize), bit(TimedBank)}}},
            at(kResponse)};
}

unsigned Threshold10(RecordView r)
{
    return ReadWide(r, techinput::Threshold10Field);
}

void SetThreshold10(RecordView r, unsigned v)
{
    WriteWide(r, techinput::Threshold10Field, std::min(v, kThreshold10Max));
}

void SetThreshold8(RecordView r, std::uint8_t v)
{
    // Clearing bits 8-9 first makes a later Threshold10 read return exactly v.
    r.Set(techinput::ThresholdHigh, 0);
    r.Set(techinput::ThresholdLow, v);
}

std::uint32_t CounterActionIndex(RecordView r)
{
    return Read24(r.At(techinput::kCounterActionIndex));
}

void SetCounterActionIndex(RecordView r, std::uint32_t v)
{
    Write24(r.At(techinput::kCounterActionIndex), v);
}

std::uint32_t CounterIndex(int n)
{
    return Read24(CounterBytes(n));
}

void SetCounterIndex(int n, std::uint32_t v)
{
    Write24(CounterBytes(n), v);
}

std::uint32_t ActionIndexFromText(std::string_view text)
{
    const std::optional<std::int64_t> v = WholeNumber(text);
    if (!v || *v < 0)
        return 0;
    // " 42 " gives 42, "-5" or "4a" gives 0, and "20000000" gives 16777215.
    return *v > kCounterMax ? kCounterMax : static_cast<std::uint32_t>(*v);
}

std::optional<std::uint32_t> CounterIndexFromText(std::string_view text)
{
    const std::optional<std::int64_t> v = WholeNumber(text);
    // Unlike the action index, an out-of-range entry is refused rather than clamped: "16777216"
    // yields nothing.
    if (!v || *v < 0 || *v > kCounterMax)
        return std::nullopt;
    return static_cast<std::uint32_t>(*v);
}

bool FastCounterOffered(int n)
{
    // For example, contact input 3 must hold function code 35.
    return n >= 1 && n <= kCounterInputs && ContactInputByte(n) == kTechInputCodeBase + n;
}

ImageBit MinMaxOption(int t)
{
    CheckMinMaxInput(t);
    // Uses bit 32 - t of the option byte: input 29 takes bit 3 and input 31 takes bit 1, leaving
    // bit 0 to input 32.
    return {kInput32NoExtreme.offset, static_cast<std::uint8_t>(kLastMinMaxInput + 1 - t)};
}

std::uint8_t& PhoneAppMinMaxFlag(int t)
{
    CheckMinMaxInput(t);
    return *ImageField(ImageAt{kPhoneAppMinMaxFlags + static_cast<std::size_t>(t - kFirstMinMaxInput)}, 1);
}

} // namespace core
