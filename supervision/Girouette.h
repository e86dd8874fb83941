#pragma once
// The wind vane: a small frame with the eight compass sectors' letters
// around a wind picture. The sector the wind comes from shows its letters in
// red and its picture; the supervision form and every photo screen hold one.
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Frame.h"

namespace supervision {

class TGirouette : public platform::TFrame {
    V_CLASS(TGirouette, platform::TFrame)
public:
    explicit TGirouette(platform::TComponent* AOwner);
    static void DefinePublished(platform::TPublisher<TGirouette>& p);

    // direction in 2-degree units (0 North, 45 East); a direction past the
    // compass (192 and more) leaves the vane as it was.
    void ShowDirection(int direction);

    platform::TPanel* Panel1 = nullptr;
    platform::TImage* Image = nullptr;
    platform::TLabel *N = nullptr, *NE = nullptr, *E = nullptr, *SE = nullptr, *S = nullptr, *SO = nullptr,
                     *O = nullptr, *NO = nullptr;
};

} // namespace supervision
