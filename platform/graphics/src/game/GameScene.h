// GameScene: what the game's objects of one scene share (runtime build).
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

class btCollisionObject;
class btHeightfieldTerrainShape;

namespace ns_zarn {

class CollisionTrigger;
class DynamicsWorld;
class GameCamera;
class GraphicsObject;
class TerrainManager;
class TrackingGameCamera;

// What the game's objects of one scene share: the dynamics world (with the scene's
// terrain as a body of it, the ground characters stand on), the game camera in use,
// the tracking cameras and the triggers (so that a target or a connected object
// leaving the scene is let go) and the objects that follow paths. Everything here runs on the frame thread, except the
// dynamics world, which locks itself.
class GameScene {
public:
    GameScene();
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    DynamicsWorld& GetDynamicsWorld() { return *m_World; }

    void SetGameCamera(GameCamera* camera) { m_GameCamera = camera; }
    GameCamera* GetGameCamera() const { return m_GameCamera; }
    void AddTrackingCamera(TrackingGameCamera* camera);
    void RemoveTrackingCamera(TrackingGameCamera* camera);
    void AddTrigger(CollisionTrigger* trigger);
    void RemoveTrigger(CollisionTrigger* trigger);
    // Triggers are volumes the player does not see: their shapes show only while
    // this is on (the physics debug drawing). Off at first.
    void SetTriggerShapesShown(bool shown) { m_TriggerShapesShown = shown; }
    bool AreTriggerShapesShown() const { return m_TriggerShapesShown; }

    // An object whose moving controller was made: its path advances with the frames.
    void AddMovingObject(GraphicsObject* object);
    // Advances every path; a listener told of a path's end may remove objects.
    void AdvancePaths(float seconds);

    // The object is going: nothing here names it any more.
    void ForgetObject(GraphicsObject* object);

    // The scene's terrains (the graphics root's, which outlive the scene): the ground
    // the cameras keep above and characters stand on, followed as it changes.
    void SetTerrains(TerrainManager* terrains);
    // The height of the terrain under a place; false where no terrain lies under it.
    bool GroundHeight(float x, float z, float& height) const;

private:
    std::unique_ptr<DynamicsWorld> m_World;
    GameCamera* m_GameCamera = nullptr;
    std::vector<TrackingGameCamera*> m_TrackingCameras;
    std::vector<CollisionTrigger*> m_Triggers;
    std::vector<GraphicsObject*> m_Moving;
    std::unordered_set<GraphicsObject*> m_MovingSet;
    bool m_TriggerShapesShown = false;

    // Makes the terrain's body anew, or none without a terrain.
    void RebuildGround();

    TerrainManager* m_Terrains = nullptr;
    // The terrain's heights in the rows the body reads them in, and the body.
    std::vector<float> m_GroundHeights;
    std::unique_ptr<btHeightfieldTerrainShape> m_GroundShape;
    std::unique_ptr<btCollisionObject> m_Ground;
};

} // namespace ns_zarn
