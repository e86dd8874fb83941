/*
 * Finds twilight threshold n (1-2) among 34-byte records that start at image offset 2759.
 */
#include "core/install/TwilightThresholdRecord.h"

namespace core {

namespace {

constexpr std::size_t kTwilightTable = 2759;
constexpr std::size_t kTwilightRecordSize = 34;

} // namespace

RecordView TwilightThresholdRecord(int n)
{
    return TableRecord(kTwilightTable, kTwilightRecordSize, kTwilightThresholds, n);
}

} // namespace core
