/*
 * Blends a picture with a fill: the fill object supplies the overlay and the strength sets the
 * mix. An image list item can feed the fill. The change link calls GetIMLChange when the list
 * changes, and a private watcher clears the reference when the list is freed. GetIMLChange hands
 * the current item's bitmap to the fill, then reports a change. ControlBlend copies a piece of a
 * bitmap, blends it through AlphaBlend and copies the result onto a canvas.
 */
#include "widgets/vwk/graphics/VWKAlphaObject.h"
#include "widgets/vwk/support/SetNotifying.h"

#include "platform/stream/Filer.h"
#include "widgets/vwk/graphics/VWKCont.h"
#include "widgets/vwk/graphics/Vwkbmp.h"

#include <cmath>

namespace widgets {

using namespace platform;

// Watches the image list for its end and drops the reference then.
class TVWKAlphaObject::TListWatch : public TComponent {
public:
    // Has no owner; it only receives free notifications for the list.
    explicit TListWatch(TVWKAlphaObject* Alpha) : TComponent(nullptr), alpha_(Alpha) {}
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        // imageList_ is cleared before GetIMLChange, so IMLEmpty is true and the fill loses its
        // list bitmap.
        if (Operation == opRemove && AComponent == alpha_->imageList_) {
            alpha_->imageList_ = nullptr;
            alpha_->GetIMLChange();
        }
    }

private:
    TVWKAlphaObject* alpha_;
};

TVWKAlphaObject::TVWKAlphaObject()
    : fill_(std::make_unique<TVWKFillObject>()), link_(std::make_unique<TVWKChangeLink>()),
      watch_(std::make_unique<TListWatch>(this))
{
    // Changes to the list refresh the fill's list bitmap; changes to the fill go straight on as
    // this object's change.
    link_->OnChange = TNotifyEvent(this, &TVWKAlphaObject::GetIMLChange);
    fill_->OnChange = TNotifyEvent(this, &TVWKAlphaObject::GetChange);
}

TVWKAlphaObject::~TVWKAlphaObject()
{
    // The handlers are cleared first, so members being torn down do not call back into this
    // object.
    link_->OnChange.Clear();
    fill_->OnChange.Clear();
    if (imageList_)
        watch_->RemoveFreeNotification(imageList_);
    watch_.reset();
}

void TVWKAlphaObject::DefinePublished(TPublisher<TVWKAlphaObject>& p)
{
    using T = TVWKAlphaObject;
    p.Component("ImageList", &T::ImageList, &T::SetImageList)
        .Stored(&T::ListStored)
        .Int("ImageIndex", IndexGet(&T::GetInteger, 0), IndexSet(&T::SetInteger, 0), 0)
        .Int("ListIndex", IndexGet(&T::GetInteger, 1), IndexSet(&T::SetInteger, 1), 0)
        .Float("Strength", &T::Strength, &T::SetSingle, 0.6)
        .Stored(&T::StrengthStored)
        .Object("FillObject", &T::FillObject, &T::SetFillObject);
}

bool TVWKAlphaObject::StrengthStored() const
{
    // Compared at six decimals because the float default is not exact: 0.6f as a double is
    // 0.6000000238…, times 1e6 truncates to 600000, so the default is not written.
    return std::trunc(double(strength_) * 1e6) != 600000;
}

bool TVWKAlphaObject::ListStored() const
{
    // A list owned by VWKContainer is not stored as ImageList.
    return imageList_ && !(VWKContainer && imageList_->Owner() == VWKContainer);
}

void TVWKAlphaObject::SetImageList(TVWKCustomImageList* Value)
{
    // The old list stops sending changes and free notices before the new one is taken; a null
    // Value only clears the fill's list bitmap.
    if (imageList_) {
        imageList_->UnRegisterChanges(link_.get());
        watch_->RemoveFreeNotification(imageList_);
    }
    imageList_ = Value;
    if (imageList_) {
        imageList_->RegisterChanges(link_.get());
        watch_->FreeNotification(imageList_);
    }
    GetIMLChange();
}

void TVWKAlphaObject::SetInteger(int Index, int Value)
{
    (Index == 0 ? imageIndex_ : listIndex_) = Value;
    GetIMLChange();
}

void TVWKAlphaObject::SetSingle(float Value)
{
    SetNotifying(strength_, Value, [this] { GetChange(this); });
}

void TVWKAlphaObject::SetBoolean(int, bool Value)
{
    SetNotifying(transparent_, Value, [this] { GetChange(this); });
}

bool TVWKAlphaObject::IMLEmpty() const
{
    return !imageList_ || !imageList_->IsValidItem(listIndex_, imageIndex_);
}

void TVWKAlphaObject::GetIMLChange(TObject*)
{
    if (IMLEmpty()) {
        fill_->SetListBitmap(nullptr);
    } else {
        // A local bitmap receives the item and lives only through the call to SetListBitmap.
        TBitmap b;
        imageList_->GetBitmapItem(listIndex_, imageIndex_, &b);
        fill_->SetListBitmap(&b);
    }
    GetChange(this);
}

bool TVWKAlphaObject::Enabled() const
{
    // A strength of 1.0 keeps all of the picture, so it counts as no blend.
    return fill_->Style() != sfNone && strength_ != 1.0f;
}

const TVWKPalette* TVWKAlphaObject::GetPalette() const
{
    return fill_->Style() != sfNone ? fill_->GetPalette() : nullptr;
}

void TVWKAlphaObject::AlphaBlend(TBitmap* B)
{
    if (!B || fill_->Style() == sfNone || B->Empty())
        return;
    TBitmap temp;
    temp.SetPixelFormat(pf24bit);
    // The overlay is built at the picture's size so that the blend maps pixel for pixel.
    temp.SetSize(B->Width(), B->Height());
    fill_->FillCanvas(temp.Canvas(), temp.Canvas()->ClipRect(), clWhite);
    temp.SetTransparentColor(fill_->Bitmap()->TransparentColor());
    temp.SetPixelFormat(pf24bit);
    B->SetPixelFormat(pf24bit);
    // Strength is the share the picture keeps (1.0: no blend at all). The
    // whole picture is mixed, its last column and row included.
    VWKBMPAlphaBlend(B, &temp, Rect(0, 0, B->Width(), B->Height()), {0, 0}, B, strength_, {0, 0});
}

void TVWKAlphaObject::ControlBlend(TBitmap* Bitmap, const TRect& SourceRect, const TRect& TempRect, TCanvas* Canvas,
                                   const TRect& DestRect)
{
    if (!Bitmap || !Canvas)
        return;
    TBitmap temp;
    temp.SetPixelFormat(pf24bit);
    temp.SetSize(SourceRect.Width(), SourceRect.Height());
    // SourceRect lands at the temp's origin, so TempRect is read in the temp's own coordinates.
    temp.Canvas()->CopyRect(Rect(0, 0, SourceRect.Width(), SourceRect.Height()), Bitmap->Canvas(), SourceRect);
    AlphaBlend(&temp);
    Canvas->CopyRect(DestRect, temp.Canvas(), TempRect);
}

void TVWKAlphaObject::Assign(TPersistent* Source)
{
    auto* src = dynamic_cast<TVWKAlphaObject*>(Source);
    if (!src) {
        TVWKObject::Assign(Source);
        return;
    }
    BeginUpdate();
    fill_->Assign(src->fill_.get());
    // The fill is assigned inside an update bracket that ends without notification, and the other
    // fields are set directly, so Assign itself reports no change.
    EndUpdate(false);
    transparent_ = src->transparent_;
    strength_ = src->strength_;
    imageIndex_ = src->imageIndex_;
    listIndex_ = src->listIndex_;
    // The reference only: the copy does not follow the list's changes, but
    // it still forgets the list when the list goes.
    if (imageList_)
        watch_->RemoveFreeNotification(imageList_);
    imageList_ = src->imageList_;
    if (imageList_)
        watch_->FreeNotification(imageList_);
}

AnsiString TVWKAlphaObject::GetSetStr() const
{
    if (fill_->Style() == sfNone)
        return "{Disabled}";
    AnsiString kind;
    switch (fill_->Style()) {
    case sfBrush: kind = "brush"; break;
    case sfBitmap:
    case sfBitmapList: kind = "bmp"; break;
    case sfGradient: kind = "grad"; break;
    default: break;
    }
    return "{Enabled (" + kind + "), strength: " + FloatToStrF(strength_, TFloatFormat::ffFixed, 5, 3) + "}";
}

void TVWKAlphaObject::DefineProperties(TFiler* Filer)
{
    TVWKObject::DefineProperties(Filer);
    // The list is also written as a global identifier when VWKIsGlobalIdent holds, and it is read
    // back through SetImageList so that registration and notifications follow.
    Filer->DefineProperty(
        "Internal", [this](TReader* r) { SetImageList(VWKReadGlobalIdent(r)); },
        [this](TWriter* w) { VWKWriteGlobalIdent(w, imageList_); }, VWKIsGlobalIdent(imageList_));
}

} // namespace widgets
