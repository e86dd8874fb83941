// JPEG files, decoded as a JPEG picture decodes them.
#include "fuzz/support/FuzzSupport.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::NeedGui();
    platform::TBitmap bitmap;
    fuzz::Refused([&] { platform::DecodeJpeg(data, size, bitmap); });
    return 0;
}
