/*
 * Checks the operator commands that post into the shared Supervision record. Each Post call writes
 * its field of the command block and raises a RequestByte bit, unless that command's GuardMask bit
 * is set. BuildGeneralCommand packs the block into a general frame and clears what it sent.
 * Learning requests depend on the link phase, and learning results reach the image and a form only
 * through a listening form. The Fresh guard resets all of this state before and after each case.
 */
#include "SupervisionRig.h"

#include "core/supervision/LearningResults.h"
#include "core/supervision/OperatorCommands.h"
#include "core/supervision/RequestFrames.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace core;

struct Fresh {
    Fresh() { suptest::ResetAll(); }
    ~Fresh() { suptest::ResetAll(); }
};

// Builds the frame into a zeroed array. Building also clears what it sends, so a second call
// returns zeros except for the bits the image supplies.
std::array<std::uint8_t, kGeneralCommandSize> General()
{
    std::array<std::uint8_t, kGeneralCommandSize> out{};
    BuildGeneralCommand(out.data());
    return out;
}

TEST(Commands, EachHandlerPostsItsCommandUnlessItsGuardIsSet)
{
    struct Case {
        const char* name;
        std::uint8_t guard; // 0: none
        std::function<bool()> post;
        int byte;
        std::uint8_t value;
    };
    // Each row names the frame byte and value its post produces. For example, strike 8 sets bit 7
    // of byte 2, heater 3 uses 0x04 when on and 0x40 when released, and X10 command 32 writes 32
    // into byte 14.
    const Case table[] = {
        {"arm group 2", 0, [] { return PostGroupToggle(2); }, 0, 0x02},
        {"strike 8", 0, [] { return PostStrikeOpen(8); }, 2, 0x80},
        {"heater 3 on", GuardHotWater, [] { return PostHotWater(3, true); }, 3, 0x04},
        {"heater 3 released", GuardHotWater, [] { return PostHotWater(3, false); }, 3, 0x40},
        {"frost-free", GuardSeason, [] { return PostSeason(3); }, 12, 0xC0},
        {"zone 2 presence from the combo", GuardZoneModes, [] { return PostZoneFromCombo(2, 2); }, 5, 0x83},
        {"zone 8 cycle 3 from the combo", GuardZoneModes, [] { return PostZoneFromCombo(8, 6); }, 11, 0x15},
        {"zone 1 comfort button", GuardZoneModes, [] { return PostZoneMode(1, 4); }, 4, 0x04},
        {"zone 4 cycle 8 button", GuardZoneModes, [] { return PostZoneCycle(4, 7); }, 7, 0x3D},
        {"scenario 48", GuardScenario, [] { return PostScenario(48); }, 12, 0x30},
        {"X10 command 32", GuardX10, [] { return PostX10Command(32); }, 14, 32},
        {"RAM reset", 0, [] { return PostRamReset(); }, 13, 0x80},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        {
            Fresh f;
            ASSERT_TRUE(c.post());
            EXPECT_EQ(Supervision.RequestByte, RequestGeneral);
            EXPECT_EQ(General()[static_cast<std::size_t>(c.byte)], c.value);
        }
        // A guarded post returns false, raises no request bit and leaves every frame byte zero.
        if (c.guard) {
            Fresh f;
            Supervision.GuardMask = c.guard;
            EXPECT_FALSE(c.post());
            EXPECT_EQ(Supervision.RequestByte, 0);
            const auto g = General();
            EXPECT_TRUE(std::all_of(g.begin(), g.end(), [](std::uint8_t b) { return b == 0; }));
        }
    }
}

TEST(Commands, TheGeneralCommandSplitsTogglesAndClearsWhatItSends)
{
    Fresh f;
    Supervision.CommandBlock.GroupState = 0x05; // groups 1 and 3 armed
    PostGroupToggle(1);
    PostGroupToggle(2);
    PostZoneFromCombo(3, 2); // "Présence" 0x83, then "Confort" from the Energy tab keeps bit 7
    PostZoneMode(3, 4);
    PostSeason(1);
    PostSeason(2); // the last choice is sent: summer, not frost-free
    ConfigurationImage[kProgramsProcessedByte] = 0x05;
    Supervision.CommandBlock.OutputStatsReset[5] = 0x11;
    const auto g = General();
    // GroupState 0x05 marks group 1 as armed, so toggling it gives a disarm bit in byte 1, while
    // group 2, not armed, gives an arm bit in byte 0.
    EXPECT_EQ(g[0], 0x02); // group 2 to arm
    EXPECT_EQ(g[1], 0x01); // group 1 to disarm
    // Zone 3 sits at byte 6. The button's mode 4 keeps bit 7 from the combo's 0x83, which gives
    // 0x84.
    EXPECT_EQ(g[6], 0x84);
    EXPECT_EQ(g[12], 0x80);
    EXPECT_EQ(g[13], 0x05);
    EXPECT_EQ(g[24], 0x11);
    // Building clears PendingUserChange and RequestByte along with the command fields, but leaves
    // GroupState alone.
    EXPECT_EQ(Supervision.PendingUserChange, 0);
    EXPECT_EQ(Supervision.RequestByte, 0);
    const auto again = General();
    EXPECT_EQ(again[0] | again[1] | again[6] | again[12] | again[24], 0);
    EXPECT_EQ(again[13], 0x05); // the image's bits, not a command
    EXPECT_EQ(Supervision.CommandBlock.GroupState, 0x05);
}

TEST(Commands, OutputNibblesAndProgramsProcessed)
{
    Fresh f;
    // Outputs are packed two to a byte at index (48 - n) / 2, so outputs 48 and 47 share byte 0
    // and output 1 is in byte 23. Output 49 is refused.
    PostOutputState(48, OutputForcedOff);
    PostOutputState(47, OutputAutoOn);
    PostOutputState(1, OutputForcedOn);
    EXPECT_EQ(Supervision.CommandBlock.OutputStates[0], 0x32);
    EXPECT_EQ(Supervision.CommandBlock.OutputStates[23], 0x04);
    EXPECT_EQ(Supervision.RequestByte, RequestOutputs);
    EXPECT_FALSE(PostOutputState(49, 1));

    // Not engaged: the image changes, nothing is posted.
    Supervision.RequestByte = 0;
    // When the link is not engaged, the call sets bit n of the image byte (output 1 gives 0x02)
    // but posts nothing and returns false.
    EXPECT_FALSE(PostProgramsProcessed(1, true));
    EXPECT_EQ(ConfigurationImage[kProgramsProcessedByte], 0x02);
    EXPECT_EQ(Supervision.RequestByte, 0);
    LinkRecord.Phase = PhaseEngaged;
    EXPECT_TRUE(PostProgramsProcessed(1, false));
    EXPECT_EQ(ConfigurationImage[kProgramsProcessedByte], 0x00);
    EXPECT_EQ(Supervision.RequestByte, RequestGeneral);
    Supervision.GuardMask = GuardPrograms;
    // Under the programs guard the call is refused before the image is touched, so the byte stays
    // 0x00.
    EXPECT_FALSE(PostProgramsProcessed(0, true));
    EXPECT_EQ(ConfigurationImage[kProgramsProcessedByte], 0x00);
}

TEST(Commands, ALearningRequestNeedsTheConnectionAndLeavesTheCommandsAlone)
{
    Fresh f;
    // A learning request is refused until the link phase is engaged, and EnrolmentDone stays 0.
    EXPECT_FALSE(PostLearningRequest(1, 3));
    EXPECT_EQ(EnrolmentDone, 0);
    LinkRecord.Phase = PhaseEngaged;
    PostOutputState(2, OutputAutoOff);
    Supervision.RequestByte |= RequestMemory;
    ASSERT_TRUE(PostLearningRequest(6, 59));
    PostGroupToggle(4);
    EXPECT_EQ(Supervision.LearningRequest, 0x66);
    EXPECT_EQ(Supervision.RequestArgument, 59);
    // A learning request adds to RequestByte without clearing the memory, output or general bits
    // raised around it.
    EXPECT_EQ(Supervision.RequestByte, RequestMemory | RequestOutputs | RequestGeneral);
    EXPECT_EQ(EnrolmentDone, 1);
}

// Records each result as "kind, + or -, label:text:colour" so that one string can be compared.
struct FakeForm : LearningForm {
    bool shown = true;
    std::vector<std::string> results;
    bool Shown() const override { return shown; }
    void ShowLearningResult(int kind, bool learnt, const char* label, const platform::AnsiString& text,
                            std::uint32_t colour) override
    {
        results.push_back(std::to_string(kind) + (learnt ? "+" : "-") + label + ":" + platform::AnsiToUtf8(text) + ":" +
                          std::to_string(colour));
    }
};

TEST(Learning, ResultsOfTheSixKindsGoToTheImageAndTheAskingFormOnlyWhenItListens)
{
    struct Case {
        int kind, index;
        std::size_t byte;
        std::uint8_t learntBits, clearedBit;
        LearningForm* LearningForms::*form;
        std::uint8_t mark;
        const char* learntLine;
    };
    // Each row gives the result kind, the item index passed through RequestArgument, the image
    // byte written, the value after a learnt result, and the bit a failed result clears.
    const Case table[] = {
        {1, 4, 1944 + 32, 0x20, 0x20, &LearningForms::loops, MarkLoops,
         "1+Texte_enr:(Détecteur radio enregistré.):45056"},
        {2, 0, 6848, 0x11, 0x01, &LearningForms::remotes, MarkRemotes,
         "2+Enr_Orvane:(Télécommande ORVANE enregistrée.):45056"},
        {3, 2, 6291 + 12, 0xC0, 0x40, &LearningForms::remotes, MarkRemotes,
         "3+Enr_Nice:(Télécommande ZEKO enregistrée.):45056"},
        {4, 5, 6400 + 10, 0xC0, 0x40, &LearningForms::remotes, MarkRemotes,
         "4+Enr_Det:(Pendentif détresse radio enregistré.):45056"},
        {5, 31, 2827 + 18 * 31, 0x20, 0x20, &LearningForms::techInputs, MarkTechInputs,
         "5+Texte_enr:(Détecteur radio enregistré.):45056"},
        {6, 59, 1068, 0x03, 0x02, &LearningForms::accessControl, MarkAccessControl,
         "6+Texte_enr:(Badge enregistré.):45056"},
        {6, 4, 1552, 0x03, 0x02, &LearningForms::accessControl, MarkAccessControl,
         "6+Texte_enr:(Badge enregistré.):45056"},
    };
    enum Listener { Present, Absent, Hidden, Unmarked };
    for (const Case& c : table) {
        // Only Present has a form that is set, shown and marked. Absent has no form pointer,
        // Hidden has a form that is not shown, and Unmarked has the mark bit cleared.
        for (Listener who : {Present, Absent, Hidden, Unmarked}) {
            for (bool learnt : {true, false}) {
                SCOPED_TRACE(testing::Message() << "kind " << c.kind << " listener " << who << " learnt " << learnt);
                Fresh f;
                FakeForm form;
                form.shown = who != Hidden;
                LearningForms forms;
                if (who != Absent)
                    forms.*c.form = &form;
                Supervision.LearningForms = who == Unmarked ? static_cast<std::uint8_t>(~c.mark) : c.mark;
                Supervision.RequestArgument = static_cast<std::uint8_t>(c.index);
                // Starting from 0x00 or 0xFF shows that a learnt result sets exactly learntBits
                // and a failed one clears only clearedBit.
                const std::uint8_t before = learnt ? 0x00 : 0xFF;
                ConfigurationImage[c.byte] = before;
                const bool applied =
                    ApplyLearningResult(static_cast<std::uint8_t>((learnt ? 0x70 : 0x60) + c.kind), forms);
                EXPECT_EQ(applied, who == Present);
                if (who != Present) {
                    EXPECT_EQ(ConfigurationImage[c.byte], before);
                    EXPECT_TRUE(form.results.empty());
                    continue;
                }
                EXPECT_EQ(ConfigurationImage[c.byte], learnt ? c.learntBits : static_cast<std::uint8_t>(~c.clearedBit));
                ASSERT_EQ(form.results.size(), 1u);
                if (learnt)
                    EXPECT_EQ(form.results[0], c.learntLine);
                else
                    EXPECT_NE(form.results[0].find("NON"), std::string::npos);
            }
        }
    }
    Fresh f;
    FakeForm form;
    LearningForms forms{&form, &form, &form, &form};
    Supervision.LearningForms = 0x0F;
    // Kinds 0 and 7, and 0x7F, are refused even when every form is present and marked.
    for (std::uint8_t kind : {0x60, 0x67, 0x7F})
        EXPECT_FALSE(ApplyLearningResult(kind, forms));
}

TEST(Learning, AnItemPastItsTableChangesNeitherTheImageNorTheForm)
{
    // The last item of each table, then items past it whose byte would fall
    // in a neighbouring record.
    struct Case {
        int kind, last;
        std::size_t lastByte;
    };
    const Case table[] = {
        {LearnLoopDetector, 31, 1944 + 8 * 31},    {LearnZekoRemote, 11, 6291 + 6 * 11},
        {LearnDistressPendant, 79, 6400 + 2 * 79}, {LearnTechDetector, 31, 2827 + 18 * 31},
        {LearnBadge, 95, 1024 + 4 * 47},
    };
    for (const Case& c : table) {
        for (int index : {c.last, c.last + 1, 255}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " item " << index);
            Fresh f;
            FakeForm form;
            LearningForms forms{&form, &form, &form, &form};
            Supervision.LearningForms = 0x0F;
            Supervision.RequestArgument = static_cast<std::uint8_t>(index);
            // The whole image is copied before the call so the test can list every byte it
            // changed.
            const std::vector<std::uint8_t> before(std::begin(ConfigurationImage), std::end(ConfigurationImage));
            const bool inTable = index == c.last;
            EXPECT_EQ(ApplyLearningResult(static_cast<std::uint8_t>(0x70 + c.kind), forms), inTable);
            std::vector<std::size_t> changed;
            for (std::size_t at = 0; at < before.size(); ++at)
                if (ConfigurationImage[at] != before[at])
                    changed.push_back(at);
            // Only the last item of each table may write, and it writes exactly one byte. The next
            // item and 255 change nothing.
            EXPECT_EQ(changed, inTable ? std::vector<std::size_t>{c.lastByte} : std::vector<std::size_t>{});
            EXPECT_EQ(form.results.size(), inTable ? 1u : 0u);
        }
    }
}

} // namespace
