#pragma once
// TScrollBox: a windowed container whose content may be larger than its
// client area. Its two bars (HorzScrollBar, VertScrollBar) live in the
// window's frame: each shows while its Range exceeds the room, and moving
// it moves the children by the same amount. With AutoScroll the ranges
// follow the children (the farthest right and bottom edges plus Margin).
// The bars report the user's moves to the box as WM_HSCROLL / WM_VSCROLL
// (scroll code in the low word, thumb position in the high word), so that
// descendants can watch them.

#include "platform/controls/ScrollBar.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/controls/WinControl.h"
#include "platform/rtti/Published.h"

#include <memory>

namespace platform {

class TScrollBox;

// Scroll codes of WM_HSCROLL / WM_VSCROLL.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_ENDSCROLL = 8;

class TControlScrollBar : public TPersistent {
    V_CLASS(TControlScrollBar, TPersistent)
public:
    TControlScrollBar(TScrollBox* Control, TScrollBarKind Kind);
    ~TControlScrollBar() override;
    static void DefinePublished(TPublisher<TControlScrollBar>& p);
    void Assign(TPersistent* Source) override;

    TScrollBarKind Kind() const { return kind_; }
    // Pixels per arrow click.
    int Increment() const { return increment_; }
    void SetIncrement(int v);
    // Room left after the farthest child when the range is worked out.
    int Margin() const { return margin_; }
    void SetMargin(int v);
    // How far the content is scrolled, 0 .. Range - the client size.
    int Position() const { return position_; }
    void SetPosition(int v);
    // The size of the content; setting it turns the box's AutoScroll off.
    int Range() const { return range_; }
    void SetRange(int v);
    // Whether the content follows the thumb while it is dragged (otherwise
    // it moves when the thumb is let go).
    bool Tracking() const { return tracking_; }
    void SetTracking(bool v) { tracking_ = v; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    // Whether the bar shows now.
    bool IsScrollBarVisible() const { return shown_; }
    // The user's move: a WM_HSCROLL / WM_VSCROLL of the box.
    void ScrollMessage(TMessage& Message);
    // The bar drawn in the frame (for the box's frame painting and input).
    TScrollBar* Bar() const { return bar_.get(); }

private:
    friend class TScrollBox;
    int ClientSizeAlong() const;
    int MaxPosition() const;
    void SyncBar();

    TScrollBox* control_;
    TScrollBarKind kind_;
    int increment_ = 8;
    int margin_ = 0;
    int position_ = 0;
    int range_ = 0;
    bool tracking_ = false;
    bool visible_ = true;
    bool shown_ = false;
    std::unique_ptr<TScrollBar> bar_;
};

class TScrollBox : public TWinControl {
    V_CLASS(TScrollBox, TWinControl)
public:
    explicit TScrollBox(TComponent* AOwner);
    ~TScrollBox() override;
    static void DefinePublished(TPublisher<TScrollBox>& p);

    TControlScrollBar* HorzScrollBar() const { return horz_.get(); }
    void SetHorzScrollBar(TControlScrollBar* v) { horz_->Assign(v); }
    TControlScrollBar* VertScrollBar() const { return vert_.get(); }
    void SetVertScrollBar(TControlScrollBar* v) { vert_->Assign(v); }
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool v);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    // Moves every child by (DeltaX, DeltaY).
    void ScrollBy(int DeltaX, int DeltaY);

    void AdjustClientRect(TRect& Rect) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void Dispatch(TMessage& Message) override;
    void Loaded() override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void PaintNonClient(HDC DC) override;

private:
    friend class TControlScrollBar;
    friend class TFrameScrollBar;
    // Works out the ranges from the children (AutoScroll) and shows or hides
    // the bars.
    void CalcAutoRange();
    void UpdateScrollBars();
    // The bar's rectangle in the window (its top-left corner at 0, 0).
    TRect BarRect(TScrollBarKind Kind) const;
    void InvalidateFrame();
    // Places a frame bar at its place on the screen before it draws or
    // takes the mouse.
    void PlaceBar(TControlScrollBar* Bar);
    bool NonClientMouse(TMessage& Message);

    std::unique_ptr<TControlScrollBar> horz_;
    std::unique_ptr<TControlScrollBar> vert_;
    bool autoScroll_ = true;
    TBorderStyle borderStyle_ = bsSingle;
    int updating_ = 0;
    bool scrolling_ = false;
};

} // namespace platform
