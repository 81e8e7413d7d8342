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
    std::shared_ptr<v8::BackingStore> store = v8::ArrayBuffer::NewBackingStore(
        memory, bytes, [](void* data, size_t, void*) { std::free(data); }, nullptr);
    return v8::ArrayBuffer::New(isolate, std::move(store));
}

} // namespace ns_zarn
