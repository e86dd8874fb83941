#pragma once
// The program's own users and rights: ten users, each with a name, an access
// code and a 7-byte rights record in the image, plus the record of the
// no-code case. The rights only filter what the interface shows; they travel
// with the configuration and never protect the file itself.
//
// A rights record: byte 0 bit 7 right A (rights editor), bit 6 right B
// (transmission); bytes 1-2 the Installation pages (big-endian, page 0 the
// lowest bit of byte 2); byte 3 the screens byte (bit 0 edit photo screens,
// bit 1 the screen pages); byte 4 Utilisation pages 0-7; bytes 5 and 6 the
// supervision bytes.
#include "core/image/ConfigurationImage.h"
#include "core/image/ValueTypes.h"
#include "platform/sys/Cp1252.h"

#include <cstddef>
#include <cstdint>

namespace core {

constexpr int kUserCount = 10;
constexpr std::size_t kUserNamesOffset = 11923;    // 13 bytes per user
constexpr std::size_t kUserCodesOffset = 12053;    // AccessCode per user
constexpr std::size_t kUserRightsOffset = 12083;   // 7 bytes per user
constexpr std::size_t kNoCodeRightsOffset = 12153; // the no-code record
constexpr std::size_t kRightsRecordSize = 7;
constexpr int kNoCodeRow = kUserCount; // rows 0-9 users 1-10, row 10 the no-code case

// The rights in force. Bytes 2-7 mirror bytes 1-6 of a rights record.
struct CurrentRightsType {
    std::uint8_t RightA = 0;           // 0x80 when right A is given
    std::uint8_t RightB = 0;           // 0x40 when right B is given
    std::uint8_t Installation[2] = {}; // big-endian page mask
    std::uint8_t Screens = 0;
    std::uint8_t Utilisation = 0;
    std::uint8_t Supervision1 = 0; // record byte 5
    std::uint8_t Supervision2 = 0; // record byte 6
};
extern CurrentRightsType CurrentRights;
// Bit 0 Installation, bit 1 Utilisation: the tab set was selected once
// since the rights were last loaded.
extern std::uint8_t FirstSelectionFlags;
// The rights were applied to the windows at least once in this run: until
// then every tab and control keeps its design state.
extern std::uint8_t RightsApplied;
// The factory code is in force (the connection dialog then allows transmission).
extern std::uint8_t FactoryCodeInForce;

// Rights record of a row (0-9 users 1-10, 10 the no-code case) in the image;
// null for any other row.
std::uint8_t* RightsRecord(int row);
// Name of user u (0-9) read within its 13 bytes; empty for any other u.
platform::AnsiString UserName(int u);
AccessCode UserCode(int u);
// Stores a user's name (at most 12 characters kept, zero-terminated within
// its 13 bytes) and code; nothing for any other u.
void SetUserName(int u, const platform::AnsiString& name);
void SetUserCode(int u, const AccessCode& code);

// The factory code: five digits of the program's own, unless the setting
// VELTRIX_FACTORY_CODE gives five others.
inline constexpr AccessCode kDefaultFactoryCode = AccessCode::FromDigits({4, 8, 2, 1, 5});
AccessCode FactoryCode();
bool IsFactoryCode(const AccessCode& code);

// Copies the no-code record's right-A byte (whole), page masks and screens
// byte into CurrentRights; right B and the supervision bytes stay; clears
// FirstSelectionFlags. Applies nothing to the windows.
void LoadDefaultRights();

// Who an entered code stands for, and CurrentRights set from that record.
enum class RightsHolder { Factory, User, NoCode };
struct RightsChoice {
    RightsHolder holder = RightsHolder::NoCode;
    int user = -1; // 0-9 for RightsHolder::User
};
RightsChoice ChooseUserRights(const AccessCode& entered);

// What the rights in force show. Installation page p (0-15) by its mask bit;
// Utilisation pages 0-7 by the Utilisation byte, page 8 (supervision) when
// either supervision byte is set, pages 9 and 10 (screens) by screens bit 1.
bool InstallationPageVisible(int p);
bool UtilisationPageVisible(int p);
bool InstallationSetAllowed();
bool UtilisationSetAllowed();
// Screens bit 0: the custom screens may be changed (made, edited, removed).
bool ScreensEditable();
// The page a tab set shows when it is first selected after the rights were
// loaded: the first set bit of the Installation mask, or of the 16 bits made
// of the screens byte (high) and the Utilisation byte (low); -1 when none.
int FirstInstallationBit();
int FirstUtilisationBit();
// The first visible Utilisation page (0-10) in page order; -1 when none.
// (The first visible Installation page is FirstInstallationBit.)
int FirstVisibleUtilisationPage();

} // namespace core
