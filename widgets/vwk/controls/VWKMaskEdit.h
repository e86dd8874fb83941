#pragma once
// The placeable masked edit.

#include "widgets/vwk/controls/VWKCustomMaskEdit.h"

namespace widgets {

class TVWKMaskEdit : public TVWKCustomMaskEdit {
    V_CLASS(TVWKMaskEdit, TVWKCustomMaskEdit)
public:
    explicit TVWKMaskEdit(TComponent* AOwner) : TVWKCustomMaskEdit(AOwner) {}
    static void DefinePublished(platform::TPublisher<TVWKMaskEdit>& p);
};

} // namespace widgets
