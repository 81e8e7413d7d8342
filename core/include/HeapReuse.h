// Keeps freed heap memory in the process for the next allocations.
#pragma once

namespace ns_zarn {

// glibc hands the top of the heap back to the kernel as soon as a little is free
// there, and serves blocks from 128 KiB up from fresh mappings. A program that
// frees and makes large arrays again every frame then pays for page faults and
// cross-core TLB flushes on every round. This keeps up to HEAP_TRIM_THRESHOLD of
// free heap and serves blocks below HEAP_MAPPING_THRESHOLD from the heap. Called
// by the parts that make such blocks every frame (the object engine, the graphics
// root); the first call sets the policy, later calls do nothing.
void KeepFreedHeapForReuse();

constexpr int HEAP_MAPPING_THRESHOLD = 8 * 1024 * 1024;
constexpr int HEAP_TRIM_THRESHOLD = 32 * 1024 * 1024;

} // namespace ns_zarn
