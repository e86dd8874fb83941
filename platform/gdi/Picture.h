#pragma once
// TPicture: holds one graphic (bitmap or JPEG picture), chosen by the file
// extension when loading; the "Data" form of picture properties.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Graphic.h"

#include <memory>
#include <vector>

namespace platform {

class TPicture;

// One that shows a picture it does not own (an image sharing another's):
// told of each change of the picture and of its end, after which it must
// not touch it.
class TPictureViewer {
public:
    virtual void PictureChanged(TPicture* Picture) = 0;
    virtual void PictureDestroyed(TPicture* Picture) = 0;

protected:
    ~TPictureViewer() = default;
};

class TPicture : public TPersistent {
    V_CLASS(TPicture, TPersistent)
public:
    TPicture();
    ~TPicture() override;

    void Assign(TPersistent* Source) override;
    // Streams the graphic as the binary property "Data".
    void DefineProperties(TFiler* Filer) override;

    // The graphic, null when empty. SetGraphic copies the given one.
    TGraphic* Graphic() const { return graphic_.get(); }
    void SetGraphic(TGraphic* g);
    // The graphic as a bitmap: one that is not a bitmap is replaced by an
    // empty bitmap first.
    TBitmap* Bitmap();
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // ".bmp" as a bitmap; ".jpg", ".jpeg", ".jpe", ".jfif" as a JPEG
    // picture; other extensions raise EInvalidGraphic. A file that fails to
    // load leaves the picture as it was.
    void LoadFromFile(const AnsiString& fileName);
    void SaveToFile(const AnsiString& fileName);

    // "Data": the graphic's class name (one-byte length) and its data.
    void ReadData(TStream* stream);
    void WriteData(TStream* stream);

    TNotifyEvent OnChange;

    // Viewers are told after OnChange; one may leave while being told.
    void AddViewer(TPictureViewer* v);
    void RemoveViewer(TPictureViewer* v);

private:
    void Changed(TObject*);
    void Take(std::unique_ptr<TGraphic> g);

    std::unique_ptr<TGraphic> graphic_;
    std::vector<TPictureViewer*> viewers_;
};

// A new, empty graphic of a class name ("TBitmap", "TJPEGImage"), null for
// other names.
std::unique_ptr<TGraphic> CreateGraphic(const AnsiString& className);

} // namespace platform
