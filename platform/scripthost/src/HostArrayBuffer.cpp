// Array buffers a native makes for its own data.
#include "HostArrayBuffer.h"

#include <cstdlib>
#include <memory>

namespace ns_zarn {

v8::MaybeLocal<v8::ArrayBuffer> NewHostArrayBuffer(v8::Isolate* isolate, size_t bytes)
{
    // No bytes take nothing from the scripts' room.
    if (bytes == 0)
        return v8::ArrayBuffer::New(isolate, 0);
    void* memory = std::calloc(bytes, 1);
    if (memory == nullptr)
        return {};
    std::unique_ptr<v8::BackingStore> made = v8::ArrayBuffer::NewBackingStore(
        memory, bytes, [](void* data, size_t, void*) { std::free(data); }, nullptr);
    // Shared with a deleter of ours: the shared pointer's bookkeeping for V8's own
    // deleter is V8's copy, made without the type information the sanitizer build
    // checks calls against.
    std::shared_ptr<v8::BackingStore> store(made.release(), [](v8::BackingStore* gone) { delete gone; });
    return v8::ArrayBuffer::New(isolate, std::move(store));
}

} // namespace ns_zarn
