#pragma once
// The supervision's part of the link record: the request mailbox that forms
// post into, the pending operator commands, the alarm and event memory as
// its snapshot files hold it, and the live status pages. One static record,
// zeroed at start-up; only the snapshot area is ever written to disk.

#include <cstddef>
#include <cstdint>

namespace core {

// RequestByte bits. A learning request is kept apart (LearningRequest), so
// that neither it nor the command bits overwrite one another.
constexpr std::uint8_t RequestOutputs = 0x01;
constexpr std::uint8_t RequestGeneral = 0x02;
constexpr std::uint8_t RequestClock = 0x04;
constexpr std::uint8_t RequestManualStop = 0x10;
constexpr std::uint8_t RequestMemory = 0xC0; // memory read or acknowledgement
constexpr std::uint8_t RequestCommands = RequestOutputs | RequestGeneral | RequestClock;

// AckMode
constexpr std::uint8_t AckAndEraseAlarms = 0x82;
constexpr std::uint8_t AckOnly = 0x02;
constexpr std::uint8_t AckEraseEvents = 0x42;

// LearningForms: the mark of each asking form.
constexpr std::uint8_t MarkAccessControl = 0x01;
constexpr std::uint8_t MarkRemotes = 0x02;
constexpr std::uint8_t MarkTechInputs = 0x04;
constexpr std::uint8_t MarkLoops = 0x08;

struct CommandBlockType {
    std::uint8_t GroupToggle = 0;
    std::uint8_t GroupState = 0; // mirror of status page 4 byte 25
    std::uint8_t ZoneDerogation[8] = {};
    std::uint8_t StrikeOpen = 0;
    std::uint8_t HotWater = 0;
    std::uint8_t Season = 0;
    std::uint8_t Scenario = 0;
    std::uint8_t OutputStates[24] = {};
    std::uint8_t X10Command = 0;
    std::uint8_t CounterReset = 0;
    std::uint8_t HeatingStatsReset = 0;
    std::uint8_t CoolingStatsReset = 0;
    std::uint8_t HotWaterStatsReset = 0;
    std::uint8_t OutputStatsReset[6] = {};
    std::uint8_t RamReset = 0;
};

// The alarm and event memory as ".evt" files hold it.
constexpr std::size_t kSnapshotSize = 1800;
constexpr std::size_t kAlarmTableOffset = 1; // 80 entries of 8 bytes
constexpr std::size_t kAlarmEntries = 80;
constexpr std::size_t kEventTableOffset = 641; // 256 entries of 4 bytes
constexpr std::size_t kEventEntries = 256;
constexpr std::size_t kSnapshotTailOffset = 1665;
constexpr std::size_t kMemoryRecords = 52; // of 32 bytes: 1-20 alarms, 21-52 events
constexpr std::size_t kAlarmRecords = 20;

struct StatusPagesType {
    std::uint8_t Page1[32] = {};
    std::uint8_t Page2[32] = {};
    std::uint8_t Page3[32] = {};
    std::uint8_t Page4[27] = {};
    std::uint8_t Page5[25] = {};
    std::uint8_t Uv = 0;
    std::int32_t WindSpeed = 0;
    std::uint8_t WindDirection = 0;
    std::uint8_t RadioDevice = 0;
    std::uint8_t EibMain = 0;
    std::uint8_t EibMiddle = 0;
    std::uint8_t EibSub = 0;
    std::uint8_t EibBit = 0;
    std::uint8_t EibData1 = 0;
    std::uint8_t EibData2 = 0;
    std::uint8_t EibSize = 0;
};

struct SupervisionRecordType {
    std::uint8_t RequestByte = 0;
    std::uint8_t LearningRequest = 0; // 0x61-0x66 while a learning request waits, else 0
    std::uint8_t MemoryIndex = 0;
    std::uint8_t RequestArgument = 0;
    std::uint8_t GuardMask = 0;
    std::uint8_t PendingUserChange = 0;
    std::uint8_t AckMode = 0;
    std::uint8_t AckStage = 0;
    std::uint8_t MemoryLastIndex = 0;
    CommandBlockType CommandBlock;
    std::int32_t RecordCounter = 0;
    std::uint8_t LearningForms = 0;
    std::uint8_t Snapshot[kSnapshotSize] = {};
    StatusPagesType StatusPages;

    std::uint8_t& EvtCount() { return Snapshot[0]; }
    std::uint8_t* AlarmEntry(std::size_t c) { return Snapshot + kAlarmTableOffset + 8 * c; } // c 0-79
    std::uint8_t* EventEntry(std::size_t e) { return Snapshot + kEventTableOffset + 4 * e; } // e 0-255
};

extern SupervisionRecordType Supervision;

// Back to the start-up state.
void ResetSupervisionRecord();

} // namespace core
