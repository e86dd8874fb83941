#pragma once
// The telephone-modem transport of the connection dialog: it opens a line on
// the modem chosen in the settings, places a data call to the controller,
// follows the call's states in the dialog's progress line, hands the data
// stream of the connected call to the frame layer (LinkRecord.PortHandle),
// runs the double call and ends the call.

#include "core/link/ConnectionEngine.h"
#include "platform/sys/LineApi.h"

#include <cstdint>

namespace core {

class ModemLine : public ModemLink {
public:
    // Wait between two rounds of the message loop while dialling.
    static constexpr platform::Millis kDialPumpStep = 10;
    // The first call of a double call is dropped this long after it proceeds,
    // and the number is called again this long after the drop.
    static constexpr platform::Millis kDoubleCallDrop = 14000;
    static constexpr platform::Millis kDoubleCallRedial = 20000;

    ModemLine() = default;
    ~ModemLine() override;
    ModemLine(const ModemLine&) = delete;
    ModemLine& operator=(const ModemLine&) = delete;

    bool OpenModemLine(ConnectionEngine& dialog) override;
    // 0 failed, 1 connected, 2 double call started.
    int DialModem(ConnectionEngine& dialog) override;
    void EndCall(ConnectionEngine& dialog, bool bySupervision) override;
    // Timer_double_appel's tick.
    void DoubleCallTick(ConnectionEngine& dialog) override { Timer_double_appelTimer(dialog); }
    void DialogGone(ConnectionEngine& dialog) override;
    void Timer_double_appelTimer(ConnectionEngine& dialog);

    void LineCallback(std::uint32_t hDevice, std::uint32_t dwMessage, std::uintptr_t dwInstance,
                      std::uintptr_t dwParam1, std::uintptr_t dwParam2, std::uintptr_t dwParam3);
    // Takes the data stream of the connected call.
    bool Startup();
    // Empties the receive side and writes the first count bytes of
    // LinkRecord.TxFrame on the call's data stream; answers whether the
    // write completed.
    bool WriteModem(int count);

    // The modem call state.
    platform::HLINEAPP LineApp = 0;
    platform::HLINE Line = 0;
    platform::HCALL Call = 0;
    std::uint32_t DeviceId = 0;
    platform::LINECALLPARAMS CallParams; // voice bearer, 4800 minimum, any maximum, data modem
    std::uint32_t ApiVersion = 0;
    platform::LINEEXTENSIONID ExtensionId;

private:
    // Drops and frees the call, closes the line and shuts the line
    // application down; the three handles are cleared.
    void HangUpLine();

    ConnectionEngine* dialog_ = nullptr; // the dialog the callback reports to
};

// The text of a number for dialling: the PhoneNumber text with its pauses and
// dial-tone waits in the line's notation ("+" becomes ",", "-" "W").
std::string DialableNumber(const std::uint8_t phoneNumber[8]);

} // namespace core
