#pragma once
// The multimedia button: a window-less button that shows a face per state
// from an image list (one list and image index per state, with fallbacks
// for the states without a face of their own), placed in its rectangle by
// one of the bitmap styles, and hit only where its face is not of the
// face's transparent colour. TVWKMMButton only publishes.

#include "widgets/vwk/controls/VWKBaseGraphicButton.h"
#include "widgets/vwk/graphics/VWKButtonBase.h"

#include <cstdint>

namespace widgets {

enum class TVWKBitmapStyle : std::uint8_t {
    sbNone,
    sbAutosize,
    sbCenter,
    sbStretch,
    sbTile,
    sbKeepAspRatio,
    sbKeepWidth,
    sbKeepHeight
};
using enum TVWKBitmapStyle;

class TVWKCustomMMButton : public TVWKBaseGraphicButton {
    V_CLASS(TVWKCustomMMButton, TVWKBaseGraphicButton)
public:
    explicit TVWKCustomMMButton(TComponent* AOwner);
    ~TVWKCustomMMButton() override;

    TVWKCustomImageList* ButtonFaceImageList() const { return faceList_.List(); }
    void SetButtonFaceImageList(TVWKCustomImageList* Value);
    bool FaceListStored() const { return faceList_.HasControl(); }
    // Image index x 65536 + list index.
    std::int32_t GetButtonFaceIndex(TVWKButtonState State) const;
    void SetButtonFaceIndex(TVWKButtonState State, int List, int Image);
    const TVWKButtonFaceIndex& GetButtonFaceIndices() const { return faces_; }
    void SetButtonFaceIndices(const TVWKButtonFaceIndex& Value);
    // Copies the up, hover and down faces to the states that show them.
    void Synchronize(bool KeepMouseOver);
    TColor FaceTransparentColor() const { return transColor_; }
    // The face list's transparent colour of the up face.
    void SetTransCol();
    TVWKBitmapStyle ButtonFaceStyle() const { return faceStyle_; }
    void SetButtonFaceStyle(TVWKBitmapStyle Value);
    int CaptionDown() const { return captionDown_; }
    void SetCaptionDown(int Value) { captionDown_ = Value; }
    bool ForceTransparent() const { return forceTransparent_; }
    void SetForceTransparent(bool Value);
    bool QuickDraw() const { return quickDraw_; }
    void SetQuickDraw(bool Value);
    // Where the face lay at the last paint.
    TRect FaceRect() const { return faceRect_; }
    // The state whose face shows in State, or false when none does.
    bool ShownFace(TVWKButtonState State, TVWKButtonState& Shown);

    bool GetEmpty() override { return !faceList_.List(); }
    bool IsCustom() override { return IMLEmpty(); }
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;
    void DefineProperties(platform::TFiler* Filer) override;
    const TVWKPalette* GetPalette();

protected:
    virtual void GetButtonFaceIMLChange(TObject* Sender);
    bool IsMultimediaButton() override { return true; }
    bool VerifyTransparency(int X, int Y) override;
    void Paint() override;

private:
    bool ValidFace(TVWKButtonState State);
    void ReadIndicesNew2(platform::TStream* Stream);
    void WriteIndicesNew2(platform::TStream* Stream);
    void ReadIndices(platform::TStream* Stream, bool Newer);
    void ReadTransColor(platform::TStream* Stream);
    void WriteTransColor(platform::TStream* Stream);

    TVWKImageListReference faceList_{this, TNotifyEvent(this, &TVWKCustomMMButton::GetButtonFaceIMLChange)};
    TVWKButtonFaceIndex faces_{};
    TColor transColor_ = platform::clWhite;
    TRect faceRect_{};
    TVWKBitmapStyle faceStyle_ = sbNone;
    int captionDown_ = 1;
    bool forceTransparent_ = true;
    bool quickDraw_ = false;
};

class TVWKMMButton : public TVWKCustomMMButton {
    V_CLASS(TVWKMMButton, TVWKCustomMMButton)
public:
    using TVWKCustomMMButton::TVWKCustomMMButton;
    static void DefinePublished(platform::TPublisher<TVWKMMButton>& p);
};

} // namespace widgets
