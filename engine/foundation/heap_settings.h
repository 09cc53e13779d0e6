#pragma once

// Sets the C library's heap for the engine: at most two heaps, which keep
// some free room at their top instead of giving it back to the system after
// every large free. Called once, first thing, by the engine (and by the
// benchmarks that stand for it).
//
// Why: the PDF writer compresses each page of a report through two buffers
// of ten megabytes that it allocates and frees page after page. With the
// allocator's defaults each free shrinks the heap and the next page grows it
// again, so a ten-year report (thousands of pages) spent a third of its time
// in page faults; with 64 MB of room kept at the top only the pages really
// touched count, a few megabytes, and the faults drop by nine tenths. A long
// report is drawn by two threads at once (see pdf::write_in_parts), each
// with a heap of its own: sharing one, they waited on its lock.
void configure_heap();

// Gives the room the heaps hold free back to the system. The room kept at
// their top (above) is not given back by itself: before a long report, what
// earlier work left free in the window's heap (a search of every food, the
// reading of the cartridge) would otherwise stay counted beside the report's
// own memory, which grows in the other heap; after it, the report's would
// stay counted while the engine sits idle. Costs a few milliseconds.
void release_free_heap();
