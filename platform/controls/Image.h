#pragma once
// TImage: a window-less picture: drawn at its top-left, centred, or
// stretched to the control; with Transparent the picture's transparent
// colour lets the parent show through. An image may show another's picture
// object itself instead of its own (SharePicture): one picture loaded once,
// shown by several images, each repainted when it changes. While it is
// shared, Picture() is that object, shown as its owner keeps it
// (transparency included).

#include "platform/controls/GraphicControl.h"
#include "platform/gdi/Picture.h"
#include "platform/rtti/Published.h"

#include <memory>

namespace platform {

class TImage : public TGraphicControl {
    V_CLASS(TImage, TGraphicControl)
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;
    static void DefinePublished(TPublisher<TImage>& p);

    // The picture shown: the image's own, or the one it shares.
    TPicture* Picture() const { return shared_ ? shared_ : picture_.get(); }
    // Copies v into the picture shown.
    void SetPicture(TPicture* v);
    // Shows Source (owned by another, not copied) until SharePicture(null),
    // which gives the image back its own picture, kept meanwhile. The
    // image leaves Source when either of them ends first.
    void SharePicture(TPicture* Source);
    bool SharesPicture() const { return shared_ != nullptr; }
    bool Center() const { return center_; }
    void SetCenter(bool v);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool IncrementalDisplay() const { return incrementalDisplay_; }
    void SetIncrementalDisplay(bool v) { incrementalDisplay_ = v; }

protected:
    void Paint() override;
    void AdjustSize() override;

private:
    void PictureChanged(TObject*);
    TRect DestRect() const;

    // Tells the image of the changes and the end of the picture it shares.
    struct SharedView : TPictureViewer {
        explicit SharedView(TImage* image) : Image(image) {}
        void PictureChanged(TPicture*) override;
        void PictureDestroyed(TPicture*) override;
        TImage* Image;
    };

    std::unique_ptr<TPicture> picture_;
    TPicture* shared_ = nullptr;
    SharedView sharedView_{this};
    bool center_ = false;
    bool stretch_ = false;
    bool transparent_ = false;
    bool incrementalDisplay_ = false;
};

} // namespace platform
