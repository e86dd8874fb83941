#include "core/ConfigurationImage.h"

namespace core {

ImageMemory g_imageMemory{};

} // namespace core
