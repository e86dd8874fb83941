// The typed (binary) stream of components: converted to text, and read
// through the reader into a new component of the class it names, with every
// class of the program registered.
#include "fuzz/support/FuzzSupport.h"
#include "platform/rtl/Component.h"
#include "platform/stream/Filer.h"
#include "platform/stream/TextFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::NeedGui();
    fuzz::RegisterAllClasses();
    platform::TMemoryStream stream;
    stream.Write(data, static_cast<std::int64_t>(size));
    stream.SetPosition(0);
    fuzz::Refused([&] { platform::ObjectBinaryToText(&stream); });
    stream.SetPosition(0);
    platform::TComponent* read = nullptr;
    fuzz::Refused([&] {
        platform::TReader reader(&stream);
        read = reader.ReadRootComponent(nullptr);
    });
    delete read;
    return 0;
}
