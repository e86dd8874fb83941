/*
 * Keeps the photo-screen store on disk. Every path is built from PhotoScreenDirectory, which is
 * the override when one is set and otherwise the start directory without trailing slashes.
 * ReadPhotoScreenFile and WritePhotoScreenFile move PhotoScreenBuffer to and from the file. Stored
 * background names pass through NameInsideImages, the one check shared by StoredPicturePath and
 * IsOwnCopy. RemovePhotoScreen moves the later records down one slot and renames their own copies
 * to the new numbers. It then deletes the copies of the freed last number, resets that slot and
 * writes the file.
 */
#include "core/screens/PhotoScreenFiles.h"

#include "platform/sys/Directories.h"
#include "platform/sys/FileRead.h"
#include "platform/sys/FileWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace core {

namespace {

// The formats a screen's own copy may have; IsOwnCopy and RemoveOwnCopies try them in this order.
constexpr PictureFormat kCopyFormats[] = {PictureFormat::Bitmap, PictureFormat::Jpeg};
constexpr const char* kCopyPrefix = "Image_";

// A function-local static is created on first call, so the override exists before any use; when it
// is empty, the start directory is used.
std::optional<std::string>& DirectoryOverride()
{
    static std::optional<std::string> dir;
    return dir;
}

std::string InPhotoScreenDirectory(const std::string& name)
{
    return PhotoScreenDirectory() + "/" + name;
}

std::string InImagesFolder(const std::string& name)
{
    return InPhotoScreenDirectory(std::string(kImagesFolder) + "/" + name);
}

// For example, screen 3 in Jpeg gives "Image_3.jpg". The same file name is used in the stored name
// and on disk.
std::string CopyFileName(int number, PictureFormat format)
{
    return kCopyPrefix + std::to_string(number) + CopyExtension(format);
}

// The file name after "Images\" (or "Images/"), when the stored name has
// that form and the rest is a plain name; empty otherwise.
std::string NameInsideImages(const AnsiString& stored)
{
    const std::string folder = kImagesFolder;
    // The name needs at least one character after the folder and its separator, so "Images\" alone
    // is rejected. The prefix comparison is case-sensitive.
    if (stored.size() <= folder.size() + 1 || stored.compare(0, folder.size(), folder) != 0)
        return {};
    const char sep = stored[folder.size()];
    if (sep != '\\' && sep != '/')
        return {};
    const std::string name = stored.substr(folder.size() + 1);
    // Rejecting ".", ".." and any further separator keeps the result a file directly inside the
    // folder, never the folder itself, its parent or a subfolder.
    if (name == "." || name == ".." || name.find_first_of("\\/") != std::string::npos)
        return {};
    return name;
}

void RemoveQuietly(const std::string& path)
{
    // The result is ignored, so callers treat a missing file as no error.
    std::remove(path.c_str());
}

} // namespace

const char* CopyExtension(PictureFormat format)
{
    return format == PictureFormat::Jpeg ? ".jpg" : ".bmp";
}

std::string PhotoScreenDirectory()
{
    if (DirectoryOverride())
        return *DirectoryOverride();
    std::string dir = platform::AnsiToUtf8(platform::StartDirectory());
    // The trimming lets a join with "/" give a single separator. The size check keeps a lone "/".
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

void SetPhotoScreenDirectory(const std::string& dir)
{
    DirectoryOverride() = dir;
}

void ReadPhotoScreenFile()
{
    std::vector<std::uint8_t> bytes;
    // On a failed read the buffer keeps what it held. A shorter file overwrites only its own
    // length, since the copy takes bytes.size().
    if (!platform::ReadFileHead(InPhotoScreenDirectory(kPhotoScreenFileName), kPhotoScreenBufferSize, bytes))
        return;
    std::memcpy(PhotoScreenBuffer.data(), bytes.data(), bytes.size());
}

bool WritePhotoScreenFile()
{
    return platform::WriteFileWhole(InPhotoScreenDirectory(kPhotoScreenFileName), PhotoScreenBuffer);
}

AnsiString CopyName(int number, PictureFormat format)
{
    // Stored names always use a backslash, while native paths use "/"; NameInsideImages accepts
    // both separators.
    return std::string(kImagesFolder) + "\\" + CopyFileName(number, format);
}

std::string StoredPicturePath(const AnsiString& stored)
{
    const std::string name = NameInsideImages(stored);
    // The name is converted from the stored code page to UTF-8 only after it has been checked.
    return name.empty() ? std::string{} : InImagesFolder(platform::AnsiToUtf8(name));
}

std::string CopyPath(int number, PictureFormat format)
{
    return InImagesFolder(CopyFileName(number, format));
}

bool IsOwnCopy(const AnsiString& stored, int number, PictureFormat* format)
{
    const std::string name = NameInsideImages(stored);
    // For example, "Images\Image_2.jpg" with number 2 matches Jpeg, while with number 3 it matches
    // nothing. Another screen's copy is therefore never taken as this screen's own.
    for (PictureFormat f : kCopyFormats)
        if (name == CopyFileName(number, f)) {
            if (format)
                *format = f;
            return true;
        }
    return false;
}

bool EnsureImagesFolder()
{
    const std::string dir = InPhotoScreenDirectory(kImagesFolder);
    struct stat st {};
    // If something that is not a directory already has this path, the function answers false and
    // leaves it in place.
    if (::stat(dir.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    // EEXIST covers a folder made between the stat and the mkdir.
    return ::mkdir(dir.c_str(), 0777) == 0 || errno == EEXIST;
}

void RemoveOwnCopies(int number, const PictureFormat* keep)
{
    for (PictureFormat f : kCopyFormats)
        if (!keep || f != *keep)
            RemoveQuietly(CopyPath(number, f));
}

bool RemovePhotoScreen(int slot)
{
    const int n = UsedScreenExtent();
    // A slot outside the used range has nothing to remove, so the function answers true without
    // writing the file.
    if (slot < 0 || slot >= n)
        return true;
    PictureFormat format{};
    // Copy numbers are slot + 1, so slot 0's copy is Image_1.
    if (IsOwnCopy(ScreenRecord(slot).BackgroundPath(), slot + 1, &format))
        RemoveQuietly(CopyPath(slot + 1, format));
    for (int s = slot; s < n - 1; ++s) {
        const PhotoScreenRecord to = ScreenRecord(s);
        const PhotoScreenRecord from = ScreenRecord(s + 1);
        // The whole record is copied, number included; the lines below then renumber it.
        std::memcpy(to.Bytes(), from.Bytes(), kScreenRecordSize);
        // A free slot inside the range is moved down still free and is not renumbered.
        if (!to.InUse())
            continue;
        // For example, removing slot 1 with n = 4: screen 3 lands in slot 1, becomes number 2, and
        // Image_3.* is renamed to Image_2.*.
        to.SetNumber(s + 1);
        if (IsOwnCopy(to.BackgroundPath(), s + 2, &format)) {
            // A copy already missing stays missing, under the new number.
            RemoveOwnCopies(s + 1);
            std::rename(CopyPath(s + 2, format).c_str(), CopyPath(s + 1, format).c_str());
            // The stored name follows the new number whether or not a file was renamed.
            to.SetBackgroundPath(CopyName(s + 1, format));
        }
    }
    // After the shift, number n belongs to no screen. For example, with n = 4 both Image_4 files
    // are deleted.
    RemoveOwnCopies(n);
    // Slot n - 1 still holds the record that was copied down, so it is freed here.
    ResetScreenRecord(n - 1);
    return WritePhotoScreenFile();
}

bool RemoveAllPhotoScreens()
{
    // The loop covers all 12 slots, not just the used extent, so gaps are reset as well.
    for (int s = 0; s < kPhotoScreens; ++s) {
        PictureFormat format{};
        // Only own copies are deleted; any other stored name is left on disk.
        if (ScreenRecord(s).InUse() && IsOwnCopy(ScreenRecord(s).BackgroundPath(), s + 1, &format))
            RemoveQuietly(CopyPath(s + 1, format));
        ResetScreenRecord(s);
    }
    return WritePhotoScreenFile();
}

} // namespace core
