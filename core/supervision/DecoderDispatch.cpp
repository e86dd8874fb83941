/*
 * Turns a routed status page's decoder, a tab being redrawn, or the caption refresh into the list
 * of control views their decoders produce, each reading the same StatusSource and form state. The
 * functions only build views; the caller applies them in the vector's order.
 */
#include "core/supervision/DecoderDispatch.h"

#include "core/supervision/Statistics.h"
#include "core/supervision/StatusDecoders.h"

namespace core {

// One decoder gives one set of views; AutoZoomOnTrigger and any value outside the cases give an
// empty vector, so the caller applies nothing.
std::vector<ControlViews> Decode(StatusDecoder decoder, const StatusSource& s, const DecoderFormState& form)
{
    std::vector<ControlViews> v;
    switch (decoder) {
    case StatusDecoder::PowerSupply: v.push_back(ShowPowerSupply(s)); break;
    case StatusDecoder::GeneralEnergy: v.push_back(ShowGeneralEnergy(s)); break;
    case StatusDecoder::EnergyState: v.push_back(ShowEnergyState(s)); break;
    case StatusDecoder::GeneralInputsLow: v.push_back(ShowGeneralInputs(s, false)); break;
    case StatusDecoder::AutoTechValuesLow: v.push_back(ShowAutoTechValues(s, false)); break;
    case StatusDecoder::GeneralInputsHigh: v.push_back(ShowGeneralInputs(s, true)); break;
    case StatusDecoder::AutoTechValuesHigh: v.push_back(ShowAutoTechValues(s, true)); break;
    case StatusDecoder::Validity: v.push_back(ShowValidity(s, form.secondBankChosen)); break;
    case StatusDecoder::GeneralSurveillance: v.push_back(ShowGeneralSurveillance(s)); break;
    case StatusDecoder::LoopStates: v.push_back(ShowLoopStates(s)); break;
    case StatusDecoder::GeneralOutputs: v.push_back(ShowGeneralOutputs(s)); break;
    case StatusDecoder::OutputStates: v.push_back(ShowOutputStates(s)); break;
    case StatusDecoder::LastUsers: v.push_back(ShowLastUsers(s)); break;
    case StatusDecoder::RadioFrame: v.push_back(ShowRadioFrame(s, form.radioColour, form.accessFormAsking)); break;
    case StatusDecoder::AutoZoomOnTrigger: break;
    }
    return v;
}

// Tabs with no case, such as alarms, cameras or an unknown number, give an empty vector; where a
// tab has captions, they come before the values beside them.
std::vector<ControlViews> RefreshActivePage(int tab, const StatusSource& s, const DecoderFormState& form)
{
    std::vector<ControlViews> v;
    switch (tab) {
    case TabGeneral:
        v.push_back(ShowPowerSupply(s));
        v.push_back(ShowRadioFrame(s, form.radioColour, form.accessFormAsking));
        v.push_back(ShowGeneralSurveillance(s));
        v.push_back(ShowGeneralHeating(s));
        v.push_back(ShowGeneralEnergy(s));
        v.push_back(ShowGeneralInputs(s, false));
        // The general inputs run twice, low half then high half, as they do on their own routed
        // pages.
        v.push_back(ShowGeneralInputs(s, true));
        v.push_back(ShowGeneralOutputs(s));
        break;
    case TabEnergy:
        v.push_back(ShowValveHints(s));
        v.push_back(ShowEnergyCaptions(s));
        v.push_back(ShowEnergyState(s));
        break;
    case TabSurveillance:
        v.push_back(ShowSurveillanceCaptions(s));
        v.push_back(ShowLastUsers(s));
        v.push_back(ShowLoopStates(s));
        v.push_back(ShowLastUsers(s));
        break;
    case TabAutoTech:
        v.push_back(ShowAutoTechCaptions(s));
        v.push_back(ShowAutoTechValues(s, false));
        v.push_back(ShowAutoTechValues(s, true));
        break;
    case TabStatistics:
        // Captions and values take the same firstOutputShown, so the rows named are the rows
        // filled.
        v.push_back(ShowStatisticsCaptions(s, form.firstOutputShown));
        v.push_back(ShowStatistics(s, form.statisticsKwh, form.firstOutputShown));
        break;
    case TabOutputs:
        v.push_back(ShowOutputCaptions(s));
        v.push_back(ShowOutputStates(s));
        break;
    case TabValidity: v.push_back(ShowValidity(s, form.secondBankChosen)); break;
    default: break; // alarms and cameras: nothing
    }
    return v;
}

std::vector<ControlViews> RefreshStaticCaptions(const StatusSource& s)
{
    // Built whatever tab is on view, in the order energy, outputs, technical inputs, loops.
    return {ShowEnergyCaptions(s), ShowOutputCaptions(s), ShowAutoTechCaptions(s), ShowSurveillanceCaptions(s)};
}

} // namespace core
