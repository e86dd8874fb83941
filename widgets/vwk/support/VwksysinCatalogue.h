#pragma once
// The program's version texts and a catalogue that turns any system
// question into display text with a caption.

#include "platform/sys/Cp1252.h"

#include <cstdint>

namespace widgets {

using platform::AnsiString;

enum class TVWKVersionInfoType : std::uint8_t {
    viCompany,
    viName,
    viVersion,
    viCopyright,
    viTrademark,
    viDescription,
    viComments,
    viFileVersion,
    viFileVersionFull,
    viFileVersionBuild,
};
using enum TVWKVersionInfoType;

enum class TVWKInfoType : std::uint8_t {
    itUser,
    itWinDir,
    itCurrentDir32,
    itCurrentDiskFree32,
    itCurrentDiskSize32,
    itSystemDir,
    itReg_Owner32,
    itReg_Company32,
    itVersion,
    itColorDepth,
    itScreenSaverDelay,
    itMemSize,
    itFreeSysRes,
    itFreeGDIRes,
    itFreeUserRes,
    itComputerName32,
    itMajorVerNr32,
    itBuildNr32,
    itMemLoaded32,
    itMemFree32,
    itMemPageFree32,
    itMemPageTotal32,
    itMemVirtFree32,
    itMemVirtTotal32,
    itPlatformID32,
    itPlatform32,
    itProcessorCont32,
    itProcessor32,
    itTempPath32,
    itDOSVersion,
    itNumLock,
    itCapsLock,
    itScroll,
    itCurrentDateTime,
    itProgCompany,
    itProgName,
    itProgVersion,
    itFileVersion,
    itFileVersionFull,
    itFileVersionBuild,
    itProgCopyright,
    itProgTrademark,
    itProgDescription,
    itProgComments,
    itCPUSpeed,
};
using enum TVWKInfoType;

// The program's version texts: company, product name and version as the
// program declares them (organisation, application name and version);
// the file-version forms from a version "a.b.c.d". Empty when the program
// declares no version, and for the texts it does not declare.
AnsiString VWKSIVersionInfo(TVWKVersionInfoType Type);
// The forms of a version text: "a.b", "a.b.c.d", "a.b (Build c.d)".
AnsiString VWKSIFileVersionText(const AnsiString& Version, TVWKVersionInfoType Type);

// The value as text; numbers are divided by Divisor (0 counts as 1); the
// date and time use Format.
AnsiString GetSystemInfoString(TVWKInfoType InfoType, std::int64_t Divisor, const AnsiString& Format);
// The caption of the type (the top bit ignored); empty for other values.
AnsiString VWKSIInfoToString(TVWKInfoType InfoType);

} // namespace widgets
