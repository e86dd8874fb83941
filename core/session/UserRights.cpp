/*
 * Reads and writes each user's name, access code and rights record at fixed offsets in
 * ConfigurationImage. It also turns an entered code into the rights in force: the factory code
 * grants everything, a matching user loads that user's record, and any other code loads the
 * no-code record. Every visibility query reads only CurrentRights, so ChooseUserRights or
 * LoadDefaultRights must run before the queries reflect a record.
 */
#include "core/session/UserRights.h"

#include "core/image/Bits.h"
#include "core/image/ImageTexts.h"
#include "core/image/NamesCopy.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace core {

CurrentRightsType CurrentRights;
std::uint8_t FirstSelectionFlags = 0;
std::uint8_t FactoryCodeInForce = 0;
std::uint8_t RightsApplied = 0;

namespace {

// Rights record bytes 1-6 into CurrentRights; byte 0 split into rights A and B.
void LoadFromRecord(const std::uint8_t* r)
{
    // Each right is kept as its own masked bit, 0x80/0x40 or 0, which are the same values the
    // factory rights use.
    CurrentRights.RightA = r[0] & 0x80;
    CurrentRights.RightB = r[0] & 0x40;
    CurrentRights.Installation[0] = r[1];
    CurrentRights.Installation[1] = r[2];
    CurrentRights.Screens = r[3];
    CurrentRights.Utilisation = r[4];
    CurrentRights.Supervision1 = r[5];
    CurrentRights.Supervision2 = r[6];
}

// Gives the lowest set bit index, e.g. 0x0104 gives 2; zero gives -1.
int FirstSetBit(std::uint16_t value)
{
    for (int p = 0; p < 16; ++p)
        if (value & (1u << p))
            return p;
    return -1;
}

std::uint16_t InstallationMask()
{
    // Byte 0 is the high byte, so {0x01, 0x04} gives 0x0104.
    return static_cast<std::uint16_t>(CurrentRights.Installation[0] << 8 | CurrentRights.Installation[1]);
}

} // namespace

std::uint8_t* RightsRecord(int row)
{
    // Users are packed 7 bytes apart, e.g. row 3 starts at kUserRightsOffset + 21. The no-code row
    // has its own offset.
    if (row >= 0 && row < kUserCount)
        return ConfigurationImage + kUserRightsOffset + kRightsRecordSize * std::size_t(row);
    if (row == kNoCodeRow)
        return ConfigurationImage + kNoCodeRightsOffset;
    return nullptr;
}

platform::AnsiString UserName(int u)
{
    if (u < 0 || u >= kUserCount)
        return {};
    return NameText(ConfigurationImage + kUserNamesOffset + kNameSize * std::size_t(u));
}

AccessCode UserCode(int u)
{
    if (u < 0 || u >= kUserCount)
        return {};
    return AccessCode::Read(ConfigurationImage + kUserCodesOffset + AccessCode::kSize * std::size_t(u));
}

void SetUserName(int u, const platform::AnsiString& name)
{
    if (u < 0 || u >= kUserCount)
        return;
    SetImageText(kUserNamesOffset + kNameSize * std::size_t(u), kNameSize, name);
}

void SetUserCode(int u, const AccessCode& code)
{
    if (u >= 0 && u < kUserCount)
        code.Write(ConfigurationImage + kUserCodesOffset + AccessCode::kSize * std::size_t(u));
}

AccessCode FactoryCode()
{
    const char* env = std::getenv("VELTRIX_FACTORY_CODE");
    // The setting is used only when it is exactly five characters, all digits; anything else falls
    // back to the built-in code.
    if (!env || std::strlen(env) != 5)
        return kDefaultFactoryCode;
    std::array<std::uint8_t, 5> digits{};
    for (int i = 0; i < 5; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(env[i])))
            return kDefaultFactoryCode;
        digits[std::size_t(i)] = static_cast<std::uint8_t>(env[i] - '0');
    }
    const AccessCode code = AccessCode::FromDigits(digits);
    // 00000 is "no code": it can never be the factory code.
    return code == AccessCode{} ? kDefaultFactoryCode : code;
}

bool IsFactoryCode(const AccessCode& code)
{
    return code == FactoryCode();
}

void LoadDefaultRights()
{
    // kNoCodeRow always resolves to a record, so r is never null here. FactoryCodeInForce and
    // RightsApplied are left unchanged.
    const std::uint8_t* r = RightsRecord(kNoCodeRow);
    CurrentRights.RightA = r[0];
    CurrentRights.Installation[0] = r[1];
    CurrentRights.Installation[1] = r[2];
    CurrentRights.Screens = r[3];
    CurrentRights.Utilisation = r[4];
    FirstSelectionFlags = 0;
}

RightsChoice ChooseUserRights(const AccessCode& entered)
{
    if (IsFactoryCode(entered)) {
        // The factory code reads no record: both rights are granted and every page byte is set.
        CurrentRights = {0x80, 0x40, {0xFF, 0xFF}, 0xFF, 0xFF, 0xFF, 0xFF};
        FactoryCodeInForce = 1;
        return {RightsHolder::Factory, -1};
    }
    FactoryCodeInForce = 0;
    RightsChoice choice;
    // An entered code equal to the default AccessCode skips the search, so it always gets the
    // no-code record.
    if (!(entered == AccessCode{}))
        // Users may share a code: the last of them wins.
        for (int u = 0; u < kUserCount; ++u)
            if (UserCode(u) == entered)
                choice = {RightsHolder::User, u};
    // If no user matched, row 10, the no-code record, is loaded.
    LoadFromRecord(RightsRecord(choice.holder == RightsHolder::User ? choice.user : kNoCodeRow));
    return choice;
}

bool InstallationPageVisible(int p)
{
    // p is bounded to 0-15 before the bit test, so any other page is hidden.
    return p >= 0 && p < 16 && TestBit16(CurrentRights.Installation, unsigned(p));
}

bool UtilisationPageVisible(int p)
{
    if (p >= 0 && p < 8)
        return TestBit8(&CurrentRights.Utilisation, unsigned(p));
    if (p == 8)
        return CurrentRights.Supervision1 != 0 || CurrentRights.Supervision2 != 0;
    // Pages 9 and 10 share screens bit 1 and are shown or hidden together.
    if (p == 9 || p == 10)
        return TestBit8(&CurrentRights.Screens, 1);
    return false;
}

bool ScreensEditable()
{
    return TestBit8(&CurrentRights.Screens, 0);
}

bool InstallationSetAllowed()
{
    return InstallationMask() != 0;
}

bool UtilisationSetAllowed()
{
    // Only the four page bytes count; rights A and B alone allow neither tab set.
    return CurrentRights.Screens != 0 || CurrentRights.Utilisation != 0 || CurrentRights.Supervision1 != 0 ||
           CurrentRights.Supervision2 != 0;
}

int FirstInstallationBit()
{
    return FirstSetBit(InstallationMask());
}

int FirstUtilisationBit()
{
    // The screens byte is high, e.g. Screens 0x02 with Utilisation 0 gives 0x0200, so the result
    // is 9.
    return FirstSetBit(static_cast<std::uint16_t>(CurrentRights.Screens << 8 | CurrentRights.Utilisation));
}

int FirstVisibleUtilisationPage()
{
    // This can differ from FirstUtilisationBit. With only Screens 0x01 set, the bit is 8, but no
    // page is visible because page 8 needs a supervision byte, so the result is -1.
    for (int p = 0; p <= 10; ++p)
        if (UtilisationPageVisible(p))
            return p;
    return -1;
}

} // namespace core
