#pragma once
// Questions about the running system: display, keyboard, window-frame
// metrics, operating-system version, memory, processor, disks, folders and
// names. Each routine asks the system when called. Where this system has no
// equivalent the answer is the "unknown" one: VWKSIUnknown for texts, 0 or
// false for figures (edition flags, registered owner and company,
// screen-saver delay, platform id and product type, processor speed).

#include "platform/rtl/Strings.h"

#include <cstdint>

namespace widgets {

using platform::AnsiString;

// The text of an unknown value.
inline constexpr const char* VWKSIUnknown = "(inconnu)";

// Edition flags of Windows; none applies here.
inline constexpr bool VWKSIWindows95 = false;
inline constexpr bool VWKSIWindows98 = false;
inline constexpr bool VWKSIWindowsNT = false;
inline constexpr bool VWKSIWindows2000 = false;
inline constexpr bool VWKSIWindows2000AdvancedServer = false;
inline constexpr bool VWKSIWindowsME = false;
inline constexpr bool VWKSIWindowsXP = false;
inline constexpr bool VWKSIWindowsXPHome = false;
inline constexpr bool VWKSIWindowsXPProf = false;
inline constexpr bool VWKSINETServer = false;
inline constexpr bool VWKSIWindowsExtension = false;
inline constexpr bool VWKSIWindowsXPServer = false;
inline constexpr bool VWKSIWindowsVista = false;
inline constexpr bool VWKSIWindowsXPTabletEdition = false;
inline constexpr bool VWKSIWindowXPMediaCenterEdition = false;

// MEMORYSTATUSEX: length, load in percent, then byte counts.
struct TMemoryStatusEx {
    std::uint32_t dwLength = 64;
    std::uint32_t dwMemoryLoad = 0;
    std::uint64_t ullTotalPhys = 0;
    std::uint64_t ullAvailPhys = 0;
    std::uint64_t ullTotalPageFile = 0;
    std::uint64_t ullAvailPageFile = 0;
    std::uint64_t ullTotalVirtual = 0;
    std::uint64_t ullAvailVirtual = 0;
    std::uint64_t ullAvailExtendedVirtual = 0;
};

// Drive types: 0 unknown, 1 no root directory, 2 removable, 3 fixed,
// 4 remote, 5 CD-ROM, 6 RAM disk.
struct TVWKDriveInfo {
    std::uint32_t DriveType = 0;
    std::uint64_t Size = 0;
    std::uint64_t Free = 0;
    std::uint32_t SectorsPerCluster = 0;
    std::uint32_t BytesPerSector = 0;
};

// Display and keyboard.
std::uint8_t VWKSIColorDepth();
bool VWKSIStretchBltPossible();
// Whether text is drawn smoothed; the program draws it without.
bool VWKSIFontSmoothing();
int VWKSIScreenSaverDelay();
bool VWKSINumLock();
bool VWKSICapsLock();
bool VWKSIScrollLock();
int VWKSIIconWidth();
int VWKSIIconHeight();
int VWKSISmallIconWidth();
int VWKSISmallIconHeight();
// No shell image list here: 0.
std::uintptr_t VWKSISystemIconListHandle(bool Large);

// Window-frame metrics.
int VWKNCBITMAPWIDTH();
int VWKNCBITMAPHEIGHT();
int VWKNCCAPTIONHEIGHT();
int VWKNCDLGBORDERWIDTH();
int VWKNCDLGBORDERHEIGHT();
int VWKNCFIXBORDERWIDTH();
int VWKNCFIXBORDERHEIGHT();
int VWKNCSIZEBORDERWIDTH();
int VWKNCSIZEBORDERHEIGHT();
int VWKNCBORDERWIDTH();
int VWKNCBORDERHEIGHT();
int VWKNCSMALLCAPTIONHEIGHT();
int VWKNCSMALLBITMAPWIDTH();
int VWKNCSMALLBITMAPHEIGHT();
int VWKNCCAPTIONICONWIDTH();
int VWKNCCAPTIONICONHEIGHT();

// Operating-system version: the kernel's release numbers.
int VWKSIMajorVersionNr();
int VWKSIMinorVersionNr();
int VWKSIBuildNr();
AnsiString VWKSIVersionStr();
// major + minor / 10^(digits of minor): 5.1, 4.1 for 4.10, 4.9 for 4.90.
double VWKSIVersionNr();
double VWKSIVersionNumber(int Major, int Minor);
AnsiString VWKSIVersionString();
int VWKSIVIPlatformID();
int VWKSIProductType();
int VWKSIPlatformID();
// "Win32s", "Windows 95", "Windows NT" for ids 0, 1, 2, else unknown.
AnsiString VWKSIPlatformStr();
AnsiString VWKSIPlatformText(int PlatformID);
bool VWKSIOLDWindowsNT();

// Memory, processor, resources.
TMemoryStatusEx VWKSIMemoryStatus();
std::uint8_t VWKSIMemLoaded();
std::uint64_t VWKSIMemTotal();
std::uint64_t VWKSIMemFree();
std::uint64_t VWKSIMemPageTotal();
std::uint64_t VWKSIMemPageFree();
std::uint64_t VWKSIMemVirtTotal();
std::uint64_t VWKSIMemVirtFree();
std::uint64_t VWKSIMemVirtExtended();
std::uint8_t VWKSIProcessorCount();
// The processor type number (386, 486, 586, 8664 for x86-64; 0 unknown).
int VWKSIProcessorType();
AnsiString VWKSIProcessorTypeStr();
AnsiString VWKSIProcessorTypeText(int Type);
// Measuring would need real-time priority for the whole process: refused, 0.
double VWKSIGetCPUSpeed();
int VWKSIFreeSysRes();
int VWKSIFreeGDIRes();
int VWKSIFreeUserRes();

// Disks, folders, names.
TVWKDriveInfo VWKSIDriveInfo(const AnsiString& Root);
// The mount points of the disks, each with its trailing "/".
void VWKSIDriveList(platform::TStrings* List);
AnsiString VWKSIDriveTypeStr(int DriveType);
AnsiString VWKSITempPath();
AnsiString VWKSIWindowsDirectory();
AnsiString VWKSISystemDirectory();
// A new empty file "tmp..." in the temp folder; empty on failure.
AnsiString VWKSITempFile();
void VWKSIEnvironment(platform::TStrings* List);
AnsiString VWKSIComputerName();
AnsiString VWKSIUserName();
AnsiString VWKSIRegisteredOwner();
AnsiString VWKSIRegisteredCompany();
// The program's language: French (France).
int VWKSISystemDefaultLanguageID();
AnsiString VWKSIGetTimeZone();
// Minutes to add to local time to get UTC.
int VWKSIGetTimeZoneBias();

} // namespace widgets
