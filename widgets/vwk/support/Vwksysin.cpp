/*
 * Answers system-information queries through a Windows-style set of functions on a Linux host.
 * Kernel release and machine come from uname, memory from /proc/meminfo and /proc/self/status, and
 * drives from statfs, statvfs and /proc/self/mounts; environment, host, user and time zone are
 * also read. Window-frame sizes come from GetSystemMetrics, and queries with no counterpart here
 * return fixed values. Nothing is cached: each memory getter builds a full TMemoryStatusEx again,
 * and each version getter calls uname again.
 */
#include "widgets/vwk/support/Vwksysin.h"

#include "platform/gdi/SystemMetrics.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Screens.h"
#include "platform/win/VirtualKeys.h"
#include "widgets/vwk/support/VwkprocsPaths.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

extern char** environ;

namespace widgets {

using namespace platform;

namespace {

AnsiString FromSystem(const char* s)
{
    // A null pointer becomes an empty text. Texts are converted from UTF-8 to the single-byte
    // form.
    return Utf8ToAnsi(s ? s : "");
}

// The three numbers of the kernel release ("6.1.0-18-amd64": 6, 1, 0).
void KernelRelease(int& major, int& minor, int& build)
{
    major = minor = build = 0;
    utsname u{};
    if (::uname(&u) == 0)
        std::sscanf(u.release, "%d.%d.%d", &major, &minor, &build);
}

bool Toggled(int vk)
{
    // True only when the low byte of the key state is exactly 1.
    return (GetKeyState(vk) & 0xFF) == 1;
}

// A field of /proc/meminfo in bytes (0 when missing).
std::uint64_t MemInfo(const char* key)
{
    std::ifstream in("/proc/meminfo");
    std::string name;
    std::uint64_t kb = 0;
    std::string unit;
    // Each line is read as a name and a kilobyte count, and getline drops the unit. The name keeps
    // its colon, so "MemTotal:" matches the key "MemTotal" by length plus one and by prefix.
    while (in >> name >> kb) {
        std::getline(in, unit);
        if (name.size() == std::strlen(key) + 1 && name.compare(0, name.size() - 1, key) == 0)
            return kb * 1024;
    }
    return 0;
}

// The process's virtual size in bytes.
std::uint64_t ProcessVirtualSize()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        unsigned long long kb = 0;
        // Only the VmSize line matches; with no such line the size is 0.
        if (std::sscanf(line.c_str(), "VmSize: %llu kB", &kb) == 1)
            return kb * 1024;
    }
    return 0;
}

} // namespace

std::uint8_t VWKSIColorDepth()
{
    return std::uint8_t(ScreenColorDepth());
}

bool VWKSIStretchBltPossible()
{
    return true;
}
bool VWKSIFontSmoothing()
{
    return false;
}
int VWKSIScreenSaverDelay()
{
    return 0;
}
bool VWKSINumLock()
{
    return Toggled(VK_NUMLOCK);
}
bool VWKSICapsLock()
{
    return Toggled(VK_CAPITAL);
}
bool VWKSIScrollLock()
{
    return Toggled(VK_SCROLL);
}
int VWKSIIconWidth()
{
    return GetSystemMetrics(SM_CXICON);
}
int VWKSIIconHeight()
{
    return GetSystemMetrics(SM_CYICON);
}
int VWKSISmallIconWidth()
{
    return GetSystemMetrics(SM_CXSMICON);
}
int VWKSISmallIconHeight()
{
    return GetSystemMetrics(SM_CYSMICON);
}
std::uintptr_t VWKSISystemIconListHandle(bool)
{
    return 0;
}

// The newer window style is the one this system draws.
int VWKNCBITMAPWIDTH()
{
    return GetSystemMetrics(SM_CXSIZE);
}
int VWKNCBITMAPHEIGHT()
{
    return GetSystemMetrics(SM_CYSIZE);
}
int VWKNCCAPTIONHEIGHT()
{
    return GetSystemMetrics(SM_CYCAPTION);
}
int VWKNCDLGBORDERWIDTH()
{
    return GetSystemMetrics(SM_CXDLGFRAME);
}
int VWKNCDLGBORDERHEIGHT()
{
    return GetSystemMetrics(SM_CYDLGFRAME);
}
int VWKNCFIXBORDERWIDTH()
{
    return GetSystemMetrics(SM_CXBORDER);
}
int VWKNCFIXBORDERHEIGHT()
{
    return GetSystemMetrics(SM_CYBORDER);
}
int VWKNCSIZEBORDERWIDTH()
{
    return GetSystemMetrics(SM_CXFRAME);
}
int VWKNCSIZEBORDERHEIGHT()
{
    return GetSystemMetrics(SM_CYFRAME);
}
int VWKNCBORDERWIDTH()
{
    // For example, a border of 1 and a frame of 4 give 4.
    return GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXFRAME) - 1;
}
int VWKNCBORDERHEIGHT()
{
    return GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYFRAME) - 1;
}
int VWKNCSMALLCAPTIONHEIGHT()
{
    return GetSystemMetrics(SM_CYSMCAPTION);
}
int VWKNCSMALLBITMAPWIDTH()
{
    return GetSystemMetrics(SM_CXSMSIZE);
}
int VWKNCSMALLBITMAPHEIGHT()
{
    return GetSystemMetrics(SM_CYSMSIZE);
}
int VWKNCCAPTIONICONWIDTH()
{
    return GetSystemMetrics(SM_CXSMICON);
}
int VWKNCCAPTIONICONHEIGHT()
{
    return GetSystemMetrics(SM_CYSMICON);
}

int VWKSIMajorVersionNr()
{
    int a, b, c;
    KernelRelease(a, b, c);
    // The value is masked to 16 bits, as are the minor and build numbers.
    return a & 0xFFFF;
}

int VWKSIMinorVersionNr()
{
    int a, b, c;
    KernelRelease(a, b, c);
    return b & 0xFFFF;
}

int VWKSIBuildNr()
{
    int a, b, c;
    KernelRelease(a, b, c);
    return c & 0xFFFF;
}

AnsiString VWKSIVersionStr()
{
    return Format("%d.%d", VWKSIMajorVersionNr(), VWKSIMinorVersionNr());
}

double VWKSIVersionNumber(int Major, int Minor)
{
    // The minor number becomes the fraction, by its digit count: (6, 1) gives 6.1, (6, 15) gives
    // 6.15 and (6, 0) gives 6.0.
    int digits = 1;
    for (int m = Minor; m >= 10; m /= 10)
        ++digits;
    return Major + Minor / std::pow(10.0, digits);
}

double VWKSIVersionNr()
{
    return VWKSIVersionNumber(VWKSIMajorVersionNr(), VWKSIMinorVersionNr());
}

AnsiString VWKSIVersionString()
{
    utsname u{};
    // The kernel build text is cut to 128 characters. It is empty when uname fails.
    return ::uname(&u) == 0 ? FromSystem(u.version).substr(0, 128) : AnsiString();
}

int VWKSIVIPlatformID()
{
    return 0;
}
int VWKSIProductType()
{
    return 0;
}
// None of Windows ids.
int VWKSIPlatformID()
{
    return -1;
}

AnsiString VWKSIPlatformText(int PlatformID)
{
    switch (PlatformID) {
    case 0: return "Win32s";
    case 1: return "Windows 95";
    case 2: return "Windows NT";
    default: return VWKSIUnknown;
    }
}

AnsiString VWKSIPlatformStr()
{
    // This always gives VWKSIUnknown, since the -1 from VWKSIPlatformID falls to the default case.
    return VWKSIPlatformText(VWKSIPlatformID());
}
bool VWKSIOLDWindowsNT()
{
    return VWKSIWindowsNT && VWKSIMajorVersionNr() < 4;
}

TMemoryStatusEx VWKSIMemoryStatus()
{
    TMemoryStatusEx m;
    m.ullTotalPhys = MemInfo("MemTotal");
    m.ullAvailPhys = MemInfo("MemAvailable");
    const std::uint64_t swapTotal = MemInfo("SwapTotal");
    const std::uint64_t swapFree = MemInfo("SwapFree");
    // The commit limit: memory and swap together.
    m.ullTotalPageFile = m.ullTotalPhys + swapTotal;
    m.ullAvailPageFile = m.ullAvailPhys + swapFree;
    // The address space of a process: 128 TiB on 64-bit systems.
    m.ullTotalVirtual = sizeof(void*) == 8 ? (std::uint64_t(1) << 47) : (std::uint64_t(1) << 31);
    const std::uint64_t used = ProcessVirtualSize();
    // A process size of 0 (VmSize not read) leaves the whole address space free.
    m.ullAvailVirtual = used < m.ullTotalVirtual ? m.ullTotalVirtual - used : 0;
    // Load is the percentage in use: 16 GiB total and 4 GiB available give 75. min keeps an
    // available value above the total from wrapping. A total of 0 leaves the field as constructed.
    if (m.ullTotalPhys > 0)
        m.dwMemoryLoad =
            std::uint32_t(100 * (m.ullTotalPhys - std::min(m.ullAvailPhys, m.ullTotalPhys)) / m.ullTotalPhys);
    return m;
}

std::uint8_t VWKSIMemLoaded()
{
    return std::uint8_t(VWKSIMemoryStatus().dwMemoryLoad);
}
std::uint64_t VWKSIMemTotal()
{
    return VWKSIMemoryStatus().ullTotalPhys;
}
std::uint64_t VWKSIMemFree()
{
    return VWKSIMemoryStatus().ullAvailPhys;
}
std::uint64_t VWKSIMemPageTotal()
{
    return VWKSIMemoryStatus().ullTotalPageFile;
}
std::uint64_t VWKSIMemPageFree()
{
    return VWKSIMemoryStatus().ullAvailPageFile;
}
std::uint64_t VWKSIMemVirtTotal()
{
    return VWKSIMemoryStatus().ullTotalVirtual;
}
std::uint64_t VWKSIMemVirtFree()
{
    return VWKSIMemoryStatus().ullAvailVirtual;
}
std::uint64_t VWKSIMemVirtExtended()
{
    return VWKSIMemoryStatus().ullAvailExtendedVirtual;
}

std::uint8_t VWKSIProcessorCount()
{
    const long n = ::sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf gives -1 on failure, which becomes 1. Counts above 255 are reported as 255.
    return std::uint8_t(std::clamp(n, 1L, 255L));
}

int VWKSIProcessorType()
{
    utsname u{};
    if (::uname(&u) != 0)
        return 0;
    const std::string machine = u.machine;
    // Only these machine names are recognised; any other gives 0.
    if (machine == "x86_64")
        return 8664;
    if (machine == "i386")
        return 386;
    if (machine == "i486")
        return 486;
    if (machine == "i586" || machine == "i686")
        return 586;
    return 0;
}

AnsiString VWKSIProcessorTypeText(int Type)
{
    switch (Type) {
    case 386: return "Intel 386";
    case 486: return "Intel 486";
    case 586: return "Intel Pentium";
    case 2000:
    case 3000:
    case 4000: return "Mips R" + IntToStr(Type);
    case 21064: return "Alpha 21064";
    // Unlisted types, such as 8664 from x86_64, come back as their number in text.
    default: return IntToStr(Type);
    }
}

AnsiString VWKSIProcessorTypeStr()
{
    return VWKSIProcessorTypeText(VWKSIProcessorType());
}
double VWKSIGetCPUSpeed()
{
    return 0;
}
int VWKSIFreeSysRes()
{
    return 100;
}
int VWKSIFreeGDIRes()
{
    return 100;
}
int VWKSIFreeUserRes()
{
    return 100;
}

TVWKDriveInfo VWKSIDriveInfo(const AnsiString& Root)
{
    TVWKDriveInfo info;
    const std::string path = AnsiToUtf8(Root);
    struct statfs fs {};
    // The DriveType values follow VWKSIDriveTypeStr. An empty path or a failing statfs gives 1,
    // "no root directory".
    if (path.empty() || ::statfs(path.c_str(), &fs) != 0) {
        info.DriveType = 1;
        return info;
    }
    // Network file systems give 4 (remote), optical ones 5 (CD-ROM) and memory-backed ones 6
    // (ramdisk). Any other type gives 3 (fixed); 2 is not produced here.
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969:     // NFS
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x517B:     // SMB
        info.DriveType = 4;
        break;
    case 0x9660:     // ISO 9660
    case 0x15013346: // UDF
        info.DriveType = 5;
        break;
    case 0x01021994: // tmpfs
    case 0x858458F6: // ramfs
        info.DriveType = 6;
        break;
    default: info.DriveType = 3;
    }
    struct statvfs vfs {};
    // When statvfs fails the sizes stay as constructed. Free counts only blocks available to
    // unprivileged users. A 4096-byte fragment gives 8 sectors per cluster.
    if (::statvfs(path.c_str(), &vfs) == 0) {
        info.Size = std::uint64_t(vfs.f_blocks) * vfs.f_frsize;
        info.Free = std::uint64_t(vfs.f_bavail) * vfs.f_frsize;
        info.BytesPerSector = 512;
        info.SectorsPerCluster = std::uint32_t(std::max<unsigned long>(vfs.f_frsize / 512, 1));
    }
    return info;
}

void VWKSIDriveList(TStrings* List)
{
    if (!List)
        return;
    List->Clear();
    // "/" always comes first. Then each mount point of a /dev/ device is added once, with a
    // trailing slash; IndexOf drops repeated mounts.
    List->Add("/");
    std::ifstream in("/proc/self/mounts");
    std::string device, mountPoint, rest;
    while (in >> device >> mountPoint) {
        std::getline(in, rest);
        if (device.rfind("/dev/", 0) != 0 || mountPoint == "/")
            continue;
        const AnsiString root = FromSystem(mountPoint.c_str()) + "/";
        if (List->IndexOf(root) < 0)
            List->Add(root);
    }
}

AnsiString VWKSIDriveTypeStr(int DriveType)
{
    static const char* const kTexts[] = {"no root directory",      "removable", "fixed drive",
                                         "remote (network) drive", "CD-ROM",    "ramdisk"};
    // Any value outside 1..6 gives VWKSIUnknown.
    return DriveType >= 1 && DriveType <= 6 ? AnsiString(kTexts[DriveType - 1]) : AnsiString(VWKSIUnknown);
}

AnsiString VWKSITempPath()
{
    const char* tmp = std::getenv("TMPDIR");
    // TMPDIR is used only when it is an absolute path. The result always ends with '/'.
    AnsiString path = FromSystem(tmp && *tmp == '/' ? tmp : "/tmp");
    if (path.back() != '/')
        path += '/';
    return path;
}

AnsiString VWKSIWindowsDirectory()
{
    return VWKWindowsDirectory();
}
AnsiString VWKSISystemDirectory()
{
    return VWKSystemDirectory();
}

AnsiString VWKSITempFile()
{
    std::string pattern = AnsiToUtf8(VWKSITempPath()) + "tmpXXXXXX";
    // mkstemp fills in XXXXXX and creates the file. The file is closed but left on disk, and an
    // empty text comes back on failure.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return {};
    ::close(fd);
    return FromSystem(pattern.c_str());
}

void VWKSIEnvironment(TStrings* List)
{
    if (!List)
        return;
    List->Clear();
    // Adds one "NAME=value" line per environment entry, in environ order.
    for (char** e = environ; e && *e; ++e)
        List->Add(FromSystem(*e));
}

AnsiString VWKSIComputerName()
{
    char name[HOST_NAME_MAX + 1] = {};
    // Passing the size minus one keeps a terminating zero even if the name is truncated. An empty
    // name gives VWKSIUnknown.
    if (::gethostname(name, sizeof name - 1) != 0 || !name[0])
        return VWKSIUnknown;
    return FromSystem(name);
}

AnsiString VWKSIUserName()
{
    // The passwd entry of the effective user comes first, then USER.
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name && *pw->pw_name)
        return FromSystem(pw->pw_name);
    if (const char* user = std::getenv("USER"); user && *user)
        return FromSystem(user);
    return VWKSIUnknown;
}

AnsiString VWKSIRegisteredOwner()
{
    return VWKSIUnknown;
}
AnsiString VWKSIRegisteredCompany()
{
    return VWKSIUnknown;
}
int VWKSISystemDefaultLanguageID()
{
    return 0x040C;
}

AnsiString VWKSIGetTimeZone()
{
    ::tzset();
    // tzset reads TZ. tzname[0] is the standard-time name.
    return FromSystem(tzname[0]);
}

int VWKSIGetTimeZoneBias()
{
    ::tzset();
    // timezone holds seconds west of UTC, so the result is positive west of UTC: UTC+1 gives -60.
    return int(timezone / 60);
}

} // namespace widgets
