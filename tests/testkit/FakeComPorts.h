#pragma once
// A fake /dev and /sys for the numbering of the serial ports, scanned by the
// program for a user who is not the superuser (uid and group 1000), until
// the object goes. Built-in ports get a sysfs device with a UART type; the
// devices belong to group 20 (dialout) when the test may give it.
//
//   testkit::FakeComPorts ports(dir.File("com"), {{"ttyS0", 0666}, {"ttyACM0", 0600}});

#include "platform/sys/ComPorts.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace testkit {

class FakeComPorts {
public:
    FakeComPorts(const std::string& root, const std::vector<std::pair<std::string, mode_t>>& devices) : root_(root)
    {
        namespace fs = std::filesystem;
        fs::create_directories(fs::path(root) / "dev");
        fs::create_directories(fs::path(root) / "sys" / "class" / "tty");
        for (const auto& [name, mode] : devices) {
            const std::string node = Dev(name);
            std::ofstream{node};
            ::chmod(node.c_str(), mode);
            if (::geteuid() == 0) // the group of serial devices on Debian, as a real system gives them
                (void)::chown(node.c_str(), static_cast<uid_t>(-1), 20);
            if (name.rfind("ttyS", 0) == 0) {
                const fs::path port = fs::path(root) / "sys" / "class" / "tty" / name;
                fs::create_directories(port / "device");
                std::ofstream(port / "type") << "4\n";
            }
        }
        platform::SetComPortScan({root + "/dev", root + "/sys"}, platform::ComPortUser{1000, {1000}});
    }
    ~FakeComPorts() { platform::SetComPortScan({}); }
    FakeComPorts(const FakeComPorts&) = delete;
    FakeComPorts& operator=(const FakeComPorts&) = delete;

    std::string Dev(const std::string& name) const { return root_ + "/dev/" + name; }

private:
    std::string root_;
};

} // namespace testkit
