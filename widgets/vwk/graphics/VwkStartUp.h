#pragma once
// The widget library's process-wide objects, made in order after the
// platform's (platform/forms/StartUp) and freed in reverse order before
// them: the library's application object (timer pool, log, ini storage,
// single-instance answer), then the global container of pictures, strings
// and sounds. Nothing of the library is built by static initialisation.

namespace widgets {

void StartWidgetLibrary();
void StopWidgetLibrary();

} // namespace widgets
