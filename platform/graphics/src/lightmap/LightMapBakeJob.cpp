// Light-map bakes on the work queue, each ending in its callback.
#include "LightMapBakeJob.h"

#include "GraphicsLog.h"

namespace ns_zarn {

// The one channel for both requests and responses, matching the handler's channel lists.
const char* const LightMapBakeJob::CHANNEL = "Graphics/LightMapBake";

LightMapBakeJob::~LightMapBakeJob()
{
    // Without a queue it never registered and has nothing to leave.
    if (m_Queue == nullptr)
        return;
    m_Queue->RemoveRequestHandler(this);
    m_Queue->RemoveResponseHandler(this);
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!m_Waiting.empty())
        VELTANE_LOG_WARNING(GRAPHICS_LOGGER, "%zu light-map bakes end without their callbacks", m_Waiting.size());
}

bool LightMapBakeJob::IsRunning() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Running;
}

std::vector<uint32_t> LightMapBakeJob::Bake(const Plan& plan)
{
    // A plan with no method, which a refused bake carries, makes no maps and leaves the running
    // flag alone, so a bake already running keeps it.
    if (plan.method == LIGHTMAP_METHOD_NONE)
        return {};
    std::vector<uint32_t> maps = m_Generator->GenerateLightMaps(plan.method, plan.width, plan.height);
    std::lock_guard<std::mutex> lock(m_Lock);
    // Cleared on whichever thread baked.
    m_Running = false;
    return maps;
}

void LightMapBakeJob::Start(LightMapGenerator& generator, const Plan& plan, const Callback& callback)
{
    Plan accepted = plan;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        // A second bake is still sent, only with no method, so its callback still comes, with an
        // empty list.
        if (m_Running && accepted.method != LIGHTMAP_METHOD_NONE) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A light-map bake runs already: this one makes no maps");
            accepted.method = LIGHTMAP_METHOD_NONE;
        }
        if (accepted.method != LIGHTMAP_METHOD_NONE) {
            m_Running = true;
            m_Generator = &generator;
        }
    }
    VeltaneWorkQueue* queue = generator.GetWorkQueue();
    // The handlers move along when the generator's queue changes.
    if (queue != m_Queue) {
        if (m_Queue != nullptr) {
            m_Queue->RemoveRequestHandler(this);
            m_Queue->RemoveResponseHandler(this);
        }
        m_Queue = queue;
        if (m_Queue != nullptr) {
            m_Queue->AddRequestHandler(this);
            m_Queue->AddResponseHandler(this);
        }
    }
    // The callback is stored under the request's id before the worker can answer.
    std::unique_lock<std::mutex> lock(m_Lock);
    const uint32_t request =
        m_Queue != nullptr ? m_Queue->AddRequest(CHANNEL, 0, Any(accepted), 0, WORK_PRIORITY_NORMAL, false) : 0;
    // An id of 0 means there is no queue or the queue refused.
    if (request != 0) {
        m_Waiting[request] = callback;
        return;
    }
    lock.unlock();
    if (m_Queue != nullptr)
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The work queue refuses the light-map bake: it makes no maps");
    // With no queue the bake runs here, on the calling thread; a queue that refuses yields no
    // maps.
    const std::vector<unsigned> maps = m_Queue != nullptr ? std::vector<unsigned>() : Bake(accepted);
    if (callback)
        callback(maps);
    std::lock_guard<std::mutex> done(m_Lock);
    m_Running = false;
}

VeltaneWorkQueue::Response* LightMapBakeJob::HandleRequest(const VeltaneWorkQueue::Request* request,
                                                           const VeltaneWorkQueue*)
{
    // Runs on the thread the queue handles requests on; the plan travels by value in the request.
    const std::vector<uint32_t> maps = Bake(request->GetData().Get<Plan>());
    return new VeltaneWorkQueue::Response(request, true, Any(maps));
}

void LightMapBakeJob::HandleResponse(const VeltaneWorkQueue::Response* response, const VeltaneWorkQueue*)
{
    Callback callback;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        auto found = m_Waiting.find(response->GetRequest()->GetId());
        // Responses with unknown ids are ignored. Each id's callback is taken out before it is
        // called, so it is called once.
        if (found == m_Waiting.end())
            return;
        callback = found->second;
        m_Waiting.erase(found);
    }
    const Any& data = response->GetData();
    if (callback)
        callback(data.IsEmpty() ? std::vector<unsigned>() : data.Get<std::vector<uint32_t>>());
}

} // namespace ns_zarn
