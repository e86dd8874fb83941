#pragma once
// TGraphic: the root of pictures that a canvas can draw (bitmaps, JPEG
// images): size, emptiness, transparency, loading and saving, and the
// "Data" form of the picture property.

#include "platform/gdi/Geometry.h"
#include "platform/rtl/Events.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/Stream.h"

namespace platform {

class TCanvas;

class TGraphic : public TPersistent {
    V_CLASS(TGraphic, TPersistent)
public:
    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetWidth(int v) = 0;
    virtual void SetHeight(int v) = 0;
    bool Transparent() const { return transparent_; }
    virtual void SetTransparent(bool v);
    bool Modified() const { return modified_; }
    void SetModified(bool v);

    // The picture in its file format. A stream that does not hold a valid
    // picture raises EInvalidGraphic and leaves the picture as it was.
    virtual void LoadFromStream(TStream* stream) = 0;
    virtual void SaveToStream(TStream* stream) = 0;
    void LoadFromFile(const AnsiString& fileName);
    // Written whole (temporary file and rename); EFCreateError on failure,
    // the previous file is kept.
    void SaveToFile(const AnsiString& fileName);

    // The picture as the "Data" property of a form holds it. A picture
    // published as a sub-object (a button's Glyph) streams its "Data"
    // itself, written only when it is not empty.
    virtual void ReadData(TStream* stream);
    virtual void WriteData(TStream* stream);
    void DefineProperties(TFiler* Filer) override;

    // Draws the picture into rect of the canvas, stretched.
    virtual void Draw(TCanvas* canvas, const TRect& rect) = 0;

    TNotifyEvent OnChange;

protected:
    virtual void Changed();

private:
    bool transparent_ = false;
    bool modified_ = false;
};

} // namespace platform
