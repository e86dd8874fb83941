#pragma once
// The fonts of the forms mapped to installed ones (Liberation, DejaVu), and
// their realisation as Qt fonts with the metrics the drawing code expects:
// "MS Sans Serif" at height -11 is 13 pixels high, as on Windows.

#include "platform/gdi/GdiObjects.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace platform {

// The installed family that stands for a face name (case-insensitive);
// unknown names get the default sans-serif family.
QString SubstituteFontFamily(const AnsiString& faceName);

// A logical font as Qt draws it, with its text metrics.
struct TRealizedFont {
    QFont Font;
    QFontMetrics Metrics;
    TTextMetric Tm;
    bool TrueType = true;
    // Drawn with smoothed edges blended into the background.
    bool Antialiased = false;
    explicit TRealizedFont(const QFont& f) : Font(f), Metrics(f) {}
};

// The realised font of a logical font; cached, valid for the whole run.
const TRealizedFont& RealizeFont(const TLogFont& lf);

// CP1252 text to Qt text.
QString AnsiToQString(const AnsiString& s);

} // namespace platform
