#pragma once
// A canvas that records every drawing call with its arguments, for tests
// that check calls and rectangles rather than pixels. With a size it also
// draws, on its own bitmap; without one it only records (text is still
// measured). Any other canvas records too once given a recorder
// (TCanvas::SetRecorder).

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/CanvasRecorder.h"

namespace platform {

class TRecordingCanvas : public TCanvas {
    V_CLASS(TRecordingCanvas, TCanvas)
public:
    explicit TRecordingCanvas(int width = 0, int height = 0);
    ~TRecordingCanvas() override;

    TCanvasRecorder& Record() { return recorder_; }
    // What was drawn (empty without a size).
    TBitmap& Pixels() { return bitmap_; }

protected:
    void CreateHandle() override { SetHandle(&dc_); }

private:
    TCanvasRecorder recorder_;
    TBitmap bitmap_;
    TDC dc_;
};

} // namespace platform
