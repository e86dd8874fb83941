/*
 * Paints a status bar that is either one sunken panel of simple text or a row of panels laid out
 * left to right with a gap between them, the last stretched to the right edge. Edits to a panel go
 * through the owned collection, whose Update repaints the whole bar. Paint takes each panel's
 * place from PanelRect, draws its bevel, then its text or the OnDrawPanel event, and finally the
 * size grip.
 */
#include "platform/controls/StatusBar.h"

#include "platform/controls/ControlProperties.h"
#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/DrawText.h"
#include "platform/gdi/FrameControl.h"

namespace platform {

namespace {

// The static flag makes the registration run once however many DefinePublished calls reach it. The
// standard types come first, since the panels also publish TAlignment.
void DefineStatusBarTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    DefineStdControlTypes();
    DefineEnum<TStatusPanelBevel>("TStatusPanelBevel", {"pbNone", "pbLowered", "pbRaised"});
    DefineEnum<TStatusPanelStyle>("TStatusPanelStyle", {"psText", "psOwnerDraw"});
}

// Pixels between neighbouring panels and above all of them.
constexpr int kPanelGap = 2;
constexpr int kGripSize = 12;

} // namespace

// Copies all five fields from another panel and reports a single change for the whole copy. Any
// other source goes to the base class.
void TStatusPanel::Assign(TPersistent* Source)
{
    if (auto* s = dynamic_cast<TStatusPanel*>(Source)) {
        alignment_ = s->alignment_;
        bevel_ = s->bevel_;
        style_ = s->style_;
        text_ = s->text_;
        width_ = s->width_;
        Changed(false);
        return;
    }
    TCollectionItem::Assign(Source);
}

void TStatusPanel::DefinePublished(TPublisher<TStatusPanel>& p)
{
    DefineStatusBarTypes();
    p.Enum("Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment, taLeftJustify)
        .Enum("Bevel", &TStatusPanel::Bevel, &TStatusPanel::SetBevel, pbLowered)
        .Enum("Style", &TStatusPanel::Style, &TStatusPanel::SetStyle, psText)
        .Str("Text", &TStatusPanel::Text, &TStatusPanel::SetText)
        .Int("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth);
}

TStatusPanels::TStatusPanels(TStatusBar* Bar) : TOwnedCollection(Bar, TStatusPanel::StaticClass()), bar_(Bar)
{
    SetPropName("Panels");
}

// Every change, whichever item it concerns, repaints the entire bar.
void TStatusPanels::Update(TCollectionItem*)
{
    bar_->Invalidate();
}

TStatusBar::TStatusBar(TComponent* AOwner) : TCustomControl(AOwner)
{
    controlStyle_ = TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
    panels_ = std::make_unique<TStatusPanels>(this);
    SetParentColor(false);
    SetColor(clBtnFace);
    // Zero width and 19 pixels high; alBottom then stretches it along its parent's bottom edge.
    SetBounds(0, 0, 0, 19);
    SetAlign(alBottom);
}

TStatusBar::~TStatusBar()
{
    BeforeDestruction();
}

void TStatusBar::SetSimplePanel(bool v)
{
    SetLook(simplePanel_, v);
}

void TStatusBar::SetSimpleText(const AnsiString& v)
{
    SetLook(simpleText_, v);
}

void TStatusBar::SetSizeGrip(bool v)
{
    SetLook(sizeGrip_, v);
}

// Sums the widths and gaps of the earlier panels: with widths 50 and 80, the third panel starts at
// 50 + 2 + 80 + 2 = 134. The last panel runs to the client's right edge. right is never below x,
// so a panel starting past the edge gets zero width.
TRect TStatusBar::PanelRect(int Index) const
{
    int x = 0;
    for (int i = 0; i < Index; ++i)
        x += panels_->Items(i)->Width() + kPanelGap;
    int right = Index == panels_->Count() - 1 ? ClientWidth() : x + panels_->Items(Index)->Width();
    return Rect(x, kPanelGap, std::max(right, x), ClientHeight());
}

void TStatusBar::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    c->SetFont(Font());
    auto drawText = [&](TRect r, const AnsiString& text, TAlignment align) {
        // Indexed by the alignment in its declared order: left, right, centre.
        static constexpr unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
        InflateRect(r, -2, 0);
        // A clear brush keeps the text from painting a background over the bevel; the solid style
        // is restored for later fills.
        c->Brush()->SetStyle(bsClear);
        DrawText(c->Handle(), text, r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | kAlign[align]);
        c->Brush()->SetStyle(bsSolid);
    };
    // With no panels and SimplePanel off, only the background shows.
    if (simplePanel_ || panels_->Count() == 0) {
        TRect r = Rect(0, kPanelGap, ClientWidth(), ClientHeight());
        if (simplePanel_) {
            // BF_ADJUST shrinks r to inside the edge, so text and owner drawing stay within the
            // bevel.
            DrawEdge(c->Handle(), r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
            drawText(r, simpleText_, taLeftJustify);
        }
    } else {
        for (int i = 0; i < panels_->Count(); ++i) {
            TStatusPanel* p = panels_->Items(i);
            TRect r = PanelRect(i);
            if (p->Bevel() != pbNone)
                DrawEdge(c->Handle(), r, p->Bevel() == pbLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER,
                         BF_RECT | BF_ADJUST);
            // Owner-drawn panels get the rectangle already shrunk inside their bevel.
            if (p->Style() == psOwnerDraw)
                OnDrawPanel(this, p, r);
            else
                drawText(r, p->Text(), p->Alignment());
        }
    }
    // The grip is drawn last, over any panel, in a square of kGripSize plus one pixel at the
    // bottom-right corner.
    if (sizeGrip_) {
        TRect g = Rect(ClientWidth() - kGripSize - 1, ClientHeight() - kGripSize - 1, ClientWidth(), ClientHeight());
        DrawFrameControl(c->Handle(), g, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    }
}

void TStatusBar::DefinePublished(TPublisher<TStatusBar>& p)
{
    DefineStatusBarTypes();
    PublishInherited(p, {"Left", "Top", "Width", "Height"});
    p.Enum("Align", &TControl::Align, &TControl::SetAlign, alBottom);
    PublishInherited(p, {"Anchors", "AutoSize", "BiDiMode"});
    p.Int("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth, 0);
    // Color is written only when the bar does not take its parent's color.
    p.Color("Color", &TControl::Color, &TControl::SetColor, clBtnFace).Stored([](TControl* c) {
        return !c->ParentColor();
    });
    PublishInherited(p, {"Constraints", "DragCursor", "DragKind", "DragMode", "Enabled", "Font"});
    p.Collection<TStatusPanel>("Panels", [](TStatusBar* s) -> TOwnedCollection* { return s->Panels(); });
    PublishInherited(p, {"ParentBiDiMode"});
    p.Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false);
    PublishInherited(p, {"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Hint", "Cursor", "Tag"});
    p.Bool("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel, false);
    p.Str("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText);
    p.Bool("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip, true);
    PublishInherited(p, {"Visible", "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDock",
                         "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDock",
                         "OnStartDrag"});
    p.Event("OnDrawPanel", &TStatusBar::OnDrawPanel);
}

} // namespace platform
