// JPEG files, decoded as a JPEG picture decodes them.
#include "platform/gdi/Jpeg.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/gdi/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::NeedGui();
    platform::TBitmap bitmap;
    fuzz::Refused([&] { platform::DecodeJpeg(data, size, bitmap); });
    return 0;
}
