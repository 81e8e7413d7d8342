// VeltaneWorkQueue: the interface of the work queue, its requests, responses and handlers.
#pragma once

#include "Any.h"
#include "VeltaneLock.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ns_zarn {

// The three request priorities; 2 is served first.
enum ENUM_WORK_PRIORITY : uint8_t {
    WORK_PRIORITY_LOW = 0,
    WORK_PRIORITY_NORMAL = 1,
    WORK_PRIORITY_HIGH = 2,
};

// A shared, reference-counted handle to one handler holder. The last reference
// deletes the holder.
template <typename Holder>
class HolderReference {
public:
    explicit HolderReference(Holder* holder) : m_Count(new int(1)), m_Holder(holder), m_Lock(new VeltaneLock()) {}

    HolderReference(const HolderReference& other)
        : m_Count(other.m_Count), m_Holder(other.m_Holder), m_Lock(other.m_Lock)
    {
        VeltaneLockGuard guard(*m_Lock);
        ++*m_Count;
    }

    HolderReference& operator=(const HolderReference& other)
    {
        if (m_Holder != other.m_Holder) {
            HolderReference copy(other);
            Swap(copy);
        }
        return *this;
    }

    ~HolderReference()
    {
        m_Lock->Lock();
        bool last = --*m_Count == 0;
        m_Lock->Unlock();
        if (last) {
            delete m_Holder;
            delete m_Count;
            delete m_Lock;
        }
    }

    Holder* GetHolder() const { return m_Holder; }

private:
    void Swap(HolderReference& other)
    {
        std::swap(m_Count, other.m_Count);
        std::swap(m_Holder, other.m_Holder);
        std::swap(m_Lock, other.m_Lock);
    }

    int* m_Count;
    Holder* m_Holder;
    VeltaneLock* m_Lock;
};

// Orders references by the address of their holder's handler.
template <typename Holder>
struct HolderCompare {
    bool operator()(const HolderReference<Holder>& a, const HolderReference<Holder>& b) const
    {
        return std::less<const void*>()(a.GetHolder()->GetHandler(), b.GetHolder()->GetHandler());
    }
};

// The work-queue contract: handlers serve named channels; requests carry a
// channel number, a type only handlers interpret, a payload, a retry count and a
// priority. ThreadWorkQueue is the implementation.
class VeltaneWorkQueue {
public:
    enum ENUM_REQUEST_STATE : uint8_t {
        REQUEST_STATE_NORMAL = 0,
        REQUEST_STATE_SUSPENDED = 1,
        REQUEST_STATE_ABORTED = 2,
    };

    class Request {
    public:
        Request(uint32_t id, uint32_t uid, uint16_t channel, uint16_t type, const Any& data, uint8_t retryCount,
                ENUM_WORK_PRIORITY priority);
        Request(uint32_t id, uint32_t uid, uint16_t channel, uint16_t type, Any&& data, uint8_t retryCount,
                ENUM_WORK_PRIORITY priority);
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;
        ~Request() = default;

        // A busy queue makes and frees requests by the hundred thousand: the thread
        // that frees one keeps its memory for the next it makes.
        static void* operator new(size_t size);
        static void operator delete(void* memory, size_t size);

        uint32_t GetId() const { return m_Id; }
        uint32_t GetUid() const { return m_Uid; }
        uint16_t GetChannel() const { return m_Channel; }
        uint16_t GetType() const { return m_Type; }
        const Any& GetData() const { return m_Data; }
        uint8_t GetRetryCount() const { return m_RetryCount; }
        ENUM_WORK_PRIORITY GetPriority() const { return m_Priority; }

        ENUM_REQUEST_STATE GetState() const;
        void AbortRequest() const;
        void SuspendRequest() const;

    private:
        friend class ThreadWorkQueue;

        void SetState(ENUM_REQUEST_STATE state) const;

        // The request added before this one, while both wait in a ThreadWorkQueue's
        // intake list.
        Request* m_AddedBefore = nullptr;
        uint32_t m_Id;
        uint32_t m_Uid;
        uint16_t m_Channel;
        uint16_t m_Type;
        Any m_Data;
        uint8_t m_RetryCount;
        // Read and written from any thread; a single atomic byte needs no lock.
        mutable std::atomic<uint8_t> m_State{REQUEST_STATE_NORMAL};
        ENUM_WORK_PRIORITY m_Priority;
    };

    // A response owns the request it answers and deletes it. Responses are not
    // copyable: a copy would share the request and delete it twice.
    class Response {
    public:
        Response(const Request* request, bool succeeded, const Any& data, const std::string& messages = std::string());
        Response(const Request* request, bool succeeded, Any&& data, const std::string& messages = std::string());
        Response(const Response&) = delete;
        Response& operator=(const Response&) = delete;
        ~Response();

        // Workers make responses and the pumping thread frees them, by the hundred
        // thousand: their memory goes back to the workers in batches.
        static void* operator new(size_t size);
        static void operator delete(void* memory, size_t size);

        const Request* GetRequest() const { return m_Request; }
        bool Succeeded() const { return m_Succeeded; }
        const std::string& GetMessages() const { return m_Messages; }
        const Any& GetData() const { return m_Data; }

        // Marks the request aborted and drops this response's payload.
        void AbortRequest();

    private:
        const Request* m_Request;
        bool m_Succeeded;
        std::string m_Messages;
        Any m_Data;
    };

    class RequestHandler {
    public:
        virtual ~RequestHandler() = default;
        // Refuses aborted requests.
        virtual bool CanHandleRequest(const Request* request, const VeltaneWorkQueue* queue);
        // A new response (the queue deletes it) or null when nothing was produced.
        virtual Response* HandleRequest(const Request* request, const VeltaneWorkQueue* queue) = 0;
        virtual std::vector<std::string> GetRequestChannels() = 0;
    };

    class ResponseHandler {
    public:
        virtual ~ResponseHandler() = default;
        // Refuses responses whose request was aborted.
        virtual bool CanHandleResponse(const Response* response, const VeltaneWorkQueue* queue);
        virtual void HandleResponse(const Response* response, const VeltaneWorkQueue* queue) = 0;
        virtual std::vector<std::string> GetResponseChannels() = 0;
    };

    // The queue calls a handler through a holder; calls run under the holder's
    // read lock, so dismissing waits for calls in progress and no call starts
    // afterwards. The read lock is a count of calls in progress per thread group,
    // each on a cache line of its own: the workers calling one handler at the same
    // time do not write one shared word for every request. A thread releases the
    // read lock it took.
    class HolderCalls {
    public:
        HolderCalls() = default;
        HolderCalls(const HolderCalls&) = delete;
        HolderCalls& operator=(const HolderCalls&) = delete;

        // Enter returns the caller's group, for the Leave of the same call.
        size_t Enter() const
        {
            const size_t group = CallerGroup();
            m_Groups[group].calls.fetch_add(1);
            return group;
        }
        void Leave(size_t group) const { m_Groups[group].calls.fetch_sub(1, std::memory_order_release); }
        void Leave() const { Leave(CallerGroup()); }
        // Returns once no call that entered before is still in progress.
        void WaitForCalls() const;

    private:
        static constexpr size_t GROUPS = 8;
        static size_t CallerGroup();

        struct alignas(64) Group {
            std::atomic<uint32_t> calls{0};
        };
        mutable Group m_Groups[GROUPS];
    };

    template <typename Handler>
    class HandlerHolder {
    public:
        explicit HandlerHolder(Handler* handler) : m_Handler(handler) {}
        HandlerHolder(const HandlerHolder& other) : m_Handler(other.GetHandler()) {}
        HandlerHolder& operator=(const HandlerHolder&) = delete;

        Handler* GetHandler() const { return m_Handler.load(); }

        void DismissHandler() const
        {
            // A caller enters, then reads the handler; this clears it, then waits:
            // either the caller sees it cleared or this sees the caller inside.
            m_Handler.store(nullptr);
            m_Calls.WaitForCalls();
        }

        void AcquireReadLock() const { m_Calls.Enter(); }
        void ReleaseReadLock() const { m_Calls.Leave(); }

    protected:
        HolderCalls m_Calls;
        mutable std::atomic<Handler*> m_Handler;
    };

    class RequestHandlerHolder : public HandlerHolder<RequestHandler> {
    public:
        using HandlerHolder::HandlerHolder;
        Response* HandleRequest(const Request* request, const VeltaneWorkQueue* queue) const;
    };

    class ResponseHandlerHolder : public HandlerHolder<ResponseHandler> {
    public:
        using HandlerHolder::HandlerHolder;
        bool HandleResponse(const Response* response, const VeltaneWorkQueue* queue) const;
    };

    virtual ~VeltaneWorkQueue() = default;

    virtual void AddRequestHandler(RequestHandler* handler) = 0;
    virtual void AddResponseHandler(ResponseHandler* handler) = 0;
    virtual void RemoveRequestHandler(RequestHandler* handler) = 0;
    virtual void RemoveResponseHandler(ResponseHandler* handler) = 0;
    // The request id, or 0 when the queue refuses work.
    virtual uint32_t AddRequest(const std::string& channel, uint16_t type, const Any& data, uint8_t retryCount,
                                ENUM_WORK_PRIORITY priority, bool forceSynchronous) = 0;
    virtual void ProcessResponses(uint32_t unused) = 0;
    virtual void AbortRequest(uint32_t id) = 0;
    virtual void AbortAllRequest() = 0;
    virtual void AbortRequestByChannel(std::string channel) = 0;
    virtual bool SuspendRequest(uint32_t id) = 0;
    virtual std::vector<uint32_t> SuspendAllRequest() = 0;
    virtual std::vector<uint32_t> SuspendRequestByChannel(std::string channel) = 0;
    virtual void ResumeRequest(uint32_t id) = 0;
    virtual void ResumeAllRequest() = 0;
    virtual void ResumeRequestByChannel(std::string channel) = 0;
    virtual void Startup() = 0;
    virtual void ShutDown() = 0;
    virtual bool IsShuttingDown() = 0;
    virtual uint32_t GetWorkerThreadCount() = 0;
};

} // namespace ns_zarn
