#pragma once
// The photo screens on disk, always under the start directory whatever
// folder a dialog made current: "page_perso.log" read and written whole, and
// the copies of the background pictures in its folder "Images". A record
// keeps a copy's name as "Images\Image_<n><ext>", so that the file and its
// folder travel between installations. The program writes and deletes only
// its own copies (Image_<number> with an extension it chose); any other
// stored name is only ever read, and only when it names a file directly
// inside "Images".

#include "core/screens/PhotoScreenRecord.h"

#include <string>

namespace core {

inline constexpr const char* kPhotoScreenFileName = "page_perso.log";
inline constexpr const char* kImagesFolder = "Images";
inline constexpr const char* kBoxCaptionScreens = "Sorbel Control";

// The extensions of the copies the program makes, after the format it read.
enum class PictureFormat { Bitmap, Jpeg };
const char* CopyExtension(PictureFormat format); // ".bmp", ".jpg"

// The start directory the files live in (native, UTF-8, no trailing "/");
// by default the program's start directory. Tests set their own.
std::string PhotoScreenDirectory();
void SetPhotoScreenDirectory(const std::string& dir);

// Reads "page_perso.log" over the buffer: a missing file leaves the buffer
// as it was, a short file fills only its length, a longer one gives only its
// first 47472 bytes.
void ReadPhotoScreenFile();
// Writes the whole buffer; false when the file could not be written (the
// previous file stays).
bool WritePhotoScreenFile();

// The name a record stores for screen `number`'s copy: "Images\Image_3.jpg".
AnsiString CopyName(int number, PictureFormat format);
// The native path of a stored background name, when it names a file
// directly inside "Images"; empty for an empty name and for any other path
// (which counts as a missing picture).
std::string StoredPicturePath(const AnsiString& stored);
// The native path of screen `number`'s copy in that format.
std::string CopyPath(int number, PictureFormat format);
// The format of a stored name that is screen `number`'s own copy.
bool IsOwnCopy(const AnsiString& stored, int number, PictureFormat* format = nullptr);

// Makes "Images" when it is missing; false when it cannot be made.
bool EnsureImagesFolder();
// Deletes screen `number`'s copies in every format but `keep` (all when
// `keep` is null); a missing file is no error.
void RemoveOwnCopies(int number, const PictureFormat* keep = nullptr);

// Removes the screen of slot s: its copy is deleted, the used screens after
// it move down one slot with their copies renamed to their new numbers, the
// last slot they leave is reset, and the file is written. A screen whose
// stored name is not its own copy keeps that name; one without picture keeps
// an empty path. Answers false when the file could not be written.
bool RemovePhotoScreen(int slot);
// Removes every screen: the copies of the used slots, all 12 records reset,
// the file written.
bool RemoveAllPhotoScreens();

} // namespace core
