/*
 * EndUpdate and GetChange both end in Change, which reports only outside a bracket and only when a
 * listener is set.
 */
#include "widgets/vwk/base/VWKObject.h"

namespace widgets {

void TVWKObject::EndUpdate(bool Notify)
{
    updating_ = false;
    if (Notify)
        Change();
}

void TVWKObject::GetChange(TObject*)
{
    Change();
}

void TVWKObject::Change()
{
    if (!updating_ && OnChange)
        OnChange(this);
}

} // namespace widgets
