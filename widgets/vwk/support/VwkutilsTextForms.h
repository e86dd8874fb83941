#pragma once
// Text forms of rectangles, points and fonts in which the settings storage
// keeps them ("1,2,3,4", "10,20", "Arial,10,clWindowText,1,0,0,0"), and
// strings moved to and from streams.

#include "platform/gdi/Font.h"
#include "platform/gdi/Geometry.h"
#include "platform/rtl/Stream.h"

namespace widgets {

using platform::AnsiString;

AnsiString VWKRectToString(const platform::TRect& R);
// (0, 0, 0, 0) unless S has exactly four fields; a field that is no integer is 0.
platform::TRect VWKStringToRect(const AnsiString& S);
AnsiString VWKPointToString(const platform::TPoint& P);
// (0, 0) unless the separator comes before the last character.
platform::TPoint VWKStringToPoint(const AnsiString& S);
// Name, size, colour name or "$" value, then 1 or 0 for bold, italic,
// underline and strike-out.
AnsiString VWKFontToString(platform::TFont* Font);
// Only a text of exactly seven fields changes Font; an invalid colour or
// flag raises EConvertError and leaves Font as it was.
void VWKStringToFont(const AnsiString& S, platform::TFont* Font);

// The characters of S, without length or terminator.
void VWKStringToStream(const AnsiString& S, platform::TStream* Stream);
// N bytes read from Stream; the text keeps length N when fewer are there.
AnsiString VWKStreamToString(platform::TStream* Stream, int N);

} // namespace widgets
