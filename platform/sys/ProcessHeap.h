#pragma once
// The heap of a program that shows forms, set up first thing in main.
//
// On the virtual machines the program runs on, the first touch of a 4 KB
// memory page costs tens of microseconds, and a form's first open touches
// hundreds of pages its process never used (its controls, pictures and text
// caches); the same form opened again reuses them and is several times
// faster. The heap is therefore backed by 2 MB pages where the kernel allows
// it (one fault where there were 512), large blocks (pictures, a window's
// image) stay in it instead of in memory mapped apart for each, and freed
// memory stays with the process for the next form.

namespace platform {

void PrepareProcessHeap();

} // namespace platform
