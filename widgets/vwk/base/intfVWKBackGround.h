#pragma once
// How a transparent control obtains the picture that lies under it: the
// nearest container that keeps a background bitmap answers, and the
// mapping accumulates each level's position down to the control.

#include "platform/gdi/Geometry.h"
#include "platform/gdi/Palette.h"
#include "platform/win/Messages.h"
#include "widgets/vwk/base/intfVWKBase.h"

#include <cstdint>

namespace platform {
class TBitmap;
class TCanvas;
class TComponent;
class TControl;
} // namespace platform

namespace widgets {

using platform::HPALETTE;

class IVWKBackground : public IVWKInterface {
public:
    static constexpr const char* IID = "{0068598D-C5C6-488F-8E00-D813525C9163}";
    // The bitmap that holds the background of the implementer's area, or nil.
    virtual platform::TBitmap* BackBitmap() = 0;
    virtual bool BackBitmapCheck() = 0;
    // Draws the background into Dest of Canvas, Src being the offset of Dest
    // within the implementer; true when something was drawn.
    virtual bool BackDrawArea(platform::TCanvas* Canvas, const platform::TRect& Dest, const platform::TPoint& Src,
                              platform::WORD Flags) = 0;
    virtual bool isTransparentSet() = 0;
    // A point of the client area in the coordinates of the background bitmap.
    virtual platform::TPoint BackMapPoint(const platform::TPoint& P) = 0;
    virtual HPALETTE BackBitmapPalette() = 0;
    // The background changed: rebuild what depends on it and repaint.
    virtual void BackUpdate() = 0;
    // The children that share this background.
    virtual platform::TControl* BackControl(int Index) = 0;
    virtual int BackControlCount() = 0;

protected:
    ~IVWKBackground() = default;
};

// The default answers that the controls' IVWKBackground operations use.
platform::TBitmap* VWKBackBitmap(platform::TControl* Control);
bool VWKBackBitmapCheck(platform::TControl* Control);
platform::TPoint VWKBackMapPoint(platform::TControl* Control, const platform::TPoint& P);
HPALETTE VWKBackBitmapPalette(platform::TControl* Control);
bool VWKBackDrawArea(platform::TControl* Control, platform::TCanvas* Canvas, const platform::TRect& Dest,
                     const platform::TPoint& Src, platform::WORD Flags);
// Tells every background-sharing child of Control (or of Component, when
// Control has no background) other than Component to update.
void VWKBackUpdate(platform::TComponent* Component, platform::TControl* Control);
void VWKBackUpdate(platform::TControl* Control);

} // namespace widgets
