#pragma once
// A bevel panel with a background picture of its own: an image-list item,
// or the parent chain's background passed through the bitmap effect. It
// offers the picture to its transparent children; inside a form display it
// can take the display's background instead.

#include "widgets/vwk/controls/VWKCustomBevelPanel.h"

namespace widgets {

// Marks the control that shows embedded forms over its own background, so
// that a panel on such a form (FDSupport) can take that background.
class IVWKFormDisplayHost : public IVWKInterface {
protected:
    ~IVWKFormDisplayHost() = default;
};

class TVWKCustomParentPanel : public TVWKCustomBevelPanel {
    V_CLASS(TVWKCustomParentPanel, TVWKCustomBevelPanel)
public:
    explicit TVWKCustomParentPanel(TComponent* AOwner);
    ~TVWKCustomParentPanel() override;

    bool FDSupport() const { return fdSupport_; }
    void SetFDSupport(bool Value);
    // FDSupport, Transparent, and a parent's parent that hosts forms.
    bool FormDispSupport();
    // Rebuilds the own background; without Force it is kept while it still
    // covers the client area.
    virtual void CreateBack(bool Force);
    // The own background (null: none).
    platform::TBitmap* OwnBackground() const { return back_.get(); }

    bool CheckOptimized() override { return back_ || BackBitmapCheck(); }
    bool BackBitmapCheck() override;
    platform::TBitmap* BackBitmap() override;
    platform::TPoint BackMapPoint(const platform::TPoint& P) override;
    bool BackDrawArea(platform::TCanvas* Canvas, const platform::TRect& Dest, const platform::TPoint& Src,
                      platform::WORD Flags) override;
    void BackUpdate() override;
    void GetChange(TObject* Sender) override;
    void GetIMLChange(TObject* Sender) override;
    bool GetEmpty() override;
    void Loaded() override;
    void Dispatch(platform::TMessage& Message) override;

protected:
    void Paint() override;
    void FillControl() override;
    void DoForwardBackFX() override { GetChange(GetBackFX()); }
    // Whether an own background is wanted now.
    virtual bool WantsBack(bool Transparent);
    // Draws the picture into the own background (sized already).
    virtual void DrawOwnBack(platform::WORD Flags);
    // Takes the parent chain's background (through BackDrawArea) as the own
    // one; false when the parent chain has none.
    bool CopyParentBack();
    // The own background, made when missing.
    platform::TBitmap* NeedBack();
    void FreeBack() { back_.reset(); }
    // The draw flags of the background's picture.
    static platform::WORD BackDrawFlags();
    // The enclosing form host (the parent's parent), when there is one.
    platform::TControl* FormDisplay();

private:
    std::unique_ptr<platform::TBitmap> back_;
    bool fdSupport_ = false;
};

} // namespace widgets
