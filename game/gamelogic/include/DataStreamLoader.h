// The work-queue side of scene streaming: loads a batch's data streams on a
// worker thread and hands the batch back to the manager on the response thread.
#pragma once

#include "VeltaneWorkQueue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

class ISceneResourceStreams;
class SceneStreamPackageManager;

inline const char* const DATA_STREAM_LOADER_CHANNEL = "DSL";
inline constexpr uint16_t DATA_TYPE = 128;

class DataStreamLoader final : public VeltaneWorkQueue::RequestHandler, public VeltaneWorkQueue::ResponseHandler {
public:
    explicit DataStreamLoader(SceneStreamPackageManager* manager) : m_Manager(manager) {}

    std::vector<std::string> GetRequestChannels() override { return {DATA_STREAM_LOADER_CHANNEL}; }
    std::vector<std::string> GetResponseChannels() override { return {DATA_STREAM_LOADER_CHANNEL}; }
    // Requests of another type get no response; a batch whose data does not all
    // load fails (what did load is given back).
    VeltaneWorkQueue::Response* HandleRequest(const VeltaneWorkQueue::Request* request,
                                              const VeltaneWorkQueue* queue) override;
    void HandleResponse(const VeltaneWorkQueue::Response* response, const VeltaneWorkQueue* queue) override;

private:
    SceneStreamPackageManager* m_Manager;
};

// Scene streaming on a work queue: the manager and its loader, registered with
// the queue while initialised.
class LoadSceneController {
public:
    explicit LoadSceneController(VeltaneWorkQueue* queue);
    ~LoadSceneController();
    LoadSceneController(const LoadSceneController&) = delete;
    LoadSceneController& operator=(const LoadSceneController&) = delete;

    void Initialize(ISceneResourceStreams* streams = nullptr);
    void Uninitialize();
    void LoadScene(uint32_t sceneId);
    void UnloadScene(uint32_t sceneId);
    SceneStreamPackageManager* GetManager() const { return m_Manager.get(); }

private:
    VeltaneWorkQueue* m_WorkQueue;
    std::unique_ptr<SceneStreamPackageManager> m_Manager;
    std::unique_ptr<DataStreamLoader> m_Loader;
};

} // namespace ns_zarn
