#pragma once
// TCustomImageList: pictures of one size kept in order, drawn by index
// (the tab control's tab images). Each picture has a transparent colour
// (the bottom-left pixel of what was added unless given); with a
// background colour its clear parts are drawn in that colour. Controls
// that use a list register a change link and ask for free notification.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Canvas.h"
#include "platform/rtl/Component.h"
#include "platform/rtti/Published.h"

#include <memory>
#include <vector>

namespace platform {

class TCustomImageList;

// Tells a control that the pictures of a list changed.
class TChangeLink {
public:
    TChangeLink() = default;
    ~TChangeLink();
    TChangeLink(const TChangeLink&) = delete;
    TChangeLink& operator=(const TChangeLink&) = delete;

    TCustomImageList* Sender() const { return sender_; }
    TNotifyEvent OnChange;

private:
    friend class TCustomImageList;
    TCustomImageList* sender_ = nullptr;
};

class TCustomImageList : public TComponent {
    V_CLASS(TCustomImageList, TComponent)
public:
    explicit TCustomImageList(TComponent* AOwner);
    ~TCustomImageList() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new size empties the list.
    void SetWidth(int v);
    void SetHeight(int v);
    int Count() const { return static_cast<int>(images_.size()); }
    // The colour under the clear parts of a picture (clNone: what lies
    // below shows) and the colour a selected picture is blended with.
    // A new value tells the change links.
    TColor BkColor() const { return bkColor_; }
    void SetBkColor(TColor v);
    TColor BlendColor() const { return blendColor_; }
    void SetBlendColor(TColor v);

    // Adds the picture cut into cells of the list's width (a strip adds
    // several); returns the index of the first, -1 for none.
    int AddMasked(TBitmap* Image, TColor MaskColor);
    int Add(TBitmap* Image) { return AddMasked(Image, clDefault); }
    void Delete(int Index);
    void Clear();
    // Draws picture Index with its top-left at (X, Y); a disabled one is
    // drawn grey. Nothing for an index outside the list.
    void Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled = true) const;

    void RegisterChanges(TChangeLink* Link);
    void UnRegisterChanges(TChangeLink* Link);
    TNotifyEvent OnChange;

protected:
    void Change();

private:
    int width_ = 16;
    int height_ = 16;
    TColor bkColor_ = clNone;
    TColor blendColor_ = clNone;
    std::vector<std::unique_ptr<TBitmap>> images_;
    std::vector<TChangeLink*> links_;
};

class TImageList : public TCustomImageList {
    V_CLASS(TImageList, TCustomImageList)
public:
    explicit TImageList(TComponent* AOwner) : TCustomImageList(AOwner) {}
    static void DefinePublished(TPublisher<TImageList>& p);
};

} // namespace platform
