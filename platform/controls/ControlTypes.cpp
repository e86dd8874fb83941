/*
 * Implements the TSizeConstraints setters and copying: each limit is stored as zero or more, and a
 * real change raises OnChange. Apply clamps a width and a height to the stored limits.
 */
#include "platform/controls/ControlTypes.h"

#include <algorithm>

namespace platform {

void TSizeConstraints::Set(int& field, int v)
{
    // A negative limit becomes 0, which means no limit: SetMaxWidth(-5) stores 0.
    v = std::max(v, 0);
    if (field == v)
        return;
    field = v;
    OnChange(this);
}

void TSizeConstraints::Assign(TPersistent* Source)
{
    if (auto* s = dynamic_cast<TSizeConstraints*>(Source)) {
        maxHeight_ = s->maxHeight_;
        maxWidth_ = s->maxWidth_;
        minHeight_ = s->minHeight_;
        minWidth_ = s->minWidth_;
        // Raised even when the copied limits equal the current ones.
        OnChange(this);
        return;
    }
    TPersistent::Assign(Source);
}

void TSizeConstraints::Apply(int& width, int& height) const
{
    if (maxWidth_ > 0)
        width = std::min(width, maxWidth_);
    if (maxHeight_ > 0)
        height = std::min(height, maxHeight_);
    // Minimums go last, so a minimum above the maximum wins: with max 100 and min 150, a width of
    // 200 goes to 100, then to 150.
    width = std::max(width, minWidth_);
    height = std::max(height, minHeight_);
}

} // namespace platform
