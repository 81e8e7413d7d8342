// Particle systems, emitters and affectors read and written by attribute name.
#include "ParticleParameters.h"

#include "GraphicsLog.h"
#include "JsonRead.h"
#include "Material.h"
#include "MaterialManager.h"
#include "ParticleValueCheck.h"

#include <OGRE/OgreImage.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreParticleAffector.h>
#include <OGRE/OgreParticleSystem.h>
#include <OGRE/OgrePixelFormat.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreParticleSystemRenderer.h>
#include <OGRE/OgreStringInterface.h>

namespace ns_zarn {

namespace {
const char* const MATERIAL = "material";

bool MaterialShowable(const std::string& name)
{
    // A library material counts only if its Reload succeeds. Any other name must exist in OGRE's
    // default resource group.
    if (Material* material = MaterialManager::GetSingleton().GetMaterial(name))
        return material->Reload();
    return Ogre::MaterialManager::getSingleton().resourceExists(name, Ogre::RGN_DEFAULT);
}

bool IsColourImageAffector(const Ogre::StringInterface& object)
{
    // Only affectors have this type. Systems, emitters and renderers fail the cast and answer
    // false.
    const auto* affector = dynamic_cast<const Ogre::ParticleAffector*>(&object);
    return affector != nullptr && affector->getType() == COLOUR_IMAGE_AFFECTOR;
}

// OGRE asserts on some values and runs out of memory on others: those are refused
// (logged) before they reach it, and the attribute keeps its value. A quota past what
// the renderer holds is taken as the most it holds (logged).
bool SetChecked(Ogre::StringInterface& object, const Ogre::ParameterList& definitions, const std::string& name,
                const std::string& value, const std::string& source)
{
    // The general check runs first. The image load is tried only when that check passes, the
    // attribute is "image" and the object is a colour image affector.
    std::string refusal = ParticleValueRefusal(definitions, name, value);
    if (refusal.empty() && name == "image" && IsColourImageAffector(object))
        ColourImageLoads(value, refusal);
    if (!refusal.empty()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Particle attribute %s = \"%s\" of %s is refused: %s", name.c_str(),
                          value.c_str(), source.c_str(), refusal.c_str());
        return false;
    }
    // The quota bound applies to particle systems only. An empty answer means the value is set
    // unchanged.
    const std::string bounded =
        dynamic_cast<const Ogre::ParticleSystem*>(&object) != nullptr ? BillboardBoundQuota(name, value) : "";
    if (!bounded.empty()) {
        VELTANE_LOG_WARNING(GRAPHICS_LOGGER,
                            "Particle attribute %s = \"%s\" of %s is taken as %s: OGRE's billboard renderer holds "
                            "at most %s particles of a system",
                            name.c_str(), value.c_str(), source.c_str(), bounded.c_str(), bounded.c_str());
        // The bounded value is set in place of the given one, and the result is setParameter's.
        return object.setParameter(name, bounded);
    }
    return object.setParameter(name, value);
}
} // namespace

bool ColourImageLoads(const std::string& image, std::string& why)
{
    if (image.empty()) {
        why = "a colour image affector needs an image";
        return false;
    }
    // Checking that the image exists before loading gives a plain reason for a missing name
    // without going through an exception.
    if (!Ogre::ResourceGroupManager::getSingleton().resourceExists(Ogre::RGN_DEFAULT, image)) {
        why = "OGRE finds no image " + image + " in its resource folders";
        return false;
    }
    // Loading can throw either OGRE's or a standard exception, and both become the reason. Every
    // failure path ends in false below.
    try {
        Ogre::Image picture;
        picture.load(image, Ogre::RGN_DEFAULT);
        // A loaded image is accepted only in a pixel format that OGRE can access texel by texel.
        if (Ogre::PixelUtil::isAccessible(picture.getFormat()))
            return true;
        why = "the image " + image + " is in a form OGRE cannot read texel by texel";
    } catch (const Ogre::Exception& error) {
        why = "the image " + image + " does not load: " + error.getDescription();
    } catch (const std::exception& error) {
        why = "the image " + image + " does not load: " + error.what();
    }
    return false;
}

Json::Value ReadParameters(const Ogre::StringInterface& object)
{
    Json::Value parameters(Json::objectValue);
    for (const Ogre::ParameterDef& definition : object.getParameters())
        parameters[definition.name] = object.getParameter(definition.name);
    return parameters;
}

bool WriteParameters(Ogre::StringInterface& object, const Json::Value& parameters, const std::string& source)
{
    bool all = true;
    for (const std::string& name : parameters.getMemberNames()) {
        std::string value;
        // all is kept on the right so that every member is still tried after a failure. A member
        // that cannot be read as a string counts as a failure.
        all = json::Read(parameters, name.c_str(), value) && SetParameter(object, name, value, source) && all;
    }
    return all;
}

bool SetParameter(Ogre::StringInterface& object, const std::string& name, const std::string& value,
                  const std::string& source)
{
    return SetChecked(object, object.getParameters(), name, value, source);
}

bool SetSystemParameter(Ogre::ParticleSystem& system, const std::string& name, const std::string& value,
                        const std::string& source)
{
    // A material is checked before anything else and is refused without touching the system.
    if (name == MATERIAL && !MaterialShowable(value)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Particle system of %s: no material %s", source.c_str(), value.c_str());
        return false;
    }
    // The renderer's attributes (billboard type, common direction, ...) are set
    // through the system too.
    Ogre::ParticleSystemRenderer* renderer = system.getRenderer();
    // Renderer attribute names are searched first, so a name that both the renderer and the system
    // define goes to the renderer.
    if (renderer != nullptr) {
        const Ogre::ParameterList& definitions = renderer->getParameters();
        for (const Ogre::ParameterDef& definition : definitions)
            if (definition.name == name)
                return SetChecked(*renderer, definitions, name, value, source);
    }
    // Names the renderer does not define, or any name when there is no renderer, go to the system.
    return SetChecked(system, system.getParameters(), name, value, source);
}

Json::Value ReadSystemParameters(const Ogre::ParticleSystem& system)
{
    Json::Value parameters = ReadParameters(system);
    // The renderer's values are merged in afterwards, so a name both define shows the renderer's
    // value.
    if (const Ogre::ParticleSystemRenderer* renderer = system.getRenderer()) {
        const Json::Value rendering = ReadParameters(*renderer);
        for (const std::string& name : rendering.getMemberNames())
            parameters[name] = rendering[name];
    }
    return parameters;
}

} // namespace ns_zarn
