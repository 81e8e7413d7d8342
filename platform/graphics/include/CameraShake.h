// CameraShake: a camera's shake, an offset that swings along a direction and fades.
#pragma once

#include "Vector3.h"

namespace ns_zarn {

// A shake: once started, an offset along the direction that swings to and fro the
// given number of times within the duration, its amplitude fading to nothing at the
// end. Setters take effect with the next Shake; they refuse numbers that are not
// finite (logged) and keep what was set.
class CameraShake {
public:
    void SetAmplitude(float amplitude);
    float GetAmplitude() const { return m_Amplitude; }
    // A zero direction shakes nothing.
    void SetDirection(const Vector3& direction);
    const Vector3& GetDirection() const { return m_Direction; }
    // Seconds; a duration of 0 or less ends the shake at once.
    void SetDuration(float seconds);
    float GetDuration() const { return m_Duration; }
    void SetTimes(int times) { m_Times = times; }
    int GetTimes() const { return m_Times; }

    // Starts the shake from the beginning.
    void Shake();
    bool IsShaking() const { return m_Shaking; }
    void Update(float seconds);
    // The offset to add to the camera's place now (zero when not shaking).
    Vector3 GetOffset() const;

private:
    float m_Amplitude = 0.0f;
    Vector3 m_Direction{0.0f, 1.0f, 0.0f};
    float m_Duration = 0.0f;
    int m_Times = 1;
    float m_Elapsed = 0.0f;
    bool m_Shaking = false;
};

} // namespace ns_zarn
