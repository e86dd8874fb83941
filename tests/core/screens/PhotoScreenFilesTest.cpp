/*
 * Exercises the layer that keeps the photo screens on disk: the fixed-size buffer read from and
 * written to page_perso.log, and the picture copies kept in the Images folder next to it. The
 * Files fixture adds an Images folder to the Clean fixture. Its Screen helper makes a used screen
 * whose copy file holds the screen's name text, so each test can check, by reading a file, which
 * copy now belongs to which screen. The tests check several things. Stored picture paths resolve
 * only to names directly inside Images. Removing a screen moves the later screens and renames
 * their copies. Files the program did not make are left alone.
 */
#include "ScreensFixture.h"

#include "core/screens/PhotoScreenFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using namespace core;
using screenstest::Clean;
namespace fs = std::filesystem;

// Builds on Clean and adds the Images folder, so copies can be written straight away.
struct Files : Clean {
    Files() { fs::create_directory(dir.Path() / "Images"); }
    // A screen in slot s with a copy in that format, whose file holds its text.
    void Screen(int slot, PictureFormat format, const std::string& content)
    {
        screenstest::UsedScreen(slot, content.c_str());
        // The copy is named after the 1-based screen number, not the slot: slot 2 in Jpeg gets
        // "Images\Image_3.jpg". The stored path uses a backslash, while the file on disk is
        // written through a "/" path.
        ScreenRecord(slot).SetBackgroundPath(CopyName(slot + 1, format));
        dir.Write("Images/Image_" + std::to_string(slot + 1) + CopyExtension(format), content);
    }
    // Lists every entry under the directory, folders included, relative to it; this is why the
    // expected sets contain "Images" itself.
    std::set<std::string> Listing() const
    {
        std::set<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(dir.Path()))
            names.insert(fs::relative(e.path(), dir.Path()).string());
        return names;
    }
    std::string Content(const std::string& name) const { return testkit::TempDir::Read(dir.File(name)); }
};

TEST(PhotoScreenFiles, ReadingFillsWhatTheFileHoldsAndWritingIsWhole)
{
    Files f;
    // With no file, reading reports nothing and leaves the buffer equal to a value-initialised
    // one.
    ReadPhotoScreenFile(); // missing: silent, buffer as it was
    EXPECT_EQ(PhotoScreenBuffer, PhotoScreenBufferType{});

    // Ten bytes of 5 over a buffer of 9s: indices 0 to 9 become 5 and index 10 keeps its 9.
    f.dir.Write("page_perso.log", std::string(10, '\x05'));
    PhotoScreenBuffer.fill(9);
    ReadPhotoScreenFile();
    EXPECT_EQ(PhotoScreenBuffer[9], 5);
    EXPECT_EQ(PhotoScreenBuffer[10], 9) << "a short file fills only its length";

    // A file 100 bytes longer than the buffer is read only up to the buffer's size; it does not
    // overflow, and the last byte is still filled.
    f.dir.Write("page_perso.log", std::string(kPhotoScreenBufferSize + 100, '\x07'));
    ReadPhotoScreenFile();
    EXPECT_EQ(PhotoScreenBuffer[kPhotoScreenBufferSize - 1], 7);

    ScreenRecord(4).SetName("Garage");
    ASSERT_TRUE(WritePhotoScreenFile());
    const std::string bytes = f.Content("page_perso.log");
    // Whatever length was read, the written file is always exactly kPhotoScreenBufferSize bytes.
    ASSERT_EQ(bytes.size(), kPhotoScreenBufferSize);
    // Slot 4's name starts 4 bytes into its record, after the 4-byte number. Seven bytes are
    // compared so that the zero after "Garage" is checked too.
    EXPECT_EQ(bytes.substr(4 * kScreenRecordSize + 4, 7), std::string("Garage\0", 7));
}

TEST(PhotoScreenFiles, TheFilesStayInTheStartDirectoryWhateverIsCurrent)
{
    Files f;
    testkit::TempDir elsewhere;
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere.Path());
    ScreenRecord(0).SetNumber(1);
    EXPECT_TRUE(WritePhotoScreenFile());
    // The current directory is restored before the checks, so a failed expectation cannot leave
    // later tests running from the wrong directory.
    fs::current_path(before);
    EXPECT_TRUE(fs::exists(f.dir.File("page_perso.log")));
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
}

TEST(PhotoScreenFiles, OnlyNamesDirectlyInsideImagesAreRead)
{
    Files f;
    const std::string images = f.dir.File("Images/");
    struct Case {
        const char* stored;
        std::string path; // empty: a missing picture
    };
    // Only "Images" followed by one separator, either "\" or "/", and then a single non-empty name
    // is accepted. Empty names, "..", subfolders, absolute paths, a longer prefix and a lowercase
    // prefix all give an empty path.
    const Case table[] = {
        {"Images\\Image_3.jpg", images + "Image_3.jpg"},
        {"Images/salon.bmp", images + "salon.bmp"},
        {"", ""},
        {"Images\\", ""},
        {"Images\\..", ""},
        {"Images\\..\\page_perso.log", ""},
        {"Images\\a\\b.jpg", ""},
        {"C:\\Photos\\salon.jpg", ""},
        {"/etc/passwd", ""},
        {"Imagesx\\a.jpg", ""},
        {"images\\a.jpg", ""},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(StoredPicturePath(c.stored), c.path);
    }
    PictureFormat format{};
    // A copy counts as the program's own only with the exact number and a lowercase jpg or bmp
    // extension; the format out-parameter may be left out.
    EXPECT_TRUE(IsOwnCopy("Images\\Image_3.jpg", 3, &format));
    EXPECT_EQ(format, PictureFormat::Jpeg);
    EXPECT_FALSE(IsOwnCopy("Images\\Image_3.jpg", 4));
    EXPECT_FALSE(IsOwnCopy("Images\\Image_3.JPG", 3));
    EXPECT_FALSE(IsOwnCopy("Images\\Image_3.png", 3));
    EXPECT_EQ(CopyName(12, PictureFormat::Bitmap), "Images\\Image_12.bmp");
}

TEST(PhotoScreenFiles, RemovingAScreenMovesTheLaterOnesWithTheirCopies)
{
    struct Case {
        const char* name;
        int removed;
        std::set<std::string> listing;
        std::vector<std::string> names; // the screens left, in slot order
    };
    // Three screens A (jpg), B (bmp) and C (jpg) are set up. Removing the first deletes
    // Image_1.jpg and shifts B to Image_1.bmp and C to Image_2.jpg, so each moved copy keeps its
    // format.
    const Case table[] = {
        {"the first", 0, {"Images", "Images/Image_1.bmp", "Images/Image_2.jpg", "page_perso.log"}, {"B", "C"}},
        {"a middle one", 1, {"Images", "Images/Image_1.jpg", "Images/Image_2.jpg", "page_perso.log"}, {"A", "C"}},
        {"the last", 2, {"Images", "Images/Image_1.jpg", "Images/Image_2.bmp", "page_perso.log"}, {"A", "B"}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case gives every removal a fresh directory and buffer.
        Files f;
        f.Screen(0, PictureFormat::Jpeg, "A");
        f.Screen(1, PictureFormat::Bitmap, "B");
        f.Screen(2, PictureFormat::Jpeg, "C");
        ASSERT_TRUE(RemovePhotoScreen(c.removed));
        EXPECT_EQ(f.Listing(), c.listing);
        EXPECT_EQ(UsedScreenCount(), 2);
        for (int s = 0; s < 2; ++s) {
            const PhotoScreenRecord r = ScreenRecord(s);
            EXPECT_EQ(r.Number(), s + 1);
            EXPECT_EQ(r.Name(), c.names[std::size_t(s)]);
            const std::string path = StoredPicturePath(r.BackgroundPath());
            EXPECT_EQ(testkit::TempDir::Read(path), c.names[std::size_t(s)]) << r.BackgroundPath();
        }
        EXPECT_EQ(f.Content("page_perso.log").size(), kPhotoScreenBufferSize);
    }
}

TEST(PhotoScreenFiles, RemovalTouchesNoFileTheProgramDidNotMake)
{
    Files f;
    f.dir.Write("Images/salon.jpg", "foreign");
    f.dir.Write("keep.txt", "keep");
    screenstest::UsedScreen(0, "A").SetBackgroundPath("Images\\salon.jpg");
    // This path leaves Images through "..", so it must be carried along unchanged and its target
    // never renamed or removed.
    screenstest::UsedScreen(1, "B").SetBackgroundPath("Images\\..\\keep.txt");
    screenstest::UsedScreen(2, "C"); // no picture
    f.Screen(3, PictureFormat::Jpeg, "D");
    ASSERT_TRUE(RemovePhotoScreen(0));
    EXPECT_EQ(f.Content("Images/salon.jpg"), "foreign");
    EXPECT_EQ(f.Content("keep.txt"), "keep");
    // B moved from slot 1 to slot 0 but keeps its foreign path verbatim. D, from slot 3, is
    // renumbered, and its own copy is renamed from Image_4.jpg to Image_3.jpg.
    EXPECT_EQ(ScreenRecord(0).BackgroundPath(), "Images\\..\\keep.txt");
    EXPECT_EQ(ScreenRecord(1).BackgroundPath(), "") << "a screen without picture keeps an empty path";
    EXPECT_EQ(ScreenRecord(2).BackgroundPath(), "Images\\Image_3.jpg");
    EXPECT_EQ(f.Content("Images/Image_3.jpg"), "D");
    ASSERT_TRUE(RemoveAllPhotoScreens());
    // Removing everything deletes only the program's own copies; the Images folder, the foreign
    // files and page_perso.log all remain.
    EXPECT_EQ(f.Listing(), (std::set<std::string>{"Images", "Images/salon.jpg", "keep.txt", "page_perso.log"}));
    EXPECT_EQ(UsedScreenCount(), 0);
}

TEST(PhotoScreenFiles, AGappedFileLosesNoScreenOnRemoval)
{
    Files f;
    f.Screen(0, PictureFormat::Jpeg, "A");
    f.Screen(3, PictureFormat::Bitmap, "D"); // slots 1 and 2 unused
    // Every slot after the removed one shifts down by one, so D goes from slot 3 to slot 2 and
    // becomes number 3, with its bmp copy renamed to Image_3.bmp. The gap is not closed up.
    ASSERT_TRUE(RemovePhotoScreen(0));
    EXPECT_EQ(UsedScreenCount(), 1);
    EXPECT_EQ(ScreenRecord(2).Name(), "D");
    EXPECT_EQ(ScreenRecord(2).Number(), 3);
    EXPECT_EQ(testkit::TempDir::Read(StoredPicturePath(ScreenRecord(2).BackgroundPath())), "D");
    EXPECT_FALSE(fs::exists(f.dir.File("Images/Image_1.jpg")));
}

TEST(PhotoScreenFiles, AMissingImagesFolderIsMadeAndOwnCopiesOfOtherFormatsGo)
{
    Clean c;
    EXPECT_TRUE(EnsureImagesFolder());
    EXPECT_TRUE(fs::is_directory(c.dir.File("Images")));
    c.dir.Write("Images/Image_2.bmp", "old");
    c.dir.Write("Images/Image_2.jpg", "new");
    const PictureFormat keep = PictureFormat::Jpeg;
    // Other-format copies with the same number are deleted, and the format passed as keep
    // survives.
    RemoveOwnCopies(2, &keep);
    EXPECT_FALSE(fs::exists(c.dir.File("Images/Image_2.bmp")));
    EXPECT_TRUE(fs::exists(c.dir.File("Images/Image_2.jpg")));
    c.dir.Write("Images2", "a file in the way");
    // Under a directory whose parent does not exist, both the folder creation and the file write
    // report failure by returning false.
    SetPhotoScreenDirectory(c.dir.File("missing/deeper"));
    EXPECT_FALSE(EnsureImagesFolder());
    EXPECT_FALSE(WritePhotoScreenFile());
}

} // namespace
