// The validity programs panel of the access-control page: the 16 weekly
// programs that validate users of one bank in a daily slot, and the week
// band and sentence of the user charted.
#include "core/image/Bits.h"
#include "core/user/SlotCharts.h"
#include "core/user/UserRecord.h"
#include "util/Util_Ctrl_Acces.h"

#include <string>

namespace util {

using namespace platform;
namespace validity = core::validityprogram;

namespace {

// Gives the sender's Tag as an int, or 0 when the sender is not a component; 0 is neither a user
// number nor a bank's first user, so the handlers below ignore such senders.
int ValidityTagOf(const TObject* c)
{
    const auto* component = dynamic_cast<const TComponent*>(c);
    return component ? int(component->Tag()) : 0;
}

} // namespace

// The program controls are bound to the user validity programs and share loading_; the user boxes
// start on the bank that begins at user 1, and the chart takes the validity day cells as its
// strips, without outlines.
void TForm_Util_Ctrl_Acces::BuildProgramPanel()
{
    programs = std::make_unique<TSlotProgramControls>(this, core::kUserValidityPrograms, false, loading_);
    users = std::make_unique<TUserBankBoxes>(this);
    programs->ShowInUse();
    users->ShowBank(1);
    Chart->SetStrips(core::ValidityDayCells());
    Chart->SetOutlined(false);
}

void TForm_Util_Ctrl_Acces::Select_PasClick(TObject*)
{
    // A combo index of 0 selects program 1, since the programs are numbered from 1.
    const int index = Select_Pas->ItemIndex();
    if (index < 0)
        return;
    {
        // The radio and boxes set in this block reflect the stored program and are not user input,
        // so loading_ stays raised until the block ends.
        TRaised loading(loading_);
        for (TGroupBox* c : {Tranche_horaire, Jours, Utilisateur})
            c->SetEnabled(true);
        programs->Select(index + 1);
        const core::RecordView r = programs->Program();
        // The UserBank bit picks the bank: set means the upper bank, whose first user is
        // kUsersPerBank + 1.
        const bool upper = r.Test(validity::UserBank);
        (upper ? radio2 : radio1)->SetChecked(true);
        users->ShowBank(upper ? core::kUsersPerBank + 1 : 1);
        core::ShowBits48(r.At(validity::kUsers), users->boxes);
    }
    // Runs after the block, because RedrawChart returns at once while loading_ is raised.
    RedrawChart();
}

void TForm_Util_Ctrl_Acces::radio1Click(TObject* Sender)
{
    // Each bank radio's Tag holds the first user of its bank, so any other value is ignored.
    const int first = ValidityTagOf(Sender);
    if (first != 1 && first != core::kUsersPerBank + 1)
        return;
    // The boxes change bank even when not editing; only the stored UserBank bit waits for
    // Editing().
    users->ShowBank(first);
    if (!Editing())
        return;
    programs->Program().Write(validity::UserBank, first != 1);
    RedrawChart();
}

// Box k, with Tag k from 1 to kUsersPerBank, sets bit k of the program's user set; the boxes array
// is indexed from 0, so box 1 is boxes[0].
void TForm_Util_Ctrl_Acces::Util_1Click(TObject* Sender)
{
    const int k = ValidityTagOf(Sender);
    if (!Editing() || k < 1 || k > core::kUsersPerBank)
        return;
    core::WriteBit48(programs->Program().At(validity::kUsers), unsigned(k),
                     users->boxes[std::size_t(k - 1)]->Checked());
    RedrawChart();
}

void TForm_Util_Ctrl_Acces::Aff_UtilClick(TObject*)
{
    const int index = Aff_Util->ItemIndex();
    if (loading_ || index < 0)
        return;
    // Combo index 0 charts user 1.
    charted_ = index + 1;
    RedrawChart();
}

void TForm_Util_Ctrl_Acces::RedrawChart()
{
    // Draws nothing before BuildProgramPanel has made the program controls, or while loading.
    if (loading_ || !programs)
        return;
    const core::UserValidity v = core::UserValidityOf(charted_);
    Chart->SetBars(v.bars);
    Info->SetCaption(core::UserValidityText(charted_, v));
}

void TForm_Util_Ctrl_Acces::Util_1MouseMove(TObject* Sender, TShiftState, int, int)
{
    // The hover text depends on which bank is shown, taken from radio2.
    ShowInfo(users->HoverText(Sender, radio2->Checked()));
}

} // namespace util
