#include "core/image/ImageDefaults.h"

#include "core/image/EibRegion.h"

#include <initializer_list>
#include <string_view>

namespace core {

namespace {

// How a defaults row writes its bytes.
enum class DefaultOp : std::uint8_t {
    Set, // replace the byte
    Or,  // add bits to the byte
};

// One row of the defaults table: `count` repetitions, `stride` bytes apart,
// of `length` pattern bytes starting at `offset`.
struct DefaultRow {
    static constexpr std::size_t kMaxPattern = 16;
    std::uint16_t offset;
    std::uint16_t count;
    std::uint16_t stride;
    DefaultOp op;
    std::uint8_t length;
    std::array<std::uint8_t, kMaxPattern> pattern;
};

constexpr DefaultRow Row(std::uint16_t offset, std::uint16_t count, std::uint16_t stride, DefaultOp op,
                         std::initializer_list<std::uint8_t> pattern)
{
    DefaultRow row{offset, count, stride, op, static_cast<std::uint8_t>(pattern.size()), {}};
    std::size_t i = 0;
    for (std::uint8_t b : pattern)
        row.pattern[i++] = b;
    return row;
}

// Consecutive values at one place.
constexpr DefaultRow Put(std::uint16_t offset, std::initializer_list<std::uint8_t> values)
{
    return Row(offset, 1, 0, DefaultOp::Set, values);
}
// n consecutive bytes of one value.
constexpr DefaultRow Fill(std::uint16_t offset, std::uint16_t n, std::uint8_t value)
{
    return Row(offset, n, 1, DefaultOp::Set, {value});
}
// The same values in every record of a table.
constexpr DefaultRow Every(std::uint16_t offset, std::uint16_t count, std::uint16_t stride,
                           std::initializer_list<std::uint8_t> values)
{
    return Row(offset, count, stride, DefaultOp::Set, values);
}
// Bits added to one byte of every record.
constexpr DefaultRow OrEvery(std::uint16_t offset, std::uint16_t count, std::uint16_t stride, std::uint8_t bits)
{
    return Row(offset, count, stride, DefaultOp::Or, {bits});
}
// A text without its zero (the zeroed image supplies it).
constexpr DefaultRow Text(std::uint16_t offset, std::string_view text)
{
    DefaultRow row{offset, 1, 0, DefaultOp::Set, static_cast<std::uint8_t>(text.size()), {}};
    for (std::size_t i = 0; i < text.size(); ++i)
        row.pattern[i] = static_cast<std::uint8_t>(text[i]);
    return row;
}

// The four blank numbers, 12 bytes apart, of call cycle c.
constexpr DefaultRow BlankCallNumbers(int c)
{
    return Every(static_cast<std::uint16_t>(1280 + 56 * c + 6), 4, 12,
                 {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
}

// Weekly zone program g: bytes 0 and 5 one value, the other eight another.
constexpr DefaultRow ZoneProgramEnds(int g, std::uint8_t ends)
{
    return Every(static_cast<std::uint16_t>(3950 + 10 * g), 2, 5, {ends});
}
constexpr DefaultRow ZoneProgramBody(int g, std::uint8_t body)
{
    return Every(static_cast<std::uint16_t>(3951 + 10 * g), 2, 5, {body, body, body, body});
}

constexpr DefaultRow kRows[] = {
    // Power, universal outputs, energy, SNMP and Syslog.
    Put(32, {13}), Put(2205, {0x30, 0x39}),                                                        // 12345
    Fill(2211, 8, 5), Put(2219, {0xFF}), Fill(3531, 48, 3), Fill(3579, 6, 0xFF), Fill(3585, 9, 1), // 3594 stays 0
    Fill(3595, 9, 2), Put(3648, {0xA8, 15}), Put(3659, {5, 0xB9}), Put(4253, {5, 0xBC, 15}), Put(6006, {6}),

    // Remotes, telephone and network.
    Put(33, {0}), Every(1280, 4, 56, {0xFF, 1}), // call cycles: bytes 0 and 1
    BlankCallNumbers(0), BlankCallNumbers(1), BlankCallNumbers(2), BlankCallNumbers(3), Put(1504, {4, 9, 1}),
    Put(1510, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x36, 0x17}), // 3617, right-aligned
    Text(1518, "MINIMESSAG"), Put(1534, {1, 1}), Put(2592, {6, 14, 2}), Put(2600, {0xFF}), Put(2791, {55}),
    Put(2825, {55, 0x80}), Every(4010, 9, 13, {0x41, 0xA8}), // low probe thresholds
    Every(4127, 9, 13, {0x42, 0xC0}),                        // high probe thresholds
    Fill(4244, 9, 0x80), Put(6061, {0x48}), Put(6293, {1, 2, 3, 4}), Put(9860, {192, 168, 1, 10}),
    Put(9864, {255, 255, 255}),                           // 9867 stays 0
    Put(9868, {192, 168, 1, 1}), Put(9872, {0x27, 0x11}), // port 10001
    Put(11823, {0, 80}), Put(11918, {0, 25}),

    // Loops, groups and technical inputs.
    Fill(1920, 8, 6), Fill(1928, 10, 180), Every(1944, 4, 8, {1}), // loops 1-4 in group 1
    Every(1945, 32, 8, {2, 0x50}), Put(2235, {0x80, 1}), Every(2239, 8, 19, {30, 12}),
    Every(2253, 8, 19, {0x80}), // interior system siren
    Every(2829, 32, 18, {0x20}),

    // User programming.
    OrEvery(1024, 48, 4, 0x48), Every(1025, 48, 4, {0xFF}), OrEvery(1536, 48, 4, 0x08), OrEvery(1536, 48, 4, 0x40),
    Every(1537, 48, 4, {0xFF}), Every(3662, 8, 16, {23, 59}), ZoneProgramEnds(0, 0x55), ZoneProgramBody(0, 0xF8),
    ZoneProgramEnds(1, 0xAA), ZoneProgramBody(1, 0x20), ZoneProgramEnds(2, 0xAA), ZoneProgramBody(2, 0x34),
    ZoneProgramEnds(3, 0xAA), ZoneProgramBody(3, 0x70), ZoneProgramEnds(4, 0xAA), ZoneProgramBody(4, 0x48),
    ZoneProgramEnds(5, 0xAA), ZoneProgramBody(5, 0x2A), Every(4288, 32, 32, {2}), // scenarios 1-32 only
    Every(5798, 16, 13, {13, 1, 1}),                                              // calendar commands

    // EIB/KNX.
    OrEvery(kEibOutputRecords + eibout::Mode.byte, kEibDomoticOutputs, kEibOutputRecordSize, kEibDefaultOutputMode),
    Put(11739, {0xFF, 0xFF}), // filter range 1 up to 31/7/255

    // Shared option bytes.
    Put(6040, {7}), Put(6042, {0xFF}), Put(6137, {14}),

    // The image's own byte, the system name and the no-code rights.
    Put(1508, {24}), Text(9829, "Votre centrale"), Put(12153, {0xC0}), // rights A and B
    Fill(12154, 6, 0xFF),                                              // every page and supervision right
};

constexpr bool RowsStayInsideTheImage()
{
    for (const DefaultRow& r : kRows) {
        if (r.count == 0 || r.length == 0)
            return false;
        if (std::size_t{r.offset} + std::size_t{r.count - 1u} * r.stride + r.length > kImageSize)
            return false;
    }
    return true;
}
static_assert(RowsStayInsideTheImage(), "every defaults row must lie inside the image");

} // namespace

AccessCode DefaultUserAccessCode(int user)
{
    std::array<std::uint8_t, 5> digits{};
    for (int i = 0; i < 5; ++i)
        digits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((user + i) % 10);
    return AccessCode::FromDigits(digits);
}

void SetImageDefaults(std::uint8_t (&image)[kImageSize])
{
    for (const DefaultRow& row : kRows) {
        for (std::size_t rep = 0; rep < row.count; ++rep) {
            std::uint8_t* p = image + row.offset + rep * row.stride;
            for (std::size_t i = 0; i < row.length; ++i) {
                if (row.op == DefaultOp::Or)
                    p[i] |= row.pattern[i];
                else
                    p[i] = row.pattern[i];
            }
        }
    }

    for (const DefaultCommunity& community : kDefaultSnmpCommunities)
        for (std::size_t i = 0; i < community.length; ++i)
            image[community.offset + i] = static_cast<std::uint8_t>(community.letters[i]);

    for (int user = 1; user <= kDefaultUserCodeCount; ++user)
        DefaultUserAccessCode(user).Write(image + kDefaultUserCodes + 3 * (user - 1));

    for (std::size_t i = 0; i < kDefaultDnsResolver.size(); ++i)
        image[kDefaultDnsOffset + i] = kDefaultDnsResolver[i];
}

void SetImageDefaults()
{
    SetImageDefaults(ConfigurationImage);
}

} // namespace core
