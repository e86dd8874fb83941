// Event files: an ".evt" snapshot loaded into the alarm and event memory and
// its lists rebuilt, saved back and compared; a recorded file ("record.evt"
// or a raw recording) listed entry by entry. The names and user names come
// from an image filled from the input too.
//
// Input: a mode byte (bit 0: the file is a snapshot, else a recorded file;
// bit 1: the image's names are filled from the file's first bytes), then the
// file.
#include "core/image/ConfigurationImage.h"
#include "core/image/NamesCopy.h"
#include "core/supervision/EventMemory.h"
#include "core/supervision/SupervisionRecord.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/sys/FileRead.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::uint8_t mode = in.Byte();
    std::size_t n = 0;
    const std::uint8_t* file = in.Rest(n);
    core::ResetSupervisionRecord();
    std::memset(core::ConfigurationImage, 0, core::kImageSize);
    if (mode & 2) {
        for (std::size_t i = 0; i < core::kImageSize; ++i)
            core::ConfigurationImage[i] = n ? file[i % n] : 0;
        core::RefreshDisplayNames();
    }
    const std::string path = fuzz::WriteScratchFile("memory.evt", file, n);
    core::EventMemory memory;
    if (mode & 1) {
        const std::uint8_t before = core::Supervision.Snapshot[5];
        if (memory.LoadSnapshot(path)) {
            memory.FillAlarmList();
            const std::string back = fuzz::ScratchPath("back.evt");
            std::vector<std::uint8_t> saved;
            if (!memory.SaveSnapshot(back) || !platform::ReadFileHead(back, core::kSnapshotSize + 1, saved) ||
                saved.size() != core::kSnapshotSize || std::memcmp(saved.data() + 1, file + 1, core::kSnapshotSize - 1))
                std::abort(); // a snapshot read is written back as it was
        } else if (core::Supervision.Snapshot[5] != before) {
            std::abort(); // a refused file leaves the memory as it was
        }
    } else {
        memory.ListRecordedFile(path, path);
        for (std::size_t i = 0; i + 5 <= n && i < 64 * 5; i += 5)
            (void)core::EventMemory::CsvLine(file + i);
    }
    return 0;
}
