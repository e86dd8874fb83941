#include "platform/controls/TabControl.h"

#include "platform/controls/TextMeasure.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/DrawText.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kTabPadding = 12;
constexpr int kImageGap = 3;
constexpr int kPageMargin = 4;
} // namespace

void DefineTabControlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    DefineEnum<TTabPosition>("TTabPosition", {"tpTop", "tpBottom", "tpLeft", "tpRight"});
    DefineEnum<TTabStyle>("TTabStyle", {"tsTabs", "tsButtons", "tsFlatButtons"});
}

TCustomTabControl::TCustomTabControl(TComponent* AOwner)
    : TCustomControl(AOwner), tabs_(std::make_unique<TStringList>())
{
    controlStyle_ = TControlStyle{csDoubleClicks, csOpaque};
    SetBounds(0, 0, 289, 193);
    SetTabStop(true);
    tabs_->OnChange = [this](TObject*) { TabsListChanged(); };
    imageLink_.OnChange = [this](TObject*) { TabsListChanged(); };
}

TCustomTabControl::~TCustomTabControl()
{
    BeforeDestruction();
    tabs_->OnChange = nullptr;
}

void TCustomTabControl::TabsListChanged()
{
    if (tabIndex_ >= TabCount())
        tabIndex_ = -1;
    Realign();
    Invalidate();
}

void TCustomTabControl::SetTabIndex(int v)
{
    if (v < -1 || v >= TabCount() || v == tabIndex_)
        return;
    tabIndex_ = v;
    Invalidate();
}

void TCustomTabControl::SetTabHeight(int v)
{
    if (tabHeight_ == v || v < 0)
        return;
    tabHeight_ = v;
    TabsListChanged();
}

void TCustomTabControl::SetTabWidth(int v)
{
    if (tabWidth_ == v || v < 0)
        return;
    tabWidth_ = v;
    TabsListChanged();
}

void TCustomTabControl::SetImages(TCustomImageList* v)
{
    if (images_ == v)
        return;
    if (images_) {
        images_->UnRegisterChanges(&imageLink_);
        images_->RemoveFreeNotification(this);
    }
    images_ = v;
    if (images_) {
        images_->RegisterChanges(&imageLink_);
        images_->FreeNotification(this);
    }
    TabsListChanged();
}

void TCustomTabControl::SetOwnerDraw(bool v)
{
    if (ownerDraw_ == v)
        return;
    ownerDraw_ = v;
    Invalidate();
}

void TCustomTabControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TCustomControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == images_)
        SetImages(nullptr);
}

int TCustomTabControl::StripHeight() const
{
    if (TabCount() == 0)
        return 0;
    if (tabHeight_ > 0)
        return tabHeight_;
    int h = FontLineHeight(const_cast<TCustomTabControl*>(this)->Font());
    if (images_)
        h = std::max(h, images_->Height());
    return h + 6;
}

TRect TCustomTabControl::TabRect(int Index) const
{
    if (Index < 0 || Index >= TabCount())
        return TRect{};
    const int imageWidth = images_ ? images_->Width() + kImageGap : 0;
    int x = 2;
    for (int i = 0;; ++i) {
        int w = tabWidth_;
        if (w <= 0) {
            TRect r{};
            MeasureText(const_cast<TCustomTabControl*>(this)->Font(), tabs_->Strings(i), r, DT_SINGLELINE);
            w = r.Width() + kTabPadding + imageWidth;
        }
        if (i == Index)
            return Rect(x, 2, x + w, StripHeight());
        x += w;
    }
}

int TCustomTabControl::IndexOfTabAt(int X, int Y) const
{
    // The chosen tab stands out two pixels on each side.
    if (tabIndex_ >= 0) {
        TRect r = TabRect(tabIndex_);
        InflateRect(r, 2, 2);
        if (PtInRect(r, TPoint{X, Y}))
            return tabIndex_;
    }
    for (int i = 0; i < TabCount(); ++i)
        if (PtInRect(TabRect(i), TPoint{X, Y}))
            return i;
    return -1;
}

TRect TCustomTabControl::DisplayRect() const
{
    TRect r = ClientRect();
    r.Top += StripHeight();
    InflateRect(r, -kPageMargin, -kPageMargin);
    return r;
}

void TCustomTabControl::AdjustClientRect(TRect& Rect)
{
    Rect = DisplayRect();
}

bool TCustomTabControl::CanChange()
{
    bool allow = true;
    OnChanging(this, allow);
    return allow;
}

void TCustomTabControl::Change()
{
    OnChange(this);
}

void TCustomTabControl::SelectTab(int Index)
{
    if (Index < 0 || Index >= TabCount() || Index == tabIndex_)
        return;
    if (!CanChange())
        return;
    tabIndex_ = Index;
    Invalidate();
    Change();
}

int TCustomTabControl::GetImageIndex(int Index)
{
    int image = Index;
    OnGetImageIndex(this, Index, image);
    return image;
}

void TCustomTabControl::DrawTab(int Index, const TRect& Rect, bool Active)
{
    if (OnDrawTab)
        OnDrawTab(this, Index, Rect, Active);
    else
        Canvas()->FillRect(Rect);
}

void TCustomTabControl::DrawOneTab(int Index, bool Active)
{
    TCanvas* c = Canvas();
    TRect r = TabRect(Index);
    const int h = StripHeight();
    if (Active) {
        InflateRect(r, 2, 2);
        r.Bottom = h + 1;
    } else {
        r.Bottom = h;
    }
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(r);
    TRect e = r;
    DrawEdge(c->Handle(), e, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_SOFT);
    // The inside of the tab, within its edges.
    TRect inner = Rect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - (Active ? 1 : 0));
    if (ownerDraw_) {
        c->SetFont(Font());
        c->Brush()->SetColor(Color());
        DrawTab(Index, inner, Active);
    } else {
        TRect t = inner;
        if (images_) {
            const int image = GetImageIndex(Index);
            if (image >= 0 && image < images_->Count()) {
                TRect cr{};
                MeasureText(Font(), tabs_->Strings(Index), cr, DT_SINGLELINE);
                const int content = images_->Width() + kImageGap + cr.Width();
                const int x = t.Left + (t.Width() - content) / 2;
                images_->Draw(c, x, t.Top + (t.Height() - images_->Height()) / 2, image, Enabled());
                t.Left = x + images_->Width() + kImageGap;
                t.Right = t.Left + cr.Width();
            }
        }
        c->SetFont(Font());
        c->Brush()->SetStyle(bsClear);
        DrawText(c->Handle(), tabs_->Strings(Index), t, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        c->Brush()->SetStyle(bsSolid);
    }
    if (Active && Focused()) {
        TRect f = r;
        InflateRect(f, -3, -3);
        c->DrawFocusRect(f);
    }
}

void TCustomTabControl::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    if (TabCount() == 0)
        return;
    TRect body = Rect(0, StripHeight(), ClientWidth(), ClientHeight());
    DrawEdge(c->Handle(), body, EDGE_RAISED, BF_RECT | BF_SOFT);
    for (int i = 0; i < TabCount(); ++i)
        if (i != tabIndex_)
            DrawOneTab(i, false);
    if (tabIndex_ >= 0)
        DrawOneTab(tabIndex_, true);
}

void TCustomTabControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_FONTCHANGED:
        TCustomControl::Dispatch(Message);
        if (Message.Msg == CM_FONTCHANGED)
            Realign();
        Invalidate();
        return;
    default: break;
    }
    TCustomControl::Dispatch(Message);
}

void TCustomTabControl::DefaultHandler(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const int i = IndexOfTabAt(LParamX(Message.LParam), LParamY(Message.LParam));
        if (i >= 0) {
            SelectTab(i);
            if (CanFocus() && !Focused())
                SetFocus();
        }
        return;
    }
    case WM_KEYDOWN:
        if (Message.WParam == VK_LEFT || Message.WParam == VK_RIGHT) {
            SelectTab(tabIndex_ + (Message.WParam == VK_RIGHT ? 1 : -1));
            return;
        }
        break;
    default: break;
    }
    TCustomControl::DefaultHandler(Message);
}

} // namespace platform
