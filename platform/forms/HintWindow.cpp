/*
 * THintWindow draws a caption in the info colours and shows it in a popup host. CalcHintRect
 * measures the text wrapped at a width of 300 and adds room for the border; the point form of
 * ActivateHint moves that rectangle to the screen point and hands it to the rectangle form, which
 * sets the caption and bounds and then shows the popup. ReleaseHandle hides it. GetShortHint and
 * GetLongHint split a hint at its first "|".
 */
#include "platform/forms/HintWindow.h"

#include "platform/gdi/DrawText.h"
#include "platform/host/HostWindow.h"

namespace platform {

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetColor(clInfoBk);
    SetParentFont(false);
    Font()->SetColor(clInfoText);
    SetVisible(false);
}

THintWindow::~THintWindow()
{
    BeforeDestruction();
}

void THintWindow::CreateParams(TCreateParams& Params)
{
    TCustomControl::CreateParams(Params);
    // The style is replaced, not added to, so only WS_BORDER is left.
    Params.Style = WS_BORDER;
}

TRect THintWindow::CalcHintRect(const AnsiString& Text)
{
    TRect r = Rect(0, 0, 300, 0);
    Canvas()->Font()->Assign(Font());
    // Without a canvas handle the text is not measured: r stays 300 wide and 0 high and comes back
    // as 306 by 2.
    if (HDC dc = Canvas()->Handle())
        DrawText(dc, Text, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    // Room for the border and a margin.
    r.Right += 6;
    r.Bottom += 2;
    return r;
}

void THintWindow::ActivateHint(TPoint ScreenPos, const AnsiString& Text)
{
    TRect r = CalcHintRect(Text);
    OffsetRect(r, ScreenPos.X, ScreenPos.Y);
    ActivateHint(r, Text);
}

void THintWindow::ActivateHint(TRect Rect, const AnsiString& Text)
{
    SetCaption(Text);
    SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    popup_.Show();
}

void THintWindow::ReleaseHandle()
{
    SetVisible(false);
    popup_.Hide();
}

bool THintWindow::Showing() const
{
    return popup_.Showing();
}

void THintWindow::Paint()
{
    TRect r = ClientRect();
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(r);
    Canvas()->Font()->Assign(Font());
    Canvas()->Brush()->SetStyle(bsClear);
    r.Left += 2;
    r.Top += 1;
    DrawText(Canvas()->Handle(), Caption(), r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    Canvas()->Brush()->SetStyle(bsSolid);
}

AnsiString GetShortHint(const AnsiString& Hint)
{
    // For "a|b|c" the short hint is "a" and the long hint is "b|c"; with no bar, both give the
    // whole text.
    const std::size_t bar = Hint.find('|');
    return bar == AnsiString::npos ? Hint : Hint.substr(0, bar);
}

AnsiString GetLongHint(const AnsiString& Hint)
{
    const std::size_t bar = Hint.find('|');
    return bar == AnsiString::npos ? Hint : Hint.substr(bar + 1);
}

} // namespace platform
