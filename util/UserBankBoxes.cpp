/*
 * Looks up by name the 48 user check boxes and the four row labels on a form, then serves the page
 * that owns them. ShowBank relabels the rows and disables the super users for the bank that starts
 * at a given user. UserOf and HoverText map a sender back to its user by comparing pointers with
 * the boxes array. Any other sender gives 0 or empty text.
 */
#include "util/UserBankBoxes.h"

#include "core/user/UserRecord.h"
#include "pages/NamedControl.h"
#include "shell/ShellTexts.h"

#include <string>

namespace util {

using namespace platform;

TUserBankBoxes::TUserBankBoxes(const TComponent* form)
{
    // Box k is named "Util_k" and sits at index k-1, so boxes[0] is Util_1 and every other method
    // counts boxes from 1 on that basis.
    for (int k = 1; k <= kBoxes; ++k)
        boxes[std::size_t(k - 1)] = pages::NamedControl<TCheckBox>(form, "Util_" + std::to_string(k));
    const char* const rows[] = {"Label_Util_1_12", "Label_Util_13_24", "Label_Util_25_36", "Label_Util_37_48"};
    for (std::size_t r = 0; r < labels.size(); ++r)
        labels[r] = pages::NamedControl<platform::TLabel>(form, rows[r]);
}

void TUserBankBoxes::ShowBank(int first)
{
    for (std::size_t r = 0; r < labels.size(); ++r) {
        // Row r starts twelve users after the one before it. For first = 49 and r = 2, from = 73
        // and the caption reads "73 à 84 :".
        const int from = first + 12 * int(r);
        labels[r]->SetCaption(shell::Txt((std::to_string(from) + " à " + std::to_string(from + 11) + " :").c_str()));
    }
    for (int k = 1; k <= kBoxes; ++k) {
        TCheckBox* box = boxes[std::size_t(k - 1)];
        // Box k stands for user first + k - 1. For example, with first = 49, box 1 is user 49.
        const bool super = core::IsSuperUser(first + k - 1);
        box->SetEnabled(!super);
        if (super)
            box->SetChecked(false);
    }
}

int TUserBankBoxes::UserOf(const TObject* box, bool upperBank) const
{
    // This is a linear search by pointer. The 0-based index k becomes the box number k + 1 given
    // to core::BankUser, with 1 for the upper bank.
    for (std::size_t k = 0; k < boxes.size(); ++k)
        if (boxes[k] == box)
            return core::BankUser(int(k) + 1, upperBank ? 1 : 0);
    // A sender that is not one of the 48 boxes gives 0, which callers take as "no user".
    return 0;
}

AnsiString TUserBankBoxes::HoverText(const TObject* box, bool upperBank) const
{
    const int u = UserOf(box, upperBank);
    if (u == 0)
        return {};
    return shell::Txt("Utilisateur ") + std::to_string(u) + " [" + core::AccessUserName(u) + "]";
}

} // namespace util
