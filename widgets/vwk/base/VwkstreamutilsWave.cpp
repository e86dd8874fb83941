/*
 * Picks the compressed form or the count-prefixed form of a wave's image, so writer and reader
 * agree when given the same Compressed flag.
 */
#include "widgets/vwk/base/VwkstreamutilsWave.h"

namespace widgets {

void stWriteWave(platform::TStream* Stream, TVWKWave* Wave, bool Compressed)
{
    if (Compressed)
        Wave->SaveCompressedToStream(Stream);
    else
        Wave->SaveToStreamEx(Stream);
}

void stReadWave(platform::TStream* Stream, TVWKWave* Wave, bool Compressed)
{
    if (Compressed)
        Wave->LoadCompressedFromStream(Stream);
    else
        Wave->LoadFromStreamEx(Stream);
}

} // namespace widgets
