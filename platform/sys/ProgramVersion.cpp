/*
 * Returns the version text compiled in from the build's version header.
 */
#include "platform/sys/ProgramVersion.h"

#include "VeltrixVersion.h"

namespace platform {

AnsiString ProgramVersionText()
{
    return VELTRIX_VERSION_TEXT;
}

} // namespace platform
