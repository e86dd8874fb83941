// The camera viewer of the architecture screens: a Webcam object's camera
// shown in place of the drawing.
#include "screens/Util_Dessins.h"

namespace screens {

void TForm_Util_Dessins::OpenCamera(int camera)
{
    (void)camera;
}

} // namespace screens
