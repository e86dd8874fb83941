/*
 * Tests the event-memory screen against a simulated controller. It covers reading alarm and event
 * records into the snapshot, cancelling a read, acknowledging, following live events into record
 * files and lists, and saving, loading and listing event files. SupervisionRig joins an engine to
 * a peer over a pty or TCP line; Engage brings the link up, Run and RunUntil step it, and the peer
 * logs every request frame. Button handlers start work that the polling loop carries out, and
 * results land in the shared Supervision record and in the Controls fields the tests read. Tests
 * that build EventMemory directly call suptest::ResetAll before and after, because that state is
 * global.
 */
#include "SupervisionRig.h"

#include "platform/sys/FileRead.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace core;
using suptest::Frame;
using suptest::Line;
using suptest::SupervisionRig;
using Fault = testkit::ControllerPeer::Fault;
using suptest::Bytes;
using suptest::kPoll;

Bytes FileBytes(const std::string& path)
{
    Bytes b;
    // Reads at most 1 << 20 bytes, which is more than the snapshot and the record files here ever
    // hold.
    platform::ReadFileHead(path, 1 << 20, b);
    return b;
}

Bytes Snapshot()
{
    // Copies the whole shared snapshot, byte 0 included, so it can be compared before and after an
    // operation.
    return Bytes(Supervision.Snapshot, Supervision.Snapshot + kSnapshotSize);
}

// The records asked, as numbers, in order.
std::vector<int> RecordsAsked(const SupervisionRig& rig)
{
    std::vector<int> r;
    // A record request is a 4-byte frame whose third byte is 0xC0 plus the record number, 1 to 52:
    // 0xC1 asks for record 1 and 0xF4 for record 52. Polls and other frames are skipped.
    for (const Bytes& f : rig.peer.requests)
        if (f.size() == 4 && f[2] > 0xC0 && f[2] <= 0xC0 + 52)
            r.push_back(f[2] - 0xC0);
    return r;
}

std::vector<int> EventMemoryRange(int from, int to) // [from, to]
{
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

// Runs each parameterised test once over the pty line and once over TCP, naming the instances with
// LineName.
class MemoryRead : public ::testing::TestWithParam<Line> {};

INSTANTIATE_TEST_SUITE_P(Lines, MemoryRead, ::testing::Values(Line::Pty, Line::Tcp),
                         [](const auto& info) { return suptest::LineName(info.param); });

// Alarms are records 1-20 and events 21-52. Each 32-byte record i lands at snapshot offset 1 + 32
// × (i − 1), so record 21 starts at byte 641. Filling with 0xEE first shows that records outside
// the choice, and the tail from kSnapshotTailOffset, are never written.
TEST_P(MemoryRead, EachChoiceReadsItsRecordsIntoTheirPlaces)
{
    struct Case {
        bool alarms, events;
        int first, last;
    };
    for (Case c : {Case{true, true, 1, 52}, Case{true, false, 1, 20}, Case{false, true, 21, 52}}) {
        SCOPED_TRACE(testing::Message() << c.alarms << c.events);
        SupervisionRig rig(GetParam());
        for (std::size_t i = 1; i < kSnapshotSize; ++i)
            Supervision.Snapshot[i] = 0xEE;
        rig.Engage();
        auto& m = rig.engine->Memory;
        m.Controls.Alarmes = c.alarms;
        m.Controls.Evenements = c.events;
        // The first click starts the read: the caption changes to Annuler and acknowledgement
        // stays disabled until the caption returns to Ok.
        m.Button_lect_evtClick();
        EXPECT_EQ(platform::AnsiToUtf8(m.Controls.ReadCaption), "Annuler");
        EXPECT_FALSE(m.Controls.AcquitEnabled);
        ASSERT_TRUE(rig.RunUntil([&] { return m.Controls.ReadCaption == "Ok"; }, 60'000));
        // The extra half second lets polling resume after the last record, so the last request
        // logged is a poll.
        rig.Run(500);
        EXPECT_EQ(RecordsAsked(rig), EventMemoryRange(c.first, c.last));
        const Bytes after = Snapshot();
        for (int i = 1; i <= 52; ++i) {
            const bool read = i >= c.first && i <= c.last;
            const auto at = after.begin() + 1 + 32 * (i - 1);
            if (read)
                EXPECT_TRUE(std::equal(at, at + 32, rig.peer.memory.begin() + 32 * (i - 1))) << i;
            else
                EXPECT_TRUE(std::all_of(at, at + 32, [](std::uint8_t b) { return b == 0xEE; })) << i;
        }
        EXPECT_TRUE(std::all_of(after.begin() + kSnapshotTailOffset, after.end(), [](auto b) { return b == 0xEE; }));
        EXPECT_EQ(rig.peer.requests.back(), kPoll); // polling resumed
        EXPECT_EQ(Supervision.RequestByte, 0);
        EXPECT_TRUE(m.Controls.AcquitEnabled && m.Controls.AlarmesEnabled && m.Controls.EvenementsEnabled);
        EXPECT_EQ(m.Controls.ReadCaptionColour, 0x808000u);
        // The bar advances one step per record read, so reading events alone (21 to 52) ends 32
        // past BarMin.
        EXPECT_EQ(m.Controls.BarPosition, m.Controls.BarMin + (c.last - c.first + 1));
        // The list for each chosen kind is filled and the list for the other kind stays empty.
        EXPECT_FALSE(c.events ? m.Controls.ListeEvt.empty() : !m.Controls.ListeEvt.empty());
        EXPECT_FALSE(c.alarms ? m.Controls.ListeAl.empty() : !m.Controls.ListeAl.empty());
    }
}

// A second click on the read button cancels the read. Exactly one request, a poll, follows at
// once; the bar and MemoryIndex go back to 0, and no more records are asked. In the second block
// WrongRecord makes the answer to record 3 carry 4, so the engine refuses it once and asks record
// 3 again. The alarm part of the snapshot still ends up matching the peer's memory.
TEST_P(MemoryRead, CancelSendsAPollAtOnceAndAWrongRecordIsAskedAgain)
{
    {
        SupervisionRig rig(GetParam());
        rig.Engage();
        auto& m = rig.engine->Memory;
        m.Button_lect_evtClick();
        ASSERT_TRUE(rig.RunUntil([&] { return RecordsAsked(rig).size() == 3; }, 5000));
        const std::size_t before = rig.peer.requests.size();
        m.Button_lect_evtClick();
        rig.Settle();
        ASSERT_EQ(rig.peer.requests.size(), before + 1);
        EXPECT_EQ(rig.peer.requests.back(), kPoll);
        EXPECT_EQ(m.Controls.ReadCaption, "Ok");
        EXPECT_EQ(m.Controls.BarPosition, 0);
        EXPECT_EQ(Supervision.MemoryIndex, 0);
        rig.Run(1000);
        EXPECT_EQ(RecordsAsked(rig).size(), 3u);
    }
    {
        SupervisionRig rig(GetParam());
        rig.peer.resendOnRefusal = false;
        rig.Engage();
        auto& m = rig.engine->Memory;
        // Alarms only, so records 1 to 20, which are 640 bytes, are read.
        m.Controls.Evenements = false;
        m.Button_lect_evtClick();
        ASSERT_TRUE(rig.RunUntil([&] { return RecordsAsked(rig).size() == 2; }, 5000));
        rig.peer.InjectSupervision(Fault::WrongRecord); // the answer to record 3 says 4
        ASSERT_TRUE(rig.RunUntil([&] { return m.Controls.ReadCaption == "Ok"; }, 30'000));
        std::vector<int> expected = EventMemoryRange(1, 20);
        // Inserting 3 at index 3 gives 1, 2, 3, 3, 4, …, 20: record 3 asked a second time.
        expected.insert(expected.begin() + 3, 3);
        EXPECT_EQ(RecordsAsked(rig), expected);
        EXPECT_EQ(rig.peer.refusalsReceived, 1);
        EXPECT_TRUE(std::equal(rig.peer.memory.begin(), rig.peer.memory.begin() + 640, Supervision.Snapshot + 1));
    }
}

// Without an engaged link both buttons only show a message. With the link engaged but neither kind
// chosen, reading is refused too and RequestByte stays 0.
TEST(MemoryReadGuards, NothingIsAskedWithoutConnectionOrChoice)
{
    suptest::ResetAll();
    EventMemory m;
    m.Button_lect_evtClick();
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.Info), "Lecture impossible : \nVous n'êtes pas connecté au système");
    EXPECT_TRUE(m.Controls.InfoVisible);
    m.Button_acquitClick();
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.Info), "Acquittement impossible :\nVous n'êtes pas connecté au système");
    LinkRecord.Phase = PhaseEngaged;
    m.Controls.Alarmes = m.Controls.Evenements = false;
    m.Button_lect_evtClick();
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.Info),
              "Lecture impossible : \nVeuillez sélectionner Alarmes et/ou Evènements");
    EXPECT_EQ(Supervision.RequestByte, 0);
    // A record that comes while no read runs is refused.
    const std::uint8_t data[32] = {1, 2, 3};
    // With no read in progress StoreMemoryRecord returns Refused and the snapshot stays untouched.
    EXPECT_EQ(m.StoreMemoryRecord(0xC1, data, 36), RecordTaken::Refused);
    EXPECT_EQ(Supervision.Snapshot[1], 0);
    suptest::ResetAll();
}

// Each acknowledgement sends its one-byte frame twice (0xF5 with erase, 0xF6 without, 0xF7 erasing
// events) and ends with "Acquittement réussi". Erasure happens at the click: bytes 1 to 640, the
// alarm records, for WithErase, and 641 to the end for EraseEvents. Only the erasing choices reset
// the shown count to 0.
TEST_P(MemoryRead, TheThreeAcknowledgementsEndOnTheSecondStatusReply)
{
    struct Case {
        AckChoice choice;
        std::uint8_t frame;
        bool countShown;
        std::size_t zeroFrom, zeroTo; // snapshot bytes erased at once
    };
    const Case table[] = {
        {AckChoice::WithErase, 0xF5, true, 1, 641},
        {AckChoice::WithoutErase, 0xF6, false, 0, 0},
        {AckChoice::EraseEvents, 0xF7, true, 641, kSnapshotSize},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(static_cast<int>(c.choice));
        SupervisionRig rig(GetParam());
        for (std::size_t i = 0; i < kSnapshotSize; ++i)
            Supervision.Snapshot[i] = 0x11;
        rig.Engage();
        auto& m = rig.engine->Memory;
        m.Controls.NbrEvt = "7";
        m.Controls.Ack = c.choice;
        m.Button_acquitClick();
        // The progress bar shows during the acknowledgement and is hidden once it ends.
        EXPECT_TRUE(m.Controls.BarVisible);
        const Bytes erased = Snapshot();
        for (std::size_t i = 0; i < kSnapshotSize; ++i)
            EXPECT_EQ(erased[i], i >= c.zeroFrom && i < c.zeroTo ? 0 : 0x11) << i;
        ASSERT_TRUE(rig.RunUntil([&] { return m.Controls.Info == "Acquittement r\xE9ussi"; }, 5000));
        EXPECT_EQ(rig.peer.requests, (std::vector<Bytes>{Frame({c.frame}), Frame({c.frame})}));
        EXPECT_FALSE(m.Controls.BarVisible);
        EXPECT_EQ(m.Controls.NbrEvt, c.countShown ? "0" : "7");
        EXPECT_EQ(m.Controls.TabCaption, c.countShown ? "0 Alarme" : "");
        // AckMode is back to 0, and half a second later polling has resumed.
        EXPECT_EQ(Supervision.AckMode, 0);
        rig.Run(500);
        EXPECT_EQ(rig.peer.requests.back(), kPoll);
    }
}

// Live events: two entries per reply, an alarm of code 5 and an event.
Bytes Entry(std::uint8_t code, std::uint8_t day)
{
    // The code, then a stamp of the given day with month 3, hour 14 and minute 7, so entries
    // differ only in code and day.
    return {code, day, 0x03, 0x0E, 0x07};
}

// Each live reply carries two entries, written to record.evt and raw.evt second first, which gives
// days 2, 1, 4, 3. The list shows that file order reversed, from day 3 then day 4. Alarm slot 4
// (code 5 minus one) keeps the first occurrence's stamp in bytes 0-3 and the last in bytes 4-7.
// Those two stamps are the only 8 nonzero bytes in the alarm area, so code 90 stores nothing.
TEST(LiveEvents, EntriesGoToRecordEvtLastFirstAndIntoTheTables)
{
    SupervisionRig rig(Line::Pty);
    Bytes first = Entry(5, 1), second = Entry(0, 2), third = Entry(5, 3), high = Entry(90, 4);
    auto cat = [](std::initializer_list<Bytes> parts) {
        Bytes b;
        for (const Bytes& p : parts)
            b.insert(b.end(), p.begin(), p.end());
        return b;
    };
    rig.peer.liveEvents.push_back(cat({first, second}));
    rig.peer.liveEvents.push_back(cat({third, high}));
    auto& m = rig.engine->Memory;
    m.ChooseRecordingFile(rig.dir.File("raw.evt"));
    rig.Engage();
    ASSERT_TRUE(rig.RunRequests(3));
    rig.Run(100);
    const Bytes expected = cat({second, first, high, third});
    EXPECT_EQ(FileBytes(rig.dir.File("record.evt")), expected);
    EXPECT_EQ(FileBytes(rig.dir.File("raw.evt")), expected);
    // Code 5: its first and last occurrences; code 90 only listed.
    EXPECT_EQ(Supervision.AlarmEntry(4)[0], 1);
    EXPECT_EQ(Supervision.AlarmEntry(4)[4], 3);
    const Bytes tableAfter = Snapshot();
    EXPECT_EQ(std::count_if(tableAfter.begin() + 1, tableAfter.begin() + 641, [](auto b) { return b != 0; }), 8);
    ASSERT_EQ(m.Controls.ListeEvt.size(), 4u);
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.ListeEvt[0]),
              "Le 03/03 à 14H07 : ALARME ! Alarme seuil entrée technique 5 [] ");
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.ListeEvt[1]), "Le 04/03 à 14H07 : ALARME ! Alarme inconnue ");
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.ListeAl.at(0)),
              "Le 01/03 à 14H07 : Alarme seuil entrée technique 5 []  ---> Derniere apparition le 03/03 à 14H07 ");
}

// AutoRefresh is off and the record path is in a missing folder. The failed write gives exactly
// one warning, the CSV keeps only its header, and neither the list nor the alarm table is updated.
TEST(LiveEvents, WithoutRefreshOrRecordFileTheOtherPartsStillWork)
{
    SupervisionRig rig(Line::Tcp);
    auto& m = rig.engine->Memory;
    m.Controls.AutoRefresh = false;
    m.RecordFilePath = rig.dir.File("missing/record.evt");
    m.ChooseRecordingFile(rig.dir.File("rec.csv"));
    rig.peer.liveEvents.push_back(Entry(5, 1));
    rig.Engage();
    ASSERT_TRUE(rig.RunRequests(2));
    rig.Run(100);
    EXPECT_EQ(rig.infoLines,
              std::vector<std::string>{"Attention : Erreur écriture des alarmes et des évènements au fil de l'eau"});
    EXPECT_EQ(FileBytes(rig.dir.File("rec.csv")).size(), std::strlen("Date;Alarme;Information\r\n"));
    EXPECT_TRUE(m.Controls.ListeEvt.empty());
    EXPECT_EQ(Supervision.AlarmEntry(4)[0], 0);
}

TEST(EventFiles, CsvRecordingWritesItsHeaderOnceAndCapitalsAreRaw)
{
    suptest::ResetAll();
    testkit::TempDir dir;
    EventMemory m;
    m.RecordFilePath = dir.File("record.evt");
    m.ChooseRecordingFile(dir.File("log.csv"));
    EXPECT_TRUE(m.CsvRecording);
    // Two entries, code 0 then code 42, both stamped 05/03 14:07.
    const Bytes entries = {0, 5, 3, 14, 7, 42, 5, 3, 14, 7};
    m.AppendLiveEvents(entries.data(), 2);
    m.ChooseRecordingFile(dir.File("log.csv")); // an existing file: no second header
    // A count of 1 writes only the first entry, the code-0 event.
    m.AppendLiveEvents(entries.data(), 1);
    const Bytes csv = FileBytes(dir.File("log.csv"));
    EXPECT_EQ(platform::AnsiToUtf8(std::string(csv.begin(), csv.end())),
              "Date;Alarme;Information\r\n"
              "05/03 14:07;X;Alarme détresse de la técommande Orvane\n"
              "05/03 14:07;;Frappe du code d'accès de l'utilisateur 1 []\n"
              "05/03 14:07;;Frappe du code d'accès de l'utilisateur 1 []\n");
    m.ChooseRecordingFile(dir.File("LOG.CSV"));
    EXPECT_FALSE(m.CsvRecording);
    m.UseDefaultRecording();
    EXPECT_EQ(m.RecordingFileName, "0");
    suptest::ResetAll();
}

// SaveSnapshot writes kSnapshotSize bytes, with byte 0 taken from RecordCounter's low byte (0x34
// of 0x1234). A file one byte short, 1799 bytes, makes LoadSnapshot fail with a message. A missing
// file fails too. The full file restores the snapshot, keeps its name and refreshes the counts.
TEST(EventFiles, SnapshotsRoundTripAndAShortOneIsRefused)
{
    suptest::ResetAll();
    testkit::TempDir dir;
    std::vector<std::string> messages;
    EventMemory m({[&](const platform::AnsiString& t) { messages.push_back(platform::AnsiToUtf8(t)); }, {}, {}, {}});
    for (std::size_t i = 1; i < kSnapshotSize; ++i)
        Supervision.Snapshot[i] = static_cast<std::uint8_t>(i % 7 == 0 ? 0 : i);
    Supervision.RecordCounter = 0x1234;
    const std::string path = dir.File("memory.evt");
    ASSERT_TRUE(m.SaveSnapshot(path));
    Bytes saved = FileBytes(path);
    ASSERT_EQ(saved.size(), kSnapshotSize);
    EXPECT_EQ(saved[0], 0x34);
    const Bytes before = Snapshot();

    // A file one byte short: refused whole, memory and lists as they were.
    std::ofstream(dir.File("short.evt"), std::ios::binary).write(reinterpret_cast<const char*>(saved.data()), 1799);
    // Changing the first ten bytes shows that the failed load leaves the snapshot exactly as it
    // was.
    std::memset(Supervision.Snapshot, 0x22, 10);
    const Bytes kept = Snapshot();
    m.Controls.ListeEvt = {"x"};
    EXPECT_FALSE(m.LoadSnapshot(dir.File("short.evt")));
    EXPECT_EQ(Snapshot(), kept);
    EXPECT_EQ(m.Controls.ListeEvt, std::vector<platform::AnsiString>{"x"});
    EXPECT_EQ(messages.back(), "Impossible de lire le fichier [" + dir.File("short.evt") + "]");
    EXPECT_FALSE(m.LoadSnapshot(dir.File("none.evt")));

    ASSERT_TRUE(m.LoadSnapshot(path));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(messages.back(), "Succès de la lecture du fichier [" + path + "]");
    EXPECT_EQ(m.EventSnapshotFileName, path);
    const std::size_t events = m.Controls.ListeEvt.size();
    EXPECT_EQ(m.Controls.NbrEvt, std::to_string(events));
    EXPECT_EQ(m.Controls.TabCaption, std::to_string(events) + " Alarme(s)");
    suptest::ResetAll();
}

// ListRecordedFile reads 5-byte entries and lists them last first, dropping the 2 trailing bytes
// of the 17 (3 × 5 + 2). Day byte 0x43 is day 3 with field 2 in its top bits, which makes that
// code-0 entry a gâche opening. Code 61 is the mains alarm.
TEST(EventFiles, ARecordedFileIsListedLastEntryFirst)
{
    suptest::ResetAll();
    testkit::TempDir dir;
    std::vector<std::string> messages;
    EventMemory m({[&](const platform::AnsiString& t) { messages.push_back(platform::AnsiToUtf8(t)); }, {}, {}, {}});
    const Bytes file = {0, 1, 3, 14, 7, 61, 2, 3, 14, 7, 0, 0x43, 3, 14, 7, 9, 9};
    std::ofstream(dir.File("rec.evt"), std::ios::binary).write(reinterpret_cast<const char*>(file.data()), 17);
    m.ListRecordedFile(dir.File("rec.evt"), "rec.evt");
    ASSERT_EQ(m.Controls.ListeEvt.size(), 3u); // the incomplete last entry is ignored
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.ListeEvt[0]), "Le 03/03 à 14H07 : Ouverture gâche des groupes : ");
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.ListeEvt[1]), "Le 02/03 à 14H07 : ALARME ! Alarme manque secteur ");
    EXPECT_EQ(m.Controls.NbrEvt, "3");
    EXPECT_EQ(messages.back(), "Succès de la lecture du fichier [" + dir.File("rec.evt") + "]");

    // An empty file lists one placeholder line and a count of 0. An empty path fails, and the
    // message names the display name instead.
    std::ofstream(dir.File("empty.evt"), std::ios::binary).flush();
    m.ListRecordedFile(dir.File("empty.evt"), "empty.evt");
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.ListeEvt.at(0)), "Aucun évènements dans ce fichier");
    EXPECT_EQ(m.Controls.NbrEvt, "0");

    m.ListRecordedFile("", "choix.evt");
    EXPECT_EQ(messages.back(), "Impossible de lire le fichier [choix.evt]");

    // ClearRecordFile empties the record file in place. When its folder is missing, it reports
    // that the reset could not be done.
    m.RecordFilePath = dir.File("rec.evt");
    m.ClearRecordFile();
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.Info), "Remise à zéro effectuée correctement");
    EXPECT_TRUE(FileBytes(dir.File("rec.evt")).empty());
    m.RecordFilePath = dir.File("missing/rec.evt");
    m.ClearRecordFile();
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.Info),
              "Impossible d'effectuer la remise à zéro\ndu fichier d'évènements");
    suptest::ResetAll();
}

// Empty tables list one placeholder line each. Stamping event slots 0 and 255 gives a count of 2,
// and adding alarm slot 79 brings RecordCounter to 3.
TEST(EventFiles, ListsCountTheirEntries)
{
    suptest::ResetAll();
    EventMemory m;
    m.FillEventList();
    m.FillAlarmList();
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.ListeEvt.at(0)), "Aucun évènement");
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.ListeAl.at(0)), "Aucune alarme");
    EXPECT_EQ(m.Controls.NbrEvt, "0");
    const std::uint8_t stamp[4] = {5, 3, 14, 7};
    std::memcpy(Supervision.EventEntry(0), stamp, 4);
    std::memcpy(Supervision.EventEntry(255), stamp, 4);
    std::memcpy(Supervision.AlarmEntry(79), stamp, 4);
    m.FillEventList();
    EXPECT_EQ(m.Controls.NbrEvt, "2");
    m.FillAlarmList();
    EXPECT_EQ(Supervision.RecordCounter, 3);
    EXPECT_EQ(platform::AnsiToUtf8(m.Controls.ListeAl.at(0)), "Le 05/03 à 14H07 : Alarme inconnue ");
    suptest::ResetAll();
}

} // namespace
