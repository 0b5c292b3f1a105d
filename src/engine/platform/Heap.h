#pragma once

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

/// Has freed bitmaps go straight back to the system. Left to itself, the C library learns from the first large block
/// to keep those that follow, for each thread apart, which here comes to some 50 MB.
inline void ReturnLargeBlocksToSystem() {
#ifdef __GLIBC__
    constexpr int LargeBlockBytes = 256 * 1024;
    constexpr int SpareBytes = 2 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    // Without some to spare, the heap would shrink and grow again on every frame.
    mallopt(M_TRIM_THRESHOLD, SpareBytes);
#endif
}
