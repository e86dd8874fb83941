#pragma once
// Registers the standard control classes for the form descriptions.

namespace platform {

void RegisterStdControlClasses();

} // namespace platform
