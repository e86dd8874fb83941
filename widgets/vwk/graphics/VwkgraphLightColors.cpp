/*
 * Looks up a signal light's light and dark shades in one table ordered like the enumeration.
 */
#include "widgets/vwk/graphics/VwkgraphLightColors.h"

#include <iterator>

namespace widgets {

using namespace platform;

void VWKGetLightColors(TVWKLightColor LightColor, TColor& Light, TColor& Dark)
{
    static constexpr struct {
        TColor light;
        TColor dark;
    } kPairs[] = {
        {clBtnFace, clBtnFace}, {clBlue, clNavy}, {clRed, clMaroon},     {clLime, clGreen},
        {clYellow, clOlive},    {clAqua, clTeal}, {clFuchsia, clPurple},
    };
    // With the top bit masked, 0x82 reads as index 2, lcRed; past the seven pairs nothing changes.
    const unsigned index = unsigned(LightColor) & 0x7F;
    if (index >= std::size(kPairs))
        return;
    Light = kPairs[index].light;
    Dark = kPairs[index].dark;
}

} // namespace widgets
