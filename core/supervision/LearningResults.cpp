#include "core/supervision/LearningResults.h"

#include "core/ConfigurationImage.h"
#include "core/supervision/SupervisionRecord.h"

namespace core {
namespace {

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

// The image byte that holds item i's learnt bits.
std::size_t itemByte(int kind, std::size_t i)
{
    switch (kind) {
    case LearnLoopDetector: return 1944 + 8 * i;
    case LearnMakerRemote: return 6848;
    case LearnZekoRemote: return 6291 + 6 * i;
    case LearnDistressPendant: return 6400 + 2 * i;
    case LearnTechDetector: return 2827 + 18 * i;
    default: return i < 48 ? 1536 + 4 * i : 1024 + 4 * (i - 48);
    }
}

} // namespace

bool ApplyLearningResult(std::uint8_t type, const LearningForms& forms)
{
    const int kind = type & 0x0F;
    if (kind < 1 || kind > 6)
        return false;
    const KindRow& row = kKinds[kind - 1];
    LearningForm* form = forms.*row.form;
    if (!form || !form->Shown() || !(Supervision.LearningForms & row.mark))
        return false;
    const bool learnt = type & 0x10;
    std::uint8_t& b = ConfigurationImage[itemByte(kind, Supervision.RequestArgument)];
    if (learnt)
        b |= row.learntSet;
    else
        b &= static_cast<std::uint8_t>(~row.notLearntClear);
    form->ShowLearningResult(kind, learnt, row.label, platform::Utf8ToAnsi(learnt ? row.learntText : row.notLearntText),
                             learnt ? 0x00B000 : 0x0000FF);
    return true;
}

} // namespace core
