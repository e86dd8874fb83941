#pragma once
// The controller's network and mail fields as every page that edits them
// shows them: sixteen octet edits (address, mask, gateway, DNS server), the
// automatic or manual addressing radios, the three port edits, the four
// texts (sender, server, login, password) with the password shown in clear
// or masked, and the authentication combo. The installation's telephone
// page and the user's network page edit the same image fields; each binds
// its controls by name and forwards its handlers here.
#include "pages/NetworkEdits.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/MaskEdit.h"
#include "platform/controls/RadioButton.h"

#include <array>
#include <optional>

namespace pages {

// The names of the controls that differ between the pages.
struct NetworkControlNames {
    const char* automatic;       // radio: automatic addressing
    const char* manual;          // radio: manual addressing
    const char* passwordInClear; // check box: the password shown in clear
};

class TNetworkFields {
public:
    static constexpr std::size_t kOctetEdits = 16;

    // Finds the controls on the form; `loading` is the page's loading guard.
    TNetworkFields(platform::TComponent* form, const NetworkControlNames& names, bool& loading);

    // Octets, ports, texts and the addressing from the image; the
    // authentication combo is the page's (its bits differ between pages).
    void Load();
    // The octet edits that automatic addressing fixes are disabled and take
    // the parent's colour; the others are enabled on the window colour.
    void ShowAddressing(bool automatic);
    // Every control of the piece usable or not (a page where the installer
    // has not let the user change them); usable, the addressing decides the
    // octets.
    void SetEnabled(bool enabled);

    // Handlers, quiet under the loading guard; each answers false when
    // Sender is none of its controls.
    bool OctetChanged(const platform::TObject* Sender);
    bool OctetLeft(const platform::TObject* Sender);
    bool PortChanged(platform::TObject* Sender);
    bool TextChanged(const platform::TObject* Sender);
    void ChooseAutomatic();
    void ChooseManual();
    void ShowPasswordInClear();
    // The authentication kind the combo's text names; none when it names
    // no kind (a text typed into the combo).
    std::optional<int> ChosenAuthentication() const;

    const std::array<platform::TMaskEdit*, kOctetEdits>& Octets() const { return octets_; }
    platform::TComboBox* Authentication() const { return authentication_; }

private:
    void StoreAddressOctets();

    std::array<platform::TMaskEdit*, kOctetEdits> octets_{};
    TOctetEdits octetEdits_;
    std::array<platform::TEdit*, 3> ports_{};
    std::array<platform::TEdit*, 4> texts_{};
    platform::TRadioButton* automatic_ = nullptr;
    platform::TRadioButton* manual_ = nullptr;
    platform::TCheckBox* inClear_ = nullptr;
    platform::TEdit* password_ = nullptr;
    platform::TComboBox* authentication_ = nullptr;
    bool& loading_;
};

} // namespace pages
