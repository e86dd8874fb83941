#pragma once
// TScrollBar: a stand-alone scroll bar drawn by us (arrows, track, thumb).
// The user's actions (arrows, track, thumb, keys) raise OnScroll with the
// kind of move and the position it leads to (which the handler may change),
// then move the position; every change of Position, in code or by the user,
// raises OnChange.

#include "platform/controls/CustomControl.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/rtti/Published.h"

namespace platform {

enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
using TScrollEvent = TEvent<TObject*, TScrollCode, int&>;

class TScrollBar : public TCustomControl {
    V_CLASS(TScrollBar, TCustomControl)
public:
    explicit TScrollBar(TComponent* AOwner);
    ~TScrollBar() override;
    static void DefinePublished(TPublisher<TScrollBar>& p);

    TScrollBarKind Kind() const { return kind_; }
    void SetKind(TScrollBarKind v);
    int Min() const { return min_; }
    void SetMin(int v) { SetParams(position_, v, max_); }
    int Max() const { return max_; }
    void SetMax(int v) { SetParams(position_, min_, v); }
    int Position() const { return position_; }
    void SetPosition(int v) { SetParams(v, min_, max_); }
    int PageSize() const { return pageSize_; }
    void SetPageSize(int v);
    int SmallChange() const { return smallChange_; }
    void SetSmallChange(int v) { smallChange_ = v; }
    int LargeChange() const { return largeChange_; }
    void SetLargeChange(int v) { largeChange_ = v; }
    // Position, Min and Max at once (Position kept within them); raises
    // OnChange when the position changes.
    void SetParams(int APosition, int AMin, int AMax);

    TNotifyEvent OnChange;
    TScrollEvent OnScroll;

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

protected:
    virtual void Change();
    virtual void Scroll(TScrollCode ScrollCode, int& ScrollPos);
    void Paint() override;

private:
    enum Part { None, ArrowLow, ArrowHigh, TrackLow, TrackHigh, Thumb };
    // The user's move: OnScroll, then the position it asks for.
    void DoScroll(TScrollCode code, int trackPos = 0);
    int Length() const;
    int Thickness() const;
    int ArrowSize() const;
    void ThumbExtent(int& start, int& size) const;
    Part PartAt(TPoint p) const;
    int Along(TPoint p) const { return kind_ == sbHorizontal ? p.X : p.Y; }
    TRect PartRect(int start, int size) const;
    void Repeat();

    TScrollBarKind kind_ = sbHorizontal;
    int min_ = 0, max_ = 100, position_ = 0, pageSize_ = 0;
    int smallChange_ = 1, largeChange_ = 1;
    Part pressed_ = None;
    bool pressedInside_ = false;
    TPoint mouse_;
    int dragOffset_ = 0;
    int trackPos_ = 0;
    int timer_ = 0; // 0: none, 1: first delay, 2: repeating
};

// Names TScrollBarKind and TScrollCode for the streaming.
void DefineScrollBarTypes();

} // namespace platform
