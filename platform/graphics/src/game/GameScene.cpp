// The game's shared scene state: dynamics world, camera in use, tracking cameras, paths.
#include "GameScene.h"

#include "CollisionTrigger.h"
#include "DynamicsWorld.h"
#include "GraphicsMovingController.h"
#include "GraphicsObject.h"
#include "GraphicsTerrain.h"
#include "TrackingGameCamera.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <OGRE/Terrain/OgreTerrain.h>

#include <algorithm>
#include <cmath>

namespace ns_zarn {

// The scene owns its dynamics world for its whole life.
GameScene::GameScene() : m_World(new DynamicsWorld()) {}

GameScene::~GameScene()
{
    // The terrain listener captures this scene, so it is cleared before the scene goes. The ground
    // body leaves the world while the world still exists.
    if (m_Terrains != nullptr)
        m_Terrains->SetChangeListener({});
    if (m_Ground)
        m_World->RemoveObject(m_Ground.get());
}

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

// The set keeps the list free of duplicates, and the list keeps the order in which paths advance.
void GameScene::AddMovingObject(GraphicsObject* object)
{
    if (m_MovingSet.insert(object).second)
        m_Moving.push_back(object);
}

void GameScene::AdvancePaths(float seconds)
{
    // Iterates over a copy because an update may remove objects. Each object is checked against
    // the set, so one removed earlier in the same pass is skipped.
    const std::vector<GraphicsObject*> moving = m_Moving;
    for (GraphicsObject* object : moving)
        if (m_MovingSet.count(object) != 0)
            object->GetMovingController()->Update(seconds);
}

// Clears every reference the scene keeps to the object: the camera in use, tracking targets,
// connected trigger objects and the moving list.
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

// Moves the change listener from the old manager to the new one and rebuilds the ground at once. A
// null manager leaves no ground.
void GameScene::SetTerrains(TerrainManager* terrains)
{
    if (m_Terrains != nullptr)
        m_Terrains->SetChangeListener({});
    m_Terrains = terrains;
    if (m_Terrains != nullptr)
        m_Terrains->SetChangeListener([this] { RebuildGround(); });
    RebuildGround();
}

// Only the terrain in slot (0, 0) becomes a body, and an old body always leaves the world before
// its shape and heights are freed.
void GameScene::RebuildGround()
{
    if (m_Ground) {
        m_World->RemoveObject(m_Ground.get());
        m_Ground.reset();
        m_GroundShape.reset();
        m_GroundHeights.clear();
    }
    const GraphicsTerrain* terrain = m_Terrains != nullptr ? m_Terrains->GetTerrain(0, 0) : nullptr;
    if (terrain == nullptr)
        return;
    const Ogre::Terrain& ogre = *terrain->GetOgreTerrain();
    const int size = ogre.getSize();
    const float* heights = ogre.getHeightData();
    // OGRE's rows of points run towards -z, the shape's towards +z.
    m_GroundHeights.resize(size_t(size) * size);
    // Rows are copied in reverse order. Example: with size 3, shape row 0 takes OGRE row 2 and
    // shape row 2 takes OGRE row 0.
    for (int row = 0; row < size; ++row)
        std::copy_n(heights + size_t(size - 1 - row) * size, size, m_GroundHeights.begin() + size_t(row) * size);
    // The lowest and highest heights bound the shape's vertical range.
    const auto [low, high] = std::minmax_element(m_GroundHeights.begin(), m_GroundHeights.end());
    // The shape reads m_GroundHeights in place, so the vector must stay unchanged while the body
    // lives. It uses a height scale of 1, y as the up axis, float data and no diamond flipping.
    m_GroundShape = std::make_unique<btHeightfieldTerrainShape>(size, size, m_GroundHeights.data(), 1.0f, *low, *high,
                                                                1, PHY_FLOAT, false);
    // Points are spaced evenly across the terrain's width. Example: 513 points over 1024 units
    // gives 2 units per point.
    const float spacing = ogre.getWorldSize() / float(size - 1);
    m_GroundShape->setLocalScaling(btVector3(spacing, 1.0f, spacing));
    m_Ground = std::make_unique<btCollisionObject>();
    m_Ground->setCollisionShape(m_GroundShape.get());
    // The shape stands centred on the middle of its heights.
    const Ogre::Vector3 centre = ogre.getPosition();
    m_Ground->setWorldTransform(
        btTransform(btQuaternion::getIdentity(), btVector3(centre.x, (*low + *high) / 2.0f, centre.z)));
    // The body is static, with id 0 and no owner, so physics never moves it back to the graphics.
    m_World->AddObject(m_Ground.get(), btBroadphaseProxy::StaticFilter,
                       btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter, 0, nullptr);
}

bool GameScene::GroundHeight(float x, float z, float& height) const
{
    const GraphicsTerrain* terrain = m_Terrains != nullptr ? m_Terrains->GetTerrain(0, 0) : nullptr;
    if (terrain == nullptr)
        return false;
    const Ogre::Vector3 centre = terrain->GetOgreTerrain()->getPosition();
    const float half = terrain->GetWorldSize() / 2.0f;
    // Answers only inside the terrain's square around its centre, edges included. Example: a world
    // size of 1000 centred at x 0 covers x from -500 to 500.
    if (std::abs(x - centre.x) > half || std::abs(z - centre.z) > half)
        return false;
    height = terrain->GetHeightAtWorldPosition(x, z);
    return true;
}

} // namespace ns_zarn
