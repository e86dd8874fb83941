#pragma once
// An edit with a browse button at its right edge: a click runs the browse
// action (DoBrowse, for descendants) and then OnBrowse.

#include "widgets/vwk/controls/VWKCustomEdit.h"

namespace widgets {

class TVWKCustomBrowseEdit : public TVWKCustomEdit {
    V_CLASS(TVWKCustomBrowseEdit, TVWKCustomEdit)
public:
    explicit TVWKCustomBrowseEdit(TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TVWKCustomBrowseEdit>& p);

    // The browse dialog changed the text.
    platform::TNotifyEvent OnDlgChange;
    // Before a dialog runs, with the dialog as sender.
    platform::TNotifyEvent OnBeforeBrowse;
    // After browsing: with the dialog as sender from a dialog, then with
    // the edit.
    platform::TNotifyEvent OnBrowse;

    // The browse button's click.
    void BrowseClick(TObject* Sender, int Index);

protected:
    virtual void DoBrowse() {}
    // The first custom button browses, also once a description has made
    // the buttons anew.
    void DoAClick(TObject* Button, int Index) override;
};

} // namespace widgets
