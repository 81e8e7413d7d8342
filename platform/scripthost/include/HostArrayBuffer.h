// Array buffers a native makes for its own data, outside the scripts' budget.
#pragma once

#include <v8.h>

#include <cstddef>

namespace ns_zarn {

// A zeroed array buffer of the given size over memory of the host's own. The
// scripts' array buffers are refused once they fill their room in the script heap,
// and V8 ends the process when one refused is asked for by v8::ArrayBuffer::New:
// natives make theirs here. Empty when the memory cannot be had.
v8::MaybeLocal<v8::ArrayBuffer> NewHostArrayBuffer(v8::Isolate* isolate, size_t bytes);

} // namespace ns_zarn
