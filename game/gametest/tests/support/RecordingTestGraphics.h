// A graphics double for the test player's tests: it writes every request down as a
// line of text and answers with ids it hands out itself.
#pragma once

#include "ITestGraphics.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace ns_zarn::testplayer::test {

// Numbers are written as printf's %g writes them; vectors as (x, y, z),
// quaternions as (w, x, y, z). Adders answer 1, 2, 3 ... in order.
class RecordingTestGraphics final : public ITestGraphics {
public:
    // The calls so far; the list is emptied.
    std::vector<std::string> Take()
    {
        // The swap exchanges the two buffers, so the strings are handed over without copying.
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    // Any window number gets whatever the test put into windowHandle, and the call is not
    // recorded.
    std::string GetWindowHandle(uint32_t) override { return windowHandle; }
    void CleanScene() override { Write("CleanScene()"); }
    void EnablePostRenderingEffect(int effect, bool on) override
    {
        Write("EnablePostRenderingEffect(" + std::to_string(effect) + ", " + Flag(on) + ")");
    }
    void SetSkyBox(uint32_t resource, float distance) override
    {
        Write("SetSkyBox(" + std::to_string(resource) + ", " + Number(distance) + ")");
    }
    void SetSkyBoxRotate(bool on, float speed) override
    {
        Write("SetSkyBoxRotate(" + Flag(on) + ", " + Number(speed) + ")");
    }
    void LoadTerrain(uint32_t resource) override { Write("LoadTerrain(" + std::to_string(resource) + ")"); }
    // The mask is written as hex: a mask of 255 reads "0xFF".
    uint32_t AddEntityByGroup(uint32_t group, uint32_t mask) override
    {
        return Add("AddEntityByGroup(" + std::to_string(group) + ", " + Hex(mask) + ")");
    }
    uint32_t AddEntity(uint32_t mesh, bool castShadow, uint32_t mask) override
    {
        return Add("AddEntity(" + std::to_string(mesh) + ", " + Flag(castShadow) + ", " + Hex(mask) + ")");
    }
    uint32_t AddGamingEntity(uint32_t mesh, uint32_t mask) override
    {
        return Add("AddGamingEntity(" + std::to_string(mesh) + ", " + Hex(mask) + ")");
    }
    uint32_t AddPointLight(const Vector3& position) override { return Add("AddPointLight(" + Vector(position) + ")"); }
    // The attached object does not appear in the written line, so it is kept in triggerObjects, in
    // call order, for tests to check there.
    uint32_t AddTrigger(const Vector3& position, const Vector3& size, IObject* attached) override
    {
        triggerObjects.push_back(attached);
        return Add("AddTrigger(" + Vector(position) + ", " + Vector(size) + ")");
    }
    uint32_t AddCharacter(uint32_t resource, uint32_t mask) override
    {
        return Add("AddCharacter(" + std::to_string(resource) + ", " + Hex(mask) + ")");
    }
    void GetMaterial(uint32_t material) override { Write("GetMaterial(" + std::to_string(material) + ")"); }
    void BindMaterial(uint32_t object, uint32_t material) override
    {
        Write("BindMaterial(" + std::to_string(object) + ", " + std::to_string(material) + ")");
    }
    void SetObjectPosition(uint32_t object, const Vector3& position) override
    {
        Write("SetObjectPosition(" + std::to_string(object) + ", " + Vector(position) + ")");
    }
    void SetObjectOritention(uint32_t object, const Quaternion& q) override
    {
        Write("SetObjectOritention(" + std::to_string(object) + ", (" + Number(q.w) + ", " + Number(q.x) + ", " +
              Number(q.y) + ", " + Number(q.z) + "))");
    }
    void SetObjectScale(uint32_t object, float scale) override
    {
        Write("SetObjectScale(" + std::to_string(object) + ", " + Number(scale) + ")");
    }
    // Records the call and always reports that the animation played.
    bool PlayAnimation(uint32_t object, const std::string& name) override
    {
        Write("PlayAnimation(" + std::to_string(object) + ", " + name + ")");
        return true;
    }
    void SetCameraTranform(uint32_t camera, const Vector3& position, const Vector3& direction) override
    {
        Write("SetCameraTranform(" + std::to_string(camera) + ", " + Vector(position) + ", " + Vector(direction) + ")");
    }
    // Unrecorded; answers cameraDirection, which starts as (0, 0, -1).
    Vector3 GetCameraDirection() override { return cameraDirection; }
    void MoveCamera(float x, float y, float z, uint32_t camera) override
    {
        Write("MoveCamera(" + Number(x) + ", " + Number(y) + ", " + Number(z) + ", " + std::to_string(camera) + ")");
    }
    void RotateCamera(float dx, float dy, uint32_t camera, bool smooth) override
    {
        Write("RotateCamera(" + Number(dx) + ", " + Number(dy) + ", " + std::to_string(camera) + ", " + Flag(smooth) +
              ")");
    }
    // The camera creators take ids from the same counter as the adders, then mark them as gaming
    // cameras so UseCamera can recognise them.
    uint32_t CreateGamingCamera() override { return Gaming(Add("CreateGamingCamera()")); }
    uint32_t CreateThdGamingCamera(uint32_t character) override
    {
        return Gaming(Add("CreateThdGamingCamera(" + std::to_string(character) + ")"));
    }
    void UseCamera(uint32_t camera) override
    {
        Write("UseCamera(" + std::to_string(camera) + ")");
        // Each UseCamera sets the flag anew: using an id that no gaming-camera creator returned
        // turns it back to false, and HasGamingCamera answers that flag.
        gamingCamera = m_GamingCameras.count(camera) != 0;
    }
    void SetThdCameraPosition(uint32_t camera, const Vector3& position) override
    {
        Write("SetThdCameraPosition(" + std::to_string(camera) + ", " + Vector(position) + ")");
    }
    void SetThdCameraDirection(uint32_t camera, const Vector3& direction) override
    {
        Write("SetThdCameraDirection(" + std::to_string(camera) + ", " + Vector(direction) + ")");
    }
    bool HasGamingCamera() override { return gamingCamera; }
    void MoveGamingCamera(const Vector3& move) override { Write("MoveGamingCamera(" + Vector(move) + ")"); }
    void StopGamingCamera() override { Write("StopGamingCamera()"); }
    void JumpGamingCamera() override { Write("JumpGamingCamera()"); }
    // Both out parameters are set from the fields even when firing is false.
    bool GetFiringTrigger(uint32_t& trigger, IObject*& attached) override
    {
        trigger = firingTrigger;
        attached = firingObject;
        return firing;
    }

    // Adding 0.0f turns -0.0f into +0.0f, so %g writes "0"; the float is widened to double for the
    // format, 0.5 reads "0.5" and 0.00001 reads "1e-05".
    static std::string Number(float value)
    {
        char text[32];
        // -0 reads as 0.
        std::snprintf(text, sizeof(text), "%g", static_cast<double>(value + 0.0f));
        return text;
    }
    static std::string Vector(const Vector3& v)
    {
        return "(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ")";
    }

    // The written lines since the last Take; tests may also read or clear it directly.
    std::vector<std::string> calls;
    std::string windowHandle;
    Vector3 cameraDirection{0.0f, 0.0f, -1.0f};
    // Changed only by UseCamera, so HasGamingCamera is false until a gaming camera is used.
    bool gamingCamera = false;
    // What GetFiringTrigger answers.
    bool firing = false;
    uint32_t firingTrigger = 0;
    IObject* firingObject = nullptr;
    // Only appended to; Take leaves it alone, so it keeps every attached object since
    // construction.
    std::vector<IObject*> triggerObjects;

private:
    void Write(const std::string& call) { calls.push_back(call); }
    // Writes the line, then returns the counter and advances it: the first adder or camera creator
    // gets 1, the next 2, whichever method is called.
    uint32_t Add(const std::string& call)
    {
        Write(call);
        return m_NextId++;
    }
    uint32_t Gaming(uint32_t id)
    {
        m_GamingCameras.insert(id);
        return id;
    }
    static std::string Flag(bool on) { return on ? "true" : "false"; }
    // Uppercase with no padding: 0 reads "0x0" and the largest value "0xFFFFFFFF", which fits the
    // buffer with its terminator.
    static std::string Hex(uint32_t value)
    {
        char text[16];
        std::snprintf(text, sizeof(text), "0x%X", value);
        return text;
    }

    // Starts at 1, so the ids handed out are never 0.
    uint32_t m_NextId = 1;
    // The ids returned by CreateGamingCamera and CreateThdGamingCamera.
    std::set<uint32_t> m_GamingCameras;
};

} // namespace ns_zarn::testplayer::test
