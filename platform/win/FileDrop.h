#pragma once
// Files dropped on a window from the desktop. A window that accepts them
// (DragAcceptFiles) receives WM_DROPFILES (posted) with a drop handle in
// WParam; the handler reads the files with DragQueryFile and frees the
// handle with DragFinish. The desktop side (the Qt host) makes the drops.

#include "platform/gdi/Geometry.h"
#include "platform/sys/Cp1252.h"
#include "platform/win/Messages.h"

#include <vector>

namespace platform {

using HDROP = std::uintptr_t;

void DragAcceptFiles(HWND wnd, bool accept);
bool AcceptsDroppedFiles(HWND wnd);

// Index 0xFFFFFFFF: the number of files. Otherwise the length of file
// Index's name (without the final zero); with a buffer, the name is copied
// into it (at most size - 1 characters and a zero) and the count copied is
// returned. 0 for an unknown handle or index.
UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size);
// The point of the drop in the client coordinates of the window; false
// when it lies outside its client area.
bool DragQueryPoint(HDROP drop, TPoint* point);
void DragFinish(HDROP drop);
// Every file of a drop, in order (DragQueryFile for each); empty for an
// unknown handle.
std::vector<AnsiString> DroppedFileNames(HDROP drop);

// The desktop side: a drop of files (CP1252 paths) at a client point of the
// window. Returns the handle for WM_DROPFILES.
HDROP MakeFileDrop(const std::vector<AnsiString>& files, TPoint point, bool inClient);
// How many drops are not yet finished (tests).
std::size_t PendingFileDrops();

} // namespace platform
