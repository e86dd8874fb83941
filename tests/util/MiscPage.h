#pragma once
// The user's telephone, network and cameras page opened through its tab,
// with the hands its tests use.
#include "core/user/CameraRecord.h"
#include "testkit/forms/PageRig.h"
#include "util/Util_Divers.h"

#include <cstring>
#include <string>

namespace misc_test {

using testkit::ImageDiff;
using util::TForm_Util_Divers;
using namespace platform;

inline constexpr int kMiscPage = 7;

inline std::size_t Cycle(int c)
{
    return 1280 + 56 * std::size_t(c - 1);
}
inline std::size_t CameraAt(int index)
{
    return core::kCameraRecords + core::kCameraRecordSize * std::size_t(index);
}

class MiscPage : public testkit::PageRig {
public:
    using PageRig::Choose;
    using PageRig::Click;

protected:
    TForm_Util_Divers* OpenPage()
    {
        page = Open<TForm_Util_Divers>(shell::TabSet::Utilisation, kMiscPage);
        EXPECT_NE(page, nullptr);
        return page;
    }
    void ClosePage()
    {
        page->Close();
        Application->ProcessMessages();
        page = nullptr;
    }
    // The bits this page may change outside its own regions: the
    // installer's call cycles, recipients, remote code and network fields.
    ImageDiff Foreign() const
    {
        ImageDiff out;
        for (const testkit::ByteChange& c : NotOwned(core::ImageOwner::UserProgramming))
            if (!InstallerField(c.offset))
                out.push_back(c);
        return out;
    }
    static bool InstallerField(std::size_t offset)
    {
        return (offset >= 1280 && offset < 1280 + 4 * 56) || (offset >= 10003 && offset < 10003 + 4 * 130) ||
               (offset >= 6062 && offset < 6065) || (offset >= 9860 && offset < 10003) ||
               (offset >= 11823 && offset <= 11920);
    }

    TForm_Util_Divers* page = nullptr;
};

} // namespace misc_test
