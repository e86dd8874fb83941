/*
 * Sizes the canvas's own bitmap as 24-bit only when both dimensions are positive, and always
 * attaches the recorder.
 */
#include "platform/gdi/RecordingCanvas.h"

namespace platform {

TRecordingCanvas::TRecordingCanvas(int width, int height) : dc_(&bitmap_)
{
    if (width > 0 && height > 0) {
        bitmap_.SetPixelFormat(pf24bit);
        bitmap_.SetSize(width, height);
    }
    SetRecorder(&recorder_);
}

TRecordingCanvas::~TRecordingCanvas() = default;

} // namespace platform
