/*
 * Fills a table of kComPortCount numbered ports. A slot with a device from ComDeviceOverride keeps
 * it; the other slots take the serial nodes found under roots.dev, in sorted order. Each slot with
 * a path then gets its group name and whether the user may read and write it. The roots and user
 * that the no-argument scan uses live in function-local statics that SetComPortScan replaces, so
 * tests can point the scan at other directories and another identity.
 */
#include "platform/sys/ComPorts.h"

#include "platform/sys/SerialPort.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <tuple>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

ComPortRoots& programRoots()
{
    static ComPortRoots roots;
    return roots;
}

std::optional<ComPortUser>& programUser()
{
    static std::optional<ComPortUser> user;
    return user;
}

// The kinds of device, in the order their ports are numbered.
struct DeviceKind {
    const char* prefix;
    bool builtIn;
};
// This order sets the numbering: every ttyS node comes before any ttyUSB one, and those before
// ttyACM.
constexpr DeviceKind kKinds[] = {{"ttyS", true}, {"ttyUSB", false}, {"ttyACM", false}};

// The kind and number of a device name ("ttyUSB3"), or false.
bool parseName(const std::string& name, int& kind, long& number)
{
    for (int k = 0; k < static_cast<int>(std::size(kKinds)); ++k) {
        const std::string prefix = kKinds[k].prefix;
        // The name must be a prefix followed by one to six characters, all digits: "ttyUSB3" gives
        // kind 1 and number 3, while "ttyS1a" fails without the other kinds being tried.
        if (name.size() <= prefix.size() || name.size() > prefix.size() + 6 || name.compare(0, prefix.size(), prefix))
            continue;
        const std::string digits = name.substr(prefix.size());
        if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            return false;
        kind = k;
        // There are at most six digits, so stol cannot overflow.
        number = std::stol(digits);
        return true;
    }
    return false;
}

// A built-in port has hardware behind it when sysfs gives it a device whose
// UART type is known (type 0 is a port the kernel probed and did not find).
// Without sysfs every node counts.
bool hasHardware(const ComPortRoots& roots, const std::string& name)
{
    std::error_code ec;
    const fs::path ttyClass = fs::path(roots.sys) / "class" / "tty";
    if (!fs::is_directory(ttyClass, ec))
        return true;
    const fs::path port = ttyClass / name;
    // When sysfs exists but lists no device for the node, the port has no hardware.
    if (!fs::exists(port / "device", ec))
        return false;
    std::ifstream typeFile(port / "type");
    int type = -1;
    if (!(typeFile >> type))
        return true; // no type to tell: the device is there
    return type != 0;
}

// Permission bits as the kernel applies them: the owner's, else the
// group's, else the others'.
bool mayReadWrite(const struct stat& st, const ComPortUser& user)
{
    if (user.uid == 0)
        return true;
    // Only the first matching class counts, and 06 requires both read and write: mode 0660 for a
    // group member gives (0660 >> 3) & 06 = 06, while an owner of mode 0060 gets no access even as
    // a member of the group.
    mode_t bits = st.st_mode & 0006;
    if (st.st_uid == user.uid)
        bits = (st.st_mode >> 6) & 06;
    else if (std::find(user.gids.begin(), user.gids.end(), st.st_gid) != user.gids.end())
        bits = (st.st_mode >> 3) & 06;
    return bits == 06;
}

std::string groupName(gid_t gid)
{
    if (const group* g = ::getgrgid(gid))
        return g->gr_name;
    // A gid with no group entry is shown as its number.
    return std::to_string(gid);
}

void describeAccess(ComPort& port, const ComPortUser& user)
{
    struct stat st {};
    // An empty path or a failed stat leaves accessible and group at their defaults.
    if (port.path.empty() || ::stat(port.path.c_str(), &st) != 0)
        return;
    port.accessible = mayReadWrite(st, user);
    port.group = groupName(st.st_gid);
}

} // namespace

ComPortUser ComPortUser::Current()
{
    ComPortUser user;
    user.uid = ::geteuid();
    // Starts with the effective gid, then adds the supplementary groups: the first getgroups call
    // only counts them, and a failed second call adds none.
    user.gids.push_back(::getegid());
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<std::size_t>(count));
        const int got = ::getgroups(count, groups.data());
        for (int i = 0; i < got; ++i)
            user.gids.push_back(groups[static_cast<std::size_t>(i)]);
    }
    return user;
}

ComPortTable ScanComPorts(const ComPortRoots& roots, const ComPortUser& user)
{
    ComPortTable table;
    std::vector<std::string> named;
    for (int n = 1; n <= kComPortCount; ++n) {
        ComPort& port = table[static_cast<std::size_t>(n - 1)];
        port.path = ComDeviceOverride(n);
        port.overridden = !port.path.empty();
        if (port.overridden)
            named.push_back(port.path);
    }

    std::vector<std::tuple<int, long, std::string>> found;
    std::error_code ec;
    // An iteration error ends the loop quietly, so an unreadable directory yields no found ports.
    for (fs::directory_iterator it(roots.dev, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        int kind = 0;
        long number = 0;
        if (!parseName(name, kind, number))
            continue;
        if (kKinds[kind].builtIn && !hasHardware(roots, name))
            continue;
        const std::string path = (fs::path(roots.dev) / name).string();
        // A node already named by an override is not handed out a second time.
        if (std::find(named.begin(), named.end(), path) == named.end())
            found.emplace_back(kind, number, path);
    }
    // Sorts by kind, then by number as a number, then by path, so ttyS2 comes before ttyS10.
    std::sort(found.begin(), found.end());

    auto next = found.begin();
    for (ComPort& port : table) {
        // Found ports fill the slots without an override, in order; any left over are not used.
        if (!port.overridden && next != found.end())
            port.path = std::get<2>(*next++);
        describeAccess(port, user);
    }
    return table;
}

ComPortTable ScanComPorts()
{
    // Uses the stored user when one is set, otherwise the process's own identity, read again on
    // each scan.
    return ScanComPorts(programRoots(), programUser() ? *programUser() : ComPortUser::Current());
}

void SetComPortScan(const ComPortRoots& roots, std::optional<ComPortUser> user)
{
    programRoots() = roots;
    programUser() = std::move(user);
}

std::string ComPortDeviceName(const std::string& path)
{
    return fs::path(path).filename().string();
}

} // namespace platform
