// The room the scripts' array buffers may take beside the script heap, and the
// allocator V8 takes them from.
#pragma once

#include <v8.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>

namespace ns_zarn {

// Array buffers live outside V8's heap, so the heap's own bound does not see them.
// They are counted here against the same bound: a buffer is refused when it, the
// buffers held and the heap in use (as measured after the last collection) would
// pass it. V8 answers a refusal by collecting garbage and asking again, and throws
// a RangeError after its last try; that last refusal is reported, so that the
// script can be stopped as one that filled its heap. Buffers may be taken and
// given back on any thread.
class ScriptBufferBudget {
public:
    // V8 asks this many times for one buffer before it gives up: once, after each of
    // two collections, and after collecting all it can.
    static constexpr int V8_REQUESTS_PER_BUFFER = 4;
    // Buffers this small are never refused: V8 ends the process when it cannot give
    // one to a small typed array kept in its heap. They cost less than the heap
    // object each needs, which the heap's bound counts.
    static constexpr size_t NEVER_REFUSED = 64;

    // Called when a buffer is refused for the last time.
    using Refused = std::function<void()>;

    explicit ScriptBufferBudget(size_t bound);
    ScriptBufferBudget(const ScriptBufferBudget&) = delete;
    ScriptBufferBudget& operator=(const ScriptBufferBudget&) = delete;

    // Set before the isolate uses the budget.
    void SetRefused(Refused refused) { m_Refused = std::move(refused); }
    void SetHeapInUse(size_t bytes) { m_HeapInUse = bytes; }

    // True when the bytes may be taken (and are counted from now on).
    bool Take(size_t bytes);
    // Gives back what a freed buffer took.
    void Give(size_t bytes);
    // Gives back what was taken for a buffer the system then refused, and counts
    // the refusal as the budget's own.
    void Refuse(size_t bytes);

private:
    const size_t m_Bound;
    std::atomic<size_t> m_Held{0};
    std::atomic<size_t> m_HeapInUse{0};
    std::atomic<int> m_Refusals{0}; // in a row, since the last buffer taken
    Refused m_Refused;
};

// An allocator whose every buffer is taken from the budget, which must outlive it.
std::unique_ptr<v8::ArrayBuffer::Allocator> NewScriptBufferAllocator(ScriptBufferBudget& budget);

} // namespace ns_zarn
