// LightMapBakeJob: runs light-map bakes on the generator's work queue.
#pragma once

#include "LightMapGenerator.h"
#include "VeltaneWorkQueue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace ns_zarn {

// Runs light-map bakes on the generator's work queue and hands each result to its
// callback exactly once, on the thread that processes the queue's responses (the
// editor's GUI thread); with no queue, at once. An empty callback bakes all the
// same and tells nobody. The generator's geometry, lights
// and map names must be set before a bake starts; a bake asked for while another
// runs makes no maps.
class LightMapBakeJob : public VeltaneWorkQueue::RequestHandler, public VeltaneWorkQueue::ResponseHandler {
public:
    using Callback = std::function<void(std::vector<unsigned>)>;
    static const char* const CHANNEL;

    struct Plan {
        ENUM_LIGHTMAP_METHOD method = LIGHTMAP_METHOD_NONE;
        unsigned int width = 0;
        unsigned int height = 0;
    };

    LightMapBakeJob() = default;
    // Leaves the queue; callbacks still waiting are dropped (logged).
    ~LightMapBakeJob() override;

    // Bakes with the generator as it is set up now.
    void Start(LightMapGenerator& generator, const Plan& plan, const Callback& callback);
    bool IsRunning() const;

protected:
    VeltaneWorkQueue::Response* HandleRequest(const VeltaneWorkQueue::Request* request,
                                              const VeltaneWorkQueue* queue) override;
    std::vector<std::string> GetRequestChannels() override { return {CHANNEL}; }
    // Every response is taken, also of aborted requests: the callback must come.
    bool CanHandleResponse(const VeltaneWorkQueue::Response*, const VeltaneWorkQueue*) override { return true; }
    void HandleResponse(const VeltaneWorkQueue::Response* response, const VeltaneWorkQueue* queue) override;
    std::vector<std::string> GetResponseChannels() override { return {CHANNEL}; }

private:
    std::vector<uint32_t> Bake(const Plan& plan);

    LightMapGenerator* m_Generator = nullptr;
    VeltaneWorkQueue* m_Queue = nullptr;
    // Guards the waiting callbacks and the running flag.
    mutable std::mutex m_Lock;
    std::map<uint32_t, Callback> m_Waiting;
    bool m_Running = false;
};

} // namespace ns_zarn
