/*
 * Implements the browse edit. The constructor adds one custom button, 18 pixels wide and drawn
 * without the visual style. DoAClick sends clicks at index 0 to BrowseClick, which runs DoBrowse
 * and then OnBrowse; every click then reaches the base handling.
 */
#include "widgets/vwk/controls/VWKCustomBrowseEdit.h"

namespace widgets {

using namespace platform;

TVWKCustomBrowseEdit::TVWKCustomBrowseEdit(TComponent* AOwner) : TVWKCustomEdit(AOwner)
{
    TVWKSpecialButton* browse = CustomButtons()->Add();
    SetCustomButtonWidth(18);
    browse->SetCtlXP(false);
}

void TVWKCustomBrowseEdit::DoAClick(TObject* Button, int Index)
{
    if (Index == 0)
        BrowseClick(Button, Index);
    TVWKCustomEdit::DoAClick(Button, Index);
}

void TVWKCustomBrowseEdit::BrowseClick(TObject*, int)
{
    DoBrowse();
    OnBrowse(this);
}

void TVWKCustomBrowseEdit::DefinePublished(TPublisher<TVWKCustomBrowseEdit>& p)
{
    // The button enum types are registered before the Enum property below refers to them.
    VWKDefineButtonEnums();
    using T = TVWKCustomBrowseEdit;
    p.Enum("CustomButtonsStyle", &T::CustomButtonsStyle, &T::SetCustomButtonStyle, TVWKUserButtonStyle::ubsIntegrated)
        .Int("CustomButtonWidth", &T::CustomButtonWidth, &T::SetCustomButtonWidth, 16)
        .Bool("CustomButtonParentCtlXP", &T::CustomButtonParentCtlXP, &T::SetCustomButtonParentCtlXP, false)
        .Event("OnChange", &T::OnChange)
        .Event("OnDlgChange", &T::OnDlgChange)
        .Event("OnBeforeBrowse", &T::OnBeforeBrowse)
        .Event("OnBrowse", &T::OnBrowse);
}

} // namespace widgets
