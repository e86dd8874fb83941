#pragma once
// A control's reference to an image or bitmap list and its item (ListIndex,
// ImageIndex): registered with the list through a change link, dropped on
// the list's free notification, streamed as "Internal" when it names one of
// the global lists. Shared by the window-less controls and the push button.

#include "platform/rtl/Component.h"
#include "widgets/vwk/base/VWKBaseController.h"
#include "widgets/vwk/graphics/VWKCustomImageList.h"

#include <functional>
#include <memory>

namespace platform {
class TFiler;
}

namespace widgets {

class TVWKImageListReference {
public:
    // Owner is asked to hear of the list's removal (its Notification calls
    // Removed); OnChange hears the list's changes.
    TVWKImageListReference(platform::TComponent* Owner, TNotifyEvent OnChange);
    ~TVWKImageListReference();
    TVWKImageListReference(const TVWKImageListReference&) = delete;
    TVWKImageListReference& operator=(const TVWKImageListReference&) = delete;

    TVWKCustomImageList* List() const { return list_; }
    // Moves the link from the old list to Value; tells nobody.
    void SetList(TVWKCustomImageList* Value);
    int ImageIndex() const { return imageIndex_; }
    int ListIndex() const { return listIndex_; }
    // Index 0 ImageIndex, 1 ListIndex; false (nothing stored) for a negative
    // or an unchanged value.
    bool SetIndex(int Index, int Value);
    void SetImageIndex(int Value) { imageIndex_ = Value; }

    // True unless a list is assigned and holds the item.
    bool Empty() const;
    // A list of the form (stored as a reference), not a global one.
    bool HasControl() const;
    // One of the global lists (stored as "Internal").
    bool Global() const;
    // The item's picture into Bitmap.
    void GetItem(platform::TBitmap* Bitmap) const;
    // Whether AComponent is the list, which the caller then drops.
    bool Is(platform::TComponent* AComponent) const { return AComponent && AComponent == list_; }
    // "Internal" (or another Name): the global list's identifier; reading
    // hands the list to Assign.
    void DefineInternal(platform::TFiler* Filer, const std::function<void(TVWKCustomImageList*)>& Assign,
                        const char* Name = "Internal");

private:
    platform::TComponent* owner_;
    TVWKCustomImageList* list_ = nullptr;
    int imageIndex_ = 0;
    int listIndex_ = 0;
    std::unique_ptr<TVWKChangeLink> link_;
};

} // namespace widgets
