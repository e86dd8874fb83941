#pragma once
// A sample image, names copy and status pages held by the test itself, for
// the decoders and the photo-screen feed, with views looked up by name.

#include "core/image/ConfigurationImage.h"
#include "core/image/NamesCopy.h"
#include "core/supervision/ControlView.h"
#include "core/supervision/StatusSource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace dectest {

using core::ControlView;
using core::ControlViews;
using platform::AnsiString;

inline AnsiString A(const char* utf8)
{
    return platform::Utf8ToAnsi(utf8);
}

struct Sample {
    core::StatusPagesType pages{};
    std::vector<std::uint8_t> image = std::vector<std::uint8_t>(core::kImageSize);
    std::vector<std::uint8_t> names = std::vector<std::uint8_t>(core::kDisplayNamesSize);
    std::uint8_t pending = 0;
    char separator = ',';

    core::StatusSource Source() const
    {
        return core::StatusSource{pages, image.data(), names.data(), separator, pending};
    }
    // Names are written in CP1252 from UTF-8 literals.
    void SetName(const core::NameBlock& block, int n, const char* text)
    {
        const AnsiString ansi = A(text);
        std::memcpy(names.data() + block.offset + core::kNameSize * std::size_t(n - 1), ansi.data(), ansi.size());
    }
    void SetImageText(std::size_t offset, const char* text)
    {
        const AnsiString ansi = A(text);
        std::memcpy(image.data() + offset, ansi.data(), ansi.size());
    }
    std::uint8_t& Img(std::size_t offset) { return image[offset]; }
    // Sets universal output n's two-bit state on page 5.
    void SetOutput(int n, int state)
    {
        std::uint8_t& byte = pages.Page5[(48 - n) / 4];
        const int shift = 2 * ((n - 1) % 4);
        byte = static_cast<std::uint8_t>((byte & ~(3 << shift)) | (state << shift));
    }
};

// The view the decoder wrote for name; a failure when it wrote none.
inline ControlView At(const ControlViews& views, const std::string& name)
{
    const ControlView* v = views.Find(name);
    if (!v) {
        ADD_FAILURE() << "no view of " << name;
        return {};
    }
    return *v;
}

inline std::string Picture(const ControlViews& views, const std::string& name)
{
    return At(views, name).picture.value_or("<none>");
}

inline AnsiString Text(const ControlViews& views, const std::string& name)
{
    return At(views, name).text.value_or("<none>");
}

} // namespace dectest
