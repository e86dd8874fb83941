#pragma once
// Zero-terminated texts held in the image, read and written within their
// fields: a field without its terminator is read to its end and no further.
#include "platform/sys/Cp1252.h"

#include <cstddef>

namespace core {

// The text of the field of `size` bytes at `offset`, up to its first zero.
platform::AnsiString ImageText(std::size_t offset, std::size_t size);
// Stores at most size - 1 characters and zero-fills the rest of the field.
void SetImageText(std::size_t offset, std::size_t size, const platform::AnsiString& text);

// The system name (at most 30 characters): it travels to the controller
// with the image and names the installation in the main caption.
inline constexpr std::size_t kSystemNameOffset = 9829;
inline constexpr std::size_t kSystemNameSize = 31;
platform::AnsiString SystemName();
void SetSystemName(const platform::AnsiString& name);

// The controller's firmware text (image bytes 0-31), known only when it
// starts with "V" or "v"; empty otherwise.
inline constexpr std::size_t kFirmwareTextSize = 32;
platform::AnsiString FirmwareText();

} // namespace core
