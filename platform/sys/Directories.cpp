/*
 * Keeps the current and start directories and splits or resolves path texts, converting CP1252
 * program text to and from the system's UTF-8 at each system call. The start directory lives in
 * function-local statics; it is recorded either explicitly or on the first StartDirectory call.
 * The Extract functions work on the text alone, splitting at the last '/'. ExpandFileName resolves
 * "." and ".." without asking the file system.
 */
#include "platform/sys/Directories.h"

#include <cerrno>
#include <climits>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool& startRecorded()
{
    static bool r = false;
    return r;
}

AnsiString& startDir()
{
    static AnsiString d;
    return d;
}

} // namespace

AnsiString ProgramFile()
{
    char buf[PATH_MAX];
    // readlink adds no terminator, so the returned count n bounds the text; a failure gives an
    // empty path.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    return Utf8ToAnsi(std::string_view(buf, std::size_t(n)));
}

AnsiString GetCurrentDir()
{
    std::vector<char> buf(PATH_MAX);
    for (;;) {
        if (::getcwd(buf.data(), buf.size()))
            return Utf8ToAnsi(buf.data());
        if (errno != ERANGE)
            return AnsiString();
        // ERANGE means the path did not fit, so the buffer doubles and getcwd is tried again. Any
        // other error gives an empty text.
        buf.resize(buf.size() * 2);
    }
}

bool SetCurrentDir(const AnsiString& dir)
{
    return !dir.empty() && ::chdir(AnsiToUtf8(dir).c_str()) == 0;
}

void RecordStartDirectory()
{
    startDir() = GetCurrentDir();
    startRecorded() = true;
}

AnsiString StartDirectory()
{
    if (!startRecorded())
        RecordStartDirectory();
    return startDir();
}

AnsiString ExtractFilePath(const AnsiString& path)
{
    std::size_t slash = path.find_last_of('/');
    // The trailing '/' is kept: "/a/b.txt" gives "/a/". A bare name gives an empty text.
    return slash == AnsiString::npos ? AnsiString() : path.substr(0, slash + 1);
}

AnsiString ExtractFileDir(const AnsiString& path)
{
    std::size_t slash = path.find_last_of('/');
    if (slash == AnsiString::npos)
        return AnsiString();
    // A slash at index 0 means the file sits in the root, so "/x" gives "/" while "/a/b" gives
    // "/a".
    return slash == 0 ? AnsiString("/") : path.substr(0, slash);
}

AnsiString ExtractFileName(const AnsiString& path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == AnsiString::npos ? path : path.substr(slash + 1);
}

AnsiString ExtractFileExt(const AnsiString& path)
{
    AnsiString name = ExtractFileName(path);
    // The dot is searched in the name only, so a dot in a folder does not count: "/a.d/f" has no
    // extension, and ".rc" is all extension.
    std::size_t dot = name.find_last_of('.');
    return dot == AnsiString::npos ? AnsiString() : name.substr(dot);
}

AnsiString ExpandFileName(const AnsiString& path)
{
    if (path.empty())
        return path;
    AnsiString full = path[0] == '/' ? path : GetCurrentDir() + "/" + path;
    std::vector<AnsiString> parts;
    // Parsing starts after index 0, which always holds '/' from either branch above. For example,
    // "/a/./b/../c" yields the parts a and c and the result "/a/c"; a ".." at the root is dropped.
    std::size_t start = 1;
    while (start <= full.size()) {
        std::size_t slash = full.find('/', start);
        AnsiString part = full.substr(start, slash == AnsiString::npos ? AnsiString::npos : slash - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (slash == AnsiString::npos)
            break;
        start = slash + 1;
    }
    AnsiString out;
    for (const AnsiString& p : parts)
        out += "/" + p;
    return out.empty() ? AnsiString("/") : out;
}

bool FileExists(const AnsiString& path)
{
    struct stat st {};
    // stat follows links, so a link to a file counts as a file.
    return !path.empty() && ::stat(AnsiToUtf8(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const AnsiString& path)
{
    struct stat st {};
    return !path.empty() && ::stat(AnsiToUtf8(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace platform
