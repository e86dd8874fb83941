/*
 * Keeps decoders' control views by name and runs the form's applying of them under the decoder's
 * guard bits and group state.
 */
#include "core/supervision/ControlView.h"

#include "core/supervision/SupervisionRecord.h"

namespace core {

ControlView& ControlViews::operator[](std::string_view name)
{
    auto it = views_.find(name);
    if (it == views_.end())
        it = views_.emplace(std::string(name), ControlView{}).first;
    return it->second;
}

const ControlView* ControlViews::Find(std::string_view name) const
{
    const auto it = views_.find(name);
    return it == views_.end() ? nullptr : &it->second;
}

std::string Family(std::string_view prefix, int n)
{
    std::string name(prefix);
    name += std::to_string(n);
    return name;
}

void ApplyWithGuard(const ControlViews& views, const std::function<void()>& apply)
{
    // With guardAssign the mask becomes exactly guardBits and so ends at zero; otherwise mask 0x03
    // with guardBits 0x04 is 0x07 during apply and 0x03 after.
    auto& mask = Supervision.GuardMask;
    if (views.guardAssign)
        mask = views.guardBits;
    else
        mask |= views.guardBits;
    // Its destructor clears the bits on every exit, even when apply throws, and only after the
    // group state is stored.
    struct Release {
        std::uint8_t& mask;
        std::uint8_t bits;
        ~Release() { mask &= static_cast<std::uint8_t>(~bits); }
    } release{mask, views.guardBits};
    if (apply)
        apply();
    if (views.groupState)
        Supervision.CommandBlock.GroupState = *views.groupState;
}

} // namespace core
