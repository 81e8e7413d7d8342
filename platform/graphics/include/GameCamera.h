// GameCamera: a camera of the game scene that the main window can look through (runtime build).
#pragma once

#include "CameraShake.h"
#include "GraphicsObject.h"

namespace ns_zarn {

// A camera of the game scene: a place and orientation (the object's), a lens (field
// of view, clip distances, projection) and a shake. The camera in use
// (GraphicsRoot::UseCamera) is what the main window shows: each frame the window's
// view takes its place, shaken, its orientation and its lens. The camera looks along
// its negative Z axis. Game rotation lets the player turn it.
class GameCamera : public GraphicsObject {
public:
    enum ENUM_GAME_CAMERA_TYPE : int { GAME_CAMERA_TRACKING = 1, GAME_CAMERA_PLAIN = 2 };

    // A plain camera.
    GameCamera(GraphicsScene& scene, uint32_t id, uint32_t mask);
    ~GameCamera() override;

    int GetCameraType() const { return m_CameraType; }

    // Above 0 and the far one beyond the near one; otherwise refused (logged).
    bool SetClipDistance(float nearDistance, float farDistance);
    float GetNearClipDistance() const { return m_Near; }
    float GetFarClipDistance() const { return m_Far; }
    // Degrees, above 0 and below 180; otherwise refused (logged).
    bool SetFov(float degrees);
    float GetFov() const { return m_Fov; }
    // OGRE's numbers: 0 orthographic, 1 perspective; others are refused (logged).
    bool SetProjectionType(int type);
    int GetProjectionType() const { return m_Projection; }
    // Whether the player may turn the camera (Rotate does nothing otherwise).
    void SetGameRotate(bool on) { m_GameRotate = on; }
    bool GetGameRotate() const { return m_GameRotate; }
    // Turns the camera by radians about an axis of the world, or of the camera
    // itself when local.
    virtual void Rotate(float radians, const Vector3& axis, bool local);

    void SetShakingAmplitude(float amplitude) { m_Shake.SetAmplitude(amplitude); }
    void SetShakingDirection(const Vector3& direction) { m_Shake.SetDirection(direction); }
    void SetShakingDuration(float seconds) { m_Shake.SetDuration(seconds); }
    void SetShakingTimes(int times) { m_Shake.SetTimes(times); }
    void Shake() { m_Shake.Shake(); }
    const CameraShake& GetShake() const { return m_Shake; }

    // Where the view is drawn from now: the camera's place with the shake's offset.
    virtual Vector3 GetViewPosition() const { return GetPosition() + m_Shake.GetOffset(); }

    void Update(float seconds) override;
    bool NeedsUpdates() const override { return true; }

protected:
    GameCamera(GraphicsScene& scene, uint32_t id, uint32_t mask, int cameraType);

private:
    int m_CameraType;
    float m_Near = 1.0f;
    float m_Far = 10000.0f;
    float m_Fov = 60.0f;
    int m_Projection = 1;
    bool m_GameRotate = true;
    CameraShake m_Shake;
};

} // namespace ns_zarn
