#include "platform/gdi/FontSubstitution.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <strings.h>
#include <tuple>
#include <utility>

namespace platform {

namespace {

struct Substitute {
    const char* Face;
    const char* Family;
};

// Metric-compatible families first (Liberation Sans for Arial and the
// Windows sans-serif faces, Liberation Serif for Times New Roman,
// Liberation Mono for Courier New); DejaVu Sans, whose proportions follow
// Verdana, for Verdana and for the symbol faces, which have no counterpart.
constexpr std::array<Substitute, 24> kTable = {{
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},
    {"MS Shell Dlg 2", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"Small Fonts", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Segoe UI", "Liberation Sans"},
    {"Lucida Sans Unicode", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Georgia", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Lucida Console", "Liberation Mono"},
    {"Fixedsys", "Liberation Mono"},
    {"Terminal", "Liberation Mono"},
    {"Wingdings", "DejaVu Sans"},
    {"Symbol", "DejaVu Sans"},
}};

constexpr const char* kDefaultFamily = "Liberation Sans";

// Ascent and descent of a family per pixel of character height, as the
// font's own tables give them (the cell height of a positive lfHeight).
double CellPerEm(const QString& family)
{
    static std::map<QString, double> cache;
    auto it = cache.find(family);
    if (it != cache.end())
        return it->second;
    QFont f(family);
    f.setPixelSize(1000);
    QRawFont raw = QRawFont::fromFont(f);
    double ratio = raw.isValid() ? (raw.ascent() + raw.descent()) / 1000.0 : 1.15;
    if (ratio < 0.5)
        ratio = 1.15;
    cache[family] = ratio;
    return ratio;
}

using Key = std::tuple<int, int, int, int, bool, bool, bool, int, AnsiString, bool>;

// The caches serve any thread that measures or draws text (the scrolling
// text may run on a timer thread); entries are never removed, so the
// references handed out stay valid.
std::mutex& CacheMutex()
{
    static std::mutex m;
    return m;
}

} // namespace

QString SubstituteFontFamily(const AnsiString& faceName)
{
    for (const auto& s : kTable)
        if (strcasecmp(s.Face, faceName.c_str()) == 0)
            return QString::fromLatin1(s.Family);
    // An installed family of that very name serves as it is.
    QString name = AnsiToQString(faceName);
    if (!name.isEmpty() && QFontDatabase::hasFamily(name))
        return name;
    return QString::fromLatin1(kDefaultFamily);
}

QString AnsiToQString(const AnsiString& s)
{
    QString out;
    out.reserve(qsizetype(s.size()));
    for (unsigned char c : s)
        out.append(QChar(char16_t(AnsiToUnicode(c))));
    return out;
}

const TRealizedFont& RealizeFont(const TLogFont& lf)
{
    Key key{lf.lfHeight,    lf.lfWidth,     lf.lfWeight,         lf.lfCharSet,  lf.lfItalic,
            lf.lfUnderline, lf.lfStrikeOut, lf.lfPitchAndFamily, lf.lfFaceName, lf.lfQuality == ANTIALIASED_QUALITY};
    // A paint asks for the same font again and again (each measure and each
    // caption): the thread's last answer serves without the lock and the
    // search. Realised fonts are never freed.
    thread_local std::pair<Key, const TRealizedFont*> last;
    if (last.second && last.first == key)
        return *last.second;
    std::lock_guard<std::mutex> lock(CacheMutex());
    static std::map<Key, std::unique_ptr<TRealizedFont>> cache;
    auto it = cache.find(key);
    if (it != cache.end()) {
        last = {std::move(key), it->second.get()};
        return *it->second;
    }

    QString family = SubstituteFontFamily(lf.lfFaceName);
    int px;
    if (lf.lfHeight < 0)
        px = -lf.lfHeight;
    else if (lf.lfHeight > 0)
        px = std::max(1, int(std::lround(lf.lfHeight / CellPerEm(family))));
    else
        px = 11;
    QFont f(family);
    f.setPixelSize(px);
    f.setWeight(QFont::Weight(std::clamp(lf.lfWeight == 0 ? 400 : lf.lfWeight, 100, 900)));
    f.setItalic(lf.lfItalic);
    f.setUnderline(lf.lfUnderline);
    f.setStrikeOut(lf.lfStrikeOut);
    f.setKerning(false);
    const bool smooth = lf.lfQuality == ANTIALIASED_QUALITY;
    // Smoothed text is greyscale-antialiased; sub-pixel colours would depend
    // on the screen.
    f.setStyleStrategy(smooth ? QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias)
                              : QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);

    auto rf = std::make_unique<TRealizedFont>(f);
    rf->Antialiased = smooth;
    TTextMetric& tm = rf->Tm;
    // Ascent and descent rounded up, as the Windows counts the cell.
    const QFontMetricsF mf(f);
    tm.tmAscent = std::max(rf->Metrics.ascent(), int(std::ceil(mf.ascent() - 0.01)));
    tm.tmDescent = std::max(rf->Metrics.descent(), int(std::ceil(mf.descent() - 0.01)));
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - px);
    tm.tmExternalLeading = std::max(0, rf->Metrics.leading());
    tm.tmAveCharWidth = rf->Metrics.horizontalAdvance(QChar(u'x'));
    tm.tmMaxCharWidth = rf->Metrics.maxWidth();
    tm.tmWeight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
    tm.tmItalic = lf.lfItalic;
    tm.tmUnderlined = lf.lfUnderline;
    tm.tmStruckOut = lf.lfStrikeOut;
    bool fixed = QFontInfo(f).fixedPitch();
    // The low bit set means a variable pitch, as the Windows API has it.
    tm.tmPitchAndFamily = (fixed ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE | (fixed ? FF_MODERN : FF_SWISS);
    tm.tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : lf.lfCharSet;
    const TRealizedFont& ref = *rf;
    last = {key, &ref};
    cache.emplace(std::move(key), std::move(rf));
    return ref;
}

} // namespace platform
