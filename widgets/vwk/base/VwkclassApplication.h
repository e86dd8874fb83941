#pragma once
// The library's process-wide services: the visual-style switch every control
// consults, the insert/overwrite mode shared by the edits, a pool of timers
// on one platform timer, a stopwatch, and an exception hook with a log file.
// The process-wide instance, VWKApplication, is made by the library's
// start-up (VwkStartUp) after the platform's objects and freed before them.

#include "platform/gdi/Color.h"
#include "platform/rtl/Component.h"
#include "widgets/vwk/base/VwkclassTimerPool.h"
#include "widgets/vwk/support/VwkclassTypes.h"
#include "widgets/vwk/support/VwkprocsPaths.h"

#include <bitset>
#include <cstdint>
#include <exception>
#include <iosfwd>
#include <memory>

namespace platform {
class TBitmap;
}

namespace widgets {

using platform::TComponent;
class TVWKIniCtrl;

class TVWKApplication : public TComponent {
    V_CLASS(TVWKApplication, TComponent)
public:
    explicit TVWKApplication(TComponent* AOwner);
    ~TVWKApplication() override;

    TVWKApplicationOptions Options{aoMouseCtrlActive, aoLogAlwaysClear, aoLogHeader, aoLogNr};

    // Visual styles.
    bool GetXPThemesSupported() const;
    bool GetUseXPThemes() const;
    void InitXPSupport();
    void SetXPThemeSupport(bool Value);
    bool XPVWKOnly() const { return xpVWKOnly_; }
    void SetXPVWKOnly(bool Value);
    bool ThemedCombos() const { return themedCombos_; }
    // Fired for the forms when the visual style changed.
    void DoThemeChange();

    // Insert/overwrite state shared by every edit.
    TVWKEditModes EditMode() const { return editMode_; }
    void SetEditMode(TVWKEditModes Value);
    TNotifyEvent OnEditModeChange;

    // An 8 x 8 chequer of Color and white for pattern brushes. The bitmap is
    // shared: do not hold it across a call with another colour.
    platform::TBitmap* GetBrushBitmap(platform::TColor Color);
    // A black and white chequer of its own, made on first use.
    platform::TBitmap* GetBitmap();
    // A strip of six custom check-box images.
    void SetCheckBitmap(platform::TBitmap* Bitmap);
    platform::TBitmap* CheckBitmap() const { return checkBitmap_.get(); }
    int GetCheckCustomWidth() const;
    int GetCheckCustomHeight() const;
    // One image of the system's check boxes.
    int CheckWidth() const { return checkWidth_; }
    int CheckHeight() const { return checkHeight_; }

    // Delay factor of the form explode effects.
    std::uint8_t ExplodeDelay = 3;

    // Timers on the application's pool; idents 0xFD01..0xFDFA, 0 when the
    // pool refused.
    std::uint16_t AddTimer(std::uint16_t Interval, TNotifyEvent OnTimer);
    std::uint16_t AddTimerExt(std::uint16_t Interval, bool Enabled, int CallCount, TNotifyEvent OnTimer);
    TVWKTimerItem* GetTimer(std::uint16_t Ident) const;
    void RemoveTimer(std::uint16_t Ident);
    TVWKTimerPool* TimerPool() const { return pool_.get(); }
    // The store that controls keeping their state use when they have none
    // of their own.
    TVWKIniCtrl* IniCtrl() const { return iniCtrl_.get(); }

    // Stopwatch on the program's clock.
    double GetTimerFrequency() const { return static_cast<double>(frequency_); }
    void STWStart();
    // Seconds since STWStart; the start is kept.
    double STWStopExt() const;
    // Milliseconds since STWStart, rounded.
    int STWStop() const;

    // Whether another process of the same program file (by name, for this
    // user) was running when this one started.
    bool Running() const { return running_; }

    // Shutting down or restarting the machine is not the program's business
    // here: always refused.
    bool QuitWindows(TVWKExitCode Code);

    // Texts of the log header and of the default registry path.
    AnsiString CompanyText;
    AnsiString VersionText;
    // "Software\<company>\<title>\<version>\" (empty parts left out).
    AnsiString GetDefaultRegPath() const;

    // Exceptions and the log.
    void HandleException(TObject* Sender, std::exception_ptr E);
    // Logs the exception being handled (nothing outside a handler).
    void LogException(TObject* Sender);
    void LogWrite(const AnsiString& Line);

    AnsiString LogName() const { return logName_; }
    void SetLogName(const AnsiString& Name);
    TVWKPathPrefix LogPrefix() const { return logPrefix_; }
    void SetLogPrefix(TVWKPathPrefix Value);
    AnsiString LogFormat = "#tdl";
    int MaxLogSize = -1;
    TVWKLogAction LogAction = laNone;
    bool LogStarted() const { return logStarted_; }
    int LogCounter() const { return logCounter_; }
    TVWKMaxLogSizeEvent OnMaxLogSize;
    TVWKOnHeaderWrite OnHeaderWrite;
    TVWKExceptionEvent OnException;

private:
    void LogExceptionOf(TObject* Sender, std::exception_ptr E);
    void WriteHeader(std::ostream& out);
    AnsiString EntryText(const AnsiString& Line);

    bool useXPThemes_ = true;
    bool xpVWKOnly_ = false;
    bool themedCombos_ = false;
    TVWKEditModes editMode_{emInsert};

    AnsiString logName_;
    TVWKPathPrefix logPrefix_ = ppProgram;
    bool logStarted_ = false;
    int logCounter_ = 0;

    std::unique_ptr<TVWKTimerPool> pool_;
    std::unique_ptr<TVWKIniCtrl> iniCtrl_;
    std::bitset<251> idents_; // application idents 1..250 in use
    std::int64_t frequency_ = 0;
    std::int64_t stopwatchStart_ = 0;
    std::unique_ptr<platform::TBitmap> brushBitmap_;
    platform::TColor brushColor_ = 0x1FFFFFFF; // matches no real colour
    std::unique_ptr<platform::TBitmap> patternBitmap_;
    std::unique_ptr<platform::TBitmap> checkBitmap_;
    int checkWidth_ = 0;
    int checkHeight_ = 0;
    int instanceMark_ = -1; // the single-instance lock, held for the whole run
    bool running_ = false;
};

// The one instance.
extern TVWKApplication* VWKApplication;

} // namespace widgets
