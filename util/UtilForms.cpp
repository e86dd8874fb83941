#include "util/UtilForms.h"

namespace util {

// Each form of the folder is registered and bound here as it is built.
void RegisterUtilPages() {}

} // namespace util
