#include "core/image/ConfigurationImage.h"

namespace core {

ImageMemory g_imageMemory{};

} // namespace core
