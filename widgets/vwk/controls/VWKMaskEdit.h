#pragma once
// The placeable masked edit, and the same with a bound label.

#include "widgets/vwk/controls/VWKCustomMaskEdit.h"
#include "widgets/vwk/controls/VWKLabeled.h"

namespace widgets {

class TVWKMaskEdit : public TVWKCustomMaskEdit {
    V_CLASS(TVWKMaskEdit, TVWKCustomMaskEdit)
public:
    explicit TVWKMaskEdit(TComponent* AOwner) : TVWKCustomMaskEdit(AOwner) {}
    static void DefinePublished(platform::TPublisher<TVWKMaskEdit>& p);
};

class TVWKLabeledMaskEdit : public TVWKLabeled<TVWKMaskEdit> {
    V_CLASS(TVWKLabeledMaskEdit, TVWKMaskEdit)
public:
    using TVWKLabeled::TVWKLabeled;
    static void DefinePublished(platform::TPublisher<TVWKLabeledMaskEdit>& p) { PublishLabel(p); }
};

} // namespace widgets
