/*
 * Gives record views onto three fixed tables in the configuration image through TableRecord;
 * PendantRecord takes a zero-based i and passes i + 1, while ZekoRemoteRecord passes r through
 * unchanged.
 */
#include "core/RemoteRecords.h"

namespace core {

namespace {

constexpr std::size_t kZekoTable = 6291;
constexpr std::size_t kZekoRecordSize = 6;
constexpr std::size_t kPendantTable = 6400;
constexpr std::size_t kPendantRecordSize = 2;
constexpr std::size_t kMakerRemote = 6848;

} // namespace

RecordView ZekoRemoteRecord(int r)
{
    return TableRecord(kZekoTable, kZekoRecordSize, kZekoRemoteCount, r);
}

RecordView PendantRecord(int i)
{
    return TableRecord(kPendantTable, kPendantRecordSize, kPendantCount, i + 1);
}

RecordView MakerRemoteByte()
{
    return TableRecord(kMakerRemote, 1, 1, 1);
}

} // namespace core
