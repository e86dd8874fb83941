#pragma once
// A window-less control that takes its picture from an image or bitmap
// list (referenced, never owned, watched through a change link and free
// notification) and carries a bitmap effect for its background.

#include "widgets/vwk/controls/VWKControl.h"
#include "widgets/vwk/controls/VWKImageListReference.h"
#include "widgets/vwk/graphics/VWKBitmapEffectObject.h"

#include <memory>

namespace widgets {

class TVWKBaseControl : public TVWKControl {
    V_CLASS(TVWKBaseControl, TVWKControl)
public:
    explicit TVWKBaseControl(TComponent* AOwner);
    ~TVWKBaseControl() override;

    TVWKCustomImageList* ImageList() const { return images_.List(); }
    void SetImageList(TVWKCustomImageList* Value);
    int ImageIndex() const { return images_.ImageIndex(); }
    int ListIndex() const { return images_.ListIndex(); }
    // Index 0 ImageIndex, 1 ListIndex. Negative and equal values are
    // ignored; a change fetches the picture again when a list is assigned.
    void SetIndex(int Index, int Value);
    // Stores the index without any notification.
    void SetImageIndex(int Value) { images_.SetImageIndex(Value); }
    TVWKBitmapEffectObject* BackFX() const { return backFX_.get(); }
    void SetBackFX(TVWKBitmapEffectObject* Value) { backFX_->Assign(Value); }

    // True unless a list is assigned and holds the item (ListIndex,
    // ImageIndex).
    bool IMLEmpty() const { return images_.Empty(); }
    // Stored rule of ImageList: a list of the form, not a global one.
    bool HasControl() const { return images_.HasControl(); }
    // The list is one of the global lists (streamed as "Internal").
    bool CheckCont() const { return images_.Global(); }
    // R with both corners in screen coordinates.
    platform::TRect GetScreenRect(const platform::TRect& R) const;

    // Whether the control can paint its background from its parent's
    // background bitmap.
    virtual bool CheckOptimized() { return false; }
    // The image list changed; descendants fetch their picture first.
    virtual void GetIMLChange(TObject* Sender) { GetChange(Sender); }

    void BackUpdate() override;
    void DefineProperties(platform::TFiler* Filer) override;
    void Loaded() override;
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;

protected:
    // The item's picture of the list into Bitmap.
    void GetImageItem(platform::TBitmap* Bitmap) const { images_.GetItem(Bitmap); }

private:
    void LinkChanged(TObject* Sender) { GetIMLChange(Sender); }

    TVWKImageListReference images_;
    std::unique_ptr<TVWKBitmapEffectObject> backFX_;
};

// PublishControlRoot with "ImageList" (stored by HasControl), "ImageIndex",
// "ListIndex" (default 0) and "BackFX".
void PublishBaseControl(platform::TPublisher<TVWKBaseControl>& p, std::initializer_list<const char*> names);
template <class T>
void PublishBaseControl(platform::TPublisher<T>& p, std::initializer_list<const char*> names)
{
    platform::TPublisher<TVWKBaseControl> root = p.template Base<TVWKBaseControl>();
    PublishBaseControl(root, names);
}

} // namespace widgets
