#include "platform/gdi/TextCache.h"

#include <QHash>
#include <QPainter>

#include <mutex>
#include <unordered_map>

namespace platform {

using namespace raster;

namespace {

struct TextKey {
    const TRealizedFont* Font; // realised fonts live for the whole run
    int CharExtra;
    QString Text;
    bool operator==(const TextKey&) const = default;
};

struct KeyHash {
    size_t operator()(const TextKey& k) const
    {
        return qHash(k.Text, size_t(k.CharExtra) * 31u + reinterpret_cast<std::uintptr_t>(k.Font));
    }
};

// Past this many texts a cache starts again empty: a program draws a few
// hundred different captions, a text editor many more that never return.
constexpr size_t kMaxEntries = 4096;

template <class Value>
class Cache {
public:
    template <class Make>
    Value Get(const TextKey& key, Make make)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto it = map_.find(key);
            if (it != map_.end())
                return it->second;
        }
        Value v = make();
        std::lock_guard<std::mutex> lock(mutex_);
        if (map_.size() >= kMaxEntries)
            map_.clear();
        map_.emplace(key, v);
        return v;
    }

private:
    std::mutex mutex_;
    std::unordered_map<TextKey, Value, KeyHash> map_;
};

// The glyphs drawn into a coverage mask with no antialiasing, the cell
// inside a margin for overhanging glyphs, as spans of the covered pixels.
Spans RenderGlyphs(const TRealizedFont& rf, int charExtra, const QString& text, int width)
{
    const int margin = rf.Tm.tmHeight / 2 + 2;
    QImage mask(QSize(width + 2 * margin, rf.Tm.tmHeight + 2 * margin), QImage::Format_ARGB32_Premultiplied);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        QFont f = rf.Font;
        if (charExtra != 0)
            f.setLetterSpacing(QFont::AbsoluteSpacing, charExtra);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QPointF(margin, margin + rf.Tm.tmAscent), text);
    }
    return MaskSpans(mask, QPoint(-margin, -margin));
}

} // namespace

int CachedAdvance(const TRealizedFont& rf, const QString& text)
{
    static Cache<int> cache;
    return cache.Get(TextKey{&rf, 0, text}, [&] { return rf.Metrics.horizontalAdvance(text); });
}

Spans CachedGlyphSpans(const TRealizedFont& rf, int charExtra, const QString& text, int width)
{
    static Cache<Spans> cache;
    return cache.Get(TextKey{&rf, charExtra, text}, [&] { return RenderGlyphs(rf, charExtra, text, width); });
}

void PrepareFontGlyphs(const TLogFont& font, const AnsiString& chars)
{
    const TRealizedFont& rf = RealizeFont(font);
    const QString text = AnsiToQString(chars);
    CachedGlyphSpans(rf, 0, text, CachedAdvance(rf, text));
}

} // namespace platform
