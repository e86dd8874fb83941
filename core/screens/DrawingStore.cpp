/*
 * Keeps the architecture screens in fixed arrays: a header per slot, a count per slot and type,
 * and all objects packed back to back in stream order (screen, then type). A group's place in that
 * array is found by summing the counts before it. Every count change goes through SetCount, which
 * keeps each slot's object total and the packed size size_ in step. Whole-screen changes rebuild
 * size_ with Recount. The user edits check the 1720-byte limit and set the modified flag, while
 * the decoder's SetHeader, ClearType and Append leave the flag alone.
 */
#include "core/screens/DrawingStore.h"

#include <algorithm>

namespace core {

namespace {

// Slot 0 is excluded, so headers_[0] is only ever written by Clear and can serve as the fallback
// that Header returns for a bad slot.
bool ValidSlot(int slot)
{
    return slot >= 1 && slot <= kDrawingScreenSlots;
}
bool ValidType(int type)
{
    return type >= 0 && type < kDrawingTypeCount;
}

// The bytes a group's count takes, as WriteDrawingCount writes it: none for an empty group, which
// is not written, one for 1-3 and two from 4 on. For example, 3 gives 1 and 4 gives 2.
std::size_t CountBytes(int count)
{
    return count == 0 ? 0 : count <= 3 ? 1 : 2;
}

// A default TObjet typed as a screen header. Clear and DeleteScreen put it in a slot to empty it,
// and AddScreen and SetHeader start from it before setting X and Y.
TObjet FreshHeader()
{
    TObjet h;
    h.Type = TypeIndex(DrawingObjectType::ScreenHeader);
    return h;
}

} // namespace

// For example, a byte of 0 shows as 1 and a byte of 55 shows as 40; the stored byte is not
// touched.
std::uint8_t ShownDrawingZoom(std::uint8_t zoomByte)
{
    return std::clamp(zoomByte, kMinDrawingZoom, kMaxDrawingZoom);
}

DrawingStore::DrawingStore()
{
    Clear();
}

void DrawingStore::Clear()
{
    // Counts, slot totals, used_ and size_ all go to zero together, so Start, SetCount and Recount
    // agree on an empty store.
    headers_.fill(FreshHeader());
    for (auto& row : counts_)
        row.fill(0);
    slotObjects_.fill(0);
    used_ = 0;
    size_ = 0;
    modified_ = false;
}

bool DrawingStore::InUse(int slot) const
{
    return ValidSlot(slot) && headers_[std::size_t(slot)].X != 0;
}

int DrawingStore::ScreenCount() const
{
    // Counting starts at index 1 because slot 0 never holds a screen.
    return static_cast<int>(
        std::count_if(headers_.begin() + 1, headers_.end(), [](const TObjet& h) { return h.X != 0; }));
}

const TObjet& DrawingStore::Header(int slot) const
{
    return headers_[ValidSlot(slot) ? std::size_t(slot) : 0];
}

void DrawingStore::SetZoom(int slot, std::uint8_t zoomByte)
{
    // Only a real change of the byte marks the store modified, and the byte is stored as given,
    // without clamping.
    if (!InUse(slot) || headers_[std::size_t(slot)].Y == zoomByte)
        return;
    headers_[std::size_t(slot)].Y = zoomByte;
    modified_ = true;
}

void DrawingStore::SetName(int slot, std::string_view name)
{
    if (!InUse(slot))
        return;
    TObjet& h = headers_[std::size_t(slot)];
    // The text before and after is compared, so giving a screen its current name leaves the store
    // unmodified.
    const TObjet before = h;
    h.SetText(name);
    if (h.Text != before.Text)
        modified_ = true;
}

int DrawingStore::Count(int slot, int type) const
{
    return ValidSlot(slot) && ValidType(type) ? counts_[std::size_t(slot)][std::size_t(type)] : 0;
}

// Adds up all objects of the earlier slots, then the earlier types of this slot. For example, if
// slot 1 holds 5 objects and slot 2 holds 3 of type 1, type 2 of slot 2 starts at 8.
std::size_t DrawingStore::Start(int slot, int type) const
{
    std::size_t start = 0;
    for (int s = 1; s < slot; ++s)
        start += slotObjects_[std::size_t(s)];
    for (int t = 0; t < type; ++t)
        start += counts_[std::size_t(slot)][std::size_t(t)];
    return start;
}

// The slot total moves by the difference, so going from 4 to 6 adds 2. Counts on a slot not in use
// stay out of size_, as in Recount, which skips such slots.
void DrawingStore::SetCount(int slot, int type, int count)
{
    std::uint16_t& c = counts_[std::size_t(slot)][std::size_t(type)];
    slotObjects_[std::size_t(slot)] += std::size_t(count) - c;
    if (InUse(slot))
        size_ = size_ - GroupSize(c, type) + GroupSize(count, type);
    c = static_cast<std::uint16_t>(count);
}

std::span<const TObjet> DrawingStore::Objects(int slot, int type) const
{
    // An empty group returns an empty span without calling Start.
    const int n = Count(slot, type);
    if (n == 0)
        return {};
    return {objects_.data() + Start(slot, type), std::size_t(n)};
}

std::span<TObjet> DrawingStore::LiveObjects(int slot, int type)
{
    const int n = Count(slot, type);
    if (n == 0)
        return {};
    return {objects_.data() + Start(slot, type), std::size_t(n)};
}

// For example, 4 objects of a 2-byte layout take 2 + 4 x 2 = 10 bytes, and 0 objects take 0.
std::size_t DrawingStore::GroupSize(int count, int type) const
{
    return CountBytes(count) + std::size_t(count) * PackedSize(DrawingType(type).layout);
}

// Rebuilds size_ from nothing: 16 bytes per slot in use, plus the groups of types 1 and up. Type 0
// is the header itself, already counted.
void DrawingStore::Recount()
{
    size_ = 0;
    for (int s = 1; s <= kDrawingScreenSlots; ++s) {
        if (!InUse(s))
            continue;
        size_ += kDrawingHeaderSize;
        for (int t = 1; t < kDrawingTypeCount; ++t)
            size_ += GroupSize(counts_[std::size_t(s)][std::size_t(t)], t);
    }
}

// Takes the lowest free slot. The size check counts the header alone, since a new screen has no
// objects.
DrawingStore::Outcome DrawingStore::AddScreen(int* slot)
{
    int s = 1;
    while (s <= kDrawingScreenSlots && InUse(s))
        ++s;
    if (s > kDrawingScreenSlots)
        return Outcome::NoSlot;
    if (size_ + kDrawingHeaderSize > kDrawingStreamSize)
        return Outcome::Full;
    TObjet& h = headers_[std::size_t(s)];
    h = FreshHeader();
    h.X = 1;
    h.Y = kDefaultDrawingZoom;
    Recount();
    modified_ = true;
    if (slot)
        *slot = s;
    return Outcome::Done;
}

void DrawingStore::DeleteScreen(int slot)
{
    if (!InUse(slot))
        return;
    // The objects are cleared while the slot is still in use, so that SetCount also takes their
    // bytes out of size_. The header reset and Recount come after.
    for (int t = 0; t < kDrawingTypeCount; ++t)
        ClearType(slot, t);
    headers_[std::size_t(slot)] = FreshHeader();
    Recount();
    modified_ = true;
}

// The check compares the group before and after one more object, including the count growing to
// two bytes at the fourth object. With 2-byte objects, 3 to 4 objects takes the group from 7 to 10
// bytes. A failing Append, for a full array or a group already at 1023, is also reported as Full.
DrawingStore::Outcome DrawingStore::Place(int slot, const TObjet& object)
{
    if (!InUse(slot) || !IsStoredType(object.Type))
        return Outcome::Refused;
    const int n = Count(slot, object.Type);
    const std::size_t after = size_ - GroupSize(n, object.Type) + GroupSize(n + 1, object.Type);
    if (size_ >= kDrawingStreamSize || after > kDrawingStreamSize || !Append(slot, object))
        return Outcome::Full;
    modified_ = true;
    return Outcome::Done;
}

void DrawingStore::Erase(int slot, int type, int index)
{
    // An out-of-range index does nothing, and this covers every index on an empty group.
    const int n = Count(slot, type);
    if (index < 0 || index >= n)
        return;
    const std::size_t at = Start(slot, type) + std::size_t(index);
    std::move(objects_.begin() + std::ptrdiff_t(at + 1), objects_.begin() + std::ptrdiff_t(used_),
              objects_.begin() + std::ptrdiff_t(at));
    --used_;
    SetCount(slot, type, n - 1);
    modified_ = true;
}

// Puts the slot in use with the given zoom and name, without a size check and without setting the
// modified flag. The name bytes after its terminator keep what FreshHeader gave them. Recount then
// counts this header and any groups the slot already holds.
void DrawingStore::SetHeader(int slot, std::uint8_t zoomByte, std::span<const std::uint8_t, kDrawingTextSize> name)
{
    if (!ValidSlot(slot))
        return;
    TObjet& h = headers_[std::size_t(slot)];
    h = FreshHeader();
    h.X = 1;
    h.Y = zoomByte;
    // The name up to its terminator, at most 12 characters.
    const auto end = std::find(name.begin(), name.begin() + (kDrawingTextSize - 1), std::uint8_t{0});
    std::copy(name.begin(), end, h.Text.begin());
    Recount();
}

// Removes the whole group with one move of the objects after it, and leaves the modified flag
// alone.
void DrawingStore::ClearType(int slot, int type)
{
    const int n = Count(slot, type);
    if (n == 0)
        return;
    const std::size_t at = Start(slot, type);
    std::move(objects_.begin() + std::ptrdiff_t(at + std::size_t(n)), objects_.begin() + std::ptrdiff_t(used_),
              objects_.begin() + std::ptrdiff_t(at));
    used_ -= std::size_t(n);
    SetCount(slot, type, 0);
}

// Inserts at the end of the slot's group for this type and shifts every later object up by one.
// Nothing here checks the stream size; Place checks it before calling.
bool DrawingStore::Append(int slot, const TObjet& object)
{
    const int type = object.Type;
    if (!InUse(slot) || !IsStoredType(type) || used_ >= kDrawingStoreCapacity ||
        Count(slot, type) >= kMaxDrawingObjectsPerType)
        return false;
    const std::size_t at = Start(slot, type) + std::size_t(Count(slot, type));
    std::move_backward(objects_.begin() + std::ptrdiff_t(at), objects_.begin() + std::ptrdiff_t(used_),
                       objects_.begin() + std::ptrdiff_t(used_ + 1));
    objects_[at] = object;
    ++used_;
    SetCount(slot, type, Count(slot, type) + 1);
    return true;
}

} // namespace core
