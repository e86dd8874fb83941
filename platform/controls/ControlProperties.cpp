#include "platform/controls/ControlProperties.h"

namespace platform {

void DefineControlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    DefineEnum<TAlign>("TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"});
    DefineEnum<TAnchorKind>("TAnchorKind", {"akLeft", "akTop", "akRight", "akBottom"});
    DefineEnum<TDragMode>("TDragMode", {"dmManual", "dmAutomatic"});
    DefineEnum<TDragKind>("TDragKind", {"dkDrag", "dkDock"});
    DefineEnum<TBiDiMode>("TBiDiMode",
                          {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"});
    DefineEnum<TImeMode>("TImeMode", {"imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha", "imHira",
                                      "imSKata", "imKata", "imChinese", "imSHanguel", "imHanguel"});
    RegisterIntegerIdents("TCursor",
                          {{"crDefault", crDefault},     {"crNone", crNone},           {"crArrow", crArrow},
                           {"crCross", crCross},         {"crIBeam", crIBeam},         {"crSizeNESW", crSizeNESW},
                           {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE},   {"crSizeWE", crSizeWE},
                           {"crUpArrow", crUpArrow},     {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
                           {"crNoDrop", crNoDrop},       {"crHSplit", crHSplit},       {"crVSplit", crVSplit},
                           {"crMultiDrag", crMultiDrag}, {"crSQLWait", crSQLWait},     {"crNo", crNo},
                           {"crAppStart", crAppStart},   {"crHelp", crHelp},           {"crHandPoint", crHandPoint},
                           {"crSizeAll", crSizeAll}});
    Published<TSizeConstraints>()
        .Int("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight, 0)
        .Int("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth, 0)
        .Int("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight, 0)
        .Int("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth, 0);
}

namespace detail {

void UnknownInheritedProperty(const char* name)
{
    throw EPropertyError(rtltext::SUnknownProperty, name);
}

} // namespace detail

} // namespace platform
