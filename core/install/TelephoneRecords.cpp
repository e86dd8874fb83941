/*
 * Locates the telephone and network settings in the configuration image and converts them. These
 * are the call-cycle records and their numbers, two e-mail recipients per cycle whose validity bit
 * is kept in step, the answering record, the remote access code, IPv4 addresses and big-endian
 * ports. The recipient and number accessors throw std::out_of_range for an index outside their
 * counts.
 */
#include "core/image/Bits.h"
#include "core/image/ImageDefaults.h"
#include "core/image/ImageTexts.h"
#include "core/install/CallCycleRecord.h"
#include "core/install/NetworkSettings.h"
#include "core/install/TelephoneSettings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace core {

namespace {

constexpr std::size_t kCallCycleTable = 1280;
constexpr std::size_t kCallCycleSize = 56;
constexpr std::size_t kAnsweringRecord = 1504;
constexpr std::size_t kAnsweringSize = 3;
constexpr std::size_t kRemoteAccessCode = 6062;
constexpr std::size_t kRecipientTable = 10003;
constexpr std::size_t kRecipientStride = 65; // recipient 2 follows recipient 1
// Each call cycle owns two consecutive 65-byte recipient fields, 130 bytes in all.
constexpr std::size_t kRecipientsOfCycle = 130;
// The field is 65 bytes but only 64 are written: 63 characters and a zero.
constexpr std::size_t kRecipientWritten = kRecipientLength + 1;

// Compilation fails unless the DNS server field and its default share one offset.
static_assert(kDnsServerAddress == kDefaultDnsOffset);

std::size_t RecipientOffset(int c, int r)
{
    if (c < 1 || c > kCallCycleCount || r < 1 || r > kRecipientCount)
        throw std::out_of_range("recipient " + std::to_string(r) + " of call cycle " + std::to_string(c));
    // Cycle 2, recipient 2: 10003 + 130 + 65 = 10198.
    return kRecipientTable + kRecipientsOfCycle * std::size_t(c - 1) + kRecipientStride * std::size_t(r - 1);
}

std::uint8_t* NumberField(int c, int i)
{
    if (i < 1 || i > kCallNumberCount)
        throw std::out_of_range("number " + std::to_string(i) + " of a call cycle");
    // Only the number index is checked here; the cycle number is passed on to CallCycleRecord.
    return CallCycleRecord(c).At(callcycle::NumberByte(i));
}

} // namespace

RecordView CallCycleRecord(int c)
{
    return TableRecord(kCallCycleTable, kCallCycleSize, kCallCycleCount, c);
}

PhoneNumber CallNumber(int c, int i)
{
    return PhoneNumber::Read(NumberField(c, i));
}

void SetCallNumber(int c, int i, const PhoneNumber& number)
{
    number.Write(NumberField(c, i));
}

platform::AnsiString EmailRecipient(int c, int r)
{
    return ImageText(RecipientOffset(c, r), kRecipientWritten);
}

bool LooksLikeAddress(const platform::AnsiString& text)
{
    // A loose check: more than five characters and an '@' anywhere in them.
    return text.size() > 5 && text.find('@') != platform::AnsiString::npos;
}

void SetEmailRecipient(int c, int r, const platform::AnsiString& text)
{
    SetImageText(RecipientOffset(c, r), kRecipientWritten, text);
    // The validity bit comes from the text read back from the image, so it describes what the
    // field holds rather than the argument.
    CallCycleRecord(c).Write(callcycle::RecipientValid(r), LooksLikeAddress(EmailRecipient(c, r)));
}

RecordView AnsweringRecord()
{
    return RecordView(ImageField(ImageAt{kAnsweringRecord}, kAnsweringSize));
}

AccessCode RemoteAccessCode()
{
    return AccessCode::Read(ImageField(ImageAt{kRemoteAccessCode}, AccessCode::kSize));
}

void SetRemoteAccessCode(const AccessCode& code)
{
    code.Write(ImageField(ImageAt{kRemoteAccessCode}, AccessCode::kSize));
}

Ipv4Octets ImageAddress(std::uint16_t offset)
{
    const std::uint8_t* p = ImageField(ImageAt{offset}, kAddressSize);
    Ipv4Octets octets{};
    std::copy(p, p + kAddressSize, octets.begin());
    return octets;
}

bool AutomaticAddressing()
{
    return ImageAddress(kControllerAddress) == Ipv4Octets{};
}

void SetAutomaticAddressing()
{
    std::fill_n(ImageField(ImageAt{kControllerAddress}, kAddressSize), kAddressSize, std::uint8_t{0});
}

std::uint16_t ImagePort(std::uint16_t offset)
{
    const std::uint8_t* p = ImageField(ImageAt{offset}, 2);
    // Big-endian: the bytes 0x1F 0x90 read as port 8080.
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

void SetImagePort(std::uint16_t offset, std::uint16_t port)
{
    std::uint8_t* p = ImageField(ImageAt{offset}, 2);
    p[0] = static_cast<std::uint8_t>(port >> 8);
    p[1] = static_cast<std::uint8_t>(port & 0xFF);
}

platform::AnsiString ImageText(TextField f)
{
    return ImageText(f.offset, f.size);
}

void SetImageText(TextField f, const platform::AnsiString& text)
{
    SetImageText(f.offset, f.size, text);
}

} // namespace core
