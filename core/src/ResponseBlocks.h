// Memory of freed work-queue responses, kept for the responses made next.
#pragma once

#include <cstddef>

namespace ns_zarn {

// Responses are made on the worker threads and freed on the thread that pumps them,
// so memory has to travel between threads. Each thread keeps the blocks it frees in
// a batch of its own; a full batch goes to a stock all threads share, and a thread
// that needs a block takes a whole batch from there: one lock per batch, none per
// response, and no cross-thread free inside the general allocator.

// A kept block for a response of the size, or null when none is kept (or the size
// is not a response's own).
void* TakeResponseBlock(size_t size);
// False when the block is not kept (another size, the stock is full, the thread is
// ending): the caller frees it.
bool KeepResponseBlock(void* block, size_t size);

} // namespace ns_zarn
