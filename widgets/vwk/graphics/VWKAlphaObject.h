#pragma once
// An alpha blend with a fill: the fill (optionally fed by a picture of an
// image list) mixed into a bitmap with a strength. The image list is
// referenced, never owned; the reference is dropped when the list is freed.

#include "platform/rtl/Component.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKBaseController.h"
#include "widgets/vwk/graphics/VWKCustomImageList.h"
#include "widgets/vwk/graphics/VWKFillObject.h"

#include <memory>

namespace widgets {

class TVWKAlphaObject : public TVWKObject {
    V_CLASS(TVWKAlphaObject, TVWKObject)
public:
    TVWKAlphaObject();
    ~TVWKAlphaObject() override;
    static void DefinePublished(platform::TPublisher<TVWKAlphaObject>& p);

    TVWKCustomImageList* ImageList() const { return imageList_; }
    void SetImageList(TVWKCustomImageList* Value);
    // Index 0 ImageIndex, 1 ListIndex.
    int GetInteger(int Index) const { return Index == 0 ? imageIndex_ : listIndex_; }
    void SetInteger(int Index, int Value);
    float Strength() const { return strength_; }
    void SetSingle(float Value);
    TVWKFillObject* FillObject() const { return fill_.get(); }
    void SetFillObject(TVWKFillObject* Value) { fill_->Assign(Value); }
    // Index 0: the transparency flag.
    bool GetBoolean(int) const { return transparent_; }
    void SetBoolean(int Index, bool Value);

    void GetIMLChange(platform::TObject* Sender = nullptr);
    bool IMLEmpty() const;
    bool Enabled() const;
    const TVWKPalette* GetPalette() const;
    // Mixes the fill into B with Strength.
    void AlphaBlend(TBitmap* B);
    void ControlBlend(TBitmap* Bitmap, const TRect& SourceRect, const TRect& TempRect, TCanvas* Canvas,
                      const TRect& DestRect);

    void Assign(platform::TPersistent* Source) override;
    AnsiString GetSetStr() const override;
    void DefineProperties(platform::TFiler* Filer) override;

private:
    class TListWatch;
    bool StrengthStored() const;
    bool ListStored() const;

    TVWKCustomImageList* imageList_ = nullptr;
    int imageIndex_ = 0;
    int listIndex_ = 0;
    float strength_ = 0.6f;
    bool transparent_ = false;
    std::unique_ptr<TVWKFillObject> fill_;
    std::unique_ptr<TVWKChangeLink> link_;
    std::unique_ptr<TListWatch> watch_;
};

} // namespace widgets
