#pragma once
// The 3-D button: a window-less button that draws a pre-rendered face per
// state from a strip of six cells (up, down and disabled faces, then their
// masks), streamed with the form; its hit test follows the up mask.
// TVWK3DEffectButton only publishes. TVWKClip is the strip.

#include "widgets/vwk/controls/VWKBaseGraphicButton.h"
#include "widgets/vwk/graphics/VWKButtonBase.h"
#include "widgets/vwk/graphics/VwkgraphPictures.h"

#include <array>
#include <cstdint>
#include <memory>

namespace widgets {

class TVWKClip : public platform::TObject {
    V_CLASS(TVWKClip, platform::TObject)
public:
    TVWKClip() = default;

    // No cells and no bitmap.
    bool Empty() const { return count_ == 0 && !bitmap_; }
    const TVWKPalette* Palette() const;
    int CellCount() const { return count_; }
    // 0 or less clears the strip; otherwise the strip is made when missing
    // and the cells divide its width.
    void SetCellCount(int Value);
    std::uint16_t CellWidth() const { return cellWidth_; }
    void SetCellWidth(std::uint16_t Value) { cellWidth_ = Value; }
    std::uint16_t CellHeight() const { return cellHeight_; }
    void SetCellHeight(std::uint16_t Value) { cellHeight_ = Value; }
    platform::TBitmap* Bitmap() const { return bitmap_.get(); }
    // The strip's bitmap, made when missing.
    platform::TBitmap* NeedBitmap();
    void Clear();
    // Picture into cell N (N < 0 is 0), the strip growing to hold it.
    void StoreCell(int N, platform::TBitmap* Picture);
    // Cell N into Dest; nothing for a cell the strip does not hold.
    void CopyCell(int N, platform::TBitmap* Dest) const;
    // Whether cell N lies wholly inside the strip's bitmap.
    bool HasCell(int N) const;

private:
    std::unique_ptr<platform::TBitmap> bitmap_;
    int count_ = 0;
    std::uint16_t cellWidth_ = 0;
    std::uint16_t cellHeight_ = 0;
};

class TVWKCustom3DButton : public TVWKBaseGraphicButton {
    V_CLASS(TVWKCustom3DButton, TVWKBaseGraphicButton)
public:
    explicit TVWKCustom3DButton(TComponent* AOwner);
    ~TVWKCustom3DButton() override;

    TVWKClip* Clip() const { return clip_.get(); }
    bool Compressed() const { return compressed_; }
    void SetCompressed(bool Value) { compressed_ = Value; }
    TVWKSavePixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TVWKSavePixelFormat Value) { pixelFormat_ = Value; }
    bool QuickDraw() const { return quickDraw_; }
    void SetQuickDraw(bool Value);
    // Index 0..3; stored only.
    TColor GetColor(int Index) const { return colors_[std::size_t(Index & 3)]; }
    void SetColor(int Index, TColor Value) { colors_[std::size_t(Index & 3)] = Value; }
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int Value) { bevelWidth_ = Value; }

    // The six cells from pictures given in the order of the cells 0, 1, 5,
    // 4, 3, 2. Nothing when the first is empty.
    void Set3DPics(platform::TBitmap* Up, platform::TBitmap* Down, platform::TBitmap* DisabledMask,
                   platform::TBitmap* DownMask, platform::TBitmap* UpMask, platform::TBitmap* Disabled);
    // Closes the form Sender lies on and lets the destructor go on.
    void DoTerminate(TObject* Sender);

    bool IsCustom() override { return IMLEmpty(); }
    void GetChange(TObject* Sender) override { Invalidate(); }
    void DefineProperties(platform::TFiler* Filer) override;
    const TVWKPalette* GetPalette() const { return clip_->Palette(); }

protected:
    bool VerifyTransparency(int X, int Y) override;
    void Paint() override;

private:
    void ReadBitmap(platform::TStream* Stream);
    void WriteBitmap(platform::TStream* Stream);

    std::unique_ptr<TVWKClip> clip_;
    bool compressed_ = false;
    TVWKSavePixelFormat pixelFormat_ = spfDefault;
    bool quickDraw_ = true;
    std::array<TColor, 4> colors_{platform::clBtnHighlight, platform::clBtnShadow, platform::clBlack,
                                  platform::clWhite};
    int bevelWidth_ = 2;
    bool busy_ = false;
};

class TVWK3DEffectButton : public TVWKCustom3DButton {
    V_CLASS(TVWK3DEffectButton, TVWKCustom3DButton)
public:
    explicit TVWK3DEffectButton(TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TVWK3DEffectButton>& p);
};

} // namespace widgets
