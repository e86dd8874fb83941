#include "screens/ScreensForms.h"

namespace screens {

// Each form of the folder is registered and bound here as it is built.
void RegisterScreensPages() {}

} // namespace screens
