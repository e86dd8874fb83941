/*
 * Answers the catalogue's questions as display text. GetSystemInfoString sends each question type
 * to one system query, divides numeric answers by the caller's divisor and formats them. The
 * program's own version questions go through VWKSIVersionInfo, which reads the application's
 * declared details and reshapes its version with VWKSIFileVersionText. VWKSIInfoToString gives the
 * matching caption from a table kept in enum order.
 */
#include "widgets/vwk/support/VwksysinCatalogue.h"

#include "platform/host/ApplicationInfo.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "widgets/vwk/support/Vwksysin.h"

#include <iterator>
#include <unistd.h>

namespace widgets {

using namespace platform;

namespace {

// The process's working directory converted from UTF-8. It is empty when getcwd fails, which
// includes a path longer than the 4096-byte buffer.
AnsiString CurrentDirectory()
{
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? Utf8ToAnsi(buf) : AnsiString();
}

} // namespace

AnsiString VWKSIFileVersionText(const AnsiString& Version, TVWKVersionInfoType Type)
{
    int part[4] = {0, 0, 0, 0};
    std::sscanf(Version.c_str(), "%d.%d.%d.%d", &part[0], &part[1], &part[2], &part[3]);
    switch (Type) {
    case viFileVersion: return Format("%d.%d", part[0], part[1]);
    case viFileVersionFull: return Format("%d.%d.%d.%d", part[0], part[1], part[2], part[3]);
    case viFileVersionBuild: return Format("%d.%d (Build %d.%d)", part[0], part[1], part[2], part[3]);
    // Types other than the three file-version forms give empty text.
    default: return {};
    }
}

AnsiString VWKSIVersionInfo(TVWKVersionInfoType Type)
{
    const TApplicationInfo info = GetApplicationInfo();
    const AnsiString& version = info.Version;
    // With no declared version, every type is empty, even company and name.
    if (version.empty())
        return {};
    switch (Type) {
    case viCompany: return info.Organization;
    case viName: return info.Name;
    case viVersion: return version;
    case viFileVersion:
    case viFileVersionFull:
    case viFileVersionBuild: return VWKSIFileVersionText(version, Type);
    default: return {};
    }
}

AnsiString GetSystemInfoString(TVWKInfoType InfoType, std::int64_t Divisor, const AnsiString& Format)
{
    // A zero divisor would divide by zero, so it counts as 1.
    const std::int64_t div = Divisor == 0 ? 1 : Divisor;
    // Integer division truncates: a total memory of 8589934592 bytes with Divisor 1048576 gives
    // "8192". Unsigned answers are cast to int64 first.
    auto number = [div](std::int64_t v) { return IntToStr(v / div); };
    auto onOff = [](bool on) { return AnsiString(on ? "On" : "Off"); };
    switch (InfoType) {
    case itUser: return VWKSIUserName();
    case itWinDir: return VWKSIWindowsDirectory();
    case itCurrentDir32: return CurrentDirectory();
    case itCurrentDiskFree32: return number(std::int64_t(VWKSIDriveInfo(CurrentDirectory()).Free));
    case itCurrentDiskSize32: return number(std::int64_t(VWKSIDriveInfo(CurrentDirectory()).Size));
    case itSystemDir: return VWKSISystemDirectory();
    case itReg_Owner32: return VWKSIRegisteredOwner();
    case itReg_Company32: return VWKSIRegisteredCompany();
    // The version is never divided; it is always major and minor joined by a dot, such as "10.0".
    case itVersion: return IntToStr(VWKSIMajorVersionNr()) + "." + IntToStr(VWKSIMinorVersionNr());
    case itColorDepth: return number(VWKSIColorDepth());
    case itScreenSaverDelay: return number(VWKSIScreenSaverDelay());
    case itMemSize: return number(std::int64_t(VWKSIMemTotal()));
    case itFreeSysRes: return number(VWKSIFreeSysRes());
    case itFreeGDIRes: return number(VWKSIFreeGDIRes());
    case itFreeUserRes: return number(VWKSIFreeUserRes());
    case itComputerName32: return VWKSIComputerName();
    case itMajorVerNr32: return number(VWKSIMajorVersionNr());
    case itBuildNr32: return number(VWKSIBuildNr());
    case itMemLoaded32: return number(VWKSIMemLoaded());
    case itMemFree32: return number(std::int64_t(VWKSIMemFree()));
    case itMemPageFree32: return number(std::int64_t(VWKSIMemPageFree()));
    case itMemPageTotal32: return number(std::int64_t(VWKSIMemPageTotal()));
    case itMemVirtFree32: return number(std::int64_t(VWKSIMemVirtFree()));
    case itMemVirtTotal32: return number(std::int64_t(VWKSIMemVirtTotal()));
    case itPlatformID32: return number(VWKSIPlatformID());
    case itPlatform32: return VWKSIPlatformStr();
    case itProcessorCont32: return number(VWKSIProcessorCount());
    case itProcessor32: return VWKSIProcessorTypeStr();
    case itTempPath32: return VWKSITempPath();
    case itDOSVersion: return "Win32";
    case itNumLock: return onOff(VWKSINumLock());
    case itCapsLock: return onOff(VWKSICapsLock());
    case itScroll: return onOff(VWKSIScrollLock());
    // Format is used only here; every other type ignores it.
    case itCurrentDateTime: return FormatDateTime(Format, Now());
    case itProgCompany: return VWKSIVersionInfo(viCompany);
    case itProgName: return VWKSIVersionInfo(viName);
    case itProgVersion: return VWKSIVersionInfo(viVersion);
    case itFileVersion: return VWKSIVersionInfo(viFileVersion);
    case itFileVersionFull: return VWKSIVersionInfo(viFileVersionFull);
    case itFileVersionBuild: return VWKSIVersionInfo(viFileVersionBuild);
    case itProgCopyright: return VWKSIVersionInfo(viCopyright);
    case itProgTrademark: return VWKSIVersionInfo(viTrademark);
    case itProgDescription: return VWKSIVersionInfo(viDescription);
    case itProgComments: return VWKSIVersionInfo(viComments);
    // The processor speed is divided as a floating-point number, so no fraction is lost. The speed
    // query answers 0, which prints as "0".
    case itCPUSpeed: return Trim(FloatToStr(VWKSIGetCPUSpeed() / double(div)));
    }
    // Reached only for values outside the enumeration, which give empty text.
    return {};
}

AnsiString VWKSIInfoToString(TVWKInfoType InfoType)
{
    static const char* const kCaptions[] = {
        "Username",
        "Windows directory",
        "Current directory",
        "Free space on current disk",
        "Disk size of current Disk",
        "System directory",
        "Registered owner",
        "Registered company",
        "Version",
        "Colordepth (in bits)",
        "Screensaver delay",
        "Memory size",
        "Free system resources",
        "Free GDI resources",
        "Free user resources",
        "Computername",
        "Major version",
        "Build",
        "Memory loaded",
        "Memory free",
        "Free memory pages",
        "Total memory pages",
        "Free virtual memory",
        "Total virtual memory",
        "Platform ID",
        "Platform",
        "Number of processors",
        "Processor",
        "Temp path",
        "DOS version",
        "NumLock",
        "CapsLock",
        "ScrollLock",
        "Date and time",
        "CompanyName",
        "ProductName",
        "Version",
        "Version",
        "Version",
        "Version",
        "Copyright",
        "LegalTrademark",
        "FileDescription",
        "Comments",
        "CPU Speed",
    };
    // The table must hold one caption per enumerator, in declaration order; adding a type without
    // a caption stops the build.
    static_assert(std::size(kCaptions) == std::size_t(itCPUSpeed) + 1);
    // Masking with 0x7F maps a value with the top bit set onto the same caption: 0x80 | itUser
    // gives "Username".
    const unsigned index = unsigned(InfoType) & 0x7F;
    return index < std::size(kCaptions) ? AnsiString(kCaptions[index]) : AnsiString();
}

} // namespace widgets
