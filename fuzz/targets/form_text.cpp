// Text form descriptions, read as a form reads its own: converted to the
// typed stream and read into a new component of the class they name, with
// every class of the program registered.
#include "fuzz/support/FuzzSupport.h"
#include "platform/rtl/Component.h"
#include "platform/stream/FormResources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::NeedGui();
    fuzz::RegisterAllClasses();
    platform::TComponent* read = nullptr;
    fuzz::Refused([&] { read = platform::ReadComponentText(platform::AnsiString(data, data + size), nullptr); });
    delete read;
    return 0;
}
