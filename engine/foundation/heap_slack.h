#pragma once

// Lets the C library's heap keep some free room at its top instead of giving
// it back to the system after every large free. Called once, first thing, by
// the engine (and by benchmarks that stand for it).
//
// Why: the PDF writer compresses each page of a report through buffers of a
// megabyte or two that it allocates and frees page after page. With the
// allocator's defaults each free shrinks the heap and the next page grows it
// again, so a ten-year report (thousands of pages) spends a third of its time
// in page faults; with 64 MB of room kept at the top, only the pages really
// touched count, a few megabytes, and the faults drop by nine tenths.
void keep_heap_slack();
