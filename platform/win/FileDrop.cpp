/*
 * Stands in for shell file-drop handles inside the process. MakeFileDrop stores names and a point
 * under a fresh handle, DragQueryFile and DragQueryPoint read it while it is pending, and
 * DragFinish discards it. A separate set records which windows accept drops, and one static record
 * holds both.
 */
#include "platform/win/FileDrop.h"

#include "platform/win/Window.h"

#include <cstring>
#include <map>
#include <set>

namespace platform {
namespace {

struct Drop {
    std::vector<AnsiString> files;
    TPoint point;
    bool inClient = true;
};

struct DropState {
    std::set<HWND> accepting;
    std::map<HDROP, Drop> drops;
    // The first handle is 1 and each drop takes the next number, so a finished handle is not
    // handed out again.
    HDROP next = 1;
};

DropState& state()
{
    static DropState s;
    return s;
}

} // namespace

void DragAcceptFiles(HWND wnd, bool accept)
{
    if (accept)
        state().accepting.insert(wnd);
    else
        state().accepting.erase(wnd);
}

bool AcceptsDroppedFiles(HWND wnd)
{
    if (!IsWindow(wnd)) {
        // A destroyed window leaves the set here, the first time it is asked about.
        state().accepting.erase(wnd);
        return false;
    }
    return state().accepting.count(wnd) != 0;
}

UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size)
{
    auto it = state().drops.find(drop);
    if (it == state().drops.end())
        return 0;
    const auto& files = it->second.files;
    if (index == 0xFFFFFFFFu)
        return static_cast<UINT>(files.size());
    if (index >= files.size())
        return 0;
    const AnsiString& name = files[index];
    if (!buffer)
        return static_cast<UINT>(name.size());
    if (size == 0)
        return 0;
    // The copy is cut short to leave room for the zero: "abc" with size 3 copies "ab" and returns
    // 2.
    const std::size_t n = std::min<std::size_t>(name.size(), size - 1);
    std::memcpy(buffer, name.data(), n);
    buffer[n] = '\0';
    return static_cast<UINT>(n);
}

bool DragQueryPoint(HDROP drop, TPoint* point)
{
    auto it = state().drops.find(drop);
    if (it == state().drops.end())
        return false;
    if (point)
        *point = it->second.point;
    return it->second.inClient;
}

std::vector<AnsiString> DroppedFileNames(HDROP drop)
{
    std::vector<AnsiString> names;
    const UINT n = DragQueryFile(drop, 0xFFFFFFFFu, nullptr, 0);
    for (UINT i = 0; i < n; ++i) {
        AnsiString name(DragQueryFile(drop, i, nullptr, 0), '\0');
        // The string already has the name's length, so size + 1 leaves room for the zero and
        // nothing is cut.
        DragQueryFile(drop, i, name.data(), static_cast<UINT>(name.size() + 1));
        names.push_back(std::move(name));
    }
    return names;
}

void DragFinish(HDROP drop)
{
    state().drops.erase(drop);
}

HDROP MakeFileDrop(const std::vector<AnsiString>& files, TPoint point, bool inClient)
{
    HDROP h = state().next++;
    state().drops[h] = Drop{files, point, inClient};
    return h;
}

std::size_t PendingFileDrops()
{
    return state().drops.size();
}

} // namespace platform
