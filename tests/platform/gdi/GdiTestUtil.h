#pragma once
// The codec tests' bitmap files made byte by byte; the bitmaps to draw on
// and the views of what was drawn come from the test kit.

#include "platform/gdi/Bitmap.h"
#include "testkit/gui/Bitmaps.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gditest {

using namespace platform;
using testkit::InkBox;
using testkit::MakeWhite;
using testkit::Picture;
using testkit::Px;

// A bitmap file with a 40-byte info header, made byte by byte: the colour
// table or the bit-field masks follow the header, then the pixel data,
// whose size is the header's image size.
struct BmpHeader {
    int Width = 1, Height = 1, Bits = 24;
    std::uint32_t Compression = 0, ColorsUsed = 0;
};
inline std::vector<std::uint8_t> BmpFile(const BmpHeader& h, const std::vector<std::uint8_t>& table,
                                         const std::vector<std::uint8_t>& pixels)
{
    std::vector<std::uint8_t> d(14 + 40, 0);
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    put(2, std::uint32_t(d.size() + table.size() + pixels.size()));
    put(10, std::uint32_t(d.size() + table.size()));
    put(14, 40);
    put(18, std::uint32_t(h.Width));
    put(22, std::uint32_t(h.Height));
    d[26] = 1;
    d[28] = std::uint8_t(h.Bits);
    put(30, h.Compression);
    put(34, std::uint32_t(pixels.size()));
    put(46, h.ColorsUsed);
    d.insert(d.end(), table.begin(), table.end());
    d.insert(d.end(), pixels.begin(), pixels.end());
    return d;
}

// Little-endian bytes of 32-bit values.
inline std::vector<std::uint8_t> Le32(std::initializer_list<std::uint32_t> values)
{
    std::vector<std::uint8_t> d;
    for (std::uint32_t v : values)
        for (int i = 0; i < 4; ++i)
            d.push_back(std::uint8_t(v >> (8 * i)));
    return d;
}

} // namespace gditest
