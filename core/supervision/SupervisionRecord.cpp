/*
 * Holds the program's one supervision record; the reset destroys it and constructs it again in
 * place, so every field takes its default initial value once more.
 */
#include "core/supervision/SupervisionRecord.h"

#include <memory>

namespace core {

SupervisionRecordType Supervision;

void ResetSupervisionRecord()
{
    std::destroy_at(&Supervision);
    std::construct_at(&Supervision);
}

} // namespace core
