/*
 * Tests saving, opening and resetting the configuration, which is the live image followed by the
 * customer block, stored as one file of kConfigurationFileSize bytes. Live and SetLive move both
 * blocks together in file order, and every test starts and ends from a zeroed state because these
 * globals outlive each test. The tests expect SaveConfiguration and OpenConfiguration to update
 * CurrentFileName, Untitled and the saved state only when they succeed. ConfigurationChanged
 * reports edits made since the last save, open or new, including edits the image's byte sum cannot
 * see and edits to the customer block.
 */
#include "core/files/ConfigurationFile.h"

#include "core/image/ImageDefaults.h"
#include "core/image/ImageSum.h"
#include "core/image/NamesCopy.h"
#include "platform/sys/FileRead.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/resource.h>
#include <vector>

using namespace core;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads at most 1 MiB, well above the file size, so a file written too long would fail the
// comparison.
Bytes ReadAll(const std::string& path)
{
    Bytes out;
    EXPECT_TRUE(platform::ReadFileHead(path, 1 << 20, out));
    return out;
}

void WriteRaw(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each byte is (i*31+seed) % 251, so neighbouring bytes differ and a block at a wrong offset fails
// to match; each seed gives different contents.
Bytes Pattern(std::size_t size, unsigned seed)
{
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<std::uint8_t>((i * 31 + seed) % 251);
    return b;
}

// The live image and customer block as one byte string, in file order.
Bytes Live()
{
    Bytes b(kConfigurationFileSize);
    std::memcpy(b.data(), ConfigurationImage, kImageSize);
    std::memcpy(b.data() + kImageSize, CustomerDetails, kCustomerDetailsSize);
    return b;
}

void SetLive(const Bytes& b)
{
    std::memcpy(ConfigurationImage, b.data(), kImageSize);
    std::memcpy(CustomerDetails, b.data() + kImageSize, kCustomerDetailsSize);
}

class ConfigurationFileTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Zeroes both blocks and the display names, clears the file name, sets Untitled and stores the
    // zeroed image's sum, so no test inherits another test's state.
    static void Reset()
    {
        SetLive(Bytes(kConfigurationFileSize, 0));
        std::memset(DisplayNames, 0, kDisplayNamesSize);
        CurrentFileName.clear();
        Untitled = 1;
        StoreImageSum();
    }
    testkit::TempDir dir;
};

} // namespace

TEST_F(ConfigurationFileTest, SaveThenOpenGivesTheSameBytes)
{
    Bytes content = Pattern(kConfigurationFileSize, 7);
    content[kPhoneAppModeByte] &= 0xFE; // names copied uncut
    SetLive(content);
    const std::string path = dir.File("site.zrk");
    const FileOutcome saved = SaveConfiguration(path);
    ASSERT_TRUE(saved.ok);
    EXPECT_TRUE(saved.statusText.empty());
    EXPECT_EQ(ReadAll(path), content); // 14926 bytes, image then customer block
    EXPECT_EQ(ImageSum, ComputeImageSum());
    EXPECT_EQ(CurrentFileName, path); // the next Save writes there
    EXPECT_EQ(Untitled, 0);
    CurrentFileName.clear();
    Untitled = 1;

    // Overwriting the live bytes with another pattern means that only a complete read can bring
    // the saved content back.
    SetLive(Pattern(kConfigurationFileSize, 99));
    const FileOutcome opened = OpenConfiguration(path);
    ASSERT_TRUE(opened.ok);
    EXPECT_EQ(opened.statusText, platform::Utf8ToAnsi("Succès de la lecture du fichier [" + path + "]"));
    EXPECT_EQ(Live(), content);
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_EQ(Untitled, 0);
    EXPECT_FALSE(ConfigurationChanged());
    // Opening also refreshes DisplayNames from the image's name table.
    EXPECT_EQ(std::memcmp(DisplayNames, ConfigurationImage + kNameTableOffset, kDisplayNamesSize), 0);

    // Flipping a bit and then flipping it back returns to unchanged, so the check follows the
    // content rather than a flag set on each edit.
    ConfigurationImage[500] ^= 0x40;
    EXPECT_TRUE(ConfigurationChanged());
    ConfigurationImage[500] ^= 0x40;
    EXPECT_FALSE(ConfigurationChanged());
}

TEST_F(ConfigurationFileTest, AChangeThatKeepsTheByteSumIsStillOfferedForSaving)
{
    NewConfiguration();
    ASSERT_FALSE(ConfigurationChanged());
    // A 16-bit field from 256 to 1 (00 01 to 01 00): the byte sum stays.
    ConfigurationImage[600] = 0x00;
    ConfigurationImage[601] = 0x01;
    const std::string path = dir.File("site.zrk");
    ASSERT_TRUE(SaveConfiguration(path).ok);
    ConfigurationImage[600] = 0x01;
    ConfigurationImage[601] = 0x00;
    // The swap keeps the byte sum, as asserted here, yet it must still count as a change.
    ASSERT_EQ(ComputeImageSum(), ImageSum);
    EXPECT_TRUE(ConfigurationChanged());

    ASSERT_TRUE(SaveConfiguration(path).ok);
    EXPECT_FALSE(ConfigurationChanged());
    ConfigurationImage[600] = 0x00;
    ConfigurationImage[601] = 0x01;
    ASSERT_TRUE(OpenConfiguration(path).ok); // the file holds 01 00
    EXPECT_EQ(ConfigurationImage[600], 0x01);
    EXPECT_FALSE(ConfigurationChanged());
}

TEST_F(ConfigurationFileTest, ShortOrUnreadableFilesAreRefusedAndChangeNothing)
{
    // State after an earlier successful open.
    const std::string earlier = dir.File("earlier.zrk");
    WriteRaw(earlier, Pattern(kConfigurationFileSize, 3));
    ASSERT_TRUE(OpenConfiguration(earlier).ok);
    // The unsaved edit must survive every refused open below.
    ConfigurationImage[10] += 1; // an unsaved edit
    const Bytes before = Live();
    const std::uint32_t sum = ImageSum;

    WriteRaw(dir.File("short.zrk"), Pattern(kConfigurationFileSize - 1, 5));
    WriteRaw(dir.File("empty.zrk"), {});
    // Four refusals: a file one byte short, an empty file, a missing file and a directory.
    for (const std::string& path :
         {dir.File("short.zrk"), dir.File("empty.zrk"), dir.File("missing.zrk"), dir.Path().string()}) {
        const FileOutcome outcome = OpenConfiguration(path);
        EXPECT_FALSE(outcome.ok) << path;
        EXPECT_EQ(outcome.statusText, "Impossible de lire le fichier [" + path + "]");
        EXPECT_EQ(Live(), before) << path;
        EXPECT_EQ(CurrentFileName, earlier);
        EXPECT_EQ(Untitled, 0);
        EXPECT_EQ(ImageSum, sum);
        EXPECT_TRUE(ConfigurationChanged());
    }
}

TEST_F(ConfigurationFileTest, LongerFileIsAcceptedAndItsTailIgnored)
{
    // The file is 500 bytes too long; only its first kConfigurationFileSize bytes are loaded.
    Bytes file = Pattern(kConfigurationFileSize + 500, 11);
    const std::string path = dir.File("long.zrk");
    WriteRaw(path, file);
    ASSERT_TRUE(OpenConfiguration(path).ok);
    file.resize(kConfigurationFileSize);
    EXPECT_EQ(Live(), file);
}

TEST_F(ConfigurationFileTest, FailedSaveIsReportedKeepsTheOldFileAndTheUnsavedState)
{
    const std::string path = dir.File("site.zrk");
    const Bytes old = Pattern(kConfigurationFileSize, 1);
    WriteRaw(path, old);
    ASSERT_TRUE(OpenConfiguration(path).ok);
    ConfigurationImage[42] ^= 0xFF;
    ASSERT_TRUE(ConfigurationChanged());

    // The disk refuses the write (a file-size limit stands for a full disk).
    struct rlimit limit {};
    // A 4096-byte file-size limit, below the file's size, makes the write fail. SIGXFSZ is ignored
    // so the write returns an error instead of the signal stopping the process; the limit and the
    // handler are both restored right after the save.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = limit;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileOutcome outcome = SaveConfiguration(path);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.statusText, platform::Utf8ToAnsi("Impossible d'écrire le fichier [" + path + "]"));
    // The earlier file must still hold its old bytes after the failed write.
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_TRUE(ConfigurationChanged()); // the edit still counts as unsaved

    const std::string nowhere = dir.File("no-folder/site.zrk");
    EXPECT_FALSE(SaveConfiguration(nowhere).ok);
    EXPECT_TRUE(ConfigurationChanged());
    EXPECT_EQ(CurrentFileName, path); // a file not written is not the configuration's
}

TEST_F(ConfigurationFileTest, WriteForTheOpenPromptMovesNoState)
{
    ConfigurationImage[7] = 9;
    // Writing a copy leaves the file name empty and the edit unsaved.
    ASSERT_TRUE(WriteConfigurationFile(dir.File("copy.zrk")).ok);
    EXPECT_TRUE(ConfigurationChanged());
    EXPECT_TRUE(CurrentFileName.empty());
}

TEST_F(ConfigurationFileTest, NewGivesTheStartUpImageAndAnEmptyCustomerBlock)
{
    // What a freshly started program holds: a zero image with its defaults.
    SetImageDefaults();
    const Bytes fresh = Live();

    CurrentFileName = "kept.zrk";
    SetLive(Pattern(kConfigurationFileSize, 21));
    std::memset(DisplayNames, 0xEE, kDisplayNamesSize);
    NewConfiguration();

    EXPECT_EQ(Live(), fresh); // customer block zero in both
    // Each of 96 five-byte steps from 11049 must carry bit 1 as set by the defaults.
    for (std::size_t k = 0; k < 96; ++k)
        EXPECT_EQ(ConfigurationImage[11049 + 5 * k] & 0x02, 0x02) << k;
    EXPECT_EQ(Untitled, 1);
    // New marks the configuration untitled but keeps the last file name.
    EXPECT_EQ(CurrentFileName, "kept.zrk");
    EXPECT_FALSE(ConfigurationChanged());
    EXPECT_EQ(std::memcmp(DisplayNames, ConfigurationImage + kNameTableOffset, kDisplayNamesSize), 0);
}

TEST_F(ConfigurationFileTest, CustomerBlockEditsCountAsUnsaved)
{
    NewConfiguration();
    ASSERT_FALSE(ConfigurationChanged());
    SetCustomerFieldText(0, "Dupont");
    EXPECT_TRUE(ConfigurationChanged()) << "the image's sum does not see the customer block";
    ASSERT_TRUE(SaveConfiguration(dir.File("c.zrk")).ok);
    EXPECT_FALSE(ConfigurationChanged());
    SetCustomerFieldText(0, "Dupont");
    EXPECT_FALSE(ConfigurationChanged()) << "the same text changes nothing";
    SetCustomerFieldText(1, "Rue");
    // Opening the saved file discards the unsaved customer edit and leaves the configuration
    // unchanged; New does the same for the edit made next.
    ASSERT_TRUE(OpenConfiguration(dir.File("c.zrk")).ok);
    EXPECT_FALSE(ConfigurationChanged());
    SetCustomerFieldText(2, "x");
    NewConfiguration();
    EXPECT_FALSE(ConfigurationChanged());
}
