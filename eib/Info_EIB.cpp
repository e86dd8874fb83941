/*
 * Defines, for each of the four help dialog classes, its global pointer, a constructor that points
 * it at the new dialog, and a destructor that clears it. The same macro name is used in the header
 * for the declarations and is undefined after each use.
 */
#include "eib/Info_EIB.h"

namespace eib {

// The dialog last made of each class; null once it is freed.
#define EIB_INFO_DIALOG(Class, Pointer)                                                                                \
    Class* Pointer = nullptr;                                                                                          \
    Class::Class(platform::TComponent* AOwner) : TForm(AOwner)                                                         \
    {                                                                                                                  \
        Pointer = this;                                                                                                \
    }                                                                                                                  \
    Class::~Class()                                                                                                    \
    {                                                                                                                  \
        BeforeDestruction();                                                                                           \
        if (Pointer == this)                                                                                           \
            Pointer = nullptr;                                                                                         \
    }

// The destructor checks the pointer against this. If two dialogs of one class exist and the older
// one is freed first, the pointer still names the newer dialog.
EIB_INFO_DIALOG(TForm_Info_EIB, Form_Info_EIB)
EIB_INFO_DIALOG(TForm_Info_IV, Form_Info_IV)
EIB_INFO_DIALOG(TForm_Info_EmE, Form_Info_EmE)
EIB_INFO_DIALOG(TForm_Info_RE, Form_Info_RE)

#undef EIB_INFO_DIALOG

} // namespace eib
