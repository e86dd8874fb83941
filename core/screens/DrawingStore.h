#pragma once
// The working copy of the architecture screens while their form is open:
// up to 29 screens (slots 1-29), each with its header (in use, zoom x 10,
// name) and its objects by type, in drawing order. Objects are addressed by
// screen, type and index, as in the packed stream.
//
// The store never holds more than the stream can take: every change that
// would take the packed size past the stream's 1720 bytes is refused, so the
// whole store is one fixed array of the most objects 1720 bytes can hold,
// kept in stream order (screen, then type), and nothing is allocated while
// screens are edited or decoded.

#include "core/screens/DrawingObject.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace core {

inline constexpr int kDrawingScreenSlots = 29; // slots 1-29; slot 0 never holds a screen
inline constexpr std::size_t kDrawingStreamOffset = 12288;
inline constexpr std::size_t kDrawingStreamSize = 1720; // image bytes 12288-14007
inline constexpr std::size_t kDrawingHeaderSize = 16;
inline constexpr int kMaxDrawingObjectsPerType = 1023;  // the 10 bits of a count
inline constexpr std::uint8_t kDefaultDrawingZoom = 10; // zoom 1
inline constexpr std::uint8_t kMinDrawingZoom = 1;
inline constexpr std::uint8_t kMaxDrawingZoom = 40;
// One screen and one type of 2-byte objects: 16 + 2 + 2 x 851 = 1720.
inline constexpr std::size_t kDrawingStoreCapacity = 851;

// The zoom byte (zoom x 10) a screen is shown with: a stream's byte outside
// 1-40 shows as the nearest allowed value; the header keeps its own until edited.
std::uint8_t ShownDrawingZoom(std::uint8_t zoomByte);

class DrawingStore {
public:
    DrawingStore();

    // No screen and no object; not modified.
    void Clear();

    bool InUse(int slot) const;
    int ScreenCount() const;
    // The screen header (Type 0): X 1 in use, Y the zoom x 10, Text the name.
    const TObjet& Header(int slot) const;
    std::uint8_t Zoom(int slot) const { return Header(slot).Y; }
    std::string_view Name(int slot) const { return Header(slot).GetText(); }
    void SetZoom(int slot, std::uint8_t zoomByte);
    void SetName(int slot, std::string_view name);

    int Count(int slot, int type) const;
    std::span<const TObjet> Objects(int slot, int type) const;
    // The objects for the live view to write State and Value into; such
    // writes are not changes of the drawing.
    std::span<TObjet> LiveObjects(int slot, int type);

    // Bytes the encoder writes for the whole store (never above 1720).
    std::size_t EncodedSize() const { return size_; }

    enum class Outcome : std::uint8_t { Done, Full, NoSlot, Refused };
    // The first free slot from 1 with zoom 1 and no name; NoSlot when all
    // 29 are in use, Full when its header would not fit the stream.
    Outcome AddScreen(int* slot = nullptr);
    // The screen and its objects go.
    void DeleteScreen(int slot);
    // Appends `object` to its type's list on `slot`. Full when the store is
    // at 1720 bytes or the object would take it past; Refused for a slot
    // not in use or a type that is not stored.
    Outcome Place(int slot, const TObjet& object);
    // The objects after it move down by one; nothing for an index out of range.
    void Erase(int slot, int type, int index);

    // Changed by the user since the last decoding or encoding.
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

    // ---- What the decoder uses: no size check, the stream bounds it.
    void SetHeader(int slot, std::uint8_t zoomByte, std::span<const std::uint8_t, kDrawingTextSize> name);
    void ClearType(int slot, int type);
    bool Append(int slot, const TObjet& object);

private:
    std::size_t Start(int slot, int type) const;
    std::size_t GroupSize(int count, int type) const;
    // Keeps the slot's object total and the packed size with the count.
    void SetCount(int slot, int type, int count);
    void Recount();

    std::array<TObjet, kDrawingScreenSlots + 1> headers_{};
    std::array<std::array<std::uint16_t, kDrawingTypeCount>, kDrawingScreenSlots + 1> counts_{};
    std::array<std::size_t, kDrawingScreenSlots + 1> slotObjects_{};
    std::array<TObjet, kDrawingStoreCapacity> objects_{};
    std::size_t used_ = 0;
    std::size_t size_ = 0;
    bool modified_ = false;
};

} // namespace core
