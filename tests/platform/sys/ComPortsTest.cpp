// The numbering of "Com 1" to "Com 18" over a fake /dev and /sys: built-in
// ports with hardware first, then the USB and ACM adapters in a stable
// order; overrides keep their numbers; a device the user may not open says
// so and names the group that grants it.
#include "platform/sys/ComPorts.h"
#include "platform/sys/SerialPort.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace platform;
namespace fs = std::filesystem;

class ComPorts : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(dir.Path() / "dev");
        fs::create_directories(dir.Path() / "sys" / "class" / "tty");
        roots = {dir.File("dev"), dir.File("sys")};
        // Nodes in an order that is not the ports' order, and names that are no ports.
        for (const char* name : {"ttyUSB10", "ttyS1", "ttyACM0", "ttyS3", "ttyUSB1", "ttyS0", "ttyS2", "ttyUSB0",
                                 "tty0", "ttyS", "ttyprintk", "ttyUSBx"})
            std::ofstream(dir.File("dev/") + name);
        Sys("ttyS0", true, "4");     // a 16550A
        Sys("ttyS1", true, "0");     // probed, nothing found
        Sys("ttyS2", false, "4");    // no device
        Sys("ttyS3", true, nullptr); // a device without a type to read
    }
    void TearDown() override
    {
        for (int n = 1; n <= kComPortCount; ++n)
            SetComDevice(n, "");
    }
    void Sys(const char* name, bool device, const char* type)
    {
        const fs::path port = dir.Path() / "sys" / "class" / "tty" / name;
        fs::create_directories(port);
        if (device)
            fs::create_directories(port / "device");
        if (type)
            std::ofstream(port / "type") << type << "\n";
    }
    std::string Dev(const char* name) const { return dir.File("dev/") + name; }

    testkit::TempDir dir;
    ComPortRoots roots;
    ComPortUser user{1000, {1000}};
};

TEST_F(ComPorts, BuiltInPortsWithHardwareThenAdaptersInAStableOrder)
{
    for (const char* name : {"ttyS0", "ttyS3", "ttyUSB0", "ttyUSB1", "ttyUSB10", "ttyACM0"})
        ::chmod(Dev(name).c_str(), 0666);
    struct Case {
        const char* what;
        int com;
        const char* device; // "" none
    };
    const Case cases[] = {
        {"built-in with a UART", 1, "ttyS0"},
        {"built-in without a type to read", 2, "ttyS3"},
        {"adapters by number", 3, "ttyUSB0"},
        {"", 4, "ttyUSB1"},
        {"10 after 1", 5, "ttyUSB10"},
        {"ACM after USB", 6, "ttyACM0"},
        {"nothing left", 7, ""},
        {"", 18, ""},
    };
    const ComPortTable table = ScanComPorts(roots, user);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Com " << c.com << " " << c.what);
        const ComPort& port = table[static_cast<std::size_t>(c.com - 1)];
        EXPECT_EQ(port.path, *c.device ? Dev(c.device) : "");
        EXPECT_FALSE(port.overridden);
        EXPECT_TRUE(port.accessible);
    }
    // A second scan numbers them alike.
    const ComPortTable again = ScanComPorts(roots, user);
    for (int i = 0; i < kComPortCount; ++i)
        EXPECT_EQ(again[static_cast<std::size_t>(i)].path, table[static_cast<std::size_t>(i)].path) << i;
}

TEST_F(ComPorts, AnOverrideKeepsItsNumberAndTheOthersFillTheRest)
{
    SetComDevice(2, Dev("ttyUSB1")); // an adapter named by the user
    ::setenv("VELTRIX_COM9", "/dev/ttyAMA0", 1);
    const ComPortTable table = ScanComPorts(roots, user);
    ::unsetenv("VELTRIX_COM9");
    const std::string expected[] = {Dev("ttyS0"),    Dev("ttyUSB1"), Dev("ttyS3"), Dev("ttyUSB0"),
                                    Dev("ttyUSB10"), Dev("ttyACM0"), "",           "",
                                    "/dev/ttyAMA0"};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(table[i].path, expected[i]) << "Com " << i + 1;
    EXPECT_TRUE(table[1].overridden);
    EXPECT_TRUE(table[8].overridden);
    EXPECT_FALSE(table[0].overridden);
    EXPECT_TRUE(table[8].accessible) << "a device that is not there is no refusal";
}

TEST_F(ComPorts, ADeviceTheUserMayNotOpenNamesItsGroup)
{
    const std::string acm = Dev("ttyACM0");
    // An owner that is not the superuser and the dialout group of Debian, when we may give them.
    if (::geteuid() == 0 && ::chown(acm.c_str(), 4242, 20) != 0)
        std::cerr << "the fake device keeps its owner\n";
    struct stat st {};
    ASSERT_EQ(::stat(acm.c_str(), &st), 0);
    const group* g = ::getgrgid(st.st_gid);
    const std::string groupName = g ? g->gr_name : std::to_string(st.st_gid);
    const unsigned owner = st.st_uid;
    const unsigned gid = st.st_gid;

    struct Case {
        const char* what;
        mode_t mode;
        ComPortUser user;
        bool accessible;
    };
    const Case cases[] = {
        {"stranger, group rw", 0660, {owner + 1, {gid + 1}}, false},
        {"member of the group", 0660, {owner + 1, {gid + 1, gid}}, true},
        {"owner without rights", 0066, {owner, {gid}}, false},
        {"others rw", 0666, {owner + 1, {gid + 1}}, true},
        {"read only for the group", 0640, {owner + 1, {gid}}, false},
        {"the superuser", 0000, {0, {0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(acm.c_str(), c.mode);
        const ComPort port = ScanComPorts(roots, c.user)[5];
        ASSERT_EQ(port.path, acm);
        EXPECT_EQ(port.accessible, c.accessible);
        EXPECT_EQ(port.group, groupName);
    }
}

TEST_F(ComPorts, WithoutSysfsEveryBuiltInNodeCounts)
{
    fs::remove_all(dir.Path() / "sys");
    const ComPortTable table = ScanComPorts(roots, user);
    EXPECT_EQ(table[0].path, Dev("ttyS0"));
    EXPECT_EQ(table[1].path, Dev("ttyS1"));
    EXPECT_EQ(table[3].path, Dev("ttyS3"));
    EXPECT_EQ(table[4].path, Dev("ttyUSB0"));
    EXPECT_EQ(ComPortDeviceName(table[4].path), "ttyUSB0");
}

} // namespace
