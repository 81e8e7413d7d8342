// The game logic's graphics through the graphics root of the player.
#pragma once

#include "IGameGraphics.h"

namespace ns_zarn {

class GraphicsRoot;

// Window handles, objects, their transforms, picking and the animations of
// characters come from the root. Game cameras with their character controllers,
// screen positions of objects, trigger bodies and physics are not in the
// graphics runtime yet: their questions are answered with "none" and their
// orders have no effect. Without a root every answer is "none".
class RootGameGraphics final : public IGameGraphics {
public:
    explicit RootGameGraphics(GraphicsRoot* root) : m_Root(root) {}

    std::string GetWindowHandle(uint32_t index) override;
    GraphicsObject* GetGraphicsObject(uint32_t graphicsId) override;
    bool GetTransform(GraphicsObject* object, Vector3& position, Vector4& orientation) override;
    uint32_t PickObject(int32_t x, int32_t y) override;
    // On a character's animation controller; other objects have no animations.
    void PlayAnimation(GraphicsObject* object, const std::string& name, bool loop) override;

    std::unique_ptr<ThreadBaseWorker> CreatePhysicsWorker() override { return nullptr; }
    void SetPhysicsEnabled(bool) override {}
    Vector2 GetScreenCoord(GraphicsObject*) override { return Vector2::ZERO; }
    uint32_t GetAttachedGraphicsId(void*) override { return 0; }
    bool HasCamera() override { return false; }
    bool HasGameCamera() override { return false; }
    int32_t GetGameCameraType() override { return 0; }
    void RotateGameCamera(float, const Vector3&, bool) override {}
    void MoveCameraCharacter(const Vector3&) override {}
    bool IsCameraCharacterInAir() override { return false; }
    void JumpCameraCharacter() override {}

private:
    GraphicsRoot* m_Root;
};

} // namespace ns_zarn
