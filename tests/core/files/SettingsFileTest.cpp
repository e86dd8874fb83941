/*
 * Tests the software settings file, a 280-byte record that OpenSettingsFile reads, fills with
 * defaults where some fields are zero and writes back. The descriptor stays open in
 * SettingsFileHandle for later calls to RewriteSettingsFile. A missing file is created, a short
 * file gives what it holds, and a long file keeps its tail. A second open while the file is still
 * held is refused. TearDown closes the file after every test.
 */
#include "core/files/SettingsFile.h"

#include "platform/sys/FileRead.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

using namespace core;

namespace {

using Bytes = std::vector<std::uint8_t>;

void SettingsFileWriteRaw(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadRaw(const std::string& path)
{
    Bytes out;
    EXPECT_TRUE(platform::ReadFileHead(path, 1 << 20, out));
    return out;
}

class SettingsFileTest : public ::testing::Test {
protected:
    void TearDown() override { CloseSettingsFile(); }
    testkit::TempDir dir;
    std::string path = dir.File("soft.log");
};

} // namespace

TEST_F(SettingsFileTest, MissingFileIsCreatedWithItsDefaults)
{
    const SettingsStartup s = OpenSettingsFile(path);
    EXPECT_TRUE(s.read);
    EXPECT_EQ(
        s.statusText,
        platform::Utf8ToAnsi("Bienvenue dans le logiciel Veltrix, lecture fichier de paramètrage logiciel correcte"));
    EXPECT_GE(SettingsFileHandle, 0);

    // A new file gets serial port 1 at byte 0, 1 at byte 10 and 20 at byte 11. HintPauseMs and
    // HintHidePauseMs scale those two bytes by 1000.
    Bytes expected(280, 0);
    expected[0] = 1;
    expected[10] = 1;
    expected[11] = 20;
    EXPECT_EQ(ReadRaw(path), expected);
    EXPECT_EQ(HintPauseMs(), 1000);
    EXPECT_EQ(HintHidePauseMs(), 20000);
}

TEST_F(SettingsFileTest, StoredFieldsAreReadAtTheirOffsetsLittleEndian)
{
    // Traced layout: byte 0 serial port, 4-7 little-endian modem index, 8 link choice, 9 double
    // call, 10-11 the hint timings (3 and 9 give 3000 and 9000 ms), 12-19 phone number, 20-21 TCP
    // port (0x2711 = 10001), and the host text from 22.
    Bytes file(280, 0);
    file[0] = 7; // serial port
    file[4] = 0xFF;
    file[5] = 0xFF;
    file[6] = 0xFF;
    file[7] = 0xFF; // modem -1
    file[8] = 2;    // TCP
    file[9] = 1;
    file[10] = 3;
    file[11] = 9;
    file[12] = 0x12;
    file[19] = 0xEF;
    file[20] = 0x11;
    file[21] = 0x27; // 10001
    const std::string host = "controller.local";
    std::copy(host.begin(), host.end(), file.begin() + 22);
    SettingsFileWriteRaw(path, file);

    ASSERT_TRUE(OpenSettingsFile(path).read);
    EXPECT_EQ(SoftwareSettings.SerialPort, 7);
    EXPECT_EQ(SoftwareSettings.ModemIndex, -1);
    EXPECT_EQ(SoftwareSettings.LinkChoice, 2);
    EXPECT_EQ(SoftwareSettings.DoubleCall, 1);
    EXPECT_EQ(HintPauseMs(), 3000);
    EXPECT_EQ(HintHidePauseMs(), 9000);
    EXPECT_EQ(SoftwareSettings.PhoneNumber[0], 0x12);
    EXPECT_EQ(SoftwareSettings.PhoneNumber[7], 0xEF);
    EXPECT_EQ(SoftwareSettings.TcpPort, 10001);
    EXPECT_EQ(SoftwareSettings.HostText(), host);
    EXPECT_EQ(ReadRaw(path), file); // nothing to default: written back unchanged
}

TEST_F(SettingsFileTest, WrongSizedFilesAreReadSafely)
{
    // Shorter: what is there is kept, the rest is zero, then defaulted.
    SettingsFileWriteRaw(path, {0, 0, 0, 0, 5, 0, 0, 0, 1});
    ASSERT_TRUE(OpenSettingsFile(path).read);
    EXPECT_EQ(SoftwareSettings.ModemIndex, 5);
    EXPECT_EQ(SoftwareSettings.LinkChoice, 1);
    EXPECT_EQ(SoftwareSettings.SerialPort, 1);
    EXPECT_EQ(SoftwareSettings.HintDuration, 20);
    EXPECT_EQ(SoftwareSettings.TcpPort, 0);
    EXPECT_EQ(ReadRaw(path).size(), 280u);
    CloseSettingsFile();

    // Longer: only the record is read; the record is rewritten in place.
    Bytes file(400, 0xAB);
    SettingsFileWriteRaw(path, file);
    ASSERT_TRUE(OpenSettingsFile(path).read);
    EXPECT_EQ(SoftwareSettings.SerialPort, 0xAB);
    EXPECT_EQ(SoftwareSettings.TcpPort, 0xABAB);
    EXPECT_EQ(SoftwareSettings.HostText(), std::string(258, '\xAB')); // unterminated: stops at the field end
    const Bytes after = ReadRaw(path);
    ASSERT_EQ(after.size(), 400u);
    EXPECT_TRUE(std::equal(after.begin(), after.end(), file.begin()));
}

TEST_F(SettingsFileTest, HostTextStaysWithinItsField)
{
    SoftwareSettingsRecord r{};
    std::fill(std::begin(r.Host), std::end(r.Host), 'h');
    r.TcpPort = 0x4141; // neighbouring bytes must not leak into the text
    EXPECT_EQ(r.HostText().size(), 258u);

    // SetHostText keeps at most 257 characters plus a zero at 257. A later, shorter text zeroes
    // the rest of the field.
    r.SetHostText(std::string(300, 'x'));
    EXPECT_EQ(r.HostText(), std::string(257, 'x'));
    EXPECT_EQ(r.Host[257], 0);
    r.SetHostText("10.0.0.2");
    EXPECT_EQ(r.HostText(), "10.0.0.2");
    EXPECT_EQ(r.Host[8], 0);
    EXPECT_EQ(r.Host[256], 0); // the old long text is gone
}

TEST_F(SettingsFileTest, RewriteGoesThroughTheKeptDescriptor)
{
    ASSERT_TRUE(OpenSettingsFile(path).read);
    SoftwareSettings.TcpPort = 10001;
    SoftwareSettings.SetHostText("192.168.1.10");
    // The rewrite goes through the descriptor kept from the open, so the new port appears at bytes
    // 20-21 and the host from byte 22.
    ASSERT_TRUE(RewriteSettingsFile());

    const Bytes file = ReadRaw(path);
    ASSERT_EQ(file.size(), 280u);
    EXPECT_EQ(file[20], 0x11);
    EXPECT_EQ(file[21], 0x27);
    EXPECT_EQ(std::string(file.begin() + 22, file.begin() + 34), "192.168.1.10");
}

TEST_F(SettingsFileTest, UnopenableFileLeavesSettingsZeroAndRewriteChangesNothing)
{
    const std::string lost = dir.File("missing-folder/soft.log");
    const SettingsStartup s = OpenSettingsFile(lost);
    EXPECT_FALSE(s.read);
    EXPECT_EQ(
        s.statusText,
        platform::Utf8ToAnsi("Bienvenue dans le logiciel Veltrix, défaut de lecture fichier de paramètrage logiciel"));
    // When the open fails, the handle stays -1, every setting stays zero, and a rewrite reports
    // failure.
    EXPECT_EQ(SettingsFileHandle, -1);
    const SoftwareSettingsRecord zero{};
    EXPECT_EQ(std::memcmp(&SoftwareSettings, &zero, sizeof zero), 0);
    SoftwareSettings.SerialPort = 4;
    EXPECT_FALSE(RewriteSettingsFile());
}

TEST_F(SettingsFileTest, FileHeldByAnotherInstanceIsRefused)
{
    ASSERT_TRUE(OpenSettingsFile(path).read);
    const int first = SettingsFileHandle;
    // Clearing the handle keeps the first descriptor, and its lock, open, so the second open must
    // fail. Restoring the handle lets TearDown close it.
    SettingsFileHandle = -1; // keep the first open (and its lock) alive

    EXPECT_FALSE(OpenSettingsFile(path).read);
    EXPECT_EQ(SettingsFileHandle, -1);
    SettingsFileHandle = first;
}
