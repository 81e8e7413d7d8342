// Places the OpenAL listener.
#include "VeltaneSoundListener.h"

namespace ns_zarn {

void VeltaneSoundListener::initialize()
{
    alListenerfv(AL_POSITION, m_Position);
    alListenerfv(AL_VELOCITY, m_Velocity);
    alListenerfv(AL_ORIENTATION, m_Orientation);
}

} // namespace ns_zarn
