/*
 * Test fixture for the telephone installation page. OpenPage opens tab 12 and can pick a call
 * cycle, and ClosePage closes the form and flushes pending messages. Expected builds the diff that
 * an edit would make to the factory image, and leaves the live image as it was. A test must call
 * OpenPage before it uses page.
 */
#pragma once
// The telephone page opened through its tab, with the hands its tests use.
#include "install/Inst_Tel.h"
#include "testkit/forms/PageRig.h"

#include <array>
#include <cstring>
#include <functional>

namespace telephone_test {

using install::TForm_Inst_Tel;
using testkit::ImageDiff;
using namespace platform;

inline constexpr int kTelephonePage = 12;
inline constexpr std::size_t kRecipients = 10003;

// Gives the offset of call cycle c's 56-byte record, with cycles counted from 1: cycle 1 starts at
// 1280 and cycle 4 at 1448.
inline std::size_t Cycle(int c)
{
    return 1280 + 56 * std::size_t(c - 1);
}

class TelephonePage : public testkit::PageRig {
public:
    // The hands, for the tables of cases.
    using PageRig::Choose;
    using PageRig::Click;
    using PageRig::Key;

protected:
    TForm_Inst_Tel* OpenPage(int cycle = TForm_Inst_Tel::kNoCycle)
    {
        page = Open<TForm_Inst_Tel>(kTelephonePage);
        EXPECT_NE(page, nullptr);
        // The combo counts from 0, so cycle 2 is index 1.
        if (page && cycle != TForm_Inst_Tel::kNoCycle)
            Choose(page->Combo_Cycle_Tel, cycle - 1);
        return page;
    }
    void ClosePage()
    {
        page->Close();
        // Lets the close finish before the next case opens the page again; clearing page stops any
        // later use of the closed form.
        Application->ProcessMessages();
        page = nullptr;
    }
    // The changes that `edit` makes to a copy of the factory image.
    static ImageDiff Expected(const std::function<void(std::uint8_t*)>& edit)
    {
        std::array<std::uint8_t, core::kImageSize> kept{}, factory{};
        std::memcpy(kept.data(), core::ConfigurationImage, core::kImageSize);
        // Saves the live image, resets it to copy the factory bytes, then puts the saved bytes
        // back, so the test's own Diff stays valid.
        ResetImage();
        std::memcpy(factory.data(), core::ConfigurationImage, core::kImageSize);
        std::memcpy(core::ConfigurationImage, kept.data(), core::kImageSize);
        auto after = factory;
        edit(after.data());
        ImageDiff d;
        for (std::size_t i = 0; i < core::kImageSize; ++i)
            if (factory[i] != after[i])
                d.push_back({i, factory[i], after[i]});
        return d;
    }
    static void PutText(std::uint8_t* image, std::size_t offset, const char* text)
    {
        // Copies the text without its terminating zero.
        std::memcpy(image + offset, text, std::strlen(text));
    }
    ImageDiff Foreign() const { return NotOwned(core::ImageOwner::InstallProbes); }

    TForm_Inst_Tel* page = nullptr;
};

} // namespace telephone_test
