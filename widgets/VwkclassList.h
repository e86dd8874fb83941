#pragma once
// A list with Assign, and the error of a component class placed twice.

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

} // namespace widgets
