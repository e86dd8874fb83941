/*
 * Implements the process-wide application object. Construction takes the single-instance check,
 * creates the timer pool and the ini store, and fixes the stopwatch unit and the system check-box
 * cell size; destruction frees these and releases the instance lock. The visual-style switch ends
 * in DoThemeChange, which messages every visible form and its windowed descendants. Timer idents
 * come from a fixed range tracked in a bitset before they reach the pool. The brush and check-box
 * bitmaps are made on first use and kept until destruction.
 */
#include "widgets/vwk/base/VwkclassApplication.h"

#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "platform/gdi/Bitmap.h"
#include "platform/host/ExceptionDisplay.h"
#include "platform/host/MessageBox.h"
#include "platform/host/SingleInstance.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sys/Clock.h"
#include "platform/sys/InstanceLock.h"
#include "widgets/vwk/base/VWKIniCtrl.h"
#include "widgets/vwk/base/VWKXPStyles.h"
#include "widgets/vwk/support/Vwkclass.h"
#include "widgets/vwk/support/VwkprocsPaths.h"
#include "widgets/vwk/support/Vwkstrings.h"

#include <cmath>
#include <vector>

namespace widgets {

using namespace platform;

// Made and freed by the widget library's start-up (VwkStartUp).
TVWKApplication* VWKApplication = nullptr;

namespace {

// Application timer idents are kIdentBase plus 1..kIdentCount, i.e. 0xFD01 to 0xFDFA; bit n of
// idents_ marks kIdentBase + n as in use.
constexpr std::uint16_t kIdentBase = 0xFD00;
constexpr int kIdentCount = 250;

} // namespace

TVWKApplication::TVWKApplication(TComponent* AOwner) : TComponent(AOwner)
{
    // An empty name makes SetLogName derive the log file from the program file, so a log name
    // exists from the start.
    SetLogName("");
    // The program's one single-instance lock answers, under the program
    // file's name (the name the program takes the lock with).
    running_ = AnotherInstanceRuns(platform::AnsiToUtf8(VWKExtractFileName(VWKProgramFile())), instanceMark_);
    // The pool gets no owner; the destructor frees it explicitly.
    pool_ = std::make_unique<TVWKTimerPool>(nullptr, 50);
    iniCtrl_ = std::make_unique<TVWKIniCtrl>(nullptr);
    // The stopwatch counts the program clock's milliseconds.
    frequency_ = 1000;
    // The classic check-box images: a strip of 4 x 3 cells of 13 x 13.
    checkWidth_ = 52 / 4;
    // 52 / 4 = 13 and 39 / 3 = 13: one cell of the 4 x 3 strip.
    checkHeight_ = 39 / 3;
}

TVWKApplication::~TVWKApplication()
{
    BeforeDestruction();
    patternBitmap_.reset();
    brushBitmap_.reset();
    checkBitmap_.reset();
    iniCtrl_.reset();
    pool_.reset();
    // The instance lock is released last, after every owned object has been freed.
    UnlockInstanceFile(instanceMark_);
}

bool TVWKApplication::GetXPThemesSupported() const
{
    return XPThemesAvailable;
}

bool TVWKApplication::GetUseXPThemes() const
{
    // With XPThemesAvailable false this is always false, whatever useXPThemes_ holds.
    return useXPThemes_ && GetXPThemesSupported();
}

void TVWKApplication::InitXPSupport()
{
    useXPThemes_ = GetXPThemesSupported();
}

void TVWKApplication::SetXPThemeSupport(bool Value)
{
    // Switching on is refused where no styles exist; switching off is always stored.
    if (Value == useXPThemes_ || (Value && !GetXPThemesSupported()))
        return;
    useXPThemes_ = Value;
    // While designing, or without styles, only the flag changes and the forms are told nothing;
    // with XPThemesAvailable false, no call from here reaches DoThemeChange.
    if (ComponentState().Contains(csDesigning) || !XPThemesAvailable)
        return;
    DoThemeChange();
}

void TVWKApplication::SetXPVWKOnly(bool Value)
{
    if (Value == xpVWKOnly_)
        return;
    xpVWKOnly_ = Value;
    // Without visual styles there are no theme properties to apply.
    if (Value && !useXPThemes_ && XPThemesAvailable)
        DoThemeChange();
}

namespace {

// WM_THEMECHANGED to every windowed descendant that has its window, each
// child before its own children.
void TellThemeChanged(TWinControl* Parent)
{
    // Works on its own vector of the children, taken before any message is sent.
    const std::vector<TControl*> kids = Parent->WinControls();
    for (TControl* c : kids) {
        // The static_cast relies on WinControls returning only windowed controls.
        auto* w = static_cast<TWinControl*>(c);
        if (w->HandleAllocated())
            w->Perform(WM_THEMECHANGED);
        // Recurses even into children without a window, so their windowed descendants are still
        // reached.
        TellThemeChanged(w);
    }
}

} // namespace

void TVWKApplication::DoThemeChange()
{
    if (!Screen)
        return;
    // Forms are gathered first because a handler may close forms and change Screen's list while it
    // is being walked.
    std::vector<TForm*> forms;
    for (int i = 0; i < Screen->FormCount(); ++i)
        forms.push_back(Screen->Forms(i));
    for (TForm* f : forms) {
        // A handler may have closed a form meanwhile.
        if (Screen->IndexOf(f) < 0 || !f->Visible())
            continue;
        // Each form gets CM_VWKTHEMECHANGED through Broadcast, then each windowed descendant gets
        // WM_THEMECHANGED; the form itself hears WM_THEMECHANGED only when XPVWKOnly is off.
        TMessage m{CM_VWKTHEMECHANGED, 0, 0, 0};
        f->Broadcast(m);
        TellThemeChanged(f);
        if (!xpVWKOnly_)
            f->Perform(WM_THEMECHANGED);
    }
}

void TVWKApplication::SetEditMode(TVWKEditModes Value)
{
    if (Value == editMode_)
        return;
    editMode_ = Value;
    // Fires only on a real change; setting the same mode again is silent.
    if (OnEditModeChange)
        OnEditModeChange(this);
}

TBitmap* TVWKApplication::GetBrushBitmap(TColor Color)
{
    // The cached bitmap is reused for the same colour; brushColor_ starts at a value no colour
    // matches, so the first call always paints.
    if (brushBitmap_ && Color == brushColor_)
        return brushBitmap_.get();
    // Only the first call fills white; later calls repaint only the odd cells, since the even
    // cells stay white.
    if (!brushBitmap_) {
        brushBitmap_ = std::make_unique<TBitmap>();
        brushBitmap_->SetSize(8, 8);
        brushBitmap_->Canvas()->Brush()->SetColor(clWhite);
        brushBitmap_->Canvas()->FillRect(Rect(0, 0, 8, 8));
    }
    // Cells with odd x + y take Color: (1,0) and (0,1) get Color, while (0,0) and (1,1) stay
    // white, giving the chequer.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if ((x + y) % 2 == 1)
                brushBitmap_->Canvas()->SetPixel(x, y, Color);
    brushColor_ = Color;
    return brushBitmap_.get();
}

TBitmap* TVWKApplication::GetBitmap()
{
    if (!patternBitmap_) {
        patternBitmap_ = std::make_unique<TBitmap>();
        // A copy of the chequer in colour 0, so later GetBrushBitmap calls with other colours
        // leave it unchanged.
        patternBitmap_->Assign(GetBrushBitmap(0));
    }
    return patternBitmap_.get();
}

void TVWKApplication::SetCheckBitmap(TBitmap* Bitmap)
{
    if (!checkBitmap_)
        checkBitmap_ = std::make_unique<TBitmap>();
    checkBitmap_->Assign(Bitmap);
}

int TVWKApplication::GetCheckCustomWidth() const
{
    // The strip holds six images side by side, so a 78-pixel-wide strip gives 13 per image; 0
    // before any bitmap is set.
    return checkBitmap_ ? checkBitmap_->Width() / 6 : 0;
}

int TVWKApplication::GetCheckCustomHeight() const
{
    return checkBitmap_ ? checkBitmap_->Height() : 0;
}

std::uint16_t TVWKApplication::AddTimer(std::uint16_t Interval, TNotifyEvent OnTimer)
{
    return AddTimerExt(Interval, true, -1, std::move(OnTimer));
}

std::uint16_t TVWKApplication::AddTimerExt(std::uint16_t Interval, bool Enabled, int CallCount, TNotifyEvent OnTimer)
{
    int free = 0;
    // Takes the lowest unused slot in 1..250; free stays 0 when all are taken.
    for (int i = 1; i <= kIdentCount && free == 0; ++i)
        if (!idents_.test(static_cast<size_t>(i)))
            free = i;
    // Every ident taken: refused, so that none is handed out twice.
    if (free == 0)
        return 0;
    const auto ident = static_cast<std::uint16_t>(kIdentBase + free);
    // The slot is marked only after the pool has accepted the timer, so a refused add leaves it
    // free.
    try {
        pool_->AddTimerExt(ident, Interval, Enabled, CallCount, std::move(OnTimer));
    } catch (const Exception&) {
        return 0;
    }
    idents_.set(static_cast<size_t>(free));
    return ident;
}

TVWKTimerItem* TVWKApplication::GetTimer(std::uint16_t Ident) const
{
    return pool_->GetTimer(Ident);
}

void TVWKApplication::RemoveTimer(std::uint16_t Ident)
{
    // Idents at or below the base are ignored. Any ident above it goes to the pool, but only
    // 0xFD01..0xFDFA free a slot.
    if (Ident <= kIdentBase)
        return;
    pool_->RemoveTimer(Ident);
    const int app = Ident - kIdentBase;
    if (app <= kIdentCount)
        idents_.reset(static_cast<size_t>(app));
}

void TVWKApplication::STWStart()
{
    stopwatchStart_ = Clock::Now();
}

double TVWKApplication::STWStopExt() const
{
    // The constructor sets frequency_ to 1000, so the zero test only guards the division. For
    // example, 1500 clock units since STWStart give 1500 / 1000 = 1.5 seconds.
    if (frequency_ == 0)
        return 0;
    return static_cast<double>(Clock::Now() - stopwatchStart_) / static_cast<double>(frequency_);
}

int TVWKApplication::STWStop() const
{
    // Seconds back to milliseconds, rounded to the nearest: 1.5 s gives 1500.
    return static_cast<int>(std::nearbyint(STWStopExt() * 1000));
}

bool TVWKApplication::QuitWindows(TVWKExitCode)
{
    return false;
}

AnsiString TVWKApplication::GetDefaultRegPath() const
{
    AnsiString path = "Software\\";
    if (!CompanyText.empty())
        path += VWKSlashAdd(CompanyText);
    const AnsiString title = GetApplicationTitle();
    // With an empty title, the program file is used instead.
    path += VWKSlashAdd(title.empty() ? VWKProgramFile() : title);
    if (!VersionText.empty())
        path += VWKSlashAdd(VersionText);
    return path;
}

void TVWKApplication::HandleException(TObject* Sender, std::exception_ptr E)
{
    bool cancel = false;
    // A handler that sets cancel suppresses both the log entry and the shown message.
    if (OnException)
        OnException(Sender, E, cancel);
    if (cancel)
        return;
    if (Options.Contains(aoLogException))
        LogExceptionOf(Sender, E);
    ShowException(E);
}

} // namespace widgets
