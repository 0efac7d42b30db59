#include "reports/output/RunHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace doza {

namespace {

int &depth() {
    static int d = 0;
    return d;
}

#if defined(__GLIBC__)
// The limits the allocator moves to by itself once large buffers were freed (its largest mapping threshold,
// trimming at twice that). Setting them turns its own adjustment off for good, so they stay after the run:
// putting back its start values would make every later large buffer pay again.
constexpr int kMapLimit = 32 * 1024 * 1024;
constexpr int kTrimLimit = 64 * 1024 * 1024;
constexpr int kDefaultPad = 128 * 1024;
constexpr int kRunPad = 16 * 1024 * 1024;
#endif

} // namespace

RunHeapScope::RunHeapScope() {
    if (depth()++ > 0)
        return;
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMapLimit);
    mallopt(M_TRIM_THRESHOLD, kTrimLimit);
    mallopt(M_TOP_PAD, kRunPad);
#endif
}

RunHeapScope::~RunHeapScope() {
    if (--depth() > 0)
        return;
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, kDefaultPad);
    malloc_trim(0);
#endif
}

} // namespace doza
