/*
 * Reads and writes the local access code as an AccessCode of kSize bytes at kLocalAccessCode.
 */
#include "core/user/UserOptions.h"

namespace core {

AccessCode LocalAccessCode()
{
    return AccessCode::Read(ImageField(ImageAt{kLocalAccessCode}, AccessCode::kSize));
}

void SetLocalAccessCode(const AccessCode& code)
{
    code.Write(ImageField(ImageAt{kLocalAccessCode}, AccessCode::kSize));
}

} // namespace core
