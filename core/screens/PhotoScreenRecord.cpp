/*
 * Defines the shared PhotoScreenBuffer and the views over it. PhotoScreenRecord and
 * PhotoScreenItem hold only a pointer into the buffer, so every getter and setter works on the
 * bytes in place, and copying a view copies no record data. Integers go through ReadInt32 and
 * WriteInt32, texts through FieldText and WriteFieldText, which stay within their field.
 * ScreenRecord, Item and LabelColour clamp their index, so a view stays inside the buffer. The
 * reset, init and item-removal helpers rewrite whole items through these same views.
 */
#include "core/screens/PhotoScreenRecord.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace core {

PhotoScreenBufferType PhotoScreenBuffer{};

std::int32_t ReadInt32(const std::uint8_t* p)
{
    // Building the value byte by byte makes the result independent of host byte order and
    // alignment. For example, bytes 01 00 00 80 give 0x80000001, a negative int32.
    const std::uint32_t v =
        std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    return static_cast<std::int32_t>(v);
}

void WriteInt32(std::uint8_t* p, std::int32_t v)
{
    // A negative value writes its two's-complement bytes: -1 becomes FF FF FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

AnsiString FieldText(const std::uint8_t* p, std::size_t size)
{
    // Without a zero byte, end is p + size and the whole field is taken.
    const std::uint8_t* end = std::find(p, p + size, 0);
    return AnsiString(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p));
}

void WriteFieldText(std::uint8_t* p, std::size_t size, const AnsiString& text)
{
    // Keeping one byte for the terminator means the 150-byte path field holds at most 149
    // characters. The size must be at least 1.
    const std::size_t n = std::min(text.size(), size - 1);
    // The whole field is zeroed first, so no tail of an older, longer text remains.
    std::memset(p, 0, size);
    std::memcpy(p, text.data(), n);
}

namespace {

// Every character up to the field's zero byte becomes a blank: a reset name
// keeps its length, an empty one stays empty.
void BlankScreenField(std::uint8_t* p, std::size_t size)
{
    // A blanked field reads back through FieldText as spaces, not as an empty text.
    for (std::size_t i = 0; i < size && p[i] != 0; ++i)
        p[i] = ' ';
}

void BlankScreenItem(const PhotoScreenItem& item, int left, int top)
{
    // The current state is left untouched here; InitNewScreenRecord sets it separately.
    item.SetUsed(false);
    for (int s = 0; s < kIconStates; ++s)
        BlankScreenField(item.Bytes() + photo::Pictures + photo::PictureField * std::size_t(s), photo::PictureField);
    item.SetStateCount(0);
    item.SetInputRelation(kNoRelation);
    item.SetOutputRelation(kNoRelation);
    item.SetPosition(left, top);
}

} // namespace

AnsiString PhotoScreenItem::Picture(int state) const
{
    if (state < 0 || state >= kIconStates)
        return {};
    return FieldText(p_ + photo::Pictures + photo::PictureField * std::size_t(state), photo::PictureField);
}

void PhotoScreenItem::SetPicture(int state, const AnsiString& name) const
{
    if (state >= 0 && state < kIconStates)
        WriteFieldText(p_ + photo::Pictures + photo::PictureField * std::size_t(state), photo::PictureField, name);
}

void PhotoScreenItem::SetPosition(std::int32_t left, std::int32_t top) const
{
    WriteInt32(p_ + photo::Left, left);
    WriteInt32(p_ + photo::Top, top);
}

int PhotoScreenItem::ShownLeft() const
{
    // For example, a stored left of -50 is shown at 0, and 5000 at 1880.
    return std::clamp(Left(), 0, kMaxIconLeft);
}

int PhotoScreenItem::ShownTop() const
{
    return std::clamp(Top(), 0, kMaxIconTop);
}

int PhotoScreenItem::SafeStateCount() const
{
    const std::int32_t n = StateCount();
    // For example, a stored count of 7 or -1 gives 0.
    return n >= 1 && n <= kIconStates ? n : 0;
}

bool PhotoScreenItem::IsShutter() const
{
    // The first picture name must match exactly, case included.
    return Picture(0) == "IMG_PP_PERSIENNE_OFF" && InputRelation() != kNoRelation && OutputRelation() != kNoRelation;
}

void PhotoScreenRecord::SetName(const AnsiString& name) const
{
    // The name is cut to 25 characters, although the 30-byte field could hold 29.
    WriteFieldText(p_ + photo::Name, photo::NameField, name.substr(0, kScreenNameLength));
}

void PhotoScreenRecord::SetBackgroundPath(const AnsiString& path) const
{
    WriteFieldText(p_ + photo::BackgroundPath, photo::PathField, path);
}

PhotoScreenItem PhotoScreenRecord::Item(int k) const
{
    // An out-of-range k is clamped: Item(25) is item 19 and Item(-1) is item 0.
    return PhotoScreenItem(p_ + photo::Items + kScreenItemSize * std::size_t(std::clamp(k, 0, kScreenIcons - 1)));
}

std::int32_t PhotoScreenRecord::LabelColour(int index) const
{
    return ReadInt32(p_ + photo::LabelColours + 4 * std::size_t(std::clamp(index, 0, kLabelColours - 1)));
}

void PhotoScreenRecord::SetLabelColour(int index, std::int32_t colour) const
{
    // Unlike LabelColour, which clamps, the setter ignores an out-of-range index.
    if (index >= 0 && index < kLabelColours)
        WriteInt32(p_ + photo::LabelColours + 4 * std::size_t(index), colour);
}

int PhotoScreenRecord::IconCount() const
{
    int n = 0;
    for (int k = 0; k < kScreenIcons; ++k)
        n += Item(k).Used() ? 1 : 0;
    return n;
}

int PhotoScreenRecord::FirstFreeItem() const
{
    for (int k = 0; k < kScreenIcons; ++k)
        if (!Item(k).Used())
            return k;
    return -1;
}

PhotoScreenRecord ScreenRecord(int slot)
{
    // The slot is clamped too, so ScreenRecord(12) is slot 11.
    return PhotoScreenRecord(PhotoScreenBuffer.data() +
                             kScreenRecordSize * std::size_t(std::clamp(slot, 0, kPhotoScreens - 1)));
}

void ResetScreenRecord(int slot)
{
    const PhotoScreenRecord r = ScreenRecord(slot);
    for (int k = 0; k < kScreenIcons; ++k)
        BlankScreenItem(r.Item(k), kResetLeft, kResetTop);
    // Number 0 makes InUse false, which frees the slot.
    r.SetNumber(0);
    r.SetLocked(false);
    BlankScreenField(r.Bytes() + photo::BackgroundPath, photo::PathField);
    BlankScreenField(r.Bytes() + photo::Name, photo::NameField);
}

void InitNewScreenRecord(int slot, int number)
{
    const PhotoScreenRecord r = ScreenRecord(slot);
    for (int k = 0; k < kScreenIcons; ++k) {
        BlankScreenItem(r.Item(k), kHomeLeft, kHomeTop);
        r.Item(k).SetCurrentState(0);
    }
    r.SetNumber(number);
    r.SetLocked(false);
    // For example, number 3 is named "Page Perso 3".
    r.SetName("Page Perso " + std::to_string(number));
    // An empty path leaves the whole field zero.
    r.SetBackgroundPath({});
}

int FirstFreeScreenSlot()
{
    for (int s = 0; s < kPhotoScreens; ++s)
        if (!ScreenRecord(s).InUse())
            return s;
    return -1;
}

int UsedScreenCount()
{
    int n = 0;
    for (int s = 0; s < kPhotoScreens; ++s)
        n += ScreenRecord(s).InUse() ? 1 : 0;
    return n;
}

int UsedScreenExtent()
{
    // The scan runs from the top, so slots 0 and 2 in use give 3, gaps included.
    for (int s = kPhotoScreens; s > 0; --s)
        if (ScreenRecord(s - 1).InUse())
            return s;
    return 0;
}

int RemoveScreenItem(PhotoScreenRecord record, int i)
{
    // With an out-of-range index nothing moves; the answer is just the first free item.
    if (i < 0 || i >= kScreenIcons)
        return record.FirstFreeItem();
    int next = i;
    // Each used item takes the bytes of the one after it. For example, with items 0-5 used and i =
    // 3, items 4-6 move into 3-5; item 6 is free, so the loop stops and 5 is answered.
    while (i < kScreenIcons - 1 && record.Item(i).Used()) {
        std::memcpy(record.Item(i).Bytes(), record.Item(i + 1).Bytes(), kScreenItemSize);
        next = i;
        ++i;
    }
    // Reaching item 19 means every item from i on was used. For example, with all 20 used,
    // removing item 0 clears item 19 and answers 19.
    if (i == kScreenIcons - 1) {
        const PhotoScreenItem last = record.Item(i);
        last.SetStateCount(0);
        for (int s = 0; s < kIconStates; ++s)
            last.SetPicture(s, {});
        last.SetInputRelation(kNoRelation);
        last.SetOutputRelation(kNoRelation);
        last.SetUsed(false);
        // A cleared last item goes to the home place, not the reset place.
        last.SetPosition(kHomeLeft, kHomeTop);
        next = i;
    }
    return next;
}

} // namespace core
