#pragma once
// THeaderControl: a row of column headers (sections) across the top of a
// list. Each section has its caption, width (kept within MinWidth and
// MaxWidth), alignment and style (text, or drawn by OnDrawSection). The
// user drags the divider at a section's right edge to resize it
// (OnSectionTrack while dragging, OnSectionResize at the end) and clicks a
// section to press it (OnSectionClick), when the control is enabled.
// Style hsButtons draws raised buttons, hsFlat flat dividers; HotTrack
// lights the section under the pointer.

#include "platform/controls/CustomControl.h"
#include "platform/controls/StdControlTypes.h"
#include "platform/rtl/Collection.h"
#include "platform/rtti/Published.h"

namespace platform {

class THeaderControl;

enum THeaderSectionStyle { hsText, hsOwnerDraw };
enum THeaderStyle { hsButtons, hsFlat };
enum TSectionTrackState { tsTrackBegin, tsTrackMove, tsTrackEnd };

class THeaderSection : public TCollectionItem {
    V_CLASS(THeaderSection, TCollectionItem)
public:
    explicit THeaderSection(TCollection* Collection) : TCollectionItem(Collection) {}
    static void DefinePublished(TPublisher<THeaderSection>& p);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment v) { Set(alignment_, v); }
    bool AllowClick() const { return allowClick_; }
    void SetAllowClick(bool v) { allowClick_ = v; }
    int MaxWidth() const { return maxWidth_; }
    void SetMaxWidth(int v);
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int v);
    THeaderSectionStyle Style() const { return style_; }
    void SetStyle(THeaderSectionStyle v) { Set(style_, v); }
    const AnsiString& Text() const { return text_; }
    void SetText(const AnsiString& v) { Set(text_, v); }
    int Width() const { return width_; }
    // Kept within MinWidth and MaxWidth.
    void SetWidth(int v);
    // The section's left and right edges in the header.
    int Left() const;
    int Right() const { return Left() + width_; }
    void Assign(TPersistent* Source) override;

private:
    template <class V>
    void Set(V& field, const V& v)
    {
        if (field == v)
            return;
        field = v;
        Changed(false);
    }
    TAlignment alignment_ = taLeftJustify;
    bool allowClick_ = true;
    int maxWidth_ = 10000;
    int minWidth_ = 0;
    THeaderSectionStyle style_ = hsText;
    AnsiString text_;
    int width_ = 50;
};

class THeaderSections : public TOwnedCollection {
    V_CLASS(THeaderSections, TOwnedCollection)
public:
    explicit THeaderSections(THeaderControl* Header);
    THeaderSection* Add() { return static_cast<THeaderSection*>(TCollection::Add()); }
    THeaderSection* Items(int i) const { return ItemAs<THeaderSection>(i); }
    THeaderSection* operator[](int i) const { return Items(i); }

protected:
    void Update(TCollectionItem* Item) override;

private:
    THeaderControl* header_;
};

using TSectionNotifyEvent = TEvent<THeaderControl*, THeaderSection*>;
using TSectionTrackEvent = TEvent<THeaderControl*, THeaderSection*, int, TSectionTrackState>;
using TDrawSectionEvent = TEvent<THeaderControl*, THeaderSection*, const TRect&, bool>;

class THeaderControl : public TCustomControl {
    V_CLASS(THeaderControl, TCustomControl)
public:
    explicit THeaderControl(TComponent* AOwner);
    ~THeaderControl() override;
    static void DefinePublished(TPublisher<THeaderControl>& p);

    THeaderSections* Sections() const { return sections_.get(); }
    void SetSections(THeaderSections* v) { sections_->Assign(v); }
    THeaderStyle Style() const { return style_; }
    void SetStyle(THeaderStyle v);
    bool HotTrack() const { return hotTrack_; }
    void SetHotTrack(bool v) { hotTrack_ = v; }
    // The section under a client x (-1: none); Divider: the section whose
    // right edge is within 3 pixels of x.
    int SectionAt(int X) const;
    int DividerAt(int X) const;
    int Pressed() const { return pressed_; }
    int Tracking() const { return tracking_; }

    TSectionNotifyEvent OnSectionClick;
    TSectionNotifyEvent OnSectionResize;
    TSectionTrackEvent OnSectionTrack;
    TDrawSectionEvent OnDrawSection;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // The section resized by the user (OnSectionResize).
    virtual void SectionResize(THeaderSection* Section) { OnSectionResize(this, Section); }
    virtual void SectionClick(THeaderSection* Section) { OnSectionClick(this, Section); }
    virtual void SectionTrack(THeaderSection* Section, int Width, TSectionTrackState State)
    {
        OnSectionTrack(this, Section, Width, State);
    }
    virtual void DrawSection(THeaderSection* Section, const TRect& Rect, bool Pressed);

private:
    std::unique_ptr<THeaderSections> sections_;
    THeaderStyle style_ = hsButtons;
    bool hotTrack_ = false;
    int pressed_ = -1;
    int tracking_ = -1;
    int hot_ = -1;
    int trackOffset_ = 0;
};

// Names the header's kinds for the streaming.
void DefineHeaderTypes();

} // namespace platform
