// The EIB/KNX page's addresses: the one handler of every address field
// (physical address, input and output variables, fixed and shared
// settings, group bases, SNMP filter ranges) and the flags of the fixed
// and shared settings and of the group bases.
#include "core/image/Bits.h"
#include "eib/Inst_EIB.h"

namespace eib {

using namespace platform;

namespace {

// Every image write on this page goes through this pointer, taken at an offset with a byte count.
std::uint8_t* At(std::uint16_t offset, std::size_t bytes)
{
    return core::ImageField(core::ImageAt{offset}, bytes);
}

} // namespace

void TForm_Inst_EIB::ShowLink(const TLinkControls& l)
{
    // A link record is read as a flag byte followed by a group address starting at byte 1.
    const std::uint8_t* p = At(core::EibLinkOffset(l.link), 3);
    // Links with a send box keep receive and emit as separate bits of the flag byte. Other links
    // treat any nonzero byte as checked.
    if (l.send) {
        l.flag->SetChecked((p[0] & core::kEibReceive) != 0);
        l.send->SetChecked((p[0] & core::kEibEmit) != 0);
    } else {
        l.flag->SetChecked(p[0] != 0);
    }
    l.address.ShowGroup(core::EibGroupAddress::Read(p + 1));
}

void TForm_Inst_EIB::ShowRange(int f)
{
    const std::uint8_t* r = core::EibFilterRange(f);
    const TRangeControls& c = ranges[std::size_t(f - 1)];
    c.lower.ShowGroup(core::EibGroupAddress::Read(r));
    // A filter range holds its lower address at byte 0 and its upper address at byte 2.
    c.upper.ShowGroup(core::EibGroupAddress::Read(r + 2));
}

void TForm_Inst_EIB::LinkFlagClick(TObject* Sender)
{
    if (loading_)
        return;
    for (const TLinkControls& l : links) {
        std::uint8_t& flag = *At(core::EibLinkOffset(l.link), 1);
        // A plain link's flag byte is written whole, as 1 or 0.
        if (!l.send && Sender == l.flag) {
            flag = l.flag->Checked() ? 1 : 0;
            return;
        }
        if (l.send && (Sender == l.flag || Sender == l.send)) {
            const TCheckBox* box = Sender == l.flag ? l.flag : l.send;
            const std::uint8_t bit = Sender == l.flag ? core::kEibReceive : core::kEibEmit;
            // Only the clicked box's bit changes. For example, unchecking send clears the emit bit
            // and leaves the receive bit as stored.
            flag = static_cast<std::uint8_t>(box->Checked() ? flag | bit : flag & ~bit);
            // The link is shown again from the image under the guard, so the boxes match the
            // stored byte and their changes do not come back into this handler.
            TRaised showing(loading_);
            ShowLink(l);
            return;
        }
    }
    // A group base's flag byte is written whole, as 1 or 0.
    for (const TBaseControls& b : bases)
        if (Sender == b.flag)
            *At(core::EibBaseOffset(b.base), 1) = b.flag->Checked() ? 1 : 0;
}

void TForm_Inst_EIB::AddressChange(TObject* Sender)
{
    if (loading_)
        return;
    // Each helper returns true when it owns the sender, so a single change is stored in at most
    // one place.
    if (AddressOfInputOrOutput(Sender) || AddressOfFixedItems(Sender))
        return;
    for (int f = 1; f <= core::kEibFilterRanges; ++f) {
        const TRangeControls& c = ranges[std::size_t(f - 1)];
        const bool upper = c.upper.Holds(Sender);
        if (!upper && !c.lower.Holds(Sender))
            continue;
        const TAddressFields& side = upper ? c.upper : c.lower;
        // A corrected field raises its own change, which comes back here and stores the maximum
        // then.
        if (side.Correct(Sender))
            return;
        // The side is stored only once it forms a whole group address. A true result from
        // StoreRangeSide shows the lower numbers in the upper fields.
        if (const auto a = side.Group(); a && core::StoreRangeSide(core::EibFilterRange(f), upper, *a))
            c.upper.CopyTexts(c.lower);
        return;
    }
}

bool TForm_Inst_EIB::AddressOfInputOrOutput(const TObject* Sender)
{
    if (addr_phys.Holds(Sender)) {
        // The two-byte physical address is written only when all three fields hold numbers.
        if (!addr_phys.Correct(Sender))
            if (const auto v = addr_phys.Values())
                core::EibPhysicalAddress{(*v)[0], (*v)[1], (*v)[2]}.Write(At(core::kEibPhysicalAddress, 2));
        return true;
    }
    if (E_addr_gr.Holds(Sender)) {
        // The variable is saved only once the fields form a whole group address.
        if (!E_addr_gr.Correct(Sender) && E_addr_gr.Group())
            SaveInputVariable(ChosenInputFunction(), ChosenDataType());
        return true;
    }
    if (S_addr_gr.Holds(Sender)) {
        if (!S_addr_gr.Correct(Sender) && S_addr_gr.Group())
            SaveOutputVariable();
        return true;
    }
    return false;
}

bool TForm_Inst_EIB::AddressOfFixedItems(const TObject* Sender)
{
    for (const TLinkControls& l : links) {
        if (!l.address.Holds(Sender))
            continue;
        if (!l.address.Correct(Sender))
            if (const auto a = l.address.Group())
                a->Write(At(core::EibLinkOffset(l.link) + 1u, 2));
        return true;
    }
    if (BS_addr_gr.Holds(Sender)) {
        if (!BS_addr_gr.Correct(Sender))
            if (const auto a = BS_addr_gr.Group())
                a->Write(At(core::kEibLoopStatesAddress, 2));
        return true;
    }
    for (const TBaseControls& b : bases) {
        if (!b.fields.Holds(Sender))
            continue;
        if (!b.fields.Correct(Sender))
            if (const auto v = b.fields.Values())
                *At(core::EibBaseOffset(b.base) + 1u, 1) = core::EibGroupBase{(*v)[0], (*v)[1]}.Byte();
        return true;
    }
    return false;
}

} // namespace eib
