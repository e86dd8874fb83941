#pragma once
// What every library label shares: alignment, auto-size, multi-line text,
// the accelerator character that focuses FocusControl, ellipsis options,
// font smoothing and blinking (the caption shown and hidden in turn on a
// timer). Descendants draw the caption and fit the bounds to it.

#include "platform/controls/WinControl.h"
#include "widgets/vwk/base/VwkclassTimer.h"
#include "widgets/vwk/controls/VWKGraphicControl.h"
#include "widgets/vwk/graphics/Vwkgraph.h"
#include "widgets/vwk/graphics/VwkgraphText.h"

#include <cstdint>
#include <memory>

namespace widgets {

class TVWK3DCaption;

enum class TVWKLabelOption : std::uint8_t { loPathEllipsis, loEndEllipsis, loEditControl };
using enum TVWKLabelOption;
using TVWKLabelOptions = platform::TSet<TVWKLabelOption>;

// The face a turned caption falls back on when its font cannot turn.
inline constexpr const char* VWK_DEFAULTFONT = "Arial";

// Names the label enumerations and sets for the form streams.
void VWKDefineLabelEnums();

class TVWKBaseLabel : public TVWKBaseGraphicControl {
    V_CLASS(TVWKBaseLabel, TVWKBaseGraphicControl)
public:
    explicit TVWKBaseLabel(TComponent* AOwner);
    ~TVWKBaseLabel() override;

    TVWKAlignment Alignment() const { return alignment_; }
    void SetAlignment(TVWKAlignment Value);
    // Index 0 AutoSize, 1 MultiLine, 2 ShowAccelChar, 3 Twinkle.
    bool GetBool(int Index) const;
    void SetBool(int Index, bool Value);
    bool MultiLine() const { return multiLine_; }
    bool ShowAccelChar() const { return showAccelChar_; }
    bool Twinkle() const { return twinkle_; }
    // Index 0 TwinkleVisible, 1 TwinkleInVisible: milliseconds of each
    // phase, taken at the next phase change.
    int GetInteger(int Index) const { return twinklePhases_[Index]; }
    void SetInteger(int Index, int Value);
    TColor TwinkleColor() const { return twinkleColor_; }
    // The caption's colour in the hidden phase; clNone hides it.
    void SetTwinkleColor(TColor Value) { twinkleColor_ = Value; }
    TVWKLabelOptions Options() const { return options_; }
    void SetOptions(TVWKLabelOptions Value);
    platform::TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(platform::TWinControl* Value);
    bool FontSmoothing() const { return fontSmoothing_; }
    // Re-creates the font with or without smoothed edges.
    void SetFontSmoothing(bool Value);
    bool UseGlobalTimer() const { return useGlobalTimer_; }
    // The blink timer of the next Twinkle start runs on the library's pool.
    void SetUseGlobalTimer(bool Value) { useGlobalTimer_ = Value; }

    // The blink phase: true while the caption shows.
    bool TwinkleShown() const { return shown_; }
    TVWKTimer* TwinkleTimer() const { return twinkleTimer_.get(); }

    // The text-drawing flags of Options.
    std::uint16_t GetOptionsFlag() const;
    // Gives the font the smoothing FontSmoothing asks for; true when it had
    // to change.
    bool CheckAntiAliasedState();

    // The text to draw: the caption.
    virtual AnsiString GetLabelText() { return Caption(); }
    virtual void FontChange(TObject* Sender);
    // Fits the bounds to the text (descendants).
    virtual void CorrectBounds() {}

    void GetChange(TObject* Sender) override;
    bool GetEmpty() override { return Transparent() && GetLabelText().empty(); }
    void Loaded() override;
    void Notification(TComponent* AComponent, platform::TOperation Operation) override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void AdjustSize() override { CorrectBounds(); }
    // The reading-order flags of the text. Right-to-left alignment needs a
    // right-to-left system locale, which the program never runs under: the
    // flags stay as given.
    unsigned DrawTextBiDiModeFlags(unsigned Flags) const { return Flags; }
    // Flags of a caption drawn in R: no clipping, word breaks, the
    // alignment, the options and the accelerator rule, in 16 bits.
    std::uint16_t CaptionFlags(unsigned Flags) const;
    // Draws Text with Caption in the colours of the blink phase: nothing in
    // the hidden phase without a TwinkleColor.
    void DrawCaption(TVWK3DCaption* Caption, const AnsiString& Text, const TRect& R, unsigned Flags,
                     TVWKDrawTextStyles Styles, const TRect* Clip);
    // Nothing while a paint runs or the label loads; the design-time
    // outline only when empty; otherwise the background when opaque and
    // DrawLabel.
    void Paint() override;
    // Draws the label text on the filled background.
    virtual void DrawLabel(const AnsiString&) {}

private:
    void SetTwinkle(bool Value);
    void TwinkleTick(TObject* Sender);
    void StopTwinkle();

    TVWKAlignment alignment_ = agTopLeft;
    bool multiLine_ = false;
    bool showAccelChar_ = true;
    bool twinkle_ = false;
    int twinklePhases_[2] = {700, 700};
    TColor twinkleColor_ = platform::clNone;
    TVWKLabelOptions options_;
    platform::TWinControl* focusControl_ = nullptr;
    bool fontSmoothing_ = false;
    bool useGlobalTimer_ = false;
    bool shown_ = true;
    // True while a paint runs; a paint that finds it set does nothing.
    bool painting_ = false;
    std::unique_ptr<TVWKTimer> twinkleTimer_;
};

// Publishes the base label's properties under their names and defaults:
// "Alignment" (default agTopLeft unless given), "AutoSize" (True),
// "MultiLine", "ShowAccelChar" (True), "Twinkle", "TwinkleVisible" and
// "TwinkleInVisible" (700), "TwinkleColor" (clNone), "Options",
// "FocusControl", "FontSmoothing", "UseGlobalTimer"; others as the
// graphic control roots publish them.
void PublishBaseLabel(platform::TPublisher<TVWKBaseLabel>& p, std::initializer_list<const char*> names,
                      TVWKAlignment alignment = agTopLeft);
template <class T>
void PublishBaseLabel(platform::TPublisher<T>& p, std::initializer_list<const char*> names,
                      TVWKAlignment alignment = agTopLeft)
{
    platform::TPublisher<TVWKBaseLabel> root = p.template Base<TVWKBaseLabel>();
    PublishBaseLabel(root, names, alignment);
}

} // namespace widgets
