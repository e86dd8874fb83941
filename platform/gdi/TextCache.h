#pragma once
// What a form draws again and again: the advance width of a text and the
// pixels its glyphs cover, kept per realised font. Shaping a text is the
// dearest part of drawing it, and captions repeat.

#include "platform/gdi/FontSubstitution.h"
#include "platform/gdi/Raster.h"

#include <QString>

namespace platform {

// The text's advance in the font (letter spacing not counted).
int CachedAdvance(const TRealizedFont& rf, const QString& text);

// The pixels of the text's glyphs drawn unrotated with letter spacing
// charExtra, as spans relative to the top-left of its cell (the pen's
// position moved up by the ascent), width its advance with the spacing.
raster::Spans CachedGlyphSpans(const TRealizedFont& rf, int charExtra, const QString& text, int width);

// Loads the font and renders the characters' glyphs once, as drawing them
// would: the first text drawn in the font later finds them ready (loading
// a font and rendering its glyphs is most of a first caption's cost).
void PrepareFontGlyphs(const TLogFont& font, const AnsiString& chars);

} // namespace platform
