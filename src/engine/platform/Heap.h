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
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}
