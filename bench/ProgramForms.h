#pragma once
// The program's forms registered and bound as app/main.cpp does: the
// supervision form and every page folder's forms, once the platform and the
// widget library have started.
#include "eib/EibForms.h"
#include "install/InstallForms.h"
#include "screens/ScreensForms.h"
#include "supervision/SupervisionForms.h"
#include "util/UtilForms.h"

namespace bench {

inline void RegisterProgramForms()
{
    supervision::RegisterSupervisionForms();
    install::RegisterInstallPages();
    eib::RegisterEibPages();
    util::RegisterUtilPages();
    screens::RegisterScreensPages();
}

} // namespace bench
