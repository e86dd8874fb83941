/*
 * Works out, from the configuration image alone, how a surveillance loop or technical input is
 * fed, and reads the technical inputs' live words from the status pages. WireLoop decodes a loop
 * record's byte 0 and searches the central-unit and EIB tables. FindTechInputSource searches
 * central inputs and weather channels, where the first match wins, and then EIB inputs, the
 * technical record and the X10 masks; each later hit replaces or extends the text. Nothing is
 * cached, so every call follows the image as it now stands.
 */
#include "core/supervision/InputWiring.h"

#include "core/image/Bits.h"

namespace core {
namespace {

std::uint8_t LoopByte0(const StatusSource& s, int l)
{
    return s.Image(LoopRecordOffset(l));
}

bool EibInputHas(const StatusSource& s, int function)
{
    for (int k = 0; k < kEibInputVariables; ++k)
        if (s.Image(kEibInputFunctions + static_cast<std::size_t>(k)) == function)
            return true;
    return false;
}

const std::uint8_t* TechRecord(const StatusSource& s, int t)
{
    // Reads the image through the raw pointer rather than Image(); callers read bytes 0 and 2 of
    // the record.
    return s.image + TechInputRecordOffset(t);
}

// Channel c (1-16) of the weather probes: its text and the kind of value it feeds.
void SetOregonSource(TechInputSource& src, int c)
{
    using platform::Utf8ToAnsi;
    src.oregonChannel = c;
    // Channels 1-3 are THR, 4-8 THGR temperatures numbered 1-5, 9-13 THGR humidities, 14 UV and
    // 15-16 the anemometer thresholds. For example, channel 10 gives "THGR-H 2".
    if (c <= 3) {
        src.text = "Entrée Oregon : THR " + Dec(c);
        src.oregon = OregonSource::TemperatureProbe;
    } else if (c <= 8) {
        src.text = "Entrée Oregon : THGR-T " + Dec(c - 3);
        src.oregon = OregonSource::TemperatureProbe;
    } else if (c <= 13) {
        src.text = "Entrée Oregon : THGR-H " + Dec(c - 8);
        src.oregon = OregonSource::HumidityProbe;
    } else if (c == 14) {
        src.text = "Entrée Oregon : Sonde UV ";
        src.oregon = OregonSource::UvProbe;
    } else if (c == 15) {
        src.text = "Entrée Oregon : Seuil 1 de l'anémomètre ";
        src.oregon = OregonSource::Anemometer1;
    } else {
        src.text = "Entrée Oregon : Seuil 2 de l'anémomètre";
        src.oregon = OregonSource::Anemometer2;
    }
    // Each text is written in UTF-8 and converted once here.
    src.text = Utf8ToAnsi(src.text);
}

} // namespace

LoopWiring WireLoop(const StatusSource& s, int l)
{
    LoopWiring w;
    const std::uint8_t b0 = LoopByte0(s, l);
    const int group = b0 & 0x0F;
    w.group = group <= 8 ? group : 0;
    // Bit 4 enables tamper watch and bit 6 marks radio; bits 5 or 6 also count as a tamper circuit
    // below.
    w.tamperWatch = (b0 & 0x10) != 0;
    w.radio = (b0 & 0x40) != 0;
    // A central-unit slot holding the plain loop number wires the loop there, whereas technical
    // inputs are stored as 32 + t.
    for (int i = 0; i < kCentralInputCount; ++i)
        if (s.Image(kCentralInputs + static_cast<std::size_t>(i)) == l)
            w.onCentralUnit = true;
    // A loop's bit in the EIB receive mask counts as both a state feed and a tamper feed.
    // Otherwise each feed is found by its own function code among the EIB variables.
    const bool inMask = TestBit32(s.image + kLoopEibReceiveMask, static_cast<unsigned>(l - 1));
    w.eibFed = inMask || EibInputHas(s, EibLoopStateCode(l));
    w.eibTamper = inMask || EibInputHas(s, EibLoopTamperCode(l));
    w.hasTamperCircuit = (b0 & 0x60) != 0 || w.eibTamper;
    return w;
}

TechInputSource FindTechInputSource(const StatusSource& s, int t)
{
    using platform::Utf8ToAnsi;
    TechInputSource src;
    // Central-unit input i and weather-probe channel i + 1 in turn; the first
    // match wins. The remote units' tables are not searched: no editor writes
    // them, and their offsets hold other records of the image.
    for (int i = 0; i < kCentralInputCount && !src.assigned; ++i) {
        // Slots below kAnalogInputs are analog inputs numbered i + 1; the rest are TOR inputs
        // numbered i - 7.
        if (s.Image(kCentralInputs + static_cast<std::size_t>(i)) == 32 + t) {
            src.assigned = true;
            src.analog = i < kAnalogInputs;
            src.text =
                Utf8ToAnsi(src.analog ? "UC : Entrée analogique " + Dec(i + 1) : "UC : Entrée TOR " + Dec(i - 7));
        } else if (i < kOregonChannelCount && s.Image(kOregonChannels + static_cast<std::size_t>(i)) == t) {
            src.assigned = true;
            SetOregonSource(src, i + 1);
        }
    }
    for (int k = 0; k < kEibInputVariables; ++k) {
        if (s.Image(kEibInputFunctions + static_cast<std::size_t>(k)) != EibTechInputCode(t))
            continue;
        // The data type comes from the first matching EIB variable, while the text names the last
        // one, replacing any central or channel text.
        if (!src.hasEibInput)
            src.eibDataType = s.Image(kEibInputDataTypes + static_cast<std::size_t>(k));
        src.hasEibInput = true;
        src.assigned = true;
        src.text = Utf8ToAnsi("Entrée EIB n°" + Dec(k + 1));
    }
    const std::uint8_t* record = TechRecord(s, t);
    // A radio record replaces every earlier text; the X10 flags then append to whatever text is
    // there.
    if (record[0] & 0x40) {
        src.assigned = true;
        src.text = "Radio KESTO";
    }
    if (TestBit32(s.image + kX10RadioInputs, static_cast<unsigned>(t - 1))) {
        src.assigned = true;
        src.text += " Radio X10";
    }
    if (TestBit32(s.image + kX10PowerlineInputs, static_cast<unsigned>(t - 1))) {
        src.assigned = true;
        src.text += " CP X10";
    }
    return src;
}

bool TechInputAlarmType(const StatusSource& s, int t)
{
    return (TechRecord(s, t)[2] & 0x20) != 0;
}

bool TechInputTechnicalScale(const StatusSource& s, int t)
{
    return (TechRecord(s, t)[2] & 0x80) != 0;
}

TechInputWord TechInputLiveWord(const StatusSource& s, int t)
{
    // Each input has two bytes, 16 inputs per page. For example, t = 18 reads bytes 2 and 3 of
    // page 3.
    const std::uint8_t* page = t <= 16 ? s.pages.Page2 : s.pages.Page3;
    const int i = 2 * ((t - 1) % 16);
    return TechInputWord{page[i], page[i + 1]};
}

bool Input32CarriesExtreme(const StatusSource& s)
{
    return ((s.pages.Page3[30] >> 2) & 0x03) != 0;
}

bool MinMaxInputHidden(const StatusSource& s, int t)
{
    // Inputs outside the min/max range are never hidden; those inside it are hidden while their
    // option bit is clear.
    if (t < kFirstMinMaxInput || t > kLastMinMaxInput)
        return false;
    return !s.ImageBitSet(MinMaxOption(t));
}

} // namespace core
