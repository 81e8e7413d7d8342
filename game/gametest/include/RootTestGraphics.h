// RootTestGraphics: the test player's graphics requests answered by a graphics root.
#pragma once

#include "CollisionTrigger.h"
#include "ITestGraphics.h"

namespace ns_zarn {
// Answers the test player's graphics requests with a graphics root, so scripts and tests use
// ITestGraphics while the program's runtime does the work. The adapter holds the root by
// reference. Its only other state is a trigger listener pointer: SetTriggerListener fills it after
// construction, and AddTrigger makes triggers heard by that listener. Object and camera calls take
// graphics ids.
class GraphicsRoot;
}

namespace ns_zarn::testplayer {

// Every request goes to the root as the graphics runtime's own call. Triggers are
// heard by the program's listener, given once it is made. Root and listener
// outlive the adapter.
class RootTestGraphics final : public ITestGraphics {
public:
    // The shape number the interface gives for triggers made by AddTrigger.
    static constexpr uint32_t TRIGGER_SHAPE = 1;
    static constexpr uint32_t TRIGGER_MASK = 0x81;
    // All 32 bits set, so point lights get every mask bit.
    static constexpr uint32_t LIGHT_MASK = 0xFFFFFFFF;

    explicit RootTestGraphics(GraphicsRoot& root);
    // Stores the pointer without taking ownership; until this is called m_Listener stays null.
    void SetTriggerListener(CollisionTrigger::IListener* listener) { m_Listener = listener; }

    std::string GetWindowHandle(uint32_t index) override;
    void CleanScene() override;
    void EnablePostRenderingEffect(int effect, bool on) override;
    void SetSkyBox(uint32_t resource, float distance) override;
    void SetSkyBoxRotate(bool on, float speed) override;
    void LoadTerrain(uint32_t resource) override;
    uint32_t AddEntityByGroup(uint32_t group, uint32_t mask) override;
    uint32_t AddEntity(uint32_t mesh, bool castShadow, uint32_t mask) override;
    uint32_t AddGamingEntity(uint32_t mesh, uint32_t mask) override;
    uint32_t AddPointLight(const Vector3& position) override;
    uint32_t AddTrigger(const Vector3& position, const Vector3& size, IObject* attached) override;
    uint32_t AddCharacter(uint32_t resource, uint32_t mask) override;
    void GetMaterial(uint32_t material) override;
    void BindMaterial(uint32_t object, uint32_t material) override;
    void SetObjectPosition(uint32_t object, const Vector3& position) override;
    void SetObjectOritention(uint32_t object, const Quaternion& orientation) override;
    void SetObjectScale(uint32_t object, float scale) override;
    bool PlayAnimation(uint32_t object, const std::string& name) override;
    void SetCameraTranform(uint32_t camera, const Vector3& position, const Vector3& direction) override;
    Vector3 GetCameraDirection() override;
    void MoveCamera(float x, float y, float z, uint32_t camera) override;
    void RotateCamera(float dx, float dy, uint32_t camera, bool smooth) override;
    uint32_t CreateGamingCamera() override;
    uint32_t CreateThdGamingCamera(uint32_t character) override;
    void UseCamera(uint32_t camera) override;
    void SetThdCameraPosition(uint32_t camera, const Vector3& position) override;
    void SetThdCameraDirection(uint32_t camera, const Vector3& direction) override;
    bool HasGamingCamera() override;
    void MoveGamingCamera(const Vector3& move) override;
    void StopGamingCamera() override;
    void JumpGamingCamera() override;
    // Both answers come back through out-parameters, so a caller gets the firing trigger's id and
    // the object it carries in one call.
    bool GetFiringTrigger(uint32_t& trigger, IObject*& attached) override;

private:
    GraphicsRoot& m_Root;
    // Borrowed, never deleted here; null until SetTriggerListener.
    CollisionTrigger::IListener* m_Listener = nullptr;
};

} // namespace ns_zarn::testplayer
