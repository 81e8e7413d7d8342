// TestScene: what the test player's scene scripts build through the graphics
// runtime from game-design objects, and what they keep between calls.
#pragma once

#include "Vector3.h"

#include <cstdint>
#include <initializer_list>

namespace ns_zarn {
class IObject;
class ResourceManager;
class VeltaneObjectEngine;
} // namespace ns_zarn

namespace ns_zarn::testplayer {

class ITestGraphics;
class TestPhysicsSwitch;

// The scene functions' work (the natives "__loadScene" ... "__sceneSet...",
// TestSceneNatives.h). An id that names no object, and an object that lacks a
// property the call needs, leave out what needs it and are logged; so is a camera
// asked for before the character it follows. Used on the frame-loop thread.
class TestScene {
public:
    static constexpr uint32_t MASK_GAME = 0x81;
    static constexpr uint32_t MASK_PLAIN = 1;
    // The demo's character is always this graphics resource (loaded at start-up).
    static constexpr uint32_t DEMO_CHARACTER = 10000;
    static constexpr float SKY_DISTANCE = 1000.0f;
    // An entity without a kind stands this much higher than its stored place.
    static constexpr float RAISE_WITHOUT_KIND = 10.0f;
    static constexpr int HDR_EFFECT = 5;
    // The priority the test player loads every resource at.
    static constexpr uint8_t LOAD_PRIORITY = 1;

    TestScene(ITestGraphics& graphics, ResourceManager& resources, VeltaneObjectEngine& objects,
              TestPhysicsSwitch& physics);
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;

    // A scene's entities and walls, then camera 0 with a gaming camera in use. For
    // 0, or an id naming no object, writes "cannot find scene object!" and makes
    // nothing.
    void LoadScene(uint32_t scene);
    void CleanScene();
    void SetHDR(bool on);
    void SetPhysics(bool on);
    void AddEntity(uint32_t object);
    void AddWall(uint32_t object);
    void AddCharacter(uint32_t object);
    void AddSkyBox(int32_t object, int32_t skyBox);
    void AddTerrain(int32_t terrain);
    // The third-person camera on the character, in use, at the camera start.
    void AddCamera(uint32_t object);
    void SetCharacterPositionByObject(uint32_t object);

    // Kept between calls: the camera start of the last camera-start entity (zero
    // before one), the character's and the third-person camera's graphics ids (0
    // before they are made).
    const Vector3& GetCameraStartPosition() const { return m_CameraStartPosition; }
    const Vector3& GetCameraStartDirection() const { return m_CameraStartDirection; }
    uint32_t GetCharacter() const { return m_Character; }
    uint32_t GetCamera() const { return m_Camera; }

private:
    // The object, or null (logged, with what it was wanted for).
    IObject* Find(uint32_t id, const char* purpose);
    // Whether the object has every property; the first missing one is logged.
    static bool HasAll(const IObject& object, std::initializer_list<uint32_t> properties, const char* purpose);

    static bool HasPlace(const IObject& entity, const char* purpose);

    // An entity of a scene's list, and one given to "__sceneAddEntity".
    void AddSceneEntity(const IObject& entity);
    void AddModel(const IObject& entity);
    // An entity without a kind: a model placed higher, then turned and scaled.
    void AddRaisedEntity(const IObject& entity);
    // The model group loaded and added; 0 when it is not.
    uint32_t AddGroupEntity(const IObject& entity);
    // Orientation, scale and place from the reals, in the given order.
    void TurnAndScale(uint32_t entity, const IObject& object);
    void PlaceFromReals(uint32_t entity, const IObject& object, float raise);
    void KeepCameraStart(const IObject& entity);
    void AddTrigger(IObject& entity);
    // One wall mesh: loaded, added (a plain entity or one with a body), given its
    // material and put at the walls' place.
    void AddWallMesh(uint32_t mesh, bool withBody, uint32_t material, const Vector3& position);
    void LoadMaterials(const IObject& owner);

    ITestGraphics& m_Graphics;
    ResourceManager& m_Resources;
    VeltaneObjectEngine& m_Objects;
    TestPhysicsSwitch& m_Physics;
    Vector3 m_CameraStartPosition = Vector3::ZERO;
    Vector3 m_CameraStartDirection = Vector3::ZERO;
    uint32_t m_Character = 0;
    uint32_t m_Camera = 0;
};

// The direction (0, 0, -1) turned by the quaternion given as x, y, z, w.
Vector3 CameraStartDirection(float x, float y, float z, float w);

} // namespace ns_zarn::testplayer
