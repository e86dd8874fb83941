#pragma once
// A string list as one line, for comparing a list's items at a glance.

#include "platform/rtl/Strings.h"

#include <string>

namespace testkit {

inline std::string Joined(const platform::TStrings* Strings, const char* Separator = ",")
{
    std::string s;
    for (int i = 0; i < Strings->Count(); ++i)
        s += (i ? Separator : "") + Strings->Strings(i);
    return s;
}

} // namespace testkit
