// The OpenAL listener: where the player hears from.
#pragma once

#include <AL/al.h>

namespace ns_zarn {

class VeltaneSoundListener {
public:
    // At rest at the origin, looking down -z with +y up.
    void initialize();

private:
    ALfloat m_Position[3] = {0.0f, 0.0f, 0.0f};
    ALfloat m_Velocity[3] = {0.0f, 0.0f, 0.0f};
    // The "at" vector, then the "up" vector.
    ALfloat m_Orientation[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
};

} // namespace ns_zarn
