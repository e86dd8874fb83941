#pragma once
// What the photo-screen core tests share: a clean store, image, names and
// link record around each test, and a start directory of their own.
#include "testkit/TempDir.h"

#include "core/image/ConfigurationImage.h"
#include "core/link/LinkRecord.h"
#include "core/screens/PhotoScreenFiles.h"
#include "core/screens/PhotoScreenRecord.h"
#include "core/supervision/SupervisionRecord.h"

#include <cstring>
#include <memory>

namespace screenstest {

inline void ResetScreensState()
{
    core::PhotoScreenBuffer.fill(0);
    std::memset(core::ConfigurationImage, 0, core::kImageSize);
    std::memset(core::DisplayNames, 0, core::kDisplayNamesSize);
    std::destroy_at(&core::LinkRecord);
    std::construct_at(&core::LinkRecord);
    core::ResetSupervisionRecord();
}

struct Clean {
    testkit::TempDir dir;
    Clean()
    {
        ResetScreensState();
        core::SetPhotoScreenDirectory(dir.Path().string());
    }
    ~Clean() { ResetScreensState(); }
};

// A used screen in slot s with n icons of one kind.
inline core::PhotoScreenRecord UsedScreen(int slot, const char* name = "Salon")
{
    const core::PhotoScreenRecord r = core::ScreenRecord(slot);
    core::InitNewScreenRecord(slot, slot + 1);
    r.SetName(name);
    return r;
}

} // namespace screenstest
