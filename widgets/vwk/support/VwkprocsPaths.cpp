/*
 * Works out the program's file, folder and name, the user's configuration folder and the system
 * folder, and shortens long paths for display. VWKCreatePathPrefix picks one of these folders and
 * settles its trailing slash through WithoutSlash. VWKShrunkFileName splits a path into drive,
 * folders and name, and replaces leading folders with dots until the text fits.
 */
#include "widgets/vwk/support/VwkprocsPaths.h"

#include "platform/sys/Directories.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace widgets {

using platform::ProgramFile;

namespace {

AnsiString WithoutSlash(AnsiString s)
{
    // A lone "/" is kept so the root is not emptied; "a//" becomes "a".
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

std::size_t LastSeparator(const AnsiString& path)
{
    return path.find_last_of("/\\");
}

} // namespace

AnsiString VWKProgramFile()
{
    return ProgramFile();
}

AnsiString VWKAppPath()
{
    const AnsiString exe = ProgramFile();
    // Only "/" is searched here; a program path without one gives "./".
    const auto p = exe.rfind('/');
    return p == AnsiString::npos ? AnsiString("./") : exe.substr(0, p + 1);
}

AnsiString VWKExtractFileName(const AnsiString& Path)
{
    const auto sep = LastSeparator(Path);
    AnsiString name = sep == AnsiString::npos ? Path : Path.substr(sep + 1);
    // Only the last dot counts: "a.tar.gz" gives "a.tar", and ".bashrc" gives an empty name.
    const auto dot = name.rfind('.');
    if (dot != AnsiString::npos)
        name.erase(dot);
    return name;
}

AnsiString VWKAppIniName()
{
    return "SOFTWARE\\" + VWKExtractFileName(ProgramFile());
}

AnsiString VWKWindowsDirectory()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME is used only when it is absolute. Otherwise the result is HOME plus
    // "/.config", or "/tmp/.config" when HOME is unset or empty.
    if (xdg && *xdg == '/')
        return WithoutSlash(platform::Utf8ToAnsi(xdg));
    const char* home = std::getenv("HOME");
    return WithoutSlash(platform::Utf8ToAnsi(home && *home ? home : "/tmp")) + "/.config";
}

AnsiString VWKSystemDirectory()
{
    return "/etc";
}

AnsiString VWKCreatePathPrefix(TVWKPathPrefix Prefix, bool WithSlash)
{
    AnsiString dir;
    switch (Prefix) {
    case ppWindows: dir = VWKWindowsDirectory(); break;
    case ppSystem: dir = VWKSystemDirectory(); break;
    case ppProgram: dir = VWKAppPath(); break;
    case ppFixed: return {};
    }
    dir = WithoutSlash(dir);
    // The root keeps its single slash, so the result is never "//".
    if (WithSlash && dir != "/")
        dir += '/';
    return dir;
}

AnsiString VWKShrunkFileName(const AnsiString& Path, int MaxLength)
{
    // Backslash is used when the path has one or has no "/" at all; "C:\a/b" splits at
    // backslashes.
    const char sep = Path.find('\\') != AnsiString::npos || Path.find('/') == AnsiString::npos ? '\\' : '/';
    const AnsiString dots = AnsiString("...") + sep;
    const AnsiString rootDots = sep + dots;

    const auto last = Path.rfind(sep);
    AnsiString d = last == AnsiString::npos ? AnsiString() : Path.substr(0, last + 1);
    const AnsiString n = last == AnsiString::npos ? Path : Path.substr(last + 1);
    AnsiString v;
    // A drive such as "C:" is held in v apart from the folders.
    if (d.size() >= 2 && d[1] == ':') {
        v = d.substr(0, 2);
        d.erase(0, 2);
    }

    AnsiString result = Path;
    // The loop stops when the text fits or nothing is left to cut, so the bare file name can still
    // be longer than MaxLength.
    while ((!d.empty() || !v.empty()) && int(result.size()) > MaxLength) {
        if (d == rootDots) {
            v.clear();
            d = dots;
        } else if (d.size() == 1 && d[0] == sep) {
            // A file in a root folder: the root cannot be shortened. The
            // drive goes first, then the root itself, so that the loop
            // ends with the file name alone at the shortest.
            if (!v.empty())
                v.clear();
            else
                d.clear();
        } else if (!d.empty()) {
            AnsiString aside;
            if (d[0] == sep) {
                aside = AnsiString(1, sep);
                d.erase(0, 1);
            }
            // The "...\" left by the previous round (four characters) is dropped before the next
            // folder goes. Example with MaxLength 16: "C:\one\two\file.txt" gives
            // "C:\...\two\file.txt", then "C:\...\file.txt". One more round would give
            // "...\file.txt".
            if (!d.empty() && d[0] == '.')
                d.erase(0, 4);
            const auto p = d.find(sep);
            if (p == AnsiString::npos)
                d.clear();
            else
                d = dots + d.substr(p + 1);
            d = aside + d;
        } else {
            v.clear();
        }
        result = v + d + n;
    }
    return result;
}

} // namespace widgets
