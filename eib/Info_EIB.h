#pragma once
// The four help dialogs of the EIB/KNX page: the network and remote units,
// the reading of states, their emission and the status returns. Each is a
// read-only text and an OK button, made by its "?" button and owned by
// the page.
#include "platform/forms/Form.h"

namespace eib {

#define EIB_INFO_DIALOG(Class, Pointer)                                                                                \
    class Class : public platform::TForm {                                                                             \
        V_CLASS(Class, platform::TForm)                                                                                \
    public:                                                                                                            \
        explicit Class(platform::TComponent* AOwner);                                                                  \
        ~Class() override;                                                                                             \
        static void DefinePublished(platform::TPublisher<Class>&) {}                                                   \
    };                                                                                                                 \
    extern Class* Pointer;

EIB_INFO_DIALOG(TForm_Info_EIB, Form_Info_EIB)
EIB_INFO_DIALOG(TForm_Info_IV, Form_Info_IV)
EIB_INFO_DIALOG(TForm_Info_EmE, Form_Info_EmE)
EIB_INFO_DIALOG(TForm_Info_RE, Form_Info_RE)

#undef EIB_INFO_DIALOG

} // namespace eib
