#pragma once
// Declarations of the library's process-wide services: application options,
// log actions, edit modes, timer modes and the event types of the
// application object and of the timer pool.

#include "platform/rtl/Events.h"
#include "platform/rtl/Set.h"

#include <cstdint>
#include <exception>
#include <iosfwd>

namespace widgets {

using platform::AnsiString;
using platform::TObject;

enum TVWKApplicationOption : std::uint8_t {
    aoAutoRealizePalette,
    aoMouseCtrlActive,
    aoLogAlwaysClear,
    aoLogException,
    aoLogHeader,
    aoLogNr,
    aoLogTime,
    aoLogDate,
};
using TVWKApplicationOptions = platform::TSet<TVWKApplicationOption>;

enum TVWKLogAction : std::uint8_t { laNone, laClearLog, laBackupLog };
enum TVWKExitCode : std::uint8_t { ecQuit, ecReboot, ecRestart };

enum TVWKEditMode : std::uint8_t { emInsert, emShift, emCtrl, emAlt, emCaps, emNum, emScroll };
using TVWKEditModes = platform::TSet<TVWKEditMode>;

enum TVWKTimerMode : std::uint8_t { tmNormal, tmGlobalTimer, tmHiTimer, tmThreaded };
// Milliseconds, 1..65535.
using TVWKTimerInterval = std::uint16_t;

enum TVWKCharCase : std::uint8_t { ccNormal, ccLowerCase, ccUpperCase };
enum TVWKDlgEffect : std::uint8_t { deNone, deExplode, deExplodeExt };
enum TVWKDlgPosRel : std::uint8_t { brScreen, brScreenWorkArea, brMainForm, brActiveWindow };
enum TVWKDlgPosition : std::uint8_t {
    bpCustom,
    bpTopLeft,
    bpTopCenter,
    bpTopRight,
    bpCenterLeft,
    bpCenter,
    bpCenterRight,
    bpBottomLeft,
    bpBottomCenter,
    bpBottomRight,
};
using TVWKDateTimeFormat = AnsiString;

// (Sender, E, var Cancel)
using TVWKExceptionEvent = platform::TEvent<TObject*, std::exception_ptr, bool&>;
// (Sender, LogName, var Cancel)
using TVWKMaxLogSizeEvent = platform::TEvent<TObject*, const AnsiString&, bool&>;
// (Sender, Target): Target is the open log file; write whole lines to it.
using TVWKOnHeaderWrite = platform::TEvent<TObject*, std::ostream&>;
// (Sender, Ident, Counter)
using TVWKTimerPoolEvent = platform::TEvent<TObject*, std::uint16_t, int>;

} // namespace widgets
