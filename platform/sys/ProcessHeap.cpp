#include "platform/sys/ProcessHeap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
// Address space only: pages are given as they are first touched.
constexpr int kReserve = 256 << 20;
// A block of this size or more is mapped apart (glibc's default: 128 KB;
// this is the largest it accepts). A form's largest picture is a few MB.
constexpr int kMappedBlock = 32 << 20;

} // namespace

void PrepareProcessHeap()
{
    mallopt(M_MMAP_THRESHOLD, kMappedBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kReserve);
    // One growth of the heap by the whole reserve, forced by a block larger
    // than what is left at its top, and marked for large pages; growth past
    // it, if ever, goes on with ordinary pages.
    mallopt(M_TOP_PAD, kReserve);
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Volatile: the compiler may drop an unused block's malloc and free.
    void* volatile block = std::malloc(kLargePage);
    std::free(block);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    mallopt(M_TOP_PAD, int(kLargePage));
    const std::uintptr_t from = (before + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t to = after & ~(kLargePage - 1);
    if (before != std::uintptr_t(-1) && to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

} // namespace platform
