/*
 * Routes the controller's learning replies to the form that asked for them and records the outcome
 * in the configuration image. AskingForms holds one form pointer per place; ListenForLearning and
 * StopListening set and clear it together with the mark bits in Supervision.LearningForms.
 * ApplyLearningResult takes the kind's row from kKinds and the item byte from the pending request
 * argument. It then sets or clears the learnt bits and asks the form to show the result.
 */
#include "core/supervision/LearningResults.h"

#include "core/image/ConfigurationImage.h"
#include "core/install/LoopRecord.h"
#include "core/install/PhysicalIO.h"
#include "core/install/RemoteRecords.h"
#include "core/supervision/SupervisionRecord.h"
#include "core/user/UserRecord.h"

#include <optional>

namespace core {
namespace {

// For each kind: the answering form's place, its mark bit, the label to fill, the bits set when
// learnt and the bits cleared when not, and both texts.
struct KindRow {
    LearningForm* LearningForms::*form;
    std::uint8_t mark;
    const char* label;
    std::uint8_t learntSet;
    std::uint8_t notLearntClear;
    const char* learntText;
    const char* notLearntText;
};

// Kinds 1-6, in order.
const KindRow kKinds[] = {
    {&LearningForms::loops, MarkLoops, "Texte_enr", 0x20, 0x20, "(Détecteur radio enregistré.)",
     "(Détecteur radio NON enregistré.)"},
    {&LearningForms::remotes, MarkRemotes, "Enr_Orvane", 0x11, 0x01, "(Télécommande ORVANE enregistrée.)",
     "(Télécommande ORVANE NON enrenregistrée.)"},
    {&LearningForms::remotes, MarkRemotes, "Enr_Nice", 0xC0, 0x40, "(Télécommande ZEKO enregistrée.)",
     "(Télécommande ZEKO NON enregistrée.)"},
    {&LearningForms::remotes, MarkRemotes, "Enr_Det", 0xC0, 0x40, "(Pendentif détresse radio enregistré.)",
     "(Pendentif détresse radio NON enregistré.)"},
    {&LearningForms::techInputs, MarkTechInputs, "Texte_enr", 0x20, 0x20, "(Détecteur radio enregistré.)",
     "(Détecteur radio NON enregistré.)"},
    {&LearningForms::accessControl, MarkAccessControl, "Texte_enr", 0x03, 0x02, "(Badge enregistré.)",
     "(Badge NON enregistré.)"},
};

// Byte 0 of record i (0-based) of a table; nothing past the table's end,
// where the byte would belong to a neighbouring record.
std::optional<std::size_t> RecordByte(std::size_t first, std::size_t size, int count, int i)
{
    // Offsets grow by size per record, so first 100 with size 4 and i = 3 gives 112; i at or past
    // count gives nothing.
    if (i >= count)
        return std::nullopt;
    return first + size * static_cast<std::size_t>(i);
}

// The image byte that holds item i's learnt bits.
std::optional<std::size_t> itemByte(int kind, int i)
{
    switch (kind) {
    case LearnLoopDetector: return RecordByte(kLoopRecords, kLoopRecordSize, kLoopCount, i);
    case LearnMakerRemote: return kMakerRemote; // one remote: the argument is what the last request left
    case LearnZekoRemote: return RecordByte(kZekoRemoteRecords, kZekoRemoteRecordSize, kZekoRemoteCount, i);
    case LearnDistressPendant: return RecordByte(kPendantRecords, kPendantRecordSize, kPendantCount, i);
    case LearnTechDetector: return RecordByte(kTechInputRecords, kTechInputRecordSize, kTechInputCount, i);
    // Users are numbered from 1, so item i uses user record i + 1.
    default: return i < kAccessUsers ? std::optional(UserRecordOffset(i + 1)) : std::nullopt;
    }
}

} // namespace

LearningForms& AskingForms()
{
    // A function-local static, so the places exist before any form opens and do not depend on the
    // supervision form.
    static LearningForms forms;
    return forms;
}

void ListenForLearning(LearningForm* LearningForms::*place, std::uint8_t mark, LearningForm* form)
{
    Supervision.LearningForms |= mark;
    AskingForms().*place = form;
}

void StopListening(LearningForm* LearningForms::*place, std::uint8_t mark, const LearningForm* form)
{
    Supervision.LearningForms &= static_cast<std::uint8_t>(~mark);
    // A form closing late must not empty a place that a newer form has already taken.
    if (AskingForms().*place == form)
        AskingForms().*place = nullptr;
}

bool ApplyLearningResult(std::uint8_t type, const LearningForms& forms)
{
    // The low nibble is the kind and bit 4 the learnt flag: 0x73 is a learnt Zeko remote, and 0x63
    // the same remote not learnt.
    const int kind = type & 0x0F;
    if (kind < 1 || kind > 6)
        return false;
    const KindRow& row = kKinds[kind - 1];
    LearningForm* form = forms.*row.form;
    const std::optional<std::size_t> at = itemByte(kind, Supervision.RequestArgument);
    // Nothing is written unless all four hold, so a reply for a closed, hidden or unmarked form
    // leaves the image unchanged.
    if (!form || !form->Shown() || !(Supervision.LearningForms & row.mark) || !at)
        return false;
    const bool learnt = type & 0x10;
    std::uint8_t& b = ConfigurationImage[*at];
    // Success ORs in learntSet and failure clears notLearntClear. The two can differ: the maker
    // remote sets 0x11 but clears only 0x01.
    if (learnt)
        b |= row.learntSet;
    else
        b &= static_cast<std::uint8_t>(~row.notLearntClear);
    form->ShowLearningResult(kind, learnt, row.label, platform::Utf8ToAnsi(learnt ? row.learntText : row.notLearntText),
                             learnt ? 0x00B000 : 0x0000FF);
    return true;
}

} // namespace core
