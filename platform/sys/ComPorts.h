#pragma once
// The devices behind "Com 1" to "Com 18". The built-in serial ports that
// have hardware behind them come first (the kernel makes /dev/ttyS nodes for
// ports that do not exist; sysfs tells them apart), then the USB and ACM
// adapters, ttyUSB before ttyACM, each in the order of its number, so that
// the same cables plugged in give the same numbers. VELTRIX_COMn or
// SetComDevice names the device of one number; the devices found fill the
// numbers left free. The folders are scanned at every call: an adapter
// plugged in is found by the next dialog.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kComPortCount = 18;

// Where the scan looks (tests give folders of their own).
struct ComPortRoots {
    std::string dev = "/dev";
    std::string sys = "/sys";
};

// Who opens the devices: a user and the groups it belongs to.
struct ComPortUser {
    unsigned uid = 0;
    std::vector<unsigned> gids;
    static ComPortUser Current();
};

struct ComPort {
    std::string path;        // empty: nothing behind this number
    bool overridden = false; // named by VELTRIX_COMn or SetComDevice
    bool accessible = true;  // the user may open it for reading and writing (or it is not there)
    std::string group;       // the group that owns the device, the one that grants it
};

using ComPortTable = std::array<ComPort, kComPortCount>;

ComPortTable ScanComPorts(const ComPortRoots& roots, const ComPortUser& user);
// The program's folders and user.
ComPortTable ScanComPorts();
// Replaces the folders the program scans, and the user it scans for (none:
// the one running); defaults give the system back.
void SetComPortScan(const ComPortRoots& roots, std::optional<ComPortUser> user = std::nullopt);

// The name of a device without its folder ("ttyUSB0").
std::string ComPortDeviceName(const std::string& path);

} // namespace platform
