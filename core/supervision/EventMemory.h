#pragma once
// The alarm and event memory of the supervision: live events appended to
// "record.evt" and to the user's recording file (raw or CSV), the reading of
// the controller's memory record by record, its acknowledgement, the lists
// built from the tables, and the ".evt" snapshots. The tab's controls are
// kept here as values (EventMemoryControls); the form mirrors them and shows
// the file dialogs, handing the chosen paths in.

#include "platform/sys/Cp1252.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace core {

using platform::AnsiString;

enum class AckChoice { WithErase, WithoutErase, EraseEvents };

struct EventMemoryControls {
    std::vector<AnsiString> ListeEvt; // top first
    std::vector<AnsiString> ListeAl;
    AnsiString NbrEvt;
    AnsiString TabCaption; // the alarms tab's caption, once a count was shown
    AnsiString Info;
    bool InfoVisible = false;
    int BarMin = 0, BarMax = 100, BarPosition = 0;
    bool BarVisible = false;
    AnsiString ReadCaption = "Ok"; // Button_lect_evt
    std::uint32_t ReadCaptionColour = 0x808000;
    bool ReadEnabled = false, AcquitEnabled = false; // while real-time operation is engaged
    bool AlarmesEnabled = true, EvenementsEnabled = true;
    // The operator's choices.
    bool Alarmes = true, Evenements = true, AutoRefresh = true;
    AckChoice Ack = AckChoice::WithErase;
};

// How a memory record reply was taken.
enum class RecordTaken { Refused, Stored, ReadDone };

struct EventMemoryCallouts {
    std::function<void(const AnsiString&)> SetMessagePanel; // the status bar's message panel
    std::function<void(const AnsiString&)> SetInfoLine;     // the main window's information line
    std::function<void()> PollNow;                          // a status poll sent at once
    std::function<void()> Changed;                          // the controls changed
};

class EventMemory {
public:
    explicit EventMemory(EventMemoryCallouts callouts = {}) : callouts_(std::move(callouts)) {}

    EventMemoryControls Controls;
    std::string RecordFilePath = "record.evt"; // in the current directory
    std::string RecordingFileName = "0";       // "0": no recording file
    bool CsvRecording = false;
    std::string EventSnapshotFileName;

    void SetCallouts(EventMemoryCallouts callouts) { callouts_ = std::move(callouts); }

    // The buttons follow the connection; ending it ends a read that runs.
    void SetEngaged(bool engaged);

    // Replies handed on by the scheduler: (length - 4) / 5 entries; record
    // i's 32 data bytes of a reply of the given length.
    void AppendLiveEvents(const std::uint8_t* entries, int count);
    RecordTaken StoreMemoryRecord(std::uint8_t type, const std::uint8_t* data, int replyLength);
    // An acknowledgement reached its second status reply.
    void AcknowledgementDone(std::uint8_t ackMode);

    // The operator's buttons.
    void Button_lect_evtClick();
    void Button_acquitClick();
    // path: the dialog's file; the snapshot helpers answer whether it was read or written.
    bool SaveSnapshot(const std::string& path);
    bool LoadSnapshot(const std::string& path);
    void ChooseRecordingFile(const std::string& path);
    void UseDefaultRecording();
    void ClearRecordFile(); // after the operator's Yes
    // path empty: the dialog was cancelled; dialogFileName is what it showed.
    void ListRecordedFile(const std::string& path, const std::string& dialogFileName);

    void FillEventList();
    void FillAlarmList();

    // The line of one 5-byte entry in a list, and in a CSV file.
    static AnsiString EntryLine(const std::uint8_t* entry);
    static AnsiString CsvLine(const std::uint8_t* entry);

private:
    void changed();
    void showInfo(const char* text);
    void endRead();

    EventMemoryCallouts callouts_;
};

} // namespace core
