#pragma once
// The placeable one-line edit.

#include "widgets/vwk/controls/VWKCustomEdit.h"

namespace widgets {

class TVWKEdit : public TVWKCustomEdit {
    V_CLASS(TVWKEdit, TVWKCustomEdit)
public:
    explicit TVWKEdit(TComponent* AOwner) : TVWKCustomEdit(AOwner) {}
    static void DefinePublished(platform::TPublisher<TVWKEdit>& p);
};

} // namespace widgets
