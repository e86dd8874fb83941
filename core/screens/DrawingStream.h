#pragma once
// The packed form of all architecture screens in image bytes 12288-14007
// (1720 bytes): for each screen in use, in slot order, a 16-byte header
// (slot in bytes 0-1, bits 3-7 of byte 0 zero; zoom x 10; 13-byte name),
// then for each type 1-31 with objects the count ((t << 3) | c for 1-3,
// (t << 3) | 4 | (c >> 8) and c & 0xFF for 4-1023) and the packed objects.
// The rest is zero; the stream ends where two zero bytes begin.
//
// The stream comes from files and from the controller, so the decoder
// bounds everything: a header for slot 0 or above 29 and the groups after
// it, groups before the first header, groups of types 25-30 and whatever
// does not end within the 1720 bytes are skipped (the complete objects of
// a cut group are kept); a second header of a slot renames it and adds no
// screen, and a later group of a type replaces the earlier one, as the
// stream's own order would. Nothing is read past the stream's last byte.

#include "core/screens/DrawingStore.h"
#include "platform/sys/Cp1252.h"

#include <cstdint>
#include <span>

namespace core {

using DrawingStreamBytes = std::span<std::uint8_t, kDrawingStreamSize>;
using ConstDrawingStreamBytes = std::span<const std::uint8_t, kDrawingStreamSize>;

// Writes the count of a group of `count` objects of `type` (1-1023) at
// out: one byte for 1-3, two for 4-1023; answers how many.
std::size_t WriteDrawingCount(int type, int count, std::uint8_t* out);

// Replaces the whole store from the stream; the store is then unmodified.
void DecodeDrawingStream(ConstDrawingStreamBytes stream, DrawingStore& store);
// Rewrites the 1720 bytes from the store (EncodedSize() of them, then zeros).
void EncodeDrawingStream(const DrawingStore& store, DrawingStreamBytes stream);

// The stream inside the configuration image.
DrawingStreamBytes ImageDrawingStream();
void LoadDrawingsFromImage(DrawingStore& store);
// Writes the image's stream only when the user changed the store since it
// was last decoded or written, so that showing and closing screens leave
// the image as it was; the store is then unmodified.
void StoreDrawingsToImage(DrawingStore& store);

// The space meter: what the encoder would write, against the 1720 bytes.
struct DrawingGauge {
    std::size_t size;
    int percent;               // size x 100 / 1720, truncated
    platform::AnsiString hint; // "Place utilisée : 42% (730 octets sur 1720)"
    std::uint8_t r, g, b;      // red from 90 %, maroon from 75 %, olive from 50 %, else green
    bool full;                 // at 1720: "Maximum atteint !" and no placing
};
DrawingGauge MeasureDrawings(const DrawingStore& store);

} // namespace core
