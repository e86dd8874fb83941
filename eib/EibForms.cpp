#include "eib/EibForms.h"

namespace eib {

// Each form of the folder is registered and bound here as it is built.
void RegisterEibPages() {}

} // namespace eib
