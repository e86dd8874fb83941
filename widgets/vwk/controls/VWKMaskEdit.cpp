/*
 * Publishes the placeable masked edit by handing one list of property and event names to
 * PublishMaskEdit. TVWKMaskEdit adds no members of its own, so this list is the only thing that
 * sets it apart from its base.
 */
#include "widgets/vwk/controls/VWKMaskEdit.h"

#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

using namespace platform;

void TVWKMaskEdit::DefinePublished(TPublisher<TVWKMaskEdit>& p)
{
    // The names go in a single call, in the order given here, with the properties first and the
    // two events OnBtnClick and OnUserRule last. A property left out of this list is not passed
    // for TVWKMaskEdit.
    PublishMaskEdit(p, {"About",
                        "Alignment",
                        "AutoSelect",
                        "Bevel",
                        "BlankChar",
                        "Caret",
                        "CharCase",
                        "CurrencySettings",
                        "CustomButtons",
                        "CustomButtonsStyle",
                        "CustomButtonWidth",
                        "CustomButtonParentCtlXP",
                        "DateSettings",
                        "Decimals",
                        "Flat",
                        "FocusOnMouseAbove",
                        "Font",
                        "Font3D",
                        "ForceMaskCheck",
                        "ImageIndex",
                        "ImageList",
                        "ListIndex",
                        "Mask",
                        "MaskType",
                        "MaxLength",
                        "NumberBase",
                        "OEMConvert",
                        "Options",
                        "ReadOnly",
                        "Suffix",
                        "TabOnEnter",
                        "Text",
                        "Transparent",
                        "OnBtnClick",
                        "OnUserRule"});
}

} // namespace widgets
