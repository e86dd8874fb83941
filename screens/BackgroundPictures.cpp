/*
 * Loads screen backgrounds by their leading bytes, stretches them to the screen size, and saves a
 * screen's copy. LoadBackground resolves the stored name, loads the file with LoadPictureFile,
 * then applies FitForScreen.
 */
#include "screens/BackgroundPictures.h"

#include "platform/gdi/Jpeg.h"
#include "platform/rtl/Exceptions.h"
#include "platform/sys/FileRead.h"

#include <memory>
#include <vector>

namespace screens {

using namespace platform;

bool LoadPictureFile(TPicture* picture, const std::string& path)
{
    std::vector<std::uint8_t> head;
    // Files shorter than two bytes fail here. The type comes from the signature: "BM" for a
    // bitmap, FF D8 for a JPEG.
    if (!ReadFileHead(path, 2, head) || head.size() < 2)
        return false;
    std::unique_ptr<TGraphic> graphic;
    if (head[0] == 'B' && head[1] == 'M')
        graphic = std::make_unique<TBitmap>();
    else if (head[0] == 0xFF && head[1] == 0xD8)
        graphic = std::make_unique<TJPEGImage>();
    else
        return false;
    try {
        graphic->LoadFromFile(Utf8ToAnsi(path));
    } catch (const Exception&) {
        return false;
    }
    if (graphic->Empty())
        return false;
    picture->SetGraphic(graphic.get());
    return true;
}

bool LoadBackground(TPicture* picture, const AnsiString& stored)
{
    const std::string path = core::StoredPicturePath(stored);
    if (path.empty() || !LoadPictureFile(picture, path))
        return false;
    FitForScreen(picture);
    return true;
}

void FitForScreen(TPicture* picture)
{
    TGraphic* g = picture ? picture->Graphic() : nullptr;
    // The picture is left as it is only when it is already a bitmap at exactly 760 by 570; a JPEG
    // of that size is still redrawn into a bitmap.
    if (!g || (g->Width() == kBackgroundWidth && g->Height() == kBackgroundHeight && dynamic_cast<TBitmap*>(g)))
        return;
    TBitmap fitted;
    fitted.SetPixelFormat(TPixelFormat::pf24bit);
    fitted.SetSize(kBackgroundWidth, kBackgroundHeight);
    fitted.Canvas()->StretchDraw(Rect(0, 0, kBackgroundWidth, kBackgroundHeight), g);
    picture->SetGraphic(&fitted);
}

AnsiString SaveBackgroundCopy(TPicture* picture, int slot)
{
    if (!picture || !picture->Graphic() || !core::EnsureImagesFolder())
        return {};
    const core::PictureFormat format =
        dynamic_cast<TJPEGImage*>(picture->Graphic()) ? core::PictureFormat::Jpeg : core::PictureFormat::Bitmap;
    try {
        // Copies are numbered from 1, so slot 0 is written as copy 1.
        picture->SaveToFile(Utf8ToAnsi(core::CopyPath(slot + 1, format)));
    } catch (const Exception&) {
        return {};
    }
    // Cleanup runs only after a successful save, so a failed write leaves the earlier copies in
    // place.
    core::RemoveOwnCopies(slot + 1, &format);
    return core::CopyName(slot + 1, format);
}

} // namespace screens
