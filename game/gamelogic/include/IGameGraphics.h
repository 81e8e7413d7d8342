// What the game logic and the game input ask of the graphics runtime, in one
// place: the player's graphics root answers through the real library, tests
// through a recording double.
#pragma once

#include "GraphicsTypes.h"
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"
#include "VeltaneThread.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ns_zarn {

class GraphicsObject;

class IGameGraphics {
public:
    // Graphics ids name no object with 0; a pick that hits nothing answers this.
    static constexpr uint32_t NO_PICK = GRAPHICS_PICK_NOTHING;
    enum ENUM_GAME_CAMERA_TYPE : int32_t { GAME_CAMERA_TRACKING = 1, GAME_CAMERA_PLAIN = 2 };

    virtual ~IGameGraphics() = default;

    // The render window's native handle as decimal text; empty when there is none.
    virtual std::string GetWindowHandle(uint32_t index) = 0;
    // The physics step worker, given the graphics root; null when there is none.
    virtual std::unique_ptr<ThreadBaseWorker> CreatePhysicsWorker() = 0;
    // The root's physics-enabled flag.
    virtual void SetPhysicsEnabled(bool enabled) = 0;

    // Objects; null for a graphics id that names none.
    virtual GraphicsObject* GetGraphicsObject(uint32_t graphicsId) = 0;
    // Orientation as x, y, z, w. False for a null object.
    virtual bool GetTransform(GraphicsObject* object, Vector3& position, Vector4& orientation) = 0;
    virtual Vector2 GetScreenCoord(GraphicsObject* object) = 0;
    virtual void PlayAnimation(GraphicsObject* object, const std::string& name, bool loop) = 0;
    // The graphics id of the object attached to a physics body (a trigger's other body).
    virtual uint32_t GetAttachedGraphicsId(void* body) = 0;
    // The graphics id at a window position, or NO_PICK.
    virtual uint32_t PickObject(int32_t x, int32_t y) = 0;

    // Cameras: whether the root has any camera, and the game camera in use.
    virtual bool HasCamera() = 0;
    virtual bool HasGameCamera() = 0;
    virtual int32_t GetGameCameraType() = 0;
    // Turns the game camera by radians about an axis of the world, or of the
    // camera itself when local.
    virtual void RotateGameCamera(float radians, const Vector3& axis, bool local) = 0;
    // The character controller of the game camera.
    virtual void MoveCameraCharacter(const Vector3& move) = 0;
    virtual bool IsCameraCharacterInAir() = 0;
    virtual void JumpCameraCharacter() = 0;
};

} // namespace ns_zarn
