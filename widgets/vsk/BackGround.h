#pragma once
// The form background of the separate set: a component that paints the
// client area of the form that owns it, with the frames of an image list
// in turn, else a tiled picture, else a two-colour gradient in bands. It
// takes over the form's paint and resize events and passes each on to the
// handler the form had before. A form holds one background at the most.

#include "platform/controls/ImageList.h"
#include "platform/forms/Form.h"
#include "platform/forms/Timer.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Picture.h"
#include "platform/rtti/Published.h"

#include <cstdint>
#include <memory>

namespace widgets {

class TvskBackGround;

enum class TvskFillStyle : std::uint8_t { fsHorz, fsVert };
using enum TvskFillStyle;

// The forms that hold a background, in the order their backgrounds came.
bool VskBackGroundFormExists(const platform::TForm* Form);

// The gradient: BeginColor at the top (fsVert) or the left (fsHorz),
// moving toward EndColor.
class TvskBkColor : public platform::TPersistent {
    V_CLASS(TvskBkColor, platform::TPersistent)
public:
    explicit TvskBkColor(TvskBackGround* Owner = nullptr) : background_(Owner) {}
    static void DefinePublished(platform::TPublisher<TvskBkColor>& p);
    // Copies the colours and the style of another object of this class,
    // repainting once when any of them changed.
    void Assign(platform::TPersistent* Source) override;

    platform::TColor BeginColor() const { return begin_; }
    void SetBeginColor(platform::TColor Value) { Store(begin_, Value); }
    platform::TColor EndColor() const { return end_; }
    void SetEndColor(platform::TColor Value) { Store(end_, Value); }
    TvskFillStyle FillStyle() const { return style_; }
    void SetFillStyle(TvskFillStyle Value) { Store(style_, Value); }

private:
    template <class V>
    void Store(V& field, V v)
    {
        if (field == v)
            return;
        field = v;
        Changed();
    }
    void Changed();

    platform::TColor begin_ = platform::TColor(0xFF0000);
    platform::TColor end_ = platform::TColor(0x000000);
    TvskFillStyle style_ = fsVert;
    TvskBackGround* background_;
};

// The animation: the frames of an image list (referenced, not owned), one
// more every 1001 - Speed milliseconds.
class TvskBkAnimate : public platform::TPersistent {
    V_CLASS(TvskBkAnimate, platform::TPersistent)
public:
    explicit TvskBkAnimate(TvskBackGround* Owner = nullptr);
    ~TvskBkAnimate() override;
    static void DefinePublished(platform::TPublisher<TvskBkAnimate>& p);
    // Copies the list reference and the speed of another object of this
    // class; the timer, frame and form stay this object's own.
    void Assign(platform::TPersistent* Source) override;

    platform::TCustomImageList* ImageList() const { return list_; }
    // Takes the list's background and blend colours to the form's colour,
    // so that the clear parts of a frame show the form.
    void SetImageList(platform::TCustomImageList* Value);
    // 1..1000.
    int Speed() const { return speed_; }
    void SetSpeed(int Value);

    platform::TTimer* Timer() const { return timer_.get(); }
    platform::TBitmap* Frame() const { return frame_.get(); }
    int FrameIndex() const { return index_; }
    void SetFrameIndex(int Value) { index_ = Value; }
    platform::TForm* Form() const { return form_; }
    void SetForm(platform::TForm* Value) { form_ = Value; }
    // The list was freed: forget it without unregistering.
    void ListGone() { list_ = nullptr; }
    // A list is set and holds a frame.
    bool Animates() const { return list_ && list_->Count() > 0; }

private:
    platform::TCustomImageList* list_ = nullptr;
    std::unique_ptr<platform::TChangeLink> link_;
    int speed_ = 700;
    std::unique_ptr<platform::TTimer> timer_;
    std::unique_ptr<platform::TBitmap> frame_;
    int index_ = 0;
    platform::TForm* form_ = nullptr;
    TvskBackGround* background_;
};

class TvskBackGround : public platform::TComponent {
    V_CLASS(TvskBackGround, platform::TComponent)
public:
    // The owner must be a form (EInvalidCast otherwise) that holds no
    // background yet (Exception otherwise; the first one stays in charge).
    explicit TvskBackGround(platform::TComponent* AOwner);
    ~TvskBackGround() override;
    static void DefinePublished(platform::TPublisher<TvskBackGround>& p);

    TvskBkColor* BkColor() const { return color_.get(); }
    void SetBkColor(TvskBkColor* Value) { color_->Assign(Value); }
    platform::TPicture* BkPicture() const { return picture_.get(); }
    // Copies the picture; nothing is repainted.
    void SetPicture(platform::TPicture* Value) { picture_->Assign(Value); }
    TvskBkAnimate* BkAnimate() const { return animate_.get(); }
    void SetBkAnimate(TvskBkAnimate* Value) { animate_->Assign(Value); }
    platform::TForm* Form() const { return form_; }

    // The form's paint handler: the frame, the picture or the gradient,
    // then the form's own handler.
    void FillBackGround(platform::TObject* Sender);
    // The form's resize handler: the form's own handler, then a repaint of
    // a gradient (tiles do not depend on the size).
    void RefreshBackGround(platform::TObject* Sender);
    // The animation timer: the next frame.
    void Animate(platform::TObject* Sender);

    // Free notification of the image list the animation uses.
    void WatchList(platform::TCustomImageList* Old, platform::TCustomImageList* New);

protected:
    void Notification(platform::TComponent* AComponent, platform::TOperation Operation) override;

private:
    void Tile(platform::TCanvas* Canvas, platform::TGraphic* Tile, int W, int H);
    void Gradient(platform::TCanvas* Canvas, int W, int H);

    platform::TForm* form_ = nullptr;
    std::unique_ptr<TvskBkColor> color_;
    std::unique_ptr<platform::TPicture> picture_;
    std::unique_ptr<TvskBkAnimate> animate_;
    platform::TNotifyEvent oldPaint_;
    platform::TNotifyEvent oldResize_;
};

} // namespace widgets
