/*
 * Defines the single shared link record and the frame layer's globals, starting with no socket
 * (-1) and zero counters.
 */
#include "core/link/LinkRecord.h"

namespace core {

LinkRecordType LinkRecord;
int LinkSocket = -1;
std::uint32_t SentByteCount = 0;
std::uint8_t EndSendFailures = 0;
std::uint8_t AcquisitionDone = 0;
std::uint8_t EnrolmentDone = 0;

void ResetLinkState()
{
    LinkRecord.LinkKind = LinkNone;
    LinkRecord.Phase = PhaseIdle;
    LinkRecord.LoginAccepted = 0;
}

} // namespace core
