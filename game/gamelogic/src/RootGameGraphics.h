// The game logic's graphics through the graphics root of the player.
#pragma once

#include "IGameGraphics.h"

namespace ns_zarn {

class GraphicsRoot;

// Until the graphics runtime offers cameras, picking, characters and physics,
// their questions are answered with "none" and their orders have no effect.
class RootGameGraphics final : public IGameGraphics {
public:
    explicit RootGameGraphics(GraphicsRoot*) {}

    std::string GetWindowHandle(uint32_t) override { return std::string(); }
    std::unique_ptr<ThreadBaseWorker> CreatePhysicsWorker() override { return nullptr; }
    void SetPhysicsEnabled(bool) override {}
    GraphicsObject* GetGraphicsObject(uint32_t) override { return nullptr; }
    bool GetTransform(GraphicsObject*, Vector3&, Vector4&) override { return false; }
    Vector2 GetScreenCoord(GraphicsObject*) override { return Vector2::ZERO; }
    void PlayAnimation(GraphicsObject*, const std::string&, bool) override {}
    uint32_t GetAttachedGraphicsId(void*) override { return 0; }
    uint32_t PickObject(int32_t, int32_t) override { return NO_PICK; }
    bool HasCamera() override { return false; }
    bool HasGameCamera() override { return false; }
    int32_t GetGameCameraType() override { return 0; }
    void RotateGameCamera(float, const Vector3&, bool) override {}
    void MoveCameraCharacter(const Vector3&) override {}
    bool IsCameraCharacterInAir() override { return false; }
    void JumpCameraCharacter() override {}
};

} // namespace ns_zarn
