/*
 * Drives the one platform caret for an edit's window: it builds the caret from the style, the
 * sizes or a bitmap, and shows, hides, moves and destroys it. Every call that could touch the
 * caret is gated by OwnsPlatformCaret, which compares the caret's owner window with the edit's
 * window. The blink time is set while the caret is shown or built, and RestoreBlinkTime puts back
 * the value read at construction. TListWatch is a separate component that gets the image list's
 * free notification and clears imageList_ when that list goes.
 */
#include "widgets/vwk/controls/VWKCaret.h"

#include "platform/win/Caret.h"
#include "widgets/vwk/graphics/VwkutilsBitmaps.h"

namespace widgets {

using namespace platform;

class TVWKCaret::TListWatch : public TComponent {
public:
    // The watch has no owner and lives in watch_; it only reacts to the removal of the watched
    // list.
    explicit TListWatch(TVWKCaret* Caret) : TComponent(nullptr), caret_(Caret) {}
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == caret_->imageList_)
            caret_->imageList_ = nullptr;
    }

private:
    TVWKCaret* caret_;
};

TVWKCaret::TVWKCaret(TWinControl* Owner)
    : owner_(Owner), blinkRate_(std::uint16_t(GetCaretBlinkTime())), savedBlinkRate_(blinkRate_),
      watch_(std::make_unique<TListWatch>(this)), bitmap_(std::make_unique<TBitmap>())
{
}

TVWKCaret::~TVWKCaret()
{
    // DestroyCaret restores the blink time only when the caret has a window. The second restore
    // covers a caret that is still shown but whose caret now belongs to another window.
    DestroyCaret();
    RestoreBlinkTime();
    if (imageList_)
        watch_->RemoveFreeNotification(imageList_);
}

void TVWKCaret::DefinePublished(TPublisher<TVWKCaret>& p)
{
    DefineEnum<TVWKCaretStyles>("TVWKCaretStyles",
                                {"csDefault", "csBlock", "csUnder", "csOver", "csBitmap", "csUnderBlock"});
    DefineEnum<TVWKCaretBitmap>("TVWKCaretBitmap", {"cbBmpSize", "cbTile", "cbStretch"});
    using T = TVWKCaret;
    p.Int("BlinkRate", &T::BlinkRate, &T::SetBlinkRate)
        .Enum("Style", &T::Style, &T::SetStyle, csDefault)
        .Int("Width", IndexGet(&T::GetWord, 0), IndexSet(&T::SetWord, 0), 2)
        .Int("Height", IndexGet(&T::GetWord, 1), IndexSet(&T::SetWord, 1), 10)
        .Component("ImageList", &T::ImageList, &T::SetImageList)
        .Int("ImageIndex", IndexGet(&T::GetWord, 2), IndexSet(&T::SetWord, 2), 0)
        .Int("ListIndex", IndexGet(&T::GetWord, 3), IndexSet(&T::SetWord, 3), 0)
        .Enum("CaretBmpMode", &T::CaretBmpMode, &T::SetCaretBmpMode, cbBmpSize)
        .Object("Bitmap", &T::Bitmap, &T::SetBitmap);
}

void TVWKCaret::SetWord(int Index, std::uint16_t Value)
{
    // Indexes outside 0 to 4 are ignored.
    if (Index >= 0 && Index < 5)
        words_[Index] = Value;
}

void TVWKCaret::SetImageList(TVWKCustomImageList* Value)
{
    // The free notification moves from the old list to the new one, so only the current list can
    // clear the pointer.
    if (imageList_)
        watch_->RemoveFreeNotification(imageList_);
    imageList_ = Value;
    if (imageList_)
        watch_->FreeNotification(imageList_);
}

TBitmap* TVWKCaret::Bitmap()
{
    return bitmap_.get();
}

void TVWKCaret::SetBitmap(TBitmap* Value)
{
    if (!bitmap_)
        bitmap_ = std::make_unique<TBitmap>();
    bitmap_->Assign(Value);
}

HWND TVWKCaret::OwnerWindow() const
{
    return owner_ ? owner_->WindowHandle() : HWND(0);
}

bool TVWKCaret::OwnsPlatformCaret() const
{
    // The platform has one caret for the whole program: another window's
    // caret is not ours to hide or destroy.
    const HWND wnd = OwnerWindow();
    return wnd != 0 && GetCaretOwner() == wnd;
}

void TVWKCaret::RestoreBlinkTime()
{
    // Only the caret that set the blink time puts it back: an edit drawn
    // while another one has the focus leaves that one's rate alone.
    if (shown_ || OwnsPlatformCaret())
        SetCaretBlinkTime(savedBlinkRate_);
}

void TVWKCaret::BuildBitmapCaret(HWND Wnd)
{
    // In cbBmpSize mode the bitmap is used at its own size. The other modes first draw it tiled or
    // stretched into a Width×Height work bitmap, and that bitmap stays in work_ after the call.
    if (bmpMode_ == cbBmpSize) {
        CreateCaret(Wnd, bitmap_->ToImage());
        return;
    }
    if (OwnsPlatformCaret())
        platform::DestroyCaret();
    work_ = std::make_unique<TBitmap>();
    work_->SetSize(Width(), Height());
    VWKBmpDraw(work_->Canvas(), Rect(0, 0, Width(), Height()), bitmap_.get(), bmpMode_ == cbTile ? bdoTile : bdoStretch,
               clNone);
    CreateCaret(Wnd, work_->ToImage());
}

void TVWKCaret::BuildCaret()
{
    const HWND wnd = owner_ ? owner_->Handle() : HWND(0);
    if (!wnd)
        return;
    // The platform caret is 1 pixel wide and FontHeight tall for csDefault, Width×Height for
    // csBlock and csUnderBlock, and Width × 1 for csUnder and csOver.
    built_ = true;
    switch (style_) {
    case csDefault: CreateCaret(wnd, 1, FontHeight()); break;
    case csBlock:
    case csUnderBlock: CreateCaret(wnd, Width(), Height()); break;
    case csUnder:
    case csOver: CreateCaret(wnd, Width(), 1); break;
    case csBitmap: BuildBitmapCaret(wnd); break;
    }
    SetCaretBlinkTime(blinkRate_);
}

void TVWKCaret::Enable()
{
    if (!owner_ || owner_->ComponentState().Contains(csDesigning) || !showAllowed_)
        return;
    shown_ = true;
    // The caret is rebuilt if it was never built, or if another window has taken the platform
    // caret since.
    if (!built_ || !OwnsPlatformCaret())
        BuildCaret();
    SetCaretBlinkTime(blinkRate_);
    ShowCaret(OwnerWindow());
}

void TVWKCaret::Disable()
{
    // The restore comes before shown_ is cleared, because RestoreBlinkTime checks shown_. In the
    // other order, a shown caret whose platform caret has moved to another window would keep its
    // rate.
    RestoreBlinkTime();
    shown_ = false;
    if (OwnsPlatformCaret())
        HideCaret(OwnerWindow());
}

void TVWKCaret::DestroyCaret()
{
    // Without a window nothing changes, and built_ keeps its value.
    if (!OwnerWindow())
        return;
    RestoreBlinkTime();
    if (OwnsPlatformCaret())
        platform::DestroyCaret();
    built_ = false;
}

void TVWKCaret::SetCaretPos(int X, int Y)
{
    if (owner_ && owner_->Focused() && OwnsPlatformCaret())
        platform::SetCaretPos(X, Y);
}

void TVWKCaret::Assign(TPersistent* Source)
{
    // Only the blink rate, Width, Height and Style are copied. A source that is not a caret leaves
    // this one unchanged.
    auto* src = dynamic_cast<TVWKCaret*>(Source);
    if (!src)
        return;
    blinkRate_ = src->blinkRate_;
    words_[0] = src->words_[0];
    words_[1] = src->words_[1];
    style_ = src->style_;
}

} // namespace widgets
