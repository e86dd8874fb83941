/*
 * Defines the run's single settings record and converts its Host byte array to and from text.
 */
#include "core/files/SoftwareSettings.h"

#include <algorithm>
#include <cstring>

namespace core {

SoftwareSettingsRecord SoftwareSettings{};

platform::AnsiString SoftwareSettingsRecord::HostText() const
{
    // The scan stops at the end of the field when there is no zero.
    const auto* end = std::find(std::begin(Host), std::end(Host), 0);
    return platform::AnsiString(reinterpret_cast<const char*>(Host), static_cast<std::size_t>(end - Host));
}

void SoftwareSettingsRecord::SetHostText(const platform::AnsiString& text)
{
    // The whole field is zeroed first, so no older host text remains after the new terminator.
    std::memset(Host, 0, sizeof Host);
    std::memcpy(Host, text.data(), std::min(text.size(), sizeof Host - 1));
}

} // namespace core
