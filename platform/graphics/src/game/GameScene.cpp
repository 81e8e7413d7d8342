// The game's shared scene state: dynamics world, camera in use, tracking cameras, paths.
#include "GameScene.h"

#include "CollisionTrigger.h"
#include "DynamicsWorld.h"
#include "GraphicsMovingController.h"
#include "GraphicsObject.h"
#include "TrackingGameCamera.h"

#include <algorithm>

namespace ns_zarn {

GameScene::GameScene() : m_World(new DynamicsWorld()) {}

GameScene::~GameScene() = default;

void GameScene::AddTrackingCamera(TrackingGameCamera* camera)
{
    m_TrackingCameras.push_back(camera);
}

void GameScene::RemoveTrackingCamera(TrackingGameCamera* camera)
{
    m_TrackingCameras.erase(std::remove(m_TrackingCameras.begin(), m_TrackingCameras.end(), camera),
                            m_TrackingCameras.end());
}

void GameScene::AddTrigger(CollisionTrigger* trigger)
{
    m_Triggers.push_back(trigger);
}

void GameScene::RemoveTrigger(CollisionTrigger* trigger)
{
    m_Triggers.erase(std::remove(m_Triggers.begin(), m_Triggers.end(), trigger), m_Triggers.end());
}

void GameScene::AddMovingObject(GraphicsObject* object)
{
    if (m_MovingSet.insert(object).second)
        m_Moving.push_back(object);
}

void GameScene::AdvancePaths(float seconds)
{
    const std::vector<GraphicsObject*> moving = m_Moving;
    for (GraphicsObject* object : moving)
        if (m_MovingSet.count(object) != 0)
            object->GetMovingController()->Update(seconds);
}

void GameScene::ForgetObject(GraphicsObject* object)
{
    if (m_GameCamera == object)
        m_GameCamera = nullptr;
    for (TrackingGameCamera* camera : m_TrackingCameras)
        if (camera->GetTargetObject() == object)
            camera->SetTargetObject(nullptr);
    for (CollisionTrigger* trigger : m_Triggers)
        if (trigger->GetConnectedObj() == object)
            trigger->SetConnectedObj(nullptr);
    if (m_MovingSet.erase(object) != 0)
        m_Moving.erase(std::remove(m_Moving.begin(), m_Moving.end(), object), m_Moving.end());
}

} // namespace ns_zarn
