/*
 * Keeps the supervision's alarm and event memory: live entries go to the record file, an optional
 * recording file and the lists; the controller's memory is read record by record into the
 * Supervision snapshot, acknowledged, and saved or loaded as snapshot files. A read starts in
 * Button_lect_evtClick, continues through StoreMemoryRecord one reply at a time and ends in
 * endRead. Changes to Controls are followed by the Changed callout.
 */
#include "core/supervision/EventMemory.h"

#include "core/link/LinkRecord.h"
#include "core/supervision/EventTexts.h"
#include "core/supervision/RequestFrames.h"
#include "core/supervision/SupervisionRecord.h"
#include "core/supervision/SupervisionTexts.h"
#include "platform/sys/FileRead.h"
#include "platform/sys/FileWrite.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>

namespace core {
namespace {

using platform::Utf8ToAnsi;

// An entry is a code byte then a 4-byte stamp: code 0 is an event, code n the alarm at index n -
// 1.
constexpr int kEntrySize = 5;
// In 0x00BBGGRR: red while a read runs, teal when the button shows Ok.
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kTeal = 0x808000;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openFile(const std::string& path, const char* mode)
{
    return File(std::fopen(path.c_str(), mode));
}

bool engaged()
{
    return LinkRecord.Phase == PhaseEngaged;
}

AnsiString bracketed(const char* text, const std::string& path)
{
    return Utf8ToAnsi(text) + Utf8ToAnsi(path) + "]";
}

// The four characters from the last "." are ".csv" (case counts).
bool csvName(const std::string& path)
{
    // Only the last dot counts: "a.csv.bak" is not CSV, and neither is a name ending ".cs".
    const auto dot = path.rfind('.');
    return dot != std::string::npos && path.compare(dot, 4, ".csv") == 0;
}

void storeLiveAlarm(const std::uint8_t* entry)
{
    // An alarm slot holds two 4-byte stamps: the first occurrence fills the first, and once that
    // is set each later one overwrites only the second.
    std::uint8_t* slot = Supervision.AlarmEntry(static_cast<std::size_t>(entry[0] - 1));
    std::memcpy(slot[0] != 0 ? slot + 4 : slot, entry + 1, 4);
}

} // namespace

void EventMemory::changed()
{
    if (callouts_.Changed)
        callouts_.Changed();
}

void EventMemory::showInfo(const char* text)
{
    Controls.Info = Utf8ToAnsi(text);
    Controls.InfoVisible = true;
}

AnsiString EventMemory::EntryLine(const std::uint8_t* entry)
{
    const std::uint8_t* stamp = entry + 1;
    AnsiString line = Utf8ToAnsi(texts::kLineStart) + StampText(stamp);
    if (entry[0] == 0)
        return line + " : " + EventText(stamp);
    const int index = entry[0] - 1;
    return line + Utf8ToAnsi(texts::kAlarmMark) + AlarmText(index, stamp) + " " + AlarmSourceText(index, stamp);
}

// The second column is empty for an event and X for an alarm.
AnsiString EventMemory::CsvLine(const std::uint8_t* entry)
{
    const std::uint8_t* stamp = entry + 1;
    const AnsiString when = StampDate(stamp) + " " + StampTime(stamp);
    if (entry[0] == 0)
        return when + ";;" + EventText(stamp) + "\n";
    const int index = entry[0] - 1;
    return when + ";X;" + AlarmText(index, stamp) + " " + AlarmSourceText(index, stamp) + "\n";
}

void EventMemory::SetEngaged(bool on)
{
    Controls.ReadEnabled = on;
    Controls.AcquitEnabled = on;
    // Only a read under way changes the caption from Ok; losing the connection then restores the
    // idle caption and re-enables the choice boxes.
    if (!on && Controls.ReadCaption != Utf8ToAnsi(texts::kOk)) {
        Controls.ReadCaption = Utf8ToAnsi(texts::kOk);
        Controls.ReadCaptionColour = kTeal;
        Controls.AlarmesEnabled = Controls.EvenementsEnabled = true;
    }
    changed();
}

void EventMemory::AppendLiveEvents(const std::uint8_t* entries, int count)
{
    // Both files are appended to, the recording file only when one was chosen. When the record
    // file cannot be opened, neither is written and the information line says so.
    if (File record = openFile(RecordFilePath, "ab")) {
        File recording;
        if (RecordingFileName != "0")
            recording = openFile(RecordingFileName, "ab");
        // Entries go out from index count - 1 down to 0, raw or as CSV lines.
        for (int n = count - 1; n >= 0; --n) {
            const std::uint8_t* e = entries + kEntrySize * n;
            std::fwrite(e, 1, kEntrySize, record.get());
            if (!recording)
                continue;
            if (CsvRecording) {
                const AnsiString line = CsvLine(e);
                std::fwrite(line.data(), 1, line.size(), recording.get());
            } else {
                std::fwrite(e, 1, kEntrySize, recording.get());
            }
        }
    } else if (callouts_.SetInfoLine) {
        callouts_.SetInfoLine(Utf8ToAnsi(texts::kLiveWriteError));
    }
    // With auto refresh off, entries reach the files only: the alarm table and lists are
    // untouched.
    if (!Controls.AutoRefresh)
        return;
    std::vector<AnsiString> lines;
    // With entries e0, e1, e2 this loop builds L2, L1, L0, and the insertion then makes the list
    // start L0, L1, L2.
    for (int n = count - 1; n >= 0; --n) {
        const std::uint8_t* e = entries + kEntrySize * n;
        // The table has one entry per code 1-80; a higher code is listed only.
        if (e[0] != 0 && e[0] <= kAlarmEntries)
            storeLiveAlarm(e);
        lines.push_back(EntryLine(e));
    }
    // Each line goes to the top in turn: the last one handled ends up first.
    Controls.ListeEvt.insert(Controls.ListeEvt.begin(), lines.rbegin(), lines.rend());
    FillAlarmList();
    changed();
}

void EventMemory::FillEventList()
{
    // The count restarts here and ends as the number of event slots whose first stamp byte is
    // non-zero; the rest are empty.
    Supervision.RecordCounter = 0;
    Controls.ListeEvt.clear();
    for (std::size_t e = 0; e < kEventEntries; ++e) {
        const std::uint8_t* stamp = Supervision.EventEntry(e);
        if (stamp[0] == 0)
            continue;
        ++Supervision.RecordCounter;
        Controls.ListeEvt.push_back(Utf8ToAnsi(texts::kLineStart) + StampText(stamp) + " : " + EventText(stamp));
    }
    if (Supervision.RecordCounter == 0)
        Controls.ListeEvt.push_back(Utf8ToAnsi(texts::kNoEvent));
    Controls.NbrEvt = std::to_string(Supervision.RecordCounter);
    changed();
}

void EventMemory::FillAlarmList()
{
    Controls.ListeAl.clear();
    // An alarm is listed when its first-seen stamp is set; the last-seen stamp is appended only
    // when set.
    for (std::size_t c = 0; c < kAlarmEntries; ++c) {
        const std::uint8_t* first = Supervision.AlarmEntry(c);
        const std::uint8_t* last = first + 4;
        if (first[0] == 0)
            continue;
        ++Supervision.RecordCounter;
        const int index = static_cast<int>(c);
        AnsiString line = Utf8ToAnsi(texts::kLineStart) + StampText(first) + " : " + AlarmText(index, first) + " " +
                          AlarmSourceText(index, first);
        if (last[0] != 0)
            line += Utf8ToAnsi(texts::kLastSeen) + StampText(last) + " " + AlarmSourceText(index, last);
        Controls.ListeAl.push_back(line);
    }
    if (Controls.ListeAl.empty())
        Controls.ListeAl.push_back(Utf8ToAnsi(texts::kNoAlarm));
    changed();
}

void EventMemory::Button_lect_evtClick()
{
    // Three meanings: without the link it only informs, while a read runs (caption not Ok) it
    // cancels it, otherwise it starts a read of the chosen tables.
    auto& c = Controls;
    if (!engaged()) {
        showInfo(texts::kReadNotConnected);
        c.BarVisible = false;
    } else if (c.ReadCaption != Utf8ToAnsi(texts::kOk)) {
        // With the request bit cleared StoreMemoryRecord refuses late replies; the poll goes out
        // at once.
        Supervision.MemoryIndex = Supervision.MemoryLastIndex = 0;
        Supervision.RequestByte &= static_cast<std::uint8_t>(~RequestMemory);
        if (callouts_.PollNow)
            callouts_.PollNow();
        c.BarPosition = 0;
        c.AcquitEnabled = c.AlarmesEnabled = c.EvenementsEnabled = true;
        c.ReadCaption = Utf8ToAnsi(texts::kOk);
        c.ReadCaptionColour = kTeal;
    } else if (!c.Alarmes && !c.Evenements) {
        showInfo(texts::kReadNothingChosen);
        c.BarVisible = false;
    } else {
        c.InfoVisible = false;
        c.BarVisible = true;
        c.AcquitEnabled = c.AlarmesEnabled = c.EvenementsEnabled = false;
        // Records 1-20 are the alarm table, 21-52 the event table.
        Supervision.MemoryLastIndex = static_cast<std::uint8_t>(c.Evenements ? kMemoryRecords : kAlarmRecords);
        // Events only reads records 21 to 52: the bar starts at 21 and 32 stored records bring it
        // to 53, its maximum; alarms only runs 1 to 20 with the bar 0 to 20.
        c.BarMax = c.Evenements ? 53 : static_cast<int>(kAlarmRecords);
        Supervision.MemoryIndex = static_cast<std::uint8_t>(c.Alarmes ? 1 : kAlarmRecords + 1);
        c.BarMin = c.Alarmes ? 0 : static_cast<int>(kAlarmRecords) + 1;
        Supervision.RecordCounter = 0;
        Supervision.AckMode = 0;
        c.BarPosition = c.BarMin;
        Supervision.RequestByte |= RequestMemory;
        c.ReadCaption = Utf8ToAnsi(texts::kCancel);
        c.ReadCaptionColour = kRed;
    }
    changed();
}

RecordTaken EventMemory::StoreMemoryRecord(std::uint8_t type, const std::uint8_t* data, int replyLength)
{
    auto& s = Supervision;
    // The record number is the type's low six bits; a reply is taken only during a read with
    // AckMode 0, for the awaited record, within 1 to kMemoryRecords, and 36 bytes long. A refused
    // reply changes nothing.
    const int i = type & 0x3F;
    const bool reading = (s.RequestByte & RequestMemory) == RequestMemory && s.AckMode == 0;
    if (!reading || i != s.MemoryIndex || i < 1 || i > static_cast<int>(kMemoryRecords) || replyLength != 36)
        return RecordTaken::Refused;
    // Record i has its own place: the tables are contiguous, 32 bytes a record.
    std::memcpy(s.Snapshot + kAlarmTableOffset + 32 * static_cast<std::size_t>(i - 1), data, 32);
    s.RecordCounter += 8;
    ++Controls.BarPosition;
    // The last awaited record ends the read; earlier ones move the awaited index on, so records
    // must come in order.
    if (s.MemoryIndex < s.MemoryLastIndex) {
        ++s.MemoryIndex;
        changed();
        return RecordTaken::Stored;
    }
    endRead();
    return RecordTaken::ReadDone;
}

void EventMemory::endRead()
{
    auto& c = Controls;
    Supervision.RequestByte &= static_cast<std::uint8_t>(~RequestMemory);
    Supervision.MemoryIndex = Supervision.MemoryLastIndex = 0;
    // Only the tables chosen for this read are listed again.
    if (c.Evenements)
        FillEventList();
    if (c.Alarmes)
        FillAlarmList();
    c.ReadCaption = Utf8ToAnsi(texts::kOk);
    c.ReadCaptionColour = kTeal;
    c.AcquitEnabled = c.AlarmesEnabled = c.EvenementsEnabled = true;
    changed();
}

void EventMemory::Button_acquitClick()
{
    auto& c = Controls;
    auto& s = Supervision;
    if (!engaged()) {
        showInfo(texts::kAckNotConnected);
        c.BarVisible = false;
        changed();
        return;
    }
    c.InfoVisible = false;
    c.BarVisible = true;
    c.BarMin = 0;
    c.BarMax = 1;
    c.BarPosition = 0;
    s.RequestByte |= RequestMemory;
    s.AckStage = 0;
    s.MemoryLastIndex = 0;
    // Erasing choices clear the local copy at once: WithErase the alarm table, EraseEvents
    // everything from the event table to the snapshot's end; WithoutErase neither.
    switch (c.Ack) {
    case AckChoice::WithErase:
        s.RecordCounter = 0;
        s.AckMode = AckAndEraseAlarms;
        std::memset(s.Snapshot + kAlarmTableOffset, 0, kAlarmEntries * 8);
        c.ListeAl.clear();
        break;
    case AckChoice::WithoutErase: s.AckMode = AckOnly; break;
    case AckChoice::EraseEvents:
        s.RecordCounter = 0;
        s.AckMode = AckEraseEvents;
        std::memset(s.Snapshot + kEventTableOffset, 0, kSnapshotSize - kEventTableOffset);
        c.ListeEvt.clear();
        break;
    }
    changed();
}

void EventMemory::AcknowledgementDone(std::uint8_t ackMode)
{
    // When either of ackMode's top two bits is set, the event count and the alarm tab caption show
    // zero.
    if (ackMode & 0xC0) {
        Controls.NbrEvt = "0";
        Controls.TabCaption = Utf8ToAnsi(texts::kZeroAlarm);
    }
    showInfo(texts::kAckDone);
    Controls.BarVisible = false;
    changed();
}

bool EventMemory::SaveSnapshot(const std::string& path)
{
    // Only the counter's low byte is stored: 300 records are saved as 44.
    Supervision.EvtCount() = static_cast<std::uint8_t>(Supervision.RecordCounter & 0xFF);
    return platform::WriteFileWhole(path, std::span<const std::uint8_t>(Supervision.Snapshot, kSnapshotSize));
}

bool EventMemory::LoadSnapshot(const std::string& path)
{
    EventSnapshotFileName = path;
    std::vector<std::uint8_t> bytes;
    // A short file is refused whole: the memory and the lists stay as they were.
    if (!platform::ReadFileHead(path, kSnapshotSize, bytes) || bytes.size() < kSnapshotSize) {
        if (callouts_.SetMessagePanel)
            callouts_.SetMessagePanel(bracketed(texts::kCannotReadFile, path));
        return false;
    }
    std::memcpy(Supervision.Snapshot, bytes.data(), kSnapshotSize);
    if (callouts_.SetMessagePanel)
        callouts_.SetMessagePanel(bracketed(texts::kFileRead, path));
    Supervision.RecordCounter = Supervision.EvtCount();
    FillEventList();
    // FillEventList leaves the counter at the number of non-empty event slots, so both captions
    // show that count.
    Controls.NbrEvt = std::to_string(Supervision.RecordCounter);
    Controls.TabCaption = std::to_string(Supervision.RecordCounter) + Utf8ToAnsi(texts::kAlarmsTail);
    changed();
    return true;
}

void EventMemory::ChooseRecordingFile(const std::string& path)
{
    // A name not ending in .csv means raw 5-byte entries; an existing CSV file keeps its contents
    // and gets no second header.
    RecordingFileName = path;
    CsvRecording = csvName(path);
    if (!CsvRecording)
        return;
    // Created with its header only when new: "x" fails on an existing file.
    if (File f = openFile(path, "wbx"))
        std::fputs(texts::kCsvHeader, f.get());
}

void EventMemory::UseDefaultRecording()
{
    RecordingFileName = "0";
    CsvRecording = false;
}

void EventMemory::ClearRecordFile()
{
    // Opening with "wb" truncates the file; it closes again at the statement's end.
    showInfo(openFile(RecordFilePath, "wb") ? texts::kResetDone : texts::kResetFailed);
    Controls.BarVisible = false;
    changed();
}

void EventMemory::ListRecordedFile(const std::string& path, const std::string& dialogFileName)
{
    File f = path.empty() ? nullptr : openFile(path, "rb");
    if (!f) {
        if (callouts_.SetMessagePanel)
            callouts_.SetMessagePanel(bracketed(texts::kCannotReadFile, dialogFileName));
        return;
    }
    std::vector<AnsiString> lines;
    std::uint8_t entry[kEntrySize];
    // A trailing partial entry is dropped.
    while (std::fread(entry, 1, kEntrySize, f.get()) == kEntrySize)
        lines.push_back(EntryLine(entry));
    // Each entry went to the top in turn: the file's last entry is shown first.
    Controls.ListeEvt.assign(lines.rbegin(), lines.rend());
    // Counted before the empty-file line is added, so an empty file shows 0.
    Controls.NbrEvt = std::to_string(lines.size());
    if (lines.empty())
        Controls.ListeEvt.push_back(Utf8ToAnsi(texts::kNoEventInFile));
    if (callouts_.SetMessagePanel)
        callouts_.SetMessagePanel(bracketed(texts::kFileRead, path));
    changed();
}

} // namespace core
