/*
 * TPicture owns at most one graphic, made from a class name for streams and copies, or from a file
 * extension for files. Every replacement goes through Take. Take unhooks the old graphic's
 * OnChange, hooks the new one and notifies. So changes inside the graphic and swaps of it both
 * reach OnChange and the viewers. The form data is the graphic's class name as a short string,
 * followed by that graphic's own data.
 */
#include "platform/gdi/Picture.h"

#include "platform/gdi/GraphicsErrors.h"
#include "platform/gdi/Jpeg.h"
#include "platform/stream/Filer.h"

#include <algorithm>
#include <cctype>

namespace platform {

// Only these two class names are known; any other gives null, and each caller raises for it.
std::unique_ptr<TGraphic> CreateGraphic(const AnsiString& className)
{
    if (className == "TBitmap")
        return std::make_unique<TBitmap>();
    if (className == "TJPEGImage")
        return std::make_unique<TJPEGImage>();
    return nullptr;
}

namespace {
std::unique_ptr<TGraphic> GraphicForExtension(const AnsiString& fileName)
{
    size_t dot = fileName.find_last_of('.');
    size_t slash = fileName.find_last_of("\\/");
    // The extension counts only if its dot follows the last slash or backslash: "old.d/photo" has
    // none and raises with an empty extension.
    AnsiString ext =
        dot == AnsiString::npos || (slash != AnsiString::npos && slash > dot) ? AnsiString() : fileName.substr(dot + 1);
    AnsiString lower = ext;
    // The comparison ignores case, so "PHOTO.JPG" loads as a JPEG.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower == "bmp")
        return std::make_unique<TBitmap>();
    if (lower == "jpg" || lower == "jpeg" || lower == "jpe" || lower == "jfif")
        return std::make_unique<TJPEGImage>();
    throw EInvalidGraphic(gdtext::SUnknownExtension, ext.c_str());
}
} // namespace

TPicture::TPicture() = default;

TPicture::~TPicture()
{
    // Unhooking first keeps the graphic's own destruction from calling back into this picture.
    if (graphic_)
        graphic_->OnChange = nullptr;
    // Moving the list out means a viewer that removes itself during PictureDestroyed edits an
    // empty list.
    const std::vector<TPictureViewer*> viewers = std::move(viewers_);
    for (TPictureViewer* v : viewers)
        v->PictureDestroyed(this);
}

void TPicture::AddViewer(TPictureViewer* v)
{
    // Null and viewers already present are ignored, so each one is told only once.
    if (v && std::find(viewers_.begin(), viewers_.end(), v) == viewers_.end())
        viewers_.push_back(v);
}

void TPicture::RemoveViewer(TPictureViewer* v)
{
    viewers_.erase(std::remove(viewers_.begin(), viewers_.end(), v), viewers_.end());
}

void TPicture::Changed(TObject*)
{
    OnChange(this);
    // A copy: a viewer told may stop viewing, or another start.
    const std::vector<TPictureViewer*> viewers = viewers_;
    for (TPictureViewer* v : viewers)
        if (std::find(viewers_.begin(), viewers_.end(), v) != viewers_.end())
            v->PictureChanged(this);
}

void TPicture::Take(std::unique_ptr<TGraphic> g)
{
    if (graphic_)
        graphic_->OnChange = nullptr;
    graphic_ = std::move(g);
    // A null graphic is allowed; it still sends the change.
    if (graphic_)
        graphic_->OnChange = TNotifyEvent(this, &TPicture::Changed);
    Changed(this);
}

void TPicture::SetGraphic(TGraphic* g)
{
    if (!g) {
        Take(nullptr);
        return;
    }
    // The copy is made by class name, and nothing is taken until Assign succeeds, so a failing
    // copy leaves the old graphic in place.
    std::unique_ptr<TGraphic> copy = CreateGraphic(g->ClassName());
    if (!copy)
        throw EInvalidGraphic(gdtext::SUnknownExtension, g->ClassName().c_str());
    copy->Assign(g);
    Take(std::move(copy));
}

TBitmap* TPicture::Bitmap()
{
    // A non-bitmap graphic such as a JPEG is dropped and replaced by an empty bitmap, with a
    // change notice.
    if (!dynamic_cast<TBitmap*>(graphic_.get()))
        Take(std::make_unique<TBitmap>());
    return static_cast<TBitmap*>(graphic_.get());
}

void TPicture::Assign(TPersistent* Source)
{
    if (!Source) {
        Take(nullptr);
        return;
    }
    if (auto* p = dynamic_cast<TPicture*>(Source)) {
        if (p != this)
            SetGraphic(p->Graphic());
        return;
    }
    if (auto* g = dynamic_cast<TGraphic*>(Source)) {
        SetGraphic(g);
        return;
    }
    TPersistent::Assign(Source);
}

void TPicture::LoadFromFile(const AnsiString& fileName)
{
    // The file loads into a new graphic that is taken only on success; a failed load keeps the
    // current picture.
    std::unique_ptr<TGraphic> g = GraphicForExtension(fileName);
    g->LoadFromFile(fileName);
    Take(std::move(g));
}

void TPicture::SaveToFile(const AnsiString& fileName)
{
    if (graphic_)
        graphic_->SaveToFile(fileName);
}

void TPicture::DefineProperties(TFiler* Filer)
{
    TPersistent::DefineProperties(Filer);
    // Data is written only for a graphic that is present and not empty.
    Filer->DefineBinaryProperty(
        "Data", [this](TStream* s) { ReadData(s); }, [this](TStream* s) { WriteData(s); },
        graphic_ && !graphic_->Empty());
}

void TPicture::ReadData(TStream* stream)
{
    AnsiString name = stream->ReadShortString();
    std::unique_ptr<TGraphic> g = CreateGraphic(name);
    // An unknown class name raises before any of the graphic's data is read.
    if (!g)
        throw EInvalidGraphic(gdtext::SUnknownExtension, name.c_str());
    g->ReadData(stream);
    Take(std::move(g));
}

void TPicture::WriteData(TStream* stream)
{
    // Without a graphic only an empty name is written.
    stream->WriteShortString(graphic_ ? graphic_->ClassName() : AnsiString());
    if (graphic_)
        graphic_->WriteData(stream);
}

} // namespace platform
