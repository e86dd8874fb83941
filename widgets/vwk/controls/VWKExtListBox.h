#pragma once
// The library's list box as forms place it (TVWKExtListBox), and the same
// with a caption label bound beside it (TVWKLabeledExtListBox).

#include "widgets/vwk/controls/VWKCustomListBox.h"
#include "widgets/vwk/controls/VWKLabeled.h"

namespace widgets {

class TVWKExtListBox : public TVWKCustomListBox {
    V_CLASS(TVWKExtListBox, TVWKCustomListBox)
public:
    using TVWKCustomListBox::TVWKCustomListBox;
    static void DefinePublished(platform::TPublisher<TVWKExtListBox>& p);
};

class TVWKLabeledExtListBox : public TVWKLabeled<TVWKExtListBox> {
    V_CLASS(TVWKLabeledExtListBox, TVWKExtListBox)
public:
    using TVWKLabeled::TVWKLabeled;
    static void DefinePublished(platform::TPublisher<TVWKLabeledExtListBox>& p) { PublishLabel(p); }
};

} // namespace widgets
