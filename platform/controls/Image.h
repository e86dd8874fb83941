#pragma once
// TImage: a window-less picture: drawn at its top-left, centred, or
// stretched to the control; with Transparent the picture's transparent
// colour lets the parent show through.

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

    TPicture* Picture() const { return picture_.get(); }
    void SetPicture(TPicture* v) { picture_->Assign(v); }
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

    std::unique_ptr<TPicture> picture_;
    bool center_ = false;
    bool stretch_ = false;
    bool transparent_ = false;
    bool incrementalDisplay_ = false;
};

} // namespace platform
