#pragma once
// The photo screens' store: one buffer of twelve fixed records, exactly the
// bytes of "page_perso.log". Integers are 32-bit little-endian as the file
// holds them; texts are read only within their fields, so a record without
// terminators never makes a reader run into the next field. The overview and
// the open screen read and write the records in place.

#include "platform/sys/Cp1252.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace core {

using platform::AnsiString;

inline constexpr int kPhotoScreens = 12;
inline constexpr int kScreenIcons = 20;
inline constexpr int kIconStates = 6;
inline constexpr int kLabelColours = 42;
inline constexpr std::size_t kScreenRecordSize = 3956;
inline constexpr std::size_t kScreenItemSize = 180;
inline constexpr std::size_t kPhotoScreenBufferSize = kScreenRecordSize * kPhotoScreens; // 47472

// Offsets within a record and within an item.
namespace photo {
inline constexpr std::size_t Number = 0;
inline constexpr std::size_t Name = 4;
inline constexpr std::size_t NameField = 30;
inline constexpr std::size_t BackgroundPath = 34;
inline constexpr std::size_t PathField = 150;
inline constexpr std::size_t Locked = 184;
inline constexpr std::size_t Items = 188;
inline constexpr std::size_t LabelColours = 3788;

inline constexpr std::size_t Used = 0;
inline constexpr std::size_t StateCount = 4;
inline constexpr std::size_t CurrentState = 8;
inline constexpr std::size_t Pictures = 12;
inline constexpr std::size_t PictureField = 25;
inline constexpr std::size_t InputRelation = 164;
inline constexpr std::size_t OutputRelation = 168;
inline constexpr std::size_t Left = 172;
inline constexpr std::size_t Top = 176;
} // namespace photo

static_assert(photo::Items + kScreenItemSize * kScreenIcons == photo::LabelColours);
static_assert(photo::LabelColours + 4 * kLabelColours == kScreenRecordSize);

// The name edit's limit; the record's field holds one character more.
inline constexpr std::size_t kScreenNameLength = 25;
inline constexpr int kNoRelation = -1;
// Where the palette's pick-up image stands on the screen form: the place of
// a free item, and of an icon sent home.
inline constexpr int kHomeLeft = 788;
inline constexpr int kHomeTop = 560;
// The farthest an icon is shown (the form's work area).
inline constexpr int kMaxIconLeft = 1880;
inline constexpr int kMaxIconTop = 1040;
// Where a reset record's items are put.
inline constexpr int kResetLeft = 526;
inline constexpr int kResetTop = 482;

using PhotoScreenBufferType = std::array<std::uint8_t, kPhotoScreenBufferSize>;
// The store; zero at start (no screen), filled from the file by the overview.
extern PhotoScreenBufferType PhotoScreenBuffer;

std::int32_t ReadInt32(const std::uint8_t* p);
void WriteInt32(std::uint8_t* p, std::int32_t v);
// A zero-terminated text within a field of `size` bytes (all of it when it
// has no zero byte).
AnsiString FieldText(const std::uint8_t* p, std::size_t size);
// The text cut to size - 1 characters, a zero byte, the rest of the field zero.
void WriteFieldText(std::uint8_t* p, std::size_t size, const AnsiString& text);

// One placed icon, seen in place.
class PhotoScreenItem {
public:
    explicit PhotoScreenItem(std::uint8_t* p) : p_(p) {}
    bool Used() const { return p_[photo::Used] == 1; }
    void SetUsed(bool used) const { p_[photo::Used] = used ? 1 : 0; }
    std::int32_t StateCount() const { return ReadInt32(p_ + photo::StateCount); }
    void SetStateCount(std::int32_t n) const { WriteInt32(p_ + photo::StateCount, n); }
    std::int32_t CurrentState() const { return ReadInt32(p_ + photo::CurrentState); }
    void SetCurrentState(std::int32_t s) const { WriteInt32(p_ + photo::CurrentState, s); }
    // State picture 0-5; empty outside.
    AnsiString Picture(int state) const;
    void SetPicture(int state, const AnsiString& name) const;
    std::int32_t InputRelation() const { return ReadInt32(p_ + photo::InputRelation); }
    void SetInputRelation(std::int32_t c) const { WriteInt32(p_ + photo::InputRelation, c); }
    std::int32_t OutputRelation() const { return ReadInt32(p_ + photo::OutputRelation); }
    void SetOutputRelation(std::int32_t c) const { WriteInt32(p_ + photo::OutputRelation, c); }
    std::int32_t Left() const { return ReadInt32(p_ + photo::Left); }
    std::int32_t Top() const { return ReadInt32(p_ + photo::Top); }
    void SetPosition(std::int32_t left, std::int32_t top) const;
    // The place the icon is shown: the stored one kept on the screen form, so
    // that a far value from a file never throws the icon or its captions off.
    int ShownLeft() const;
    int ShownTop() const;
    // The state count a reader may trust: 1-6, else 0 (the item shows no state).
    int SafeStateCount() const;
    // A shutter: first picture "IMG_PP_PERSIENNE_OFF" and both relations set.
    bool IsShutter() const;
    std::uint8_t* Bytes() const { return p_; }

private:
    std::uint8_t* p_;
};

// One screen's record, seen in place.
class PhotoScreenRecord {
public:
    explicit PhotoScreenRecord(std::uint8_t* p) : p_(p) {}
    std::int32_t Number() const { return ReadInt32(p_ + photo::Number); }
    void SetNumber(std::int32_t n) const { WriteInt32(p_ + photo::Number, n); }
    bool InUse() const { return Number() > 0; }
    AnsiString Name() const { return FieldText(p_ + photo::Name, photo::NameField); }
    void SetName(const AnsiString& name) const;
    AnsiString BackgroundPath() const { return FieldText(p_ + photo::BackgroundPath, photo::PathField); }
    void SetBackgroundPath(const AnsiString& path) const;
    bool Locked() const { return p_[photo::Locked] != 0; }
    void SetLocked(bool locked) const { p_[photo::Locked] = locked ? 1 : 0; }
    PhotoScreenItem Item(int k) const; // 0-19
    // Caption colours 0-41 (0x00BBGGRR).
    std::int32_t LabelColour(int index) const;
    void SetLabelColour(int index, std::int32_t colour) const;
    // Icons placed; the first free item, or -1 when all 20 are used.
    int IconCount() const;
    int FirstFreeItem() const;
    std::uint8_t* Bytes() const { return p_; }

private:
    std::uint8_t* p_;
};

// Slot 0-11 of the buffer.
PhotoScreenRecord ScreenRecord(int slot);

// Blanks slot s as the overview resets a removed screen: items free, picture
// names blanked (their lengths kept), state count 0, relations none, items at
// the reset place; number 0, unlocked, name and path blanked. Current states
// and caption colours stay.
void ResetScreenRecord(int slot);

// Prepares an unused slot for a new screen: items free, picture names
// blanked, no states, relations none, items home; the number and the name
// "Page Perso <number>", unlocked, no background yet.
void InitNewScreenRecord(int slot, int number);

// The slot a new screen takes: the first unused one; -1 when all 12 are used.
int FirstFreeScreenSlot();
// Screens in use, anywhere in the buffer.
int UsedScreenCount();
// One past the last used slot (0 when none).
int UsedScreenExtent();

// Frees item i and moves the used items after it down by one, as the
// "Retirer cette image" command does; item 19 is cleared when the shift
// reaches it. Answers the next free item (the slot the shift stopped at).
int RemoveScreenItem(PhotoScreenRecord record, int i);

} // namespace core
