#include "fuzz/support/FuzzSupport.h"

#include "platform/controls/StdControls.h"
#include "platform/forms/Form.h"
#include "platform/forms/StartUp.h"
#include "resources/forms/FormDescriptions.h"
#include "widgets/vwk/graphics/VwkStartUp.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzz {
namespace {

struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "veltrix-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

ScratchFolder& scratch()
{
    static ScratchFolder folder;
    return folder;
}

} // namespace

std::string ScratchPath(const char* name)
{
    return (scratch().path / name).string();
}

std::string WriteScratchFile(const char* name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = ScratchPath(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || (size && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0)
        std::abort();
    return path;
}

void NeedGui()
{
    // Kept for the whole run, never destroyed: the fuzzer ends the process
    // from wherever it stands.
    static QApplication* app = nullptr;
    if (app)
        return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "veltrix-fuzz";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    // The program's process-wide objects, in the order the program makes
    // them; they stay for the whole run, like the application.
    platform::StartPlatform();
    widgets::StartWidgetLibrary();
}

void RegisterAllClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    platform::RegisterFormClasses();
    platform::RegisterStdControlClasses();
    RegisterListedClasses();
    // The frames build their children from their own descriptions.
    resources::RegisterFormDescriptions();
}

} // namespace fuzz
