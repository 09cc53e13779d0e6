#include "engine/foundation/heap_settings.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void configure_heap()
{
#if defined(__GLIBC__)
    // Two heaps: the long PDFs are drawn by two threads at once, and with one
    // heap they waited for each other on its lock (the two parts then took
    // 6.3-7.1 s together against 4.7 s with a heap each).
    mallopt(M_ARENA_MAX, 2);
    // Room the heap grows by and keeps when it shrinks; untouched room costs
    // address space only.
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
    // Setting the room above stops the C library from raising its threshold
    // for mapping a block of its own as blocks come and go, so every buffer
    // over 128 kB would be mapped and unmapped each time: the PDF writer's
    // two 10 MB buffers for each page were, thousands of times per report.
    // Blocks up to 32 MB (the library's own ceiling) come from the heap.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

void release_free_heap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
