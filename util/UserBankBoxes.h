#pragma once
// The 48 user boxes of one bank that the validity programs and the calendar
// commands show (Util_1 .. Util_48, Tag k = user k of the bank) with the
// labels of their four rows of twelve. Super users are always valid:
// their boxes are disabled and unticked whenever a bank is shown.
#include "platform/controls/CheckBox.h"
#include "platform/controls/Label.h"

#include <array>

namespace util {

class TUserBankBoxes {
public:
    static constexpr int kBoxes = 48;

    explicit TUserBankBoxes(const platform::TComponent* form);

    // Labels the rows from user `first` (1 or 49) and sweeps the super users
    // of that bank; unticking a box runs its handler.
    void ShowBank(int first);
    // The user a box stands for, 0 when it is none of them.
    int UserOf(const platform::TObject* box, bool upperBank) const;
    // "Utilisateur n [name]".
    platform::AnsiString HoverText(const platform::TObject* box, bool upperBank) const;

    std::array<platform::TCheckBox*, kBoxes> boxes{};
    std::array<platform::TLabel*, 4> labels{};
};

} // namespace util
