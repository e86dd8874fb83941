/*
 * Returns record views of the ZEKO remotes, the distress pendants and the maker's remote; pendants
 * count from 0, so i + 1 is passed to TableRecord.
 */
#include "core/install/RemoteRecords.h"

namespace core {

RecordView ZekoRemoteRecord(int r)
{
    return TableRecord(kZekoRemoteRecords, kZekoRemoteRecordSize, kZekoRemoteCount, r);
}

RecordView PendantRecord(int i)
{
    return TableRecord(kPendantRecords, kPendantRecordSize, kPendantCount, i + 1);
}

RecordView MakerRemoteByte()
{
    return TableRecord(kMakerRemote, 1, 1, 1);
}

} // namespace core
