// The array buffers' budget and its allocator. V8 is built without type
// information, so this file, which derives from one of its classes, is compiled
// without it too (see CMakeLists.txt).
#include "ScriptBufferBudget.h"

#include <cstdlib>

namespace ns_zarn {

namespace {

class ScriptBufferAllocator final : public v8::ArrayBuffer::Allocator {
public:
    explicit ScriptBufferAllocator(ScriptBufferBudget& budget) : m_Budget(budget) {}

    void* Allocate(size_t length) override { return Claim(length, true); }
    void* AllocateUninitialized(size_t length) override { return Claim(length, false); }
    void Free(void* data, size_t length) override
    {
        std::free(data);
        m_Budget.Give(length);
    }

private:
    void* Claim(size_t length, bool zeroed)
    {
        if (!m_Budget.Take(length))
            return nullptr;
        void* memory = zeroed ? std::calloc(length, 1) : std::malloc(length);
        if (memory == nullptr)
            m_Budget.Refuse(length);
        return memory;
    }

    ScriptBufferBudget& m_Budget;
};

} // namespace

ScriptBufferBudget::ScriptBufferBudget(size_t bound) : m_Bound(bound) {}

bool ScriptBufferBudget::Take(size_t bytes)
{
    const size_t held = m_Held.fetch_add(bytes) + bytes;
    if (bytes <= NEVER_REFUSED || (held <= m_Bound && m_HeapInUse <= m_Bound - held)) {
        m_Refusals = 0;
        return true;
    }
    Refuse(bytes);
    return false;
}

void ScriptBufferBudget::Refuse(size_t bytes)
{
    m_Held -= bytes;
    if (++m_Refusals >= V8_REQUESTS_PER_BUFFER && m_Refused)
        m_Refused();
}

void ScriptBufferBudget::Give(size_t bytes)
{
    m_Held -= bytes;
}

std::unique_ptr<v8::ArrayBuffer::Allocator> NewScriptBufferAllocator(ScriptBufferBudget& budget)
{
    return std::make_unique<ScriptBufferAllocator>(budget);
}

} // namespace ns_zarn
