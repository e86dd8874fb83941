#pragma once
// The caret settings of an edit: the shape, size and blink rate of the
// platform caret that the edit shows while it has the focus, and the
// operations that build, show, hide and destroy it on the edit's window.
// The platform's blink time is process-wide: it is BlinkRate while this
// caret is shown or built, and the blink time found at construction again
// whenever it is hidden, destroyed or freed.

#include "platform/controls/WinControl.h"
#include "platform/gdi/Bitmap.h"
#include "platform/rtti/Published.h"
#include "widgets/vwk/base/VWKObject.h"
#include "widgets/vwk/graphics/VWKCustomImageList.h"

#include <cstdint>
#include <memory>

namespace widgets {

enum class TVWKCaretStyles : std::uint8_t { csDefault, csBlock, csUnder, csOver, csBitmap, csUnderBlock };
using enum TVWKCaretStyles;
enum class TVWKCaretBitmap : std::uint8_t { cbBmpSize, cbTile, cbStretch };
using enum TVWKCaretBitmap;

class TVWKCaret : public TVWKObject {
    V_CLASS(TVWKCaret, TVWKObject)
public:
    // A caret for Owner's window; null makes a settings-only object.
    explicit TVWKCaret(platform::TWinControl* Owner = nullptr);
    ~TVWKCaret() override;
    static void DefinePublished(platform::TPublisher<TVWKCaret>& p);

    std::uint16_t BlinkRate() const { return blinkRate_; }
    void SetBlinkRate(std::uint16_t Value) { blinkRate_ = Value; }
    TVWKCaretStyles Style() const { return style_; }
    void SetStyle(TVWKCaretStyles Value) { style_ = Value; }
    // Index 0 Width, 1 Height, 2 ImageIndex, 3 ListIndex, 4 FontHeight.
    std::uint16_t GetWord(int Index) const { return words_[Index]; }
    void SetWord(int Index, std::uint16_t Value);
    std::uint16_t Width() const { return words_[0]; }
    std::uint16_t Height() const { return words_[1]; }
    std::uint16_t FontHeight() const { return words_[4]; }
    // Kept for the form only; dropped when the list goes.
    TVWKCustomImageList* ImageList() const { return imageList_; }
    void SetImageList(TVWKCustomImageList* Value);
    TVWKCaretBitmap CaretBmpMode() const { return bmpMode_; }
    void SetCaretBmpMode(TVWKCaretBitmap Value) { bmpMode_ = Value; }
    platform::TBitmap* Bitmap();
    void SetBitmap(platform::TBitmap* Value);

    // The position pair the edit keeps here (index 0 and 1).
    int GetPos(int Index) const { return pos_[Index & 1]; }
    void SetPos(int Index, int Value) { pos_[Index & 1] = Value; }
    std::uint16_t SavedBlinkRate() const { return savedBlinkRate_; }
    bool Shown() const { return shown_; }
    // Showing is allowed unless switched off here (Enable then does nothing).
    bool ShowingAllowed() const { return showAllowed_; }
    void SetShowingAllowed(bool Value) { showAllowed_ = Value; }

    void BuildCaret();
    void Enable();
    void Disable();
    void DestroyCaret();
    // Moves the platform caret only while the owner has the focus.
    void SetCaretPos(int X, int Y);

    void Assign(platform::TPersistent* Source) override;

private:
    class TListWatch;
    platform::HWND OwnerWindow() const;
    bool OwnsPlatformCaret() const;
    void RestoreBlinkTime();
    void BuildBitmapCaret(platform::HWND Wnd);

    platform::TWinControl* owner_;
    std::uint16_t blinkRate_;
    std::uint16_t savedBlinkRate_;
    TVWKCaretStyles style_ = csDefault;
    std::uint16_t words_[5] = {2, 10, 0, 0, 0};
    TVWKCustomImageList* imageList_ = nullptr;
    std::unique_ptr<TListWatch> watch_;
    TVWKCaretBitmap bmpMode_ = cbBmpSize;
    std::unique_ptr<platform::TBitmap> bitmap_;
    std::unique_ptr<platform::TBitmap> work_;
    int pos_[2] = {0, 0};
    bool shown_ = false;
    bool built_ = false;
    bool showAllowed_ = true;
};

} // namespace widgets
