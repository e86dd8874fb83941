// The column widths a multi-column list box reads back from its ini store.
#include "fuzz/support/FuzzSupport.h"
#include "widgets/vwk/controls/VWKListBox.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::NeedGui();
    widgets::TVWKListBox box(nullptr);
    box.HeaderSections()->Items(0)->SetWidth(50);
    box.HeaderSections()->Add()->SetWidth(80);
    box.SetIniString(std::string(reinterpret_cast<const char*>(data), size));
    // What was read writes back as numbers, one per section.
    const std::string back = box.GetIniString();
    if (box.GetInteger(5) < 2 || back.find_first_not_of("0123456789,") != std::string::npos)
        __builtin_trap();
    return 0;
}
