// What the test player asks of the graphics runtime, in one place: the program's
// graphics root answers through the real library, tests through a recording double.
#pragma once

#include "Quaternion.h"
#include "Vector3.h"

#include <cstdint>
#include <string>

namespace ns_zarn {
class IObject;
}

namespace ns_zarn::testplayer {

// Objects are named by their graphics ids; 0 names none. Calls naming no object
// do nothing.
class ITestGraphics {
public:
    virtual ~ITestGraphics() = default;

    // The render window's native handle as decimal text; empty when there is none.
    virtual std::string GetWindowHandle(uint32_t index) = 0;

    virtual void CleanScene() = 0;
    virtual void EnablePostRenderingEffect(int effect, bool on) = 0;
    virtual void SetSkyBox(uint32_t resource, float distance) = 0;
    virtual void SetSkyBoxRotate(bool on, float speed) = 0;
    virtual void LoadTerrain(uint32_t resource) = 0;

    // Adders answer the new object's id.
    virtual uint32_t AddEntityByGroup(uint32_t group, uint32_t mask) = 0;
    // (mesh, shadow, false, mask, true)
    virtual uint32_t AddEntity(uint32_t mesh, bool castShadow, uint32_t mask) = 0;
    // (mesh, true, true, true, mask): a mesh with a static body.
    virtual uint32_t AddGamingEntity(uint32_t mesh, uint32_t mask) = 0;
    // A point light at the place, white, casting no shadows.
    virtual uint32_t AddPointLight(const Vector3& position) = 0;
    // A trigger (shape 1) set up at the place with the size, heard by the program's
    // collision listener and carrying the game-design object it was made for.
    virtual uint32_t AddTrigger(const Vector3& position, const Vector3& size, IObject* attached) = 0;
    virtual uint32_t AddCharacter(uint32_t resource, uint32_t mask) = 0;

    // The material resource readied for the scene.
    virtual void GetMaterial(uint32_t material) = 0;
    virtual void BindMaterial(uint32_t object, uint32_t material) = 0;
    virtual void SetObjectPosition(uint32_t object, const Vector3& position) = 0;
    virtual void SetObjectOritention(uint32_t object, const Quaternion& orientation) = 0;
    virtual void SetObjectScale(uint32_t object, float scale) = 0;
    // The object's animation of that name, played looping, when the object has
    // animations; false when it has none of that name.
    virtual bool PlayAnimation(uint32_t object, const std::string& name) = 0;

    // The main window's own camera, and the view the main window shows.
    virtual void SetCameraTranform(uint32_t camera, const Vector3& position, const Vector3& direction) = 0;
    virtual Vector3 GetCameraDirection() = 0;
    virtual void MoveCamera(float x, float y, float z, uint32_t camera) = 0;
    virtual void RotateCamera(float dx, float dy, uint32_t camera, bool smooth) = 0;

    // Gaming cameras by id: a free one, and a third-person one following the
    // character (0 when it cannot be made); the one the main window looks through.
    virtual uint32_t CreateGamingCamera() = 0;
    virtual uint32_t CreateThdGamingCamera(uint32_t character) = 0;
    virtual void UseCamera(uint32_t camera) = 0;
    virtual void SetThdCameraPosition(uint32_t camera, const Vector3& position) = 0;
    virtual void SetThdCameraDirection(uint32_t camera, const Vector3& direction) = 0;
    // The gaming camera in use: whether there is one, and its moves, stop and jump.
    virtual bool HasGamingCamera() = 0;
    virtual void MoveGamingCamera(const Vector3& move) = 0;
    virtual void StopGamingCamera() = 0;
    virtual void JumpGamingCamera() = 0;

    // While a trigger's listeners are told of a body: that trigger's id and the
    // game-design object it carries (either may be none). False outside.
    virtual bool GetFiringTrigger(uint32_t& trigger, IObject*& attached) = 0;
};

} // namespace ns_zarn::testplayer
