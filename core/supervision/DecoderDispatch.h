#pragma once
// Which decoders draw what: the decoder a status page's routing names
// (StatusPages.h), the redraw of the tab on view and of the captions, each
// as the views the form applies in order (each under its own guard).

#include "core/supervision/ControlView.h"
#include "core/supervision/StatusPages.h"
#include "core/supervision/StatusSource.h"

#include <vector>

namespace core {

// What the decoders need of the form itself.
struct DecoderFormState {
    ViewColor radioColour = colours::Teal; // the label Radio's font colour now
    bool accessFormAsking = false;         // the access-control form waits for a badge
    bool secondBankChosen = false;         // radio_49 ticked on the validity tab
    bool statisticsKwh = false;            // the statistics tab's energy view
    int firstOutputShown = 1;              // the statistics tab's output rows
};

// The views of one routed decoder; none for AutoZoomOnTrigger, which is the
// camera tab's (CameraTab::AutoZoomOnTrigger).
std::vector<ControlViews> Decode(StatusDecoder decoder, const StatusSource& s, const DecoderFormState& form);
// The redraw of a tab (SupervisionTab), in the order the decoders run.
std::vector<ControlViews> RefreshActivePage(int tab, const StatusSource& s, const DecoderFormState& form);
// The captions that follow the names: energy, outputs, technical inputs, loops.
std::vector<ControlViews> RefreshStaticCaptions(const StatusSource& s);

} // namespace core
