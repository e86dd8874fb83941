#pragma once
// A fresh folder under the system's temporary directory, removed with all its
// content when the fixture ends. Tests write their files here, never into the
// source tree.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace testkit {

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "veltrix-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // A path inside the folder, as a native string.
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // The bytes of a file, empty when it cannot be read.
    static std::string Read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Writes a file inside the folder whole and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string file = File(name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return file;
    }

private:
    std::filesystem::path path_;
};

// A temporary folder that stands as the user's configuration folder
// (XDG_CONFIG_HOME) while the fixture lives, so that settings and ini files
// a test writes never reach the real one.
class ConfigHome : public TempDir {
public:
    ConfigHome()
    {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
            had_ = true;
            saved_ = old;
        }
        ::setenv("XDG_CONFIG_HOME", Path().c_str(), 1);
    }
    ~ConfigHome()
    {
        if (had_)
            ::setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

private:
    std::string saved_;
    bool had_ = false;
};

} // namespace testkit
