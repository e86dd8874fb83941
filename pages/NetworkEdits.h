#pragma once
// The edits of network values bound to image bytes: IPv4 octets in
// three-digit boxes and ports in plain edits. An octet is the number its
// digits make, at most 255, stored at each change the edit reports (the
// pages hold what the user types until the entry is whole, WholeEntry.h);
// the box shows the stored byte on three digits once the user leaves it. A
// port is a decimal number stored bounded to 0-65535 (big-endian); any
// other text keeps the stored port, which the edit shows again.
#include "platform/controls/Edit.h"
#include "platform/controls/MaskEdit.h"

#include <cstdint>
#include <vector>

namespace pages {

class TOctetEdits {
public:
    // `loading`: the page's guard, under which changes store nothing.
    explicit TOctetEdits(const bool& loading) : loading_(loading) {}

    void Add(platform::TMaskEdit* edit, std::uint16_t offset) { edits_.push_back({edit, offset}); }
    // No box bound: a page binds its boxes again to another record.
    void Clear() { edits_.clear(); }
    // Every box shows its byte.
    void Load() const;
    void SetEnabled(bool enabled) const;
    // Handlers; false when Sender is none of the boxes.
    bool Changed(const platform::TObject* Sender) const;
    bool Left(const platform::TObject* Sender) const;

    std::size_t Count() const { return edits_.size(); }
    platform::TMaskEdit* Edit(std::size_t i) const { return edits_[i].edit; }

private:
    struct Bound {
        platform::TMaskEdit* edit;
        std::uint16_t offset;
    };
    const Bound* Find(const platform::TObject* Sender) const;

    std::vector<Bound> edits_;
    const bool& loading_;
};

// A change of a port edit: the bounded number stored at `offset` and shown,
// or the port stored there shown again. Runs its own change again, which
// then changes nothing.
void PortEditChanged(platform::TEdit* edit, std::uint16_t offset);

} // namespace pages
