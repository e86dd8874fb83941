#pragma once
// Joins the program's clock and our posted-message queue to Qt's event loop:
// due timers fire and posted messages are delivered whenever Qt's loop runs,
// in nested loops (modal dialogs, waits) as well. Every delivery is guarded:
// an exception goes to HandleException and the loop goes on.

namespace platform {

// Installs the bridge once a QCoreApplication exists (idempotent).
void InstallMessagePump();

// One round of the loop without waiting: Qt's pending events, the due
// timers, the posted messages (Application->ProcessMessages).
void ProcessMessages();

// Fires due timers and delivers posted messages, guarded, without Qt's events.
void PumpTimersAndMessages();

} // namespace platform
