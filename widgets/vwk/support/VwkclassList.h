#pragma once
// A list with Assign, and the error of a component class placed twice.

#include "platform/rtl/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/List.h"

#include <cstdint>

namespace widgets {

using platform::AnsiString;

class TVWKList : public platform::TList {
    V_CLASS(TVWKList, platform::TList)
public:
    // Becomes a copy of Source (its items in order, its capacity).
    void Assign(const platform::TList* Source);
};

class VWKEOneInstError : public platform::Exception {
public:
    // Mode 0: invalid owner or a second instance on a form; mode 1: a
    // second instance in the project; other modes: no text.
    VWKEOneInstError(const AnsiString& ClassName, std::uint8_t Mode);
};

// True (a violation) when Owner is not a form, or owns more than one
// instance of AClass (descendants count); false for a nil class.
// AllowDataModule would accept a data module as owner; this framework has
// none, so only forms qualify.
bool VWKCheckForSameClass(platform::TComponent* Owner, platform::TClass AClass, bool AllowDataModule);

} // namespace widgets
