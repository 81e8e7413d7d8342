// The parameters of OGRE particle systems, emitters and affectors as JSON text values.
#pragma once

#include <json/value.h>

#include <string>

namespace Ogre {
class ParticleSystem;
class StringInterface;
} // namespace Ogre

namespace ns_zarn {

// Every attribute of an OGRE particle system, emitter or affector with its value
// as text, as a JSON object.
Json::Value ReadParameters(const Ogre::StringInterface& object);
// Sets one attribute of an emitter or affector; a value OGRE cannot take (see
// ParticleValueRefusal), and a colour image affector's image OGRE cannot load, is
// refused and the attribute keeps its value. The refusal is logged with the source
// of the values: the template the particle system was made from ("the particle
// template 12 (particle/sparks.json)").
bool SetParameter(Ogre::StringInterface& object, const std::string& name, const std::string& value,
                  const std::string& source);
// OGRE's colour image affector loads its image, by name from OGRE's resource
// folders, the first time it runs, and aborts the particles' update when it cannot:
// whether that image loads, with the reason when it does not.
inline const char* const COLOUR_IMAGE_AFFECTOR = "ColourImage";
bool ColourImageLoads(const std::string& image, std::string& why);
// Sets each member of the JSON object as an attribute; false when one is refused
// (the others are still set).
bool WriteParameters(Ogre::StringInterface& object, const Json::Value& parameters, const std::string& source);
// Sets one attribute of a particle system or its renderer, checked as SetParameter
// does. A "material" must be a material of the library (shown in OGRE first) or of
// OGRE; others are refused (logged). A "quota" past what OGRE's billboard renderer
// holds is taken as PARTICLE_BILLBOARD_CAP (logged).
bool SetSystemParameter(Ogre::ParticleSystem& system, const std::string& name, const std::string& value,
                        const std::string& source);
// The attributes of a particle system and of its renderer, as one JSON object.
Json::Value ReadSystemParameters(const Ogre::ParticleSystem& system);

} // namespace ns_zarn
