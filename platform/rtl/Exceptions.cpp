/*
 * Raises EAbort and EInvalidCast with their fixed texts.
 */
#include "platform/rtl/Exceptions.h"

#include "platform/rtl/Object.h"

namespace platform {

void Abort()
{
    throw EAbort(rtltext::SAbortError);
}

void RaiseInvalidCast()
{
    throw EInvalidCast(rtltext::SInvalidCast);
}

} // namespace platform
