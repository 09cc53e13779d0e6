#include "engine/foundation/heap_settings.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void configure_heap()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
    // Room the heap grows by and keeps when it shrinks; untouched room costs
    // address space only.
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
#endif
}
