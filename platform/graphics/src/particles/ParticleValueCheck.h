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

} // namespace ns_zarn
