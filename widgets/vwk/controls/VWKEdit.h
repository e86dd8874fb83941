#pragma once
// The placeable one-line edit, and the same with a bound label.

#include "widgets/vwk/controls/VWKCustomEdit.h"
#include "widgets/vwk/controls/VWKLabeled.h"

namespace widgets {

class TVWKEdit : public TVWKCustomEdit {
    V_CLASS(TVWKEdit, TVWKCustomEdit)
public:
    explicit TVWKEdit(TComponent* AOwner) : TVWKCustomEdit(AOwner) {}
    static void DefinePublished(platform::TPublisher<TVWKEdit>& p);
};

class TVWKLabeledEdit : public TVWKLabeled<TVWKEdit> {
    V_CLASS(TVWKLabeledEdit, TVWKEdit)
public:
    using TVWKLabeled::TVWKLabeled;
    static void DefinePublished(platform::TPublisher<TVWKLabeledEdit>& p) { PublishLabel(p); }
};

} // namespace widgets
