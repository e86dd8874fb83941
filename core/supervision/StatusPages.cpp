/*
 * Receives the controller's five live status pages and passes each one on. StoreStatusPage checks
 * the page number, copies the 32 bytes into the supervision record and unpacks page 5's packed
 * fields. For page 4 it also updates the image's program byte and the command group state, and
 * reports an active scenario. route then hands the page on according to DisplayMode: in mode 8 it
 * runs the form's decoders for the visible tab, in mode 9 it feeds the photo screens, and in mode
 * 10 it refreshes the architecture screens; other modes only store the page.
 */
#include "core/supervision/StatusPages.h"

#include "core/image/ConfigurationImage.h"
#include "core/session/ShellState.h"
#include "core/supervision/SupervisionRecord.h"

#include <cstring>

namespace core {
namespace {

constexpr int kAlways = -1;
constexpr int kArmedGroupsByte = 25; // of page 4

// The table is scanned in order, so routes for the same page run top to bottom.
struct DecoderRoute {
    int page;
    int tab; // kAlways: whatever tab is on view
    StatusDecoder decoder;
};

// Mode 8: the decoders of each page, in the order they run.
constexpr DecoderRoute kDecoderRoutes[] = {
    {1, kAlways, StatusDecoder::PowerSupply},
    {1, TabGeneral, StatusDecoder::GeneralEnergy},
    {1, TabEnergy, StatusDecoder::EnergyState},
    {2, TabGeneral, StatusDecoder::GeneralInputsLow},
    {2, TabAutoTech, StatusDecoder::AutoTechValuesLow},
    {3, TabGeneral, StatusDecoder::GeneralInputsHigh},
    {3, TabAutoTech, StatusDecoder::AutoTechValuesHigh},
    {4, TabValidity, StatusDecoder::Validity},
    {4, TabGeneral, StatusDecoder::GeneralSurveillance},
    {4, TabSurveillance, StatusDecoder::LoopStates},
    {5, TabGeneral, StatusDecoder::GeneralOutputs},
    {5, TabOutputs, StatusDecoder::OutputStates},
    {5, TabSurveillance, StatusDecoder::LastUsers},
    {5, TabCameras, StatusDecoder::AutoZoomOnTrigger},
    {5, kAlways, StatusDecoder::RadioFrame},
};

struct FeedRoute {
    int page;
    ScreenFeed feed;
};

// Mode 9: what the photo screens are fed from each page, in order.
constexpr FeedRoute kFeedRoutes[] = {
    {1, ScreenFeed::Cell},  {1, ScreenFeed::Zones},   {2, ScreenFeed::InputsLow},  {3, ScreenFeed::InputsHigh},
    {4, ScreenFeed::Loops}, {5, ScreenFeed::Outputs}, {5, ScreenFeed::RadioFrame},
};

// Every page other than 1 to 4 lands in page 5; StoreStatusPage passes only 1 to 5.
void copyPage(int page, const std::uint8_t* data)
{
    auto& p = Supervision.StatusPages;
    switch (page) {
    case 1: std::memcpy(p.Page1, data, sizeof p.Page1); break;
    case 2: std::memcpy(p.Page2, data, sizeof p.Page2); break;
    case 3: std::memcpy(p.Page3, data, sizeof p.Page3); break;
    case 4: std::memcpy(p.Page4, data, sizeof p.Page4); break;
    default:
        std::memcpy(p.Page5, data, sizeof p.Page5);
        // Byte 25 holds UV in its top six bits and the top two bits of the wind speed in its low
        // two bits. Bytes 0x2B and 0x10 give UV 10 and a wind speed of 3*256+16 = 784.
        p.Uv = data[25] >> 2;
        p.WindSpeed = (data[25] & 0x03) * 256 + data[26];
        p.WindDirection = data[27];
        // Byte 18 packs the radio device (bits 0-3), the EIB size (bits 4-5) and the EIB bit (bit
        // 6); byte 28 packs the main group (top five bits) and the middle group (low three bits).
        p.RadioDevice = data[18] & 0x0F;
        p.EibMain = data[28] >> 3;
        p.EibMiddle = data[28] & 0x07;
        p.EibSub = data[29];
        p.EibBit = (data[18] >> 6) & 1;
        p.EibData1 = data[30];
        p.EibData2 = data[31];
        p.EibSize = (data[18] >> 4) & 0x03;
        break;
    }
}

void route(int page, const StatusSinks& sinks)
{
    switch (DisplayMode) {
    case 8:
        if (!sinks.display)
            return;
        // The active tab is read for each route, so a page runs only its kAlways decoders and
        // those of the tab on view.
        for (const auto& r : kDecoderRoutes)
            if (r.page == page && (r.tab == kAlways || r.tab == sinks.display->ActiveTab()))
                sinks.display->RunDecoder(r.decoder);
        return;
    case 9:
        if (!sinks.photos)
            return;
        for (const auto& r : kFeedRoutes)
            if (r.page == page)
                sinks.photos->Feed(r.feed);
        return;
    case 10:
        if (sinks.architecture)
            sinks.architecture->RefreshByStatusKind(page);
        return;
    default: return; // stored only
    }
}

} // namespace

void StoreStatusPage(int page, const std::uint8_t* data, const StatusSinks& sinks)
{
    // A page number outside 1 to 5 is ignored entirely, with nothing stored or routed. data must
    // hold kStatusPageSize bytes.
    if (page < 1 || page > 5)
        return;
    copyPage(page, data);
    if (page == 4) {
        ConfigurationImage[kProgramsProcessedByte] = data[0] & 0x07;
        // The group toggles of every screen arm or disarm from the armed groups.
        Supervision.CommandBlock.GroupState = data[kArmedGroupsByte];
        // A nonzero byte 1 names the scenario being processed, which goes both to the form's list
        // and to the photo screens.
        if (data[1] != 0) {
            if (sinks.display)
                sinks.display->ShowScenario(data[1]);
            if (sinks.photos)
                sinks.photos->Notify(0, 140, "0", data[1]);
        }
    }
    route(page, sinks);
}

} // namespace core
