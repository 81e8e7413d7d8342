// The graphics handler's cases: what each of its message types does to the scene
// through the graphics root and to the logic's tables.
#pragma once

#include "DesignRecordIds.h"
#include "GameMessage.h"
#include "IObject.h"
#include "Vector3.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

class Character;
class GraphicsMovingController;
class GraphicsObject;
class GraphicsRoot;
class VeltaneGameLogic;
struct GraphicsKeyFrame;
namespace design {
struct SceneEntityRecord;
}

// One case per handled message type, made for the logic and its root; the graphics
// handler's table names the case of each type. Missing objects, properties and
// resources are skipped (logged at debug level; an effect design that is no 2D effect
// is said once) without a crash: descriptors are still destroyed and callbacks
// answered where a case says so.
class GraphicsCases {
public:
    GraphicsCases(VeltaneGameLogic& logic, GraphicsRoot& root) : m_Logic(logic), m_Root(root) {}

    // Types served without effect.
    void NoEffect(const GAME_MSG&) {}

    // Scene set-up (GraphicsSceneCases.cpp).
    void CleanScene(const GAME_MSG& message);
    void LoadTerrain(const GAME_MSG& message);
    void SetSky(const GAME_MSG& message);
    void AddSceneEntity(const GAME_MSG& message);
    void BuildIndoorWalls(const GAME_MSG& message);
    void SwitchPhysicsDebug(const GAME_MSG& message);
    void SetEnvironment(const GAME_MSG& message);
    void ApplyWindowMode(const GAME_MSG& message);

    // Characters (GraphicsCharacterCases.cpp).
    void CreatePlayer(const GAME_MSG& message);
    void CreateSceneCharacter(const GAME_MSG& message);
    void SpawnCharacter(const GAME_MSG& message);
    void Activate(const GAME_MSG& message);
    void Deactivate(const GAME_MSG& message);
    void ClearMarks(const GAME_MSG& message);
    void ShowCursors(const GAME_MSG& message);
    void Select(const GAME_MSG& message);
    void ShowTexts(const GAME_MSG& message);
    void ShowStates(const GAME_MSG& message);
    void ShowOrHide(const GAME_MSG& message);

    // Animation, movement and cameras (GraphicsMovementCases.cpp).
    void PlayAnimation(const GAME_MSG& message);
    void MoveObject(const GAME_MSG& message);
    void MoveCamera(const GAME_MSG& message);
    void PlaceObject(const GAME_MSG& message);
    void PauseMovement(const GAME_MSG& message);
    void ResumeMovement(const GAME_MSG& message);
    void UseCamera(const GAME_MSG& message);
    void ShakeCamera(const GAME_MSG& message);

    // Triggers and attached effects (GraphicsTriggerCases.cpp).
    void AddTrigger(const GAME_MSG& message);
    void AttachEffect(const GAME_MSG& message);

private:
    // The game-setting holder (message 128's object), null before it is bound.
    const IObject* RootObject() const;
    // The graphics object of an id, null for 0 or an unknown id.
    GraphicsObject* Object(uint32_t graphicsId) const;
    // The graphics id the object-to-graphics table holds for a game-design object, 0
    // for none.
    uint32_t TableEntry(uint32_t objectId) const;
    // An entity's orientation, position and scale (when asked), each when its record
    // holds it, applied to a graphics object.
    void ApplyPlacement(uint32_t graphicsId, const design::SceneEntityRecord& entity, bool scale);
    // The effect's first animation plays.
    void StartEffectAnimation(uint32_t graphicsId);
    void AddLight(const design::SceneEntityRecord& entity);
    void AddCamera(const design::SceneEntityRecord& entity);
    // A 2D effect of a graphics object type from its resource and its six number texts.
    uint32_t AddShapeEffect(uint32_t objectType, uint32_t resource,
                            const std::array<std::string, design::EFFECT_NUMBER_COUNT>& numberTexts, bool billboardFlag,
                            uint32_t billboardMask);

    // The inner sky box from the scene's face names (1526), none without them.
    void SetSecondSkybox(const IObject* scene);
    static constexpr unsigned SKY_BOX_FACES = 6;

    // Characters' shared steps.
    void SetActive(const GAME_MSG& message, bool active);
    void ApplyComponentTags(Character& character, const IObject& groups, const std::string* tag);
    void WatchAnimations(uint32_t graphicsId, const IObject* animationSet, uint32_t namesProperty);
    void WatchMovement(uint32_t graphicsId);
    std::string SceneTag(const IObject* scene, const IObject* rootObject) const;

    // Movement's shared steps: the key frames of a move and the length walked.
    struct Path {
        std::vector<GraphicsKeyFrame> keyFrames;
        float length = 0.0f;
        bool valid = false;
    };
    Path StraightPath(GraphicsObject& target, const IObject& descriptor, bool camera);
    Path WayPointPath(const IObject& descriptor, int loopMode, bool camera);
    void TimeOfPath(const IObject& descriptor, float length, float& time, bool& speedFlag) const;

    VeltaneGameLogic& m_Logic;
    GraphicsRoot& m_Root;
};

} // namespace ns_zarn
