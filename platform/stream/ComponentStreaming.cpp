// The streaming side of TComponent.
#include "platform/rtl/Component.h"

namespace platform {

void TComponent::DefineProperties(TFiler*) {}
void TComponent::ReadState(TReader*) {}
void TComponent::WriteState(TWriter*) {}

} // namespace platform

#include "platform/rtl/Strings.h"
namespace platform {
void TStrings::DefineProperties(TFiler*) {}
}
