// Bitmap files (BMP), read the way a picture or a bitmap block loads them.
#include "fuzz/support/FuzzSupport.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BmpCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::NeedGui();
    platform::TBitmap bitmap;
    platform::TMemoryStream stream;
    stream.Write(data, static_cast<std::int64_t>(size));
    stream.SetPosition(0);
    if (!fuzz::Refused([&] { bitmap.LoadFromStream(&stream); })) {
        // What was read is whole: it writes back.
        platform::TMemoryStream out;
        platform::WriteBmp(&out, bitmap);
    }
    return 0;
}
