// A camera's shake: a fading swing along a direction.
#include "CameraShake.h"

#include "FiniteValues.h"

#include <cmath>

namespace ns_zarn {

void CameraShake::SetAmplitude(float amplitude)
{
    if (AcceptFiniteArguments("A shake's amplitude", amplitude))
        m_Amplitude = amplitude;
}

void CameraShake::SetDirection(const Vector3& direction)
{
    if (AcceptFiniteArguments("A shake's direction", direction))
        m_Direction = direction;
}

void CameraShake::SetDuration(float seconds)
{
    if (AcceptFiniteArguments("A shake's duration", seconds))
        m_Duration = seconds;
}

// Each call restarts the shake; a duration of zero or below leaves it still.
void CameraShake::Shake()
{
    m_Elapsed = 0.0f;
    m_Shaking = m_Duration > 0.0f;
}

void CameraShake::Update(float seconds)
{
    if (!m_Shaking)
        return;
    m_Elapsed += seconds;
    // The shake ends once the elapsed time reaches the duration; GetOffset is then zero.
    if (m_Elapsed >= m_Duration)
        m_Shaking = false;
}

Vector3 CameraShake::GetOffset() const
{
    if (!m_Shaking)
        return Vector3::ZERO;
    // The sine makes m_Times full swings over the duration, scaled by the amplitude and a linear
    // fade. For example, m_Times 2 at share 0.125 gives sin(pi/2) = 1 and an offset of 0.875 times
    // the amplitude. Only the direction's way matters, since it is normalised.
    const float share = m_Elapsed / m_Duration;
    const float swing = std::sin(2.0f * float(M_PI) * float(m_Times) * share);
    return m_Direction.NormalisedCopy() * (m_Amplitude * swing * (1.0f - share));
}

} // namespace ns_zarn
