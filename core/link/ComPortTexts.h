#pragma once
// What the dialogs say of the devices behind the serial port numbers: which
// device a number opens, and why a device the user may not open is refused.

#include "platform/sys/ComPorts.h"
#include "platform/sys/Cp1252.h"

#include <vector>

namespace core {

// The caption of a port's radio: "Com 5 : ttyUSB0", or "Com 7" with nothing behind it.
platform::AnsiString ComPortCaption(int n, const platform::ComPort& port);
// Why the device of a port cannot be opened by this user ("ttyUSB0 réservé
// au groupe dialout"); empty when it can.
platform::AnsiString ComPortRefusal(const platform::ComPort& port);
// The note under the port radios for the devices refused: "Accès refusé à
// ttyUSB0, ttyACM0 : ajoutez votre compte au groupe dialout (voir le
// README)"; empty when every device may be opened.
platform::AnsiString ComPortsRefusedNote(const platform::ComPortTable& ports);

} // namespace core
