#pragma once
// Hands a call from any thread to the UI thread: it runs at the next turn
// of the event loop, guarded like every other entry from the loop. Worker
// threads (a high-resolution timer's tick) never touch controls
// themselves; they post here.

#include <functional>

namespace platform {

// False when there is no event loop to run it (no application yet).
bool PostToUiThread(std::function<void()> Call);

} // namespace platform
