// Which text values of particle attributes OGRE can take without aborting.
#pragma once

#include <OGRE/OgreStringInterface.h>

#include <cstddef>
#include <string>

namespace ns_zarn {

// The most particles a system (or its pool of emitted emitters) may hold. OGRE
// sizes its pools by the quota, so a quota read from a file could take all memory;
// the editor offers up to 10,000, ten times that leaves room for hand-made templates.
inline constexpr size_t PARTICLE_QUOTA_CAP = 100000;

// The most particles of one system OGRE's billboard renderer holds. It counts the
// billboards it fills in a frame in 16 bits and stops at its pool, the quota: past
// this the count wraps before it meets the pool, so a full pool draws only the
// remainder and the emitted emitters, which it fills as billboards too, run past the
// end of its vertex buffer.
inline constexpr size_t PARTICLE_BILLBOARD_CAP = 65535;

// Why OGRE cannot take the value for the attribute described in the definitions:
// a number that is not finite or does not fit a float, a number outside the range of
// what the attribute measures (ValueBounds.h: a speed, a place, a lifetime that may
// not be negative, an inner size of a ring or hollow ellipsoid between 0 and 1
// exclusive, ...), for a single number also as OGRE's setter reads it (a text it
// reads no number from is 0), or a quota that is not a whole number up to
// PARTICLE_QUOTA_CAP. Empty when OGRE can take it (also for an attribute the
// definitions do not know: OGRE refuses that itself).
std::string ParticleValueRefusal(const Ogre::ParameterList& definitions, const std::string& name,
                                 const std::string& value);

// A system's "quota" OGRE takes (ParticleValueRefusal is empty) but its billboard
// renderer cannot hold, as the quota it holds (PARTICLE_BILLBOARD_CAP); empty for any
// other attribute or value.
std::string BillboardBoundQuota(const std::string& name, const std::string& value);

} // namespace ns_zarn
