/*
 * Applies a fixed chain of pixel effects to bitmaps and can keep the result for replay. The owned
 * alpha object reports its changes through GetChange, and so does every setter here; GetChange
 * notifies listeners and marks the buffer stale. Draw runs the full chain in place on one bitmap.
 * The DrawCopy and DrawCut variants first copy from a source bitmap and then run all of the chain
 * or part of it. When Buffered is on, ReplayBuffer and FillBuffer bracket the work, so the first
 * completed result is copied back on later calls until a change marks it stale.
 */
#include "widgets/vwk/graphics/VWKBitmapEffectObject.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/gdi/Blit.h"

#include <algorithm>

namespace widgets {

using namespace platform;

namespace {

void Copy(TBitmap* dst, int dx, int dy, TBitmap* src, const TRect& r)
{
    // The copy is at the source's own size and is not stretched; the destination must be large
    // enough to hold r at (dx, dy).
    BitBlt(dst->Canvas()->Handle(), dx, dy, r.Width(), r.Height(), src->Canvas()->Handle(), r.Left, r.Top, SRCCOPY);
}

} // namespace

TVWKBitmapEffectObject::TVWKBitmapEffectObject() : alpha_(std::make_unique<TVWKAlphaObject>())
{
    // Any change in the alpha object, such as its fill or strength, reaches this object's
    // listeners and marks the buffer stale.
    alpha_->OnChange = TNotifyEvent(this, &TVWKBitmapEffectObject::GetChange);
}

TVWKBitmapEffectObject::~TVWKBitmapEffectObject()
{
    buffer_.reset();
    // alpha_ is destroyed after this body runs. Clearing its handler first means nothing it
    // signals then can call GetChange on this partly destroyed object.
    alpha_->OnChange.Clear();
}

void TVWKBitmapEffectObject::DefinePublished(TPublisher<TVWKBitmapEffectObject>& p)
{
    using T = TVWKBitmapEffectObject;
    p.Object("AlphaBlend", &T::AlphaBlend, &T::SetAlphaObject);
    const char* names[] = {"FlipVertical", "FlipHorizontal", "GrayScale", "Invert", "Buffered"};
    // Only indexes 0..4 are published; Monochrome (index 5) is reachable only through SetBoolean.
    for (int i = 0; i < 5; ++i)
        p.Bool(names[i], IndexGet(&T::GetBoolean, i), IndexSet(&T::SetBoolean, i), false);
    p.Int("Brightness", &T::Brightness, &T::SetBrightness, 0, "TVWKBrightness");
}

void TVWKBitmapEffectObject::SetBoolean(int Index, bool Value)
{
    if (Index < 0 || Index > 5 || switches_[Index] == Value)
        return;
    switches_[Index] = Value;
    // Turning Buffered on allocates an empty bitmap, and turning it off frees the bitmap. In both
    // cases the next draw starts without a stored result.
    if (Index == kBuffered) {
        bufferValid_ = false;
        if (Value)
            buffer_ = std::make_unique<TBitmap>();
        else
            buffer_.reset();
    }
    GetChange(this);
}

void TVWKBitmapEffectObject::SetBrightness(TVWKBrightness Value)
{
    // For example, 300 becomes 255 and -400 becomes -255.
    Value = TVWKBrightness(std::clamp<int>(Value, -255, 255));
    SetNotifying(brightness_, Value, [this] { GetChange(this); });
}

void TVWKBitmapEffectObject::GetChange(TObject* Sender)
{
    TVWKObject::GetChange(Sender);
    // This only marks the buffer stale; the bitmap's memory is kept for the next FillBuffer.
    DestroyBuffer();
}

bool TVWKBitmapEffectObject::Enabled() const
{
    // Buffered and Monochrome do not count, since neither changes pixels on its own in
    // PixelEffects.
    return switches_[kFlipV] || switches_[kFlipH] || switches_[kGray] || switches_[kInvert] || alpha_->Enabled() ||
           brightness_ != 0;
}

void TVWKBitmapEffectObject::PixelEffects(TBitmap* Source, const TRect& Rect, TPoint Point, TBitmap* Dest)
{
    // After the first effect the pixels are in Dest and are worked there.
    TBitmap* from = Source;
    TRect r = Rect;
    // Each step reads from the current source and writes at Point of Dest. After that, the next
    // step reads back from Dest. For example, Rect (10,10,50,30) with Point (0,5) makes every
    // later step read (0,5,40,25).
    auto step = [&](auto routine) {
        routine(from, r, Dest, Point);
        from = Dest;
        r = platform::Rect(Point.X, Point.Y, Point.X + Rect.Width(), Point.Y + Rect.Height());
    };
    if (switches_[kFlipV])
        step(VWKBMPFlipVertical);
    if (switches_[kFlipH])
        step(VWKBMPFlipHorizonzal);
    if (switches_[kGray])
        step(VWKBMPGrayScale);
    if (switches_[kInvert])
        step(VWKBMPInvert);
    // Brightness runs last and is not routed through step, so the chain does not move on after it.
    if (brightness_ != 0) {
        VWKBMPBrightness(from, r, Dest, Point, brightness_);
    }
}

bool TVWKBitmapEffectObject::ReplayBuffer(TBitmap* B)
{
    // Replays only when buffering is on, a result has been captured since the last change, and the
    // bitmap exists.
    if (!(switches_[kBuffered] && bufferValid_ && buffer_))
        return false;
    // The stored image is copied to the origin at its own size, whatever position the caller's
    // later drawing would have used.
    BitBlt(B->Canvas()->Handle(), 0, 0, buffer_->Width(), buffer_->Height(), buffer_->Canvas()->Handle(), 0, 0,
           SRCCOPY);
    return true;
}

void TVWKBitmapEffectObject::FillBuffer(TBitmap* B)
{
    // Captures only the first result after the buffer became stale; later calls keep it until
    // GetChange or SetBoolean marks it stale again.
    if (!switches_[kBuffered] || bufferValid_ || !buffer_)
        return;
    buffer_->SetPixelFormat(B->PixelFormat());
    buffer_->SetSize(B->Width(), B->Height());
    BitBlt(buffer_->Canvas()->Handle(), 0, 0, B->Width(), B->Height(), B->Canvas()->Handle(), 0, 0, SRCCOPY);
    bufferValid_ = true;
}

void TVWKBitmapEffectObject::Draw(TBitmap* B)
{
    if (!B)
        return;
    if (ReplayBuffer(B))
        return;
    const TRect all = Rect(0, 0, B->Width(), B->Height());
    // Every effect works in place over the whole bitmap, in the order the header lists, with the
    // alpha blend last.
    if (switches_[kFlipV])
        VWKBMPFlipVertical(B, all, B, {0, 0});
    if (switches_[kFlipH])
        VWKBMPFlipHorizonzal(B, all, B, {0, 0});
    if (switches_[kGray])
        VWKBMPGrayScale(B, all, B, {0, 0});
    if (switches_[kInvert])
        VWKBMPInvert(B, all, B, {0, 0});
    if (switches_[kMono])
        B->SetMonochrome(true);
    if (brightness_ != 0)
        VWKBMPBrightness(B, all, B, {0, 0}, brightness_);
    alpha_->AlphaBlend(B);
    // Stores the finished image, so the next Draw returns through ReplayBuffer before running any
    // effect.
    FillBuffer(B);
}

void TVWKBitmapEffectObject::DrawCopy(TBitmap* Source, TBitmap* Dest)
{
    if (!Source || !Dest)
        return;
    Copy(Dest, 0, 0, Source, Rect(0, 0, Source->Width(), Source->Height()));
    // Draw may replay the buffer over the copied pixels.
    Draw(Dest);
}

void TVWKBitmapEffectObject::DrawCopyFromRect(TBitmap* Source, const TRect& R, TBitmap* Dest)
{
    if (!Source || !Dest)
        return;
    Copy(Dest, 0, 0, Source, R);
    Draw(Dest);
}

void TVWKBitmapEffectObject::DrawCopyRect(TBitmap* Source, const TRect& R, TPoint Point, TBitmap* Dest)
{
    // The buffer check comes before the copy, so a replay leaves the source unread.
    if (!Source || !Dest || ReplayBuffer(Dest))
        return;
    Copy(Dest, Point.X, Point.Y, Source, R);
    // Reads the effects from Source's own rectangle, not from the copy, and writes them at Point.
    // This path has no monochrome and no alpha blend.
    PixelEffects(Source, R, Point, Dest);
    FillBuffer(Dest);
}

void TVWKBitmapEffectObject::DrawCutRect(TBitmap* Source, const TRect& SourceRect, const TRect& DestRect, TBitmap* Dest)
{
    if (!Source || !Dest)
        return;
    TBitmap temp;
    // The full chain runs on a 24-bit scratch bitmap the size of SourceRect.
    temp.SetPixelFormat(pf24bit);
    temp.SetSize(SourceRect.Width(), SourceRect.Height());
    Copy(&temp, 0, 0, Source, SourceRect);
    Draw(&temp);
    // First the untouched source rectangle is stretched over Dest's clip area. Then only DestRect
    // is taken from the processed copy. DestRect is read from temp at the same coordinates, so it
    // is measured from SourceRect's top-left corner.
    Dest->Canvas()->CopyRect(Dest->Canvas()->ClipRect(), Source->Canvas(), SourceRect);
    Dest->Canvas()->CopyRect(DestRect, temp.Canvas(), DestRect);
}

void TVWKBitmapEffectObject::DrawCutRect2(TBitmap* Source, const TRect& SourceRect, const TRect& DestRect,
                                          TBitmap* Dest)
{
    if (!Source || !Dest || ReplayBuffer(Dest))
        return;
    Copy(Dest, 0, 0, Source, SourceRect);
    PixelEffects(Dest, DestRect, DestRect.TopLeft(), Dest);
    // The blend depends only on the fill style here, not on alpha_->Enabled.
    if (alpha_->FillObject()->Style() != sfNone) {
        TBitmap temp;
        temp.SetPixelFormat(pf24bit);
        // The fill bitmap is 2 pixels larger than the source area each way, and Dest is forced to
        // 24-bit before the blend.
        temp.SetSize(SourceRect.Width() + 2, SourceRect.Height() + 2);
        alpha_->FillObject()->FillCanvas(temp.Canvas(), Rect(0, 0, temp.Width(), temp.Height()), clWhite);
        Dest->SetPixelFormat(pf24bit);
        VWKBMPAlphaBlend(Dest, &temp, DestRect, DestRect.TopLeft(), Dest, alpha_->Strength(), DestRect.TopLeft());
    }
    FillBuffer(Dest);
}

void TVWKBitmapEffectObject::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKBitmapEffectObject*>(Source);
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    // The four effect switches are copied directly. Buffered goes through SetBoolean so the buffer
    // bitmap is created or freed to match. Monochrome is not copied.
    for (int i : {kFlipV, kFlipH, kGray, kInvert})
        switches_[i] = src->switches_[i];
    brightness_ = src->brightness_;
    SetBoolean(kBuffered, src->switches_[kBuffered]);
    // Assigning the alpha object may already trigger GetChange through its handler; the call below
    // notifies once more in any case.
    alpha_->Assign(src->alpha_.get());
    GetChange(this);
}

AnsiString TVWKBitmapEffectObject::GetSetStr() const
{
    AnsiString s;
    // Entries are joined by commas. For example, grey scale with brightness gives {GS,B}, and
    // nothing enabled gives {Disabled}.
    auto add = [&](const char* w) { s += (s.empty() ? "" : ",") + AnsiString(w); };
    if (alpha_->FillObject()->Style() != sfNone)
        add("alpha");
    if (switches_[kFlipV])
        add("FV");
    if (switches_[kFlipH])
        add("FH");
    if (switches_[kGray])
        add("GS");
    if (switches_[kInvert])
        add("INV");
    if (brightness_ != 0)
        add("B");
    return "{" + (s.empty() ? AnsiString("Disabled") : s) + "}";
}

} // namespace widgets
