#pragma once
// The screens' background pictures: read by what the file holds (a bitmap
// or a JPEG picture, whatever its name says), and kept as the screen's own
// copy in the folder Images, in the format read, the copy of the other
// format removed.
#include "core/screens/PhotoScreenFiles.h"
#include "platform/gdi/Picture.h"

#include <string>

namespace screens {

// Loads a picture file (native path); false, and the picture as it was,
// when the file is neither a bitmap nor a JPEG picture or cannot be read.
bool LoadPictureFile(platform::TPicture* picture, const std::string& path);
// Loads the background a record names; false for a missing picture (a name
// that is not directly inside Images counts as one).
bool LoadBackground(platform::TPicture* picture, const platform::AnsiString& stored);
// The size a screen shows its background at (its picture, stretched).
inline constexpr int kBackgroundWidth = 760;
inline constexpr int kBackgroundHeight = 570;
// The picture drawn once at the size the screen shows it, so that no
// repaint has to stretch a photograph again.
void FitForScreen(platform::TPicture* picture);
// Writes the picture as the copy of the screen in slot s and answers the
// name the record stores; empty when the copy could not be written.
platform::AnsiString SaveBackgroundCopy(platform::TPicture* picture, int slot);

} // namespace screens
