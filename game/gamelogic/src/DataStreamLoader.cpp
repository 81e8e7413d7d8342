// The work-queue loader of scene streaming and its controller.
#include "DataStreamLoader.h"

#include "ResourceManagerLog.h"
#include "SceneStreamPackageManager.h"
#include "VeltaneLogSystem.h"

namespace ns_zarn {

// Runs for each work-queue request and returns null for requests of another type. It loads the
// batch's handles in order and records each size. It stops at the first failure and unloads what
// it had loaded, so a failed batch leaves none of its handles loaded.
VeltaneWorkQueue::Response* DataStreamLoader::HandleRequest(const VeltaneWorkQueue::Request* request,
                                                            const VeltaneWorkQueue*)
{
    if (request->GetType() != DATA_TYPE)
        return nullptr;
    // The batch pointer travels in the request's data and comes back in the response's data. The
    // sizes and total written here are what the manager reads in HandleResponse.
    auto* batch = request->GetData().Get<RESOURCE_FILES_INFO*>();
    bool loaded = true;
    for (uint32_t handle : batch->handles) {
        uint32_t bytes = 0;
        if (!m_Manager->Streams().Load(handle, bytes)) {
            loaded = false;
            break;
        }
        batch->sizes.push_back(bytes);
        batch->totalBytes += bytes;
    }
    // With sizes empty on entry, sizes holds one entry per handle loaded. For handles {7, 8, 9}
    // where 9 fails, sizes has two entries, so 7 and 8 are unloaded and 9 is left alone.
    if (!loaded) {
        for (size_t i = 0; i < batch->sizes.size(); ++i)
            m_Manager->Streams().Unload(batch->handles[i]);
    }
    // A response is made even on failure, so HandleResponse always gets the batch back, with the
    // flag choosing between complete and failed.
    return new VeltaneWorkQueue::Response(request, loaded, request->GetData());
}

void DataStreamLoader::HandleResponse(const VeltaneWorkQueue::Response* response, const VeltaneWorkQueue*)
{
    const VeltaneWorkQueue::Request* request = response->GetRequest();
    if (request->GetType() != DATA_TYPE)
        return;
    auto* batch = response->GetData().Get<RESOURCE_FILES_INFO*>();
    // A successful batch goes to the manager's completion; every other outcome is logged and
    // reported as failed.
    if (response->Succeeded()) {
        m_Manager->LoadComplete(batch);
        return;
    }
    VELTANE_LOG_ERROR(RESOURCE_MANAGER_LOGGER,
                      "Handle load Request id:[%d] unsuccess in DataStreamLoader::HandleResponse",
                      static_cast<int>(request->GetId()));
    m_Manager->LoadFailed(batch);
}

// The queue may be null; the controller then builds its manager and loader but registers nothing.
LoadSceneController::LoadSceneController(VeltaneWorkQueue* queue) : m_WorkQueue(queue) {}

LoadSceneController::~LoadSceneController()
{
    // Unregisters from the queue before the loader and manager are freed.
    Uninitialize();
}

// A second call does nothing while a manager exists. The manager is built first because the loader
// keeps a pointer to it.
void LoadSceneController::Initialize(ISceneResourceStreams* streams)
{
    if (m_Manager != nullptr)
        return;
    m_Manager = std::make_unique<SceneStreamPackageManager>(m_WorkQueue, streams);
    m_Loader = std::make_unique<DataStreamLoader>(m_Manager.get());
    if (m_WorkQueue != nullptr) {
        m_WorkQueue->AddRequestHandler(m_Loader.get());
        m_WorkQueue->AddResponseHandler(m_Loader.get());
    }
}

void LoadSceneController::Uninitialize()
{
    if (m_Manager == nullptr)
        return;
    // Handlers leave the queue before the loader is destroyed, so the queue holds no pointer to a
    // freed loader. The loader then goes before the manager it points to.
    if (m_WorkQueue != nullptr) {
        m_WorkQueue->RemoveRequestHandler(m_Loader.get());
        m_WorkQueue->RemoveResponseHandler(m_Loader.get());
    }
    m_Loader.reset();
    m_Manager.reset();
}

// Loading and unloading do nothing before Initialize or after Uninitialize.
void LoadSceneController::LoadScene(uint32_t sceneId)
{
    if (m_Manager != nullptr)
        m_Manager->LoadSceneStream(sceneId);
}

void LoadSceneController::UnloadScene(uint32_t sceneId)
{
    if (m_Manager != nullptr)
        m_Manager->UnloadSceneStream(sceneId);
}

} // namespace ns_zarn
