/*
 * Registers the built-in binary form descriptions with the platform reader.
 */
#include "platform/stream/FormResources.h"
#include "resources/forms/FormDescriptions.h"

namespace resources {

void RegisterFormDescriptions()
{
    // The static flag makes later calls do nothing, so no class is registered twice.
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const FormDescriptionBinary* b = kFormDescriptionBinaries; b->ClassName; ++b)
        platform::RegisterFormBinary(b->ClassName, b->Data, b->Size);
}

} // namespace resources
