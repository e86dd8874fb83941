/*
 * Maps input function codes onto the controller's input lines and keeps the loop and
 * technical-input records consistent with that mapping. Codes 1-32 are loops, 33-64 are technical
 * inputs (input t = code - 32) and 65-73 are probes, which have no record. Assigning writes the
 * line's table byte and the record bits. Releasing zeroes the byte and clears the record bits,
 * except those that an EIB/KNX source still claims. WiredInputFunctions and FreeInputFunctions
 * read the tables back to tell which codes are taken.
 */
#include "core/install/InputAssignment.h"

#include "core/image/Bits.h"
#include "core/image/EibRegion.h"
#include "core/install/EibInputMarks.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"

#include <algorithm>
#include <cstring>

namespace core {

namespace {

namespace ti = techinput;

constexpr int kLastLoopCode = 32;
constexpr int kFirstTechCode = 33;
constexpr int kLastTechCode = 64;
constexpr int kFirstProbeCode = 65;
constexpr int kLastProbeCode = 73;
// Weather-sensor channels store code - 32, so technical code 40 is stored as 8 and probe code 70
// as 38; the same offset turns a technical code into its record number.
constexpr int kOregonBase = 32; // channel value = code - 32
constexpr int kLastRadioTechCode = kFirstTechCode + kRadioTechChannels - 1;

bool IsLoop(int c)
{
    return c >= 1 && c <= kLastLoopCode;
}
bool IsTech(int c)
{
    return c >= kFirstTechCode && c <= kLastTechCode;
}
bool IsProbe(int c)
{
    return c >= kFirstProbeCode && c <= kLastProbeCode;
}

// The wiring bits of a loop's byte 0: used, radio, balancing, tamper watch.
constexpr std::uint8_t kLoopWiring = 0xF0;

// A wired or radio source of loop l gone: its wiring bits cleared, but for
// those the EIB/KNX side still holds.
void ReleaseLoop(int l)
{
    // Example: if the EIB/KNX side holds 0x80 (InUse), the mask becomes 0x70 and only the radio,
    // balancing and tamper bits drop; the group bits 0-3 are never touched.
    LoopRecord(l).Bytes()[0] &= static_cast<std::uint8_t>(~(kLoopWiring & ~EibHeldLoopBits(l)));
}

// A source of technical input t gone: an input that an EIB/KNX variable
// still feeds stays used and takes back the kind that variable gives;
// another is free, on the technical scale when `technicalScaleWhenFree`.
void ReleaseTechInput(int t, bool technicalScaleWhenFree)
{
    const RecordView r = TechInputRecord(t);
    // An input that an EIB/KNX variable feeds keeps InUse, its mark is rewritten with the
    // variable's type, and its scale bit stays as it is. Radio is not touched here, so radio
    // callers clear it themselves first.
    if (const auto type = EibTechInputType(t)) {
        SetEibMark(EibTechInputCode(t), *type);
        return;
    }
    r.Write(ti::InUse, false);
    if (technicalScaleWhenFree)
        r.Write(ti::TechnicalScale, true);
}

void ReleaseCode(int c)
{
    // Probe codes 65-73 and codes from 74 up fail both tests, because they own no record.
    if (IsLoop(c))
        ReleaseLoop(c);
    else if (IsTech(c))
        ReleaseTechInput(c - kOregonBase, false);
}

} // namespace

int InputLineCode(InputLine kind, int line)
{
    switch (kind) {
    // Lines are 0-based while the tables and records are 1-based, hence line + 1.
    case InputLine::Analog: return AnalogInputCode(line + 1);
    case InputLine::Contact: return ContactInputCode(line + 1);
    // A radio loop line has no table byte of its own; it reads the Radio bit of the loop that has
    // the same number.
    case InputLine::RadioLoop: return LoopRecord(line + 1).Test(loop::Radio) ? line + 1 : 0;
    case InputLine::Oregon: {
        const int c = OregonChannel(line + 1);
        // A stored value of 0 means the channel is empty; otherwise the offset is added back, so
        // 38 gives probe code 70.
        return c ? c + kOregonBase : 0;
    }
    case InputLine::RadioTech: {
        const RecordView r = TechInputRecord(line + 1);
        return r.Test(ti::InUse) && r.Test(ti::Radio) ? line + 1 + kOregonBase : 0;
    }
    }
    return 0;
}

bool InputFunctionAccepted(InputLine kind, int line, int c)
{
    switch (kind) {
    case InputLine::Analog: return c >= 1 && c <= kLastProbeCode;
    // Contacts take loops, technical inputs and codes 74-116, but not the probes 65-73.
    case InputLine::Contact: return (c >= 1 && c <= kLastTechCode) || (c > kLastProbeCode && c <= kInputFunctionCodes);
    case InputLine::RadioLoop: return IsLoop(c);
    // Probe codes go only to the first kOregonProbeChannels channels, while every channel takes
    // technical codes.
    case InputLine::Oregon: return IsTech(c) || (IsProbe(c) && line < kOregonProbeChannels);
    case InputLine::RadioTech: return c >= kFirstTechCode && c <= kLastRadioTechCode;
    }
    return false;
}

bool AssignInputFunction(InputLine kind, int line, int c)
{
    if (!InputFunctionAccepted(kind, line, c))
        return false;
    // A wired input or a weather-sensor channel holds one function: the one
    // it held before gives back its record first.
    if (kind == InputLine::Analog || kind == InputLine::Contact || kind == InputLine::Oregon)
        ReleaseInputLine(kind, line);
    switch (kind) {
    case InputLine::Analog:
        SetAnalogInputCode(line + 1, c);
        // Analog loops are balanced and tamper-watched, while contact loops below have both bits
        // cleared; in either case Radio is cleared.
        if (IsLoop(c)) {
            const RecordView r = LoopRecord(c);
            r.Write(loop::InUse, true);
            r.Write(loop::Balanced, true);
            r.Write(loop::TamperWatch, true);
            r.Write(loop::Radio, false);
        } else if (IsTech(c)) {
            const RecordView r = TechInputRecord(c - kOregonBase);
            r.Write(ti::InUse, true);
            r.Write(ti::AnalogInput, true);
        }
        break;
    case InputLine::Contact:
        SetContactInputCode(line + 1, c);
        if (IsLoop(c)) {
            const RecordView r = LoopRecord(c);
            r.Write(loop::InUse, true);
            r.Write(loop::Radio, false);
            r.Write(loop::Balanced, false);
            r.Write(loop::TamperWatch, false);
        } else if (IsTech(c)) {
            const RecordView r = TechInputRecord(c - kOregonBase);
            r.Write(ti::InUse, true);
            r.Write(ti::AnalogInput, false);
        }
        break;
    case InputLine::RadioLoop: {
        const RecordView r = LoopRecord(c);
        r.Write(loop::InUse, true);
        r.Write(loop::Radio, true);
        r.Write(loop::TamperWatch, true);
        r.Write(loop::Balanced, false);
        break;
    }
    case InputLine::Oregon:
        // A probe code only stores the channel value; the record branch below runs for technical
        // codes alone.
        OregonChannel(line + 1) = static_cast<std::uint8_t>(c - kOregonBase);
        if (IsTech(c)) {
            const RecordView r = TechInputRecord(c - kOregonBase);
            r.Write(ti::InUse, true);
            r.Write(ti::AnalogInput, true);
            // Channels that cannot take probes put their technical input on the technical scale.
            r.Write(ti::TechnicalScale, line >= kOregonProbeChannels);
        }
        break;
    case InputLine::RadioTech: {
        const RecordView r = TechInputRecord(c - kOregonBase);
        r.Write(ti::InUse, true);
        r.Write(ti::Radio, true);
        r.Write(ti::AnalogInput, false);
        break;
    }
    }
    return true;
}

void ReleaseInputLine(InputLine kind, int line)
{
    switch (kind) {
    case InputLine::Analog:
    case InputLine::Contact: {
        std::uint8_t& b = kind == InputLine::Analog ? AnalogInputByte(line + 1) : ContactInputByte(line + 1);
        // A contact value from 65 up is a code from 74 up: no record.
        const int c = b;
        b = 0;
        // Only contact lines have a fast-counter bit (bit `line` of kFastCounterFlags), and it is
        // cleared together with the assignment.
        if (kind == InputLine::Contact)
            ClearBit8(ImageAt{kFastCounterFlags}, static_cast<unsigned>(line));
        if (c <= kLastTechCode)
            ReleaseCode(c);
        break;
    }
    case InputLine::RadioLoop:
        // The loop is released only while it is still a radio loop, so a loop that has since been
        // wired to an analog or contact input keeps its bits.
        if (LoopRecord(line + 1).Test(loop::Radio))
            ReleaseLoop(line + 1);
        break;
    case InputLine::Oregon: {
        std::uint8_t& b = OregonChannel(line + 1);
        const int t = b;
        b = 0;
        // Values outside 1..kTechInputCount, such as those a probe leaves, release no record; an
        // input freed here goes on the technical scale.
        if (t >= 1 && t <= kTechInputCount)
            ReleaseTechInput(t, true);
        break;
    }
    case InputLine::RadioTech: {
        const RecordView r = TechInputRecord(line + 1);
        if (r.Test(ti::Radio)) {
            // Radio is cleared before the release, so that an input an EIB/KNX variable keeps in
            // use no longer reads as a radio line.
            r.Write(ti::Radio, false);
            ReleaseTechInput(line + 1, false);
        }
        break;
    }
    }
}

void ClearAllInputFunctions()
{
    std::memset(ImageField(ImageAt{kCentralInputs}, kCentralInputCount), 0, kCentralInputCount);
    std::memset(ImageField(ImageAt{kOregonChannels}, kOregonChannelCount), 0, kOregonChannelCount);
    for (int t = 1; t <= kTechInputCount; ++t) {
        // Radio is cleared first, as in ReleaseInputLine, and each freed input is set to the
        // technical scale.
        TechInputRecord(t).Write(ti::Radio, false);
        ReleaseTechInput(t, true);
    }
    for (int n = 1; n <= kLoopCount; ++n)
        ReleaseLoop(n);
    // The whole flags byte is zeroed, which clears the per-contact bits that ReleaseInputLine
    // clears one at a time.
    ConfigurationImage[kFastCounterFlags] = 0;
}

std::vector<bool> WiredInputFunctions()
{
    // Index 0 stays false; the lambda skips 0 and out-of-range values, so empty lines count for
    // nothing.
    std::vector<bool> used(kInputFunctionCodes + 1, false);
    const auto use = [&](int c) {
        if (c >= 1 && c <= kInputFunctionCodes)
            used[std::size_t(c)] = true;
    };
    for (int i = 1; i <= kAnalogInputs; ++i)
        use(AnalogInputCode(i));
    for (int i = 1; i <= kContactInputs; ++i)
        use(ContactInputCode(i));
    // A radio loop counts under its own number; wired loops are counted through the input tables
    // above.
    for (int n = 1; n <= kLoopCount; ++n)
        if (LoopRecord(n).Test(loop::Radio))
            use(n);
    for (int ch = 1; ch <= kOregonChannelCount; ++ch)
        if (const int c = OregonChannel(ch))
            use(c + kOregonBase);
    for (int t = 1; t <= kTechInputCount; ++t)
        if (TechInputRecord(t).Test(ti::Radio))
            use(t + kOregonBase);
    return used;
}

std::vector<int> FreeInputFunctions()
{
    std::vector<bool> used = WiredInputFunctions();
    // Adds the codes that the EIB/KNX input variables map to; a result of 0 means none and is
    // skipped.
    for (int k = 1; k <= kEibInputVariables; ++k)
        if (const int c = InputFunctionOfEibCode(EibInputCode(k)))
            used[std::size_t(c)] = true;
    // Filled by ascending code, so the list comes out sorted.
    std::vector<int> free;
    for (int c = 1; c <= kInputFunctionCodes; ++c)
        if (!used[std::size_t(c)])
            free.push_back(c);
    return free;
}

} // namespace core
