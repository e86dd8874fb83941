#pragma once
// A chain of pixel effects for a background bitmap, applied in a fixed
// order: vertical flip, horizontal flip, grey scale, inversion, monochrome,
// brightness, then the alpha blend with a fill. With Buffered the last
// result is kept and replayed until a property changes.

#include "platform/rtti/Published.h"
#include "widgets/vwk/graphics/VWKAlphaObject.h"
#include "widgets/vwk/graphics/Vwkbmp.h"

#include <memory>

namespace widgets {

class TVWKBitmapEffectObject : public TVWKObject {
    V_CLASS(TVWKBitmapEffectObject, TVWKObject)
public:
    TVWKBitmapEffectObject();
    ~TVWKBitmapEffectObject() override;
    static void DefinePublished(platform::TPublisher<TVWKBitmapEffectObject>& p);

    TVWKAlphaObject* AlphaBlend() const { return alpha_.get(); }
    void SetAlphaObject(TVWKAlphaObject* Value) { alpha_->Assign(Value); }
    // Index 0 FlipVertical, 1 FlipHorizontal, 2 GrayScale, 3 Invert, 4
    // Buffered, 5 Monochrome.
    bool GetBoolean(int Index) const { return switches_[Index]; }
    void SetBoolean(int Index, bool Value);
    TVWKBrightness Brightness() const { return brightness_; }
    void SetBrightness(TVWKBrightness Value);
    bool BufferValid() const { return bufferValid_; }

    void GetChange(platform::TObject* Sender) override;
    void DestroyBuffer() { bufferValid_ = false; }
    bool Enabled() const;

    void Draw(TBitmap* B);
    void DrawCopy(TBitmap* Source, TBitmap* Dest);
    void DrawCopyFromRect(TBitmap* Source, const TRect& Rect, TBitmap* Dest);
    void DrawCopyRect(TBitmap* Source, const TRect& Rect, TPoint Point, TBitmap* Dest);
    void DrawCutRect(TBitmap* Source, const TRect& SourceRect, const TRect& DestRect, TBitmap* Dest);
    void DrawCutRect2(TBitmap* Source, const TRect& SourceRect, const TRect& DestRect, TBitmap* Dest);

    void Assign(platform::TPersistent* Source) override;
    AnsiString GetSetStr() const override;

private:
    enum { kFlipV, kFlipH, kGray, kInvert, kBuffered, kMono };
    // The flips, grey scale, inversion and brightness from Rect of Source
    // to Point of Dest.
    void PixelEffects(TBitmap* Source, const TRect& Rect, TPoint Point, TBitmap* Dest);
    bool ReplayBuffer(TBitmap* B);
    void FillBuffer(TBitmap* B);

    std::unique_ptr<TVWKAlphaObject> alpha_;
    bool switches_[6] = {};
    TVWKBrightness brightness_ = 0;
    std::unique_ptr<TBitmap> buffer_;
    bool bufferValid_ = false;
};

} // namespace widgets
