/*
 * Keeps a registry of the forms that hold a background, and implements the background's three
 * parts: the gradient colours, the image-list animation and the painting component. The component
 * hooks the form's paint and resize events at construction. The colour and animation objects call
 * back into it through their owner pointer: a colour change goes through RefreshBackGround, and
 * each timer tick runs Animate. Painting uses the animation when the list has frames, else a
 * non-empty picture, else the gradient.
 */
#include "widgets/vsk/BackGround.h"

#include "platform/rtl/Exceptions.h"
#include "widgets/vsk/vskColorStep.h"

#include <algorithm>
#include <vector>

namespace widgets {

using namespace platform;

namespace {

// The forms that hold a background; one entry a background, so that a
// second one, refused, leaves the first registered.
std::vector<const TForm*>& Forms()
{
    // A function-local static, so the list exists on first use whatever the order of static
    // initialisation.
    static std::vector<const TForm*> forms;
    return forms;
}

void DeleteForm(const TForm* Form)
{
    auto& forms = Forms();
    // Removes only the first matching entry; a form that is not listed is ignored.
    auto it = std::find(forms.begin(), forms.end(), Form);
    if (it != forms.end())
        forms.erase(it);
}

} // namespace

bool VskBackGroundFormExists(const TForm* Form)
{
    const auto& forms = Forms();
    return std::find(forms.begin(), forms.end(), Form) != forms.end();
}

// --- TvskBkColor -----------------------------------------------------------

void TvskBkColor::Changed()
{
    // Besides the repaint, this also runs the form's saved resize handler; a colour object without
    // an owner only stores its values.
    if (background_)
        background_->RefreshBackGround(background_->Form());
}

void TvskBkColor::Assign(TPersistent* Source)
{
    auto* s = dynamic_cast<TvskBkColor*>(Source);
    if (!s) {
        TPersistent::Assign(Source);
        return;
    }
    // Equal values leave the form unpainted, so assigning an identical colour causes no repaint.
    if (s->begin_ == begin_ && s->end_ == end_ && s->style_ == style_)
        return;
    begin_ = s->begin_;
    end_ = s->end_;
    style_ = s->style_;
    Changed();
}

void TvskBkColor::DefinePublished(TPublisher<TvskBkColor>& p)
{
    // Named where it is published: a class registry may publish the colour
    // object before any background.
    static const bool named = [] {
        // The static flag makes this registration run once, however often properties are
        // published.
        DefineEnum<TvskFillStyle>("TvskFillStyle", {"fsHorz", "fsVert"});
        return true;
    }();
    (void)named;
    using T = TvskBkColor;
    p.IntNoDefault("BeginColor", &T::BeginColor, &T::SetBeginColor, "TColor")
        .IntNoDefault("EndColor", &T::EndColor, &T::SetEndColor, "TColor")
        .Enum("FillStyle", &T::FillStyle, &T::SetFillStyle);
}

// --- TvskBkAnimate ---------------------------------------------------------

TvskBkAnimate::TvskBkAnimate(TvskBackGround* Owner)
    : link_(std::make_unique<TChangeLink>()), timer_(std::make_unique<TTimer>(nullptr)),
      frame_(std::make_unique<TBitmap>()), background_(Owner)
{
    // The default speed of 700 gives a 301 ms interval; a higher speed means a shorter interval.
    timer_->SetInterval(unsigned(1001 - speed_));
}

TvskBkAnimate::~TvskBkAnimate()
{
    if (list_)
        list_->UnRegisterChanges(link_.get());
}

void TvskBkAnimate::SetSpeed(int Value)
{
    // Out-of-range values are clamped: 0 becomes 1 (1000 ms), and 5000 becomes 1000 (1 ms).
    speed_ = std::clamp(Value, 1, 1000);
    timer_->SetInterval(unsigned(1001 - speed_));
}

void TvskBkAnimate::SetImageList(TCustomImageList* Value)
{
    if (Value == list_)
        return;
    TCustomImageList* old = list_;
    // A list that is being destroyed is not asked to unregister.
    if (list_ && !list_->IsDestroying())
        list_->UnRegisterChanges(link_.get());
    list_ = Value;
    if (list_) {
        list_->RegisterChanges(link_.get());
        if (form_) {
            // This is only done when the form is known; a list set before SetForm keeps its own
            // colours.
            list_->SetBkColor(form_->Color());
            list_->SetBlendColor(form_->Color());
        }
    }
    // The background watches the list, so that freeing the list reaches Notification and the list
    // is forgotten.
    if (background_)
        background_->WatchList(old, list_);
}

void TvskBkAnimate::Assign(TPersistent* Source)
{
    auto* s = dynamic_cast<TvskBkAnimate*>(Source);
    if (!s) {
        TPersistent::Assign(Source);
        return;
    }
    // Goes through the setters, so the copied list is registered and watched, and the speed is
    // clamped and turned into an interval.
    SetImageList(s->list_);
    SetSpeed(s->speed_);
}

void TvskBkAnimate::DefinePublished(TPublisher<TvskBkAnimate>& p)
{
    using T = TvskBkAnimate;
    p.Component("ImageList", &T::ImageList, &T::SetImageList).Int("Speed", &T::Speed, &T::SetSpeed);
}

// --- TvskBackGround --------------------------------------------------------

TvskBackGround::TvskBackGround(TComponent* AOwner) : TComponent(AOwner)
{
    // Only a form can be the owner, since the background takes over the owner's paint and resize
    // events.
    form_ = dynamic_cast<TForm*>(AOwner);
    if (!form_)
        throw EInvalidCast(rtltext::SInvalidCast);
    if (VskBackGroundFormExists(form_))
        throw Exception("Form should have only a single TvskBackGround");
    color_ = std::make_unique<TvskBkColor>(this);
    picture_ = std::make_unique<TPicture>();
    animate_ = std::make_unique<TvskBkAnimate>(this);
    animate_->Timer()->SetOnTimer(TNotifyEvent(this, &TvskBackGround::Animate));
    animate_->SetForm(form_);
    // The form is registered before the events are hooked; both checks above throw before anything
    // is registered or hooked.
    Forms().push_back(form_);
    // The previous handlers are kept and called from FillBackGround and RefreshBackGround, so the
    // form's own painting and resizing still run.
    oldPaint_ = form_->OnPaint;
    form_->OnPaint = TNotifyEvent(this, &TvskBackGround::FillBackGround);
    oldResize_ = form_->OnResize;
    form_->OnResize = TNotifyEvent(this, &TvskBackGround::RefreshBackGround);
}

TvskBackGround::~TvskBackGround()
{
    BeforeDestruction();
    if (form_) {
        DeleteForm(form_);
        // Both events are left empty, and only once no background of this form is registered any
        // more.
        if (!VskBackGroundFormExists(form_)) {
            form_->OnPaint.Clear();
            form_->OnResize.Clear();
        }
    }
    // The parts are freed in this order: the colour, the picture, then the animation, whose
    // destructor unregisters it from its list.
    color_.reset();
    picture_.reset();
    animate_.reset();
}

void TvskBackGround::WatchList(TCustomImageList* Old, TCustomImageList* New)
{
    if (Old)
        Old->RemoveFreeNotification(this);
    if (New)
        New->FreeNotification(this);
}

void TvskBackGround::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    // The list is being freed, so the animation drops its pointer without unregistering.
    if (Operation == opRemove && animate_ && AComponent == animate_->ImageList())
        animate_->ListGone();
}

void TvskBackGround::Tile(TCanvas* Canvas, TGraphic* Tile, int W, int H)
{
    const int bw = Tile->Width();
    const int bh = Tile->Height();
    // A tile without size covers nothing, and the loops would not end.
    if (bw <= 0 || bh <= 0)
        return;
    // Example: a 32-pixel tile on a 100-pixel width is drawn at 0, 32, 64 and 96, and the last
    // copy is clipped.
    for (int y = 0; y < H; y += bh)
        for (int x = 0; x < W; x += bw)
            Canvas->Draw(x, y, Tile);
}

void TvskBackGround::Gradient(TCanvas* Canvas, int W, int H)
{
    const bool vertical = color_->FillStyle() == fsVert;
    const int T = vertical ? H : W;
    // This gives at most about 128 bands: a 300-pixel span gives 2-pixel bands (150 of them), and
    // spans under 256 pixels use 1-pixel bands.
    const int s = std::max(T / 128, 1);
    Canvas->Brush()->SetStyle(bsSolid);
    for (int p = 0; p < T; p += s) {
        const TColor c = VskColorStep(color_->BeginColor(), color_->EndColor(), p, T);
        Canvas->Brush()->SetColor(c);
        Canvas->Pen()->SetColor(c);
        Canvas->FillRect(vertical ? Rect(0, p, W, p + s) : Rect(p, 0, p + s, H));
    }
}

void TvskBackGround::FillBackGround(TObject*)
{
    TCanvas* canvas = form_->Canvas();
    const int H = form_->ClientHeight();
    const int W = form_->ClientWidth();
    if (animate_->Animates()) {
        TCustomImageList* list = animate_->ImageList();
        TBitmap* frame = animate_->Frame();
        frame->SetSize(list->Width(), list->Height());
        // An image list whose background is clNone gets the form's colour behind its frames.
        const TColor bk = list->BkColor() != clNone ? list->BkColor() : form_->Color();
        frame->Canvas()->Brush()->SetStyle(bsSolid);
        frame->Canvas()->Brush()->SetColor(bk);
        frame->Canvas()->FillRect(Rect(0, 0, frame->Width(), frame->Height()));
        list->Draw(frame->Canvas(), 0, 0, animate_->FrameIndex());
        Tile(canvas, frame, W, H);
    } else if (picture_->Graphic() && !picture_->Graphic()->Empty()) {
        // Any graphic tiles as it draws: a picture is never turned into a
        // bitmap (that would empty one that is not).
        Tile(canvas, picture_->Graphic(), W, H);
    } else {
        Gradient(canvas, W, H);
    }
    // The form's own handler runs last, so what it draws lies over the background.
    oldPaint_(form_);
}

void TvskBackGround::RefreshBackGround(TObject* Sender)
{
    oldResize_(Sender);
    // Tiles and frames keep their places at a new size; only the gradient, spread over the client
    // area, is invalidated, without erasing.
    if ((picture_->Graphic() && !picture_->Graphic()->Empty()) || animate_->Animates())
        return;
    form_->InvalidateRect(nullptr, false);
}

void TvskBackGround::Animate(TObject*)
{
    if (ComponentState().Contains(csDesigning) || !animate_->Animates())
        return;
    form_->InvalidateRect(nullptr, false);
    // The index wraps: with three frames, 2 is followed by 0.
    animate_->SetFrameIndex((animate_->FrameIndex() + 1) % animate_->ImageList()->Count());
}

void TvskBackGround::DefinePublished(TPublisher<TvskBackGround>& p)
{
    using T = TvskBackGround;
    // Each setter copies into the owned object through Assign; the owned objects themselves are
    // never replaced.
    p.Object("BkColor", &T::BkColor, &T::SetBkColor)
        .Object("BkPicture", &T::BkPicture, &T::SetPicture)
        .Object("BkAnimate", &T::BkAnimate, &T::SetBkAnimate);
}

} // namespace widgets
