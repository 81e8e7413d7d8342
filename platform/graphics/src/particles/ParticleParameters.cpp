// Particle systems, emitters and affectors read and written by attribute name.
#include "ParticleParameters.h"

#include "GraphicsLog.h"
#include "JsonRead.h"
#include "Material.h"
#include "MaterialManager.h"

#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgreStringInterface.h>

namespace ns_zarn {

namespace {
const char* const MATERIAL = "material";

bool MaterialShowable(const std::string& name)
{
    if (Material* material = MaterialManager::GetSingleton().GetMaterial(name))
        return material->Reload();
    return Ogre::MaterialManager::getSingleton().resourceExists(name, Ogre::RGN_DEFAULT);
}
} // namespace

Json::Value ReadParameters(const Ogre::StringInterface& object)
{
    Json::Value parameters(Json::objectValue);
    for (const Ogre::ParameterDef& definition : object.getParameters())
        parameters[definition.name] = object.getParameter(definition.name);
    return parameters;
}

bool WriteParameters(Ogre::StringInterface& object, const Json::Value& parameters)
{
    bool all = true;
    for (const std::string& name : parameters.getMemberNames()) {
        std::string value;
        all = json::Read(parameters, name.c_str(), value) && object.setParameter(name, value) && all;
    }
    return all;
}

bool SetSystemParameter(Ogre::ParticleSystem& system, const std::string& name, const std::string& value)
{
    if (name == MATERIAL && !MaterialShowable(value)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Particle system: no material %s", value.c_str());
        return false;
    }
    return system.setParameter(name, value);
}

} // namespace ns_zarn
