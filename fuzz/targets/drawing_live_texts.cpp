// What the live architecture screens make of a drawing stream as a file or
// an acquisition leaves it: every decoded object, whatever its type and
// Logic, with live state bytes and status pages taken from the input's
// bytes past the stream, is described, gets its popup prepared and runs
// its left click and the commands of its popup's items. Nothing may read
// outside the image, the pages or the names, a popup without a kind marks
// no item, and only a camera 1-6 is ever shown.
#include "core/image/ConfigurationImage.h"
#include "core/screens/DrawingObjectCommands.h"
#include "core/screens/DrawingObjectInfo.h"
#include "core/screens/DrawingStream.h"
#include "core/supervision/SupervisionRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void Require(bool ok)
{
    if (!ok)
        std::abort();
}

// The input's bytes past `at`, one at a time, then zeros.
struct Tail {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
    std::uint8_t Next() { return at < size ? data[at++] : 0; }
};

void Exercise(const core::TObjet& object, const core::StatusSource& s)
{
    const core::DrawingObjectInfo info = core::DescribeDrawingObject(&object, s);
    Require(!info.text.empty() && !info.line.empty());
    const core::ObjectPopup popup = core::PrepareObjectPopup(object, s);
    Require(popup.kind != core::DrawingPopup::None || (popup.marks.empty() && popup.caption.empty()));
    Require((core::PopupMenuName(popup.kind) == nullptr) == (popup.kind == core::DrawingPopup::None));
    const core::DefaultAction action = core::RunDefaultAction(object);
    Require(action.camera == 0 || (object.Type == 31 && action.camera >= 1 && action.camera <= 6));
    core::ToggleObjectGroup(object);
    core::OpenObjectStrike(object);
    core::LaunchObjectScenario(object);
    core::DerogateObjectHeater(object);
    for (int tag : {0, 1, 2, 3, 4, 5, 128, 135, 136, 255}) {
        core::CommandObjectOutput(object, tag);
        core::CommandObjectZone(object, tag);
        core::CommandObjectSeason(object, tag);
        core::CommandObjectShutter(object, tag, s.image);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::size_t streamBytes = std::min(size, core::kDrawingStreamSize);
    auto stream = std::make_unique<std::uint8_t[]>(core::kDrawingStreamSize);
    std::memset(stream.get(), 0, core::kDrawingStreamSize);
    if (streamBytes > 0)
        std::memcpy(stream.get(), data, streamBytes);
    auto store = std::make_unique<core::DrawingStore>();
    core::DecodeDrawingStream(core::ConstDrawingStreamBytes(stream.get(), core::kDrawingStreamSize), *store);

    // Every other byte of the image and of the names set, the pages from the input.
    Tail tail{data, size, streamBytes};
    std::memset(core::ConfigurationImage, tail.Next() | 0x80, core::kImageSize);
    std::memset(core::DisplayNames, 'N', core::kDisplayNamesSize);
    core::ResetSupervisionRecord();
    auto& pages = core::Supervision.StatusPages;
    for (std::uint8_t& b : pages.Page1)
        b = tail.Next();
    for (std::uint8_t& b : pages.Page4)
        b = tail.Next();
    core::Supervision.GuardMask = tail.Next();
    const core::StatusSource s = core::StatusSource::Live(',');

    for (int slot = 1; slot <= core::kDrawingScreenSlots; ++slot)
        for (int type = 0; type < core::kDrawingTypeCount; ++type)
            for (core::TObjet& object : store->LiveObjects(slot, type)) {
                object.State = tail.Next();
                // The refresh writes raw readings, tenths of a degree and percentages.
                const int high = tail.Next();
                object.Value = float(std::int16_t(high << 8 | tail.Next()));
                Exercise(object, s);
            }
    return 0;
}
