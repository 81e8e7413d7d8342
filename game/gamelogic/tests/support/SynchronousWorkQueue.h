// A work queue that handles each request at once on the caller's thread: the
// request handlers of its channel, then the response handlers.
#pragma once

#include "VeltaneWorkQueue.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ns_zarn::test {

class SynchronousWorkQueue final : public VeltaneWorkQueue {
public:
    // One record per AddRequest call, in call order, kept whether or not any handler answered;
    // Sent() exposes them to the test.
    struct SENT {
        std::string channel;
        uint16_t type;
    };

    // Handlers are held as raw pointers and not owned; nothing stops one being added twice, and a
    // response handler added twice then sees each response twice.
    void AddRequestHandler(RequestHandler* handler) override { m_RequestHandlers.push_back(handler); }
    void AddResponseHandler(ResponseHandler* handler) override { m_ResponseHandlers.push_back(handler); }
    void RemoveRequestHandler(RequestHandler* handler) override { Remove(m_RequestHandlers, handler); }
    void RemoveResponseHandler(ResponseHandler* handler) override { Remove(m_ResponseHandlers, handler); }

    // The trailing flag is ignored; every call runs to completion before returning, so the
    // returned id never refers to pending work.
    uint32_t AddRequest(const std::string& channel, uint16_t type, const Any& data, uint8_t retryCount,
                        ENUM_WORK_PRIORITY priority, bool) override
    {
        m_Sent.push_back({channel, type});
        // Incremented before use, so the first request gets id 1, the second 2, and so on.
        ++m_LastId;
        // A response owns its request; a request nobody answers is deleted here.
        auto* request = new Request(m_LastId, m_LastId, 0, type, data, retryCount, priority);
        Response* response = nullptr;
        // Only the first request handler, in the order added, whose channels include this channel
        // handles the request; later matches never see it.
        for (RequestHandler* handler : m_RequestHandlers) {
            if (Serves(handler->GetRequestChannels(), channel)) {
                response = handler->HandleRequest(request, this);
                break;
            }
        }
        if (response == nullptr) {
            delete request;
            return m_LastId;
        }
        // Every response handler serving the same channel receives the response, in the order
        // added.
        for (ResponseHandler* receiver : m_ResponseHandlers) {
            if (Serves(receiver->GetResponseChannels(), channel))
                receiver->HandleResponse(response, this);
        }
        // The response is freed as soon as the receivers return, so none of them may keep the
        // pointer.
        delete response;
        return m_LastId;
    }
    const std::vector<SENT>& Sent() const { return m_Sent; }

    // With nothing ever queued, the asynchronous controls have nothing to act on: suspend calls
    // report false or an empty list.
    void ProcessResponses(uint32_t) override {}
    void AbortRequest(uint32_t) override {}
    void AbortAllRequest() override {}
    void AbortRequestByChannel(std::string) override {}
    bool SuspendRequest(uint32_t) override { return false; }
    std::vector<uint32_t> SuspendAllRequest() override { return {}; }
    std::vector<uint32_t> SuspendRequestByChannel(std::string) override { return {}; }
    void ResumeRequest(uint32_t) override {}
    void ResumeAllRequest() override {}
    void ResumeRequestByChannel(std::string) override {}
    void Startup() override {}
    void ShutDown() override {}
    bool IsShuttingDown() override { return false; }
    uint32_t GetWorkerThreadCount() override { return 0; }

private:
    static bool Serves(const std::vector<std::string>& channels, const std::string& channel)
    {
        // Exact, case-sensitive string comparison against each listed channel.
        return std::find(channels.begin(), channels.end(), channel) != channels.end();
    }
    template <typename Handler>
    static void Remove(std::vector<Handler*>& handlers, Handler* handler)
    {
        // Erase-remove drops every copy of the handler; one that was never added leaves the list
        // unchanged.
        handlers.erase(std::remove(handlers.begin(), handlers.end(), handler), handlers.end());
    }

    std::vector<RequestHandler*> m_RequestHandlers;
    std::vector<ResponseHandler*> m_ResponseHandlers;
    std::vector<SENT> m_Sent;
    uint32_t m_LastId = 0;
};

} // namespace ns_zarn::test
