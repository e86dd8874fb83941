#include "widgets/vwk/controls/VWKMaskEdit.h"

#include "widgets/vwk/support/Vwkclass.h"

namespace widgets {

using namespace platform;

void TVWKMaskEdit::DefinePublished(TPublisher<TVWKMaskEdit>& p)
{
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

TVWKLabeledMaskEdit::TVWKLabeledMaskEdit(TComponent* AOwner) : TVWKMaskEdit(AOwner), label_(this)
{
    label_.SetHasLabel(true);
}

TVWKLabeledMaskEdit::~TVWKLabeledMaskEdit()
{
    // Buttons of its own are among the edit's components: their items go
    // first, while the buttons still exist. Then the label goes with the
    // edit's other components; it is no longer placed.
    CustomButtons()->Clear();
    BeforeDestruction();
}

void TVWKLabeledMaskEdit::DefinePublished(TPublisher<TVWKLabeledMaskEdit>& p)
{
    VWKDefineEditLabelEnums();
    using T = TVWKLabeledMaskEdit;
    p.Enum("LabelPosition", &T::LabelPosition, &T::SetLabelPosition, lpAbove)
        .Int("LabelSpacing", &T::LabelSpacing, &T::SetLabelSpacing, 3)
        .Bool("LabelSync", &T::LabelSync, &T::SetLabelSync, false)
        .Object("EditLabel", &T::EditLabel);
}

void TVWKLabeledMaskEdit::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TVWKMaskEdit::SetBounds(ALeft, ATop, AWidth, AHeight);
    label_.Place();
}

void TVWKLabeledMaskEdit::SetParent(TWinControl* AParent)
{
    TVWKMaskEdit::SetParent(AParent);
    label_.ParentChanged();
}

void TVWKLabeledMaskEdit::Loaded()
{
    TVWKMaskEdit::Loaded();
    label_.Place();
}

void TVWKLabeledMaskEdit::DefineProperties(TFiler* Filer)
{
    TVWKMaskEdit::DefineProperties(Filer);
    label_.DefineProperties(Filer);
}

void TVWKLabeledMaskEdit::Dispatch(TMessage& Message)
{
    TVWKMaskEdit::Dispatch(Message);
    if (Message.Msg == CM_VWKBOUNDLABELCHANGE)
        label_.Place();
}

void TVWKLabeledMaskEdit::Notification(TComponent* AComponent, TOperation Operation)
{
    TVWKMaskEdit::Notification(AComponent, Operation);
    if (Operation == opRemove)
        label_.Freed(AComponent);
}

} // namespace widgets
