#pragma once
// Results of radio learning and badge enrolment: written into the image and
// shown in the asking form, both only while that form exists, is shown and
// has its mark set; otherwise the result is dropped.

#include "platform/sys/Cp1252.h"

#include <cstdint>

namespace core {

// Learning kinds 1-6.
enum : int {
    LearnLoopDetector = 1,
    LearnMakerRemote = 2,
    LearnZekoRemote = 3,
    LearnDistressPendant = 4,
    LearnTechDetector = 5,
    LearnBadge = 6,
};

// An asking form as the supervision reaches it.
class LearningForm {
public:
    virtual ~LearningForm() = default;
    virtual bool Shown() const = 0;
    // label: the name of the enrolment label; colour: its font colour. A
    // learnt badge also checks the form's Valid_badge box.
    virtual void ShowLearningResult(int kind, bool learnt, const char* label, const platform::AnsiString& text,
                                    std::uint32_t colour) = 0;
    // The user number of the badge presented last (the access-control page).
    virtual void ShowBadgeNumber(const platform::AnsiString&) {}
};

// The asking forms; null while the form does not exist.
struct LearningForms {
    LearningForm* loops = nullptr;         // mark bit 3
    LearningForm* remotes = nullptr;       // remotes and distress, mark bit 1
    LearningForm* techInputs = nullptr;    // mark bit 2
    LearningForm* accessControl = nullptr; // mark bit 0
};

// The asking forms of this run. A form takes its place and sets its mark in
// the link record when it opens, and gives both back when it closes, whether
// or not the supervision form exists yet: an engine made later finds it.
LearningForms& AskingForms();
void ListenForLearning(LearningForm* LearningForms::*place, std::uint8_t mark, LearningForm* form);
// The mark is cleared; the place is emptied only when `form` holds it.
void StopListening(LearningForm* LearningForms::*place, std::uint8_t mark, const LearningForm* form);

// A reply of type 0x60 + kind (not learnt) or 0x70 + kind (learnt); the item
// is LearningRequest's argument. Answers whether the result was applied.
bool ApplyLearningResult(std::uint8_t type, const LearningForms& forms);

} // namespace core
