/*
 * Registers the placeable edit's published properties in a fixed order. Its own entries
 * (AutoComplete, AutoSize, the custom-button group, PasswordChar and OnBtnClick) are placed
 * between runs of inherited base-edit properties that PublishBaseEdit publishes by name, so the
 * order of these calls is the order of the list.
 */
#include "widgets/vwk/controls/VWKEdit.h"

#include "widgets/vwk/controls/VWKEditAutoComplete.h"

namespace widgets {

using namespace platform;

void TVWKEdit::DefinePublished(TPublisher<TVWKEdit>& p)
{
    // Called before any property is registered, including CustomButtonsStyle, whose type is one of
    // the button enums.
    VWKDefineButtonEnums();
    using T = TVWKEdit;
    p.Component("AutoComplete", &T::AutoComplete, &T::SetAutoComplete);
    PublishBaseEdit(p, {"AutoSelect"});
    p.Bool("AutoSize", &T::AutoSize, &T::SetAutoSize, false);
    PublishBaseEdit(p, {"Bevel", "Caret", "CharCase", "Alignment"});
    // CustomButtons is registered as a collection of TVWKSpecialButton, followed by three settings
    // with the defaults ubsIntegrated, a width of 16 and false.
    p.Collection<TVWKSpecialButton>("CustomButtons", &T::CustomButtons)
        .Enum("CustomButtonsStyle", &T::CustomButtonsStyle, &T::SetCustomButtonStyle,
              TVWKUserButtonStyle::ubsIntegrated)
        .Int("CustomButtonWidth", &T::CustomButtonWidth, &T::SetCustomButtonWidth, 16)
        .Bool("CustomButtonParentCtlXP", &T::CustomButtonParentCtlXP, &T::SetCustomButtonParentCtlXP, false);
    PublishBaseEdit(p,
                    {"Flat", "FocusOnMouseAbove", "Font", "Font3D", "HideSelection", "HighlightBack", "HighlightText",
                     "ImageIndex", "ImageList", "ListIndex", "MaxLength", "OEMConvert", "Options", "ParentFont"});
    p.Char("PasswordChar", &T::PasswordChar, &T::SetPasswordChar).NoDefault();
    PublishBaseEdit(p, {"ReadOnly", "TabOnEnter", "Text", "Transparent"});
    p.Event("OnBtnClick", &T::OnBtnClick);
}

} // namespace widgets
