/*
 * Declares the status bar, its panel items and the collection that holds them. Each panel setter
 * goes through Set, which ignores equal values and otherwise reports a change. The collection
 * keeps the bar pointer so that it can repaint the bar. The bar owns the collection for its whole
 * life and reads the panels when it paints.
 */
#pragma once
// TStatusBar: a bar along the bottom of its parent, divided into panels
// (each with its text, width, alignment and bevel), or one simple text
// across the whole bar, with the sizing grip at its right end.

#include "platform/controls/CustomControl.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/rtl/Collection.h"
#include "platform/rtti/Published.h"

namespace platform {

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };
enum TStatusPanelStyle { psText, psOwnerDraw };

class TStatusBar;

class TStatusPanel : public TCollectionItem {
    V_CLASS(TStatusPanel, TCollectionItem)
public:
    explicit TStatusPanel(TCollection* Collection) : TCollectionItem(Collection) {}
    static void DefinePublished(TPublisher<TStatusPanel>& p);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v) { Set(alignment_, v); }
    TStatusPanelBevel Bevel() const { return bevel_; }
    void SetBevel(TStatusPanelBevel v) { Set(bevel_, v); }
    TStatusPanelStyle Style() const { return style_; }
    void SetStyle(TStatusPanelStyle v) { Set(style_, v); }
    const AnsiString& Text() const { return text_; }
    void SetText(const AnsiString& v) { Set(text_, v); }
    int Width() const { return width_; }
    void SetWidth(int v) { Set(width_, v); }
    void Assign(TPersistent* Source) override;

private:
    // Comparing first means assigning an equal value triggers no change notice; V must support ==
    // and assignment.
    template <class V>
    void Set(V& field, const V& v)
    {
        if (field == v)
            return;
        field = v;
        Changed(false);
    }
    TAlignment alignment_ = taLeftJustify;
    TStatusPanelBevel bevel_ = pbLowered;
    TStatusPanelStyle style_ = psText;
    AnsiString text_;
    // Panel width in pixels. It is ignored for the last panel, which PanelRect stretches to the
    // right edge.
    int width_ = 50;
};

class TStatusPanels : public TOwnedCollection {
    V_CLASS(TStatusPanels, TOwnedCollection)
public:
    explicit TStatusPanels(TStatusBar* Bar);
    TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
    TStatusPanel* Items(int i) const { return ItemAs<TStatusPanel>(i); }
    TStatusPanel* operator[](int i) const { return Items(i); }

protected:
    void Update(TCollectionItem* Item) override;

private:
    // The bar that owns this collection through panels_, repainted on every change.
    TStatusBar* bar_;
};

using TDrawPanelEvent = TEvent<TStatusBar*, TStatusPanel*, const TRect&>;

class TStatusBar : public TCustomControl {
    V_CLASS(TStatusBar, TCustomControl)
public:
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;
    static void DefinePublished(TPublisher<TStatusBar>& p);

    TStatusPanels* Panels() const { return panels_.get(); }
    // Copies the given panels into the existing collection; the collection object itself is never
    // replaced.
    void SetPanels(TStatusPanels* v) { panels_->Assign(v); }
    bool SimplePanel() const { return simplePanel_; }
    void SetSimplePanel(bool v);
    const AnsiString& SimpleText() const { return simpleText_; }
    void SetSimpleText(const AnsiString& v);
    bool SizeGrip() const { return sizeGrip_; }
    void SetSizeGrip(bool v);
    // The rectangle of a panel in the bar's client area.
    TRect PanelRect(int Index) const;

    // Raised by Paint for psOwnerDraw panels, with the rectangle inside the panel's bevel.
    TDrawPanelEvent OnDrawPanel;

protected:
    void Paint() override;

private:
    std::unique_ptr<TStatusPanels> panels_;
    bool simplePanel_ = false;
    AnsiString simpleText_;
    bool sizeGrip_ = true;
};

} // namespace platform
