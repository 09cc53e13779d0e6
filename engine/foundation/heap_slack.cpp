#include "engine/foundation/heap_slack.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keep_heap_slack()
{
#if defined(__GLIBC__)
    // Room the heap grows by and keeps when it shrinks; untouched room costs
    // address space only.
    mallopt(M_TOP_PAD, 64 * 1024 * 1024);
#endif
}
