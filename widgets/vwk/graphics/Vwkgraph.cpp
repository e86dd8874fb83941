/*
 * Registers the graphics enum types by name with the RTTI layer, each with its value names in
 * order. VWKDefineGraphEnums can be called from every place that publishes these types. The
 * registrations run only on the first call, because they sit in the initialiser of a
 * function-local static, which C++ runs exactly once even under concurrent calls.
 */
#include "widgets/vwk/graphics/Vwkgraph.h"

#include "platform/rtti/TypeInfo.h"

namespace widgets {

using platform::DefineEnum;

void VWKDefineGraphEnums()
{
    // The lambda returns a value only to give the static something to initialise with.
    static const bool done = [] {
        // As with TVWKSimpleBevelStyle in VWKSimpleBevel, each list gives the names in the order
        // the enum declares its values.
        DefineEnum<TVWKBevelMode>("TVWKBevelMode", {"bmCustom", "bmStandard", "bmEdge", "bmWindows"});
        DefineEnum<TVWKBevelStyle>("TVWKBevelStyle", {"bvNone", "bvLowered", "bvRaised", "bvFrameLowered",
                                                      "bvFrameRaised", "bvNormal", "bvShadow"});
        DefineEnum<TVWKBorderStyle>("TVWKBorderStyle",
                                    {"lsNone", "lsSingle", "lsLowered", "lsRaised", "lsRaisedspb", "lsLoweredspb",
                                     "lsRaisedExt", "lsLoweredExt", "lsFrameInset", "lsFrameOffset", "lsWindowBorder",
                                     "lsSingleRaised", "lsSingleLowered", "lsDoubleRaised", "lsDoubleLowered"});
        DefineEnum<TVWKEdgeStyle>("TVWKEdgeStyle", {"etRaisedInner", "etRaisedOuter", "etSunkenInner", "etSunkenOuter",
                                                    "etBump", "etEtched", "etRaised", "etSunken"});
        DefineEnum<TVWKFrameSide>("TVWKFrameSide", {"fsBottom", "fsLeft", "fsRight", "fsTop"});
        DefineEnum<TVWKAlignment>("TVWKAlignment",
                                  {"agTopLeft", "agTopCenter", "agTopRight", "agCenterLeft", "agCenter",
                                   "agCenterRight", "agBottomLeft", "agBottomCenter", "agBottomRight"});
        DefineEnum<TVWKTextArrange>("TVWKTextArrange", {"taLeft", "taLeftTop", "taRight", "taRightTop", "taTop",
                                                        "taTopLeft", "taBottom", "taBottomLeft"});
        DefineEnum<TVWKThreeDStyle>("TVWKThreeDStyle", {"tdNone", "tdSunken", "tdRaised", "tdSunkenShadow",
                                                        "tdRaisedShadow", "tdPColorSunken", "tdPColorRaised",
                                                        "tdShadow", "tdOutline", "tdExtrude", "tdExtrudeEnh"});
        DefineEnum<TVWKThreeDOrientation>("TVWKThreeDOrientation",
                                          {"toBottomLeft", "toBottomRight", "toTopLeft", "toTopRight"});
        DefineEnum<TVWKDisabledStyle>("TVWKDisabledStyle", {"dsAuto", "dsStandard", "ds3d", "dsNone"});
        DefineEnum<TVWKShadowStyle>("TVWKShadowStyle", {"hssNone", "hssSolid", "hssTracing"});
        return true;
    }();
    (void)done;
}

} // namespace widgets
