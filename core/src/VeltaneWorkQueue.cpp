// VeltaneWorkQueue: requests, responses and the handler holders every queue shares.
#include "VeltaneWorkQueue.h"

#include "ResponseBlocks.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <thread>

namespace ns_zarn {

namespace {

// Request memory a thread freed and keeps for the requests it makes next: the
// thread that adds requests usually also pumps their responses, which frees them.
// The blocks are kept in an array, so taking one reads nothing from the block itself
// (the general allocator would follow a link stored in it, a cache miss for every
// block of a long batch). At most KEPT_REQUESTS blocks per thread; freed at the
// thread's end.
constexpr size_t KEPT_REQUESTS = size_t(1) << 17;

// Plain data, so that reaching it costs one address computation; the library is
// loaded with the program, so its thread-local data sits in the static block.
struct KeptRequestBlocks {
    void** blocks;
    size_t count;
    size_t capacity;
    bool threadEnded; // requests freed later in the thread's exit go back at once
};
__attribute__((tls_model("initial-exec"))) thread_local KeptRequestBlocks t_Kept = {nullptr, 0, 0, false};

struct KeptRequestRelease {
    ~KeptRequestRelease()
    {
        KeptRequestBlocks& kept = t_Kept;
        for (size_t i = 0; i < kept.count; ++i)
            ::operator delete(kept.blocks[i]);
        std::free(kept.blocks);
        kept = {nullptr, 0, 0, true};
    }
};
thread_local KeptRequestRelease t_KeptRelease;

bool KeepRequestBlock(void* block)
{
    KeptRequestBlocks& kept = t_Kept;
    if (kept.count == kept.capacity) {
        if (kept.threadEnded || kept.capacity == KEPT_REQUESTS)
            return false;
        if (!kept.blocks)
            (void)&t_KeptRelease; // the first block kept: its release at the thread's end
        const size_t capacity = kept.capacity ? kept.capacity * 2 : 64;
        void** grown = static_cast<void**>(std::realloc(kept.blocks, capacity * sizeof(void*)));
        if (!grown)
            return false;
        kept.blocks = grown;
        kept.capacity = capacity;
    }
    kept.blocks[kept.count++] = block;
    return true;
}

} // namespace

void* VeltaneWorkQueue::Request::operator new(size_t size)
{
    KeptRequestBlocks& kept = t_Kept;
    if (size != sizeof(Request) || kept.count == 0)
        return ::operator new(size);
    void* block = kept.blocks[--kept.count];
    // The next request's block is on its way while this one is filled.
    if (kept.count > 0)
        __builtin_prefetch(kept.blocks[kept.count - 1], 1);
    return block;
}

void VeltaneWorkQueue::Request::operator delete(void* memory, size_t size)
{
    if (!memory)
        return;
    if (size != sizeof(Request) || !KeepRequestBlock(memory))
        ::operator delete(memory);
}

VeltaneWorkQueue::Request::Request(uint32_t id, uint32_t uid, uint16_t channel, uint16_t type, const Any& data,
                                   uint8_t retryCount, ENUM_WORK_PRIORITY priority)
    : m_Id(id), m_Uid(uid), m_Channel(channel), m_Type(type), m_Data(data), m_RetryCount(retryCount),
      m_Priority(priority)
{
}

VeltaneWorkQueue::Request::Request(uint32_t id, uint32_t uid, uint16_t channel, uint16_t type, Any&& data,
                                   uint8_t retryCount, ENUM_WORK_PRIORITY priority)
    : m_Id(id), m_Uid(uid), m_Channel(channel), m_Type(type), m_Data(std::move(data)), m_RetryCount(retryCount),
      m_Priority(priority)
{
}

VeltaneWorkQueue::ENUM_REQUEST_STATE VeltaneWorkQueue::Request::GetState() const
{
    return static_cast<ENUM_REQUEST_STATE>(m_State.load());
}

void VeltaneWorkQueue::Request::SetState(ENUM_REQUEST_STATE state) const
{
    m_State.store(state);
}

void VeltaneWorkQueue::Request::AbortRequest() const
{
    SetState(REQUEST_STATE_ABORTED);
}

void VeltaneWorkQueue::Request::SuspendRequest() const
{
    SetState(REQUEST_STATE_SUSPENDED);
}

VeltaneWorkQueue::Response::Response(const Request* request, bool succeeded, const Any& data,
                                     const std::string& messages)
    : m_Request(request), m_Succeeded(succeeded), m_Messages(messages), m_Data(data)
{
}

VeltaneWorkQueue::Response::Response(const Request* request, bool succeeded, Any&& data, const std::string& messages)
    : m_Request(request), m_Succeeded(succeeded), m_Messages(messages), m_Data(std::move(data))
{
}

void* VeltaneWorkQueue::Response::operator new(size_t size)
{
    void* block = TakeResponseBlock(size);
    return block ? block : ::operator new(size);
}

void VeltaneWorkQueue::Response::operator delete(void* memory, size_t size)
{
    if (memory && !KeepResponseBlock(memory, size))
        ::operator delete(memory);
}

VeltaneWorkQueue::Response::~Response()
{
    delete m_Request;
}

void VeltaneWorkQueue::Response::AbortRequest()
{
    m_Request->AbortRequest();
    m_Data = Any();
}

bool VeltaneWorkQueue::RequestHandler::CanHandleRequest(const Request* request, const VeltaneWorkQueue*)
{
    return request->GetState() != REQUEST_STATE_ABORTED;
}

bool VeltaneWorkQueue::ResponseHandler::CanHandleResponse(const Response* response, const VeltaneWorkQueue*)
{
    return response->GetRequest()->GetState() != REQUEST_STATE_ABORTED;
}

namespace {

__attribute__((tls_model("initial-exec"))) thread_local size_t t_CallerGroup = SIZE_MAX;
std::atomic<size_t> g_NextCallerGroup{0};

// Holds a holder's read lock for one scope.
class HolderCall {
public:
    explicit HolderCall(const VeltaneWorkQueue::HolderCalls& calls) : m_Calls(calls), m_Group(calls.Enter()) {}
    ~HolderCall() { m_Calls.Leave(m_Group); }
    HolderCall(const HolderCall&) = delete;
    HolderCall& operator=(const HolderCall&) = delete;

private:
    const VeltaneWorkQueue::HolderCalls& m_Calls;
    const size_t m_Group;
};

} // namespace

size_t VeltaneWorkQueue::HolderCalls::CallerGroup()
{
    if (t_CallerGroup == SIZE_MAX)
        t_CallerGroup = g_NextCallerGroup.fetch_add(1) % GROUPS;
    return t_CallerGroup;
}

void VeltaneWorkQueue::HolderCalls::WaitForCalls() const
{
    // Dismissing is rare and a call may run long: look briefly, then let other
    // threads run, then look less and less often.
    auto pause = std::chrono::microseconds(50);
    for (int attempt = 0;; ++attempt) {
        bool inside = false;
        for (const Group& group : m_Groups)
            inside = inside || group.calls.load() != 0;
        if (!inside)
            return;
        if (attempt < 100) {
            std::this_thread::yield();
        } else {
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::microseconds(2000));
        }
    }
}

VeltaneWorkQueue::Response* VeltaneWorkQueue::RequestHandlerHolder::HandleRequest(const Request* request,
                                                                                  const VeltaneWorkQueue* queue) const
{
    HolderCall call(m_Calls);
    RequestHandler* handler = m_Handler.load();
    if (handler && handler->CanHandleRequest(request, queue))
        return handler->HandleRequest(request, queue);
    return nullptr;
}

bool VeltaneWorkQueue::ResponseHandlerHolder::HandleResponse(const Response* response,
                                                             const VeltaneWorkQueue* queue) const
{
    HolderCall call(m_Calls);
    ResponseHandler* handler = m_Handler.load();
    if (!handler || !handler->CanHandleResponse(response, queue))
        return false;
    handler->HandleResponse(response, queue);
    return true;
}

} // namespace ns_zarn
