#pragma once

// Sets the C library's heap for the engine: one heap for every thread, that
// keeps some free room at its top instead of giving it back to the system
// after every large free. Called once, first thing, by the engine (and by the
// benchmarks that stand for it).
//
// Why: the PDF writer compresses each page of a report through two buffers
// of ten megabytes that it allocates and frees page after page. With the
// allocator's defaults each free shrinks the heap and the next page grows it
// again, so a ten-year report (thousands of pages) spent a third of its time
// in page faults; with 64 MB of room kept at the top only the pages really
// touched count, a few megabytes, and the faults drop by nine tenths. The
// report is made on a thread of its own, and a thread's separate heap (the
// default) would keep none of that room: its heaps are mapped and unmapped
// as pages come and go. The engine's few threads rarely allocate at once,
// so sharing one heap costs them nothing measurable.
void configure_heap();
