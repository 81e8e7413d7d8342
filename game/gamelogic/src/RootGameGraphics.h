// The game logic's graphics through the graphics root of the player.
#pragma once

#include "IGameGraphics.h"

namespace ns_zarn {

class CharacterController;
class GraphicsRoot;

// Everything the logic asks comes from the root: window handles, objects, their
// transforms and screen places, picking, characters' animations, the physics
// worker and switch, trigger bodies, and the game camera in use with its
// character controller. Without a root every answer is "none" and orders have no
// effect.
class RootGameGraphics final : public IGameGraphics {
public:
    explicit RootGameGraphics(GraphicsRoot* root) : m_Root(root) {}

    std::string GetWindowHandle(uint32_t index) override;
    GraphicsObject* GetGraphicsObject(uint32_t graphicsId) override;
    bool GetTransform(GraphicsObject* object, Vector3& position, Vector4& orientation) override;
    uint32_t PickObject(int32_t x, int32_t y) override;
    // On a character's animation controller; other objects have no animations.
    void PlayAnimation(GraphicsObject* object, const std::string& name, bool loop) override;

    std::unique_ptr<ThreadBaseWorker> CreatePhysicsWorker() override;
    void SetPhysicsEnabled(bool enabled) override;
    Vector2 GetScreenCoord(GraphicsObject* object) override;
    uint32_t GetAttachedGraphicsId(void* body) override;
    bool HasCamera() override;
    bool HasGameCamera() override;
    int32_t GetGameCameraType() override;
    void RotateGameCamera(float radians, const Vector3& axis, bool local) override;
    // The tracking camera walks its target's character in its own frame; a plain
    // camera moves its own character controller, when it has one.
    void MoveCameraCharacter(const Vector3& move) override;
    bool IsCameraCharacterInAir() override;
    void JumpCameraCharacter() override;

private:
    // The character controller of the game camera in use; null for none.
    CharacterController* CameraCharacter() const;

    GraphicsRoot* m_Root;
};

} // namespace ns_zarn
