// A material's settings written into OGRE's material of its name.
#include "OgreMaterialBuilder.h"

#include "Material.h"
#include "OgreConversions.h"
#include "OgreGuard.h"
#include "OgreTextureLoader.h"
#include "Pass.h"
#include "TextureUnit.h"

#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureUnitState.h>

#include <map>
#include <string>
#include <vector>

namespace ns_zarn {

namespace {
Ogre::SceneBlendType BlendType(int code)
{
    switch (code) {
    case 0:
        return Ogre::SBT_TRANSPARENT_ALPHA;
    case 1:
        return Ogre::SBT_TRANSPARENT_COLOUR;
    case 2:
        return Ogre::SBT_ADD;
    default:
        return Ogre::SBT_REPLACE;
    }
}

void ApplyColours(const Pass& settings, Ogre::Pass& pass)
{
    Color colour;
    float shininess = 0.0f;
    pass.setAmbient(settings.GetAmbient(colour) ? ToOgre(colour) : Ogre::ColourValue::White);
    pass.setDiffuse(settings.GetDiffuse(colour) ? ToOgre(colour) : Ogre::ColourValue::White);
    if (settings.GetSpecular(colour, shininess)) {
        pass.setSpecular(ToOgre(colour));
        pass.setShininess(shininess);
    } else {
        pass.setSpecular(Ogre::ColourValue::Black);
        pass.setShininess(0.0f);
    }
}

// The names of the textures the pass shows.
std::vector<std::string> TextureNames(const Ogre::Pass& pass)
{
    std::vector<std::string> names;
    for (const Ogre::TextureUnitState* unit : pass.getTextureUnitStates())
        names.push_back(unit->getTextureName());
    return names;
}

// had: whether each texture the settings showed before the host's wait could be had
// (EnsureOgreTexture). The settings may have changed while the host waited: a texture
// they gained meanwhile shows when OGRE has it by now (a build meanwhile loaded it).
void ApplyTextures(const Pass& settings, Ogre::Pass& pass, const std::map<std::string, bool>& had)
{
    pass.removeAllTextureUnitStates();
    for (unsigned i = 0; i < settings.GetTextureUnitCount(); ++i) {
        const TextureUnit& unit = *settings.GetTextureUnit(i);
        const auto ensured = had.find(unit.GetTextureName());
        const bool shown = ensured != had.end() ? ensured->second : OgreTextureKnown(unit.GetTextureName());
        // A texture that cannot be had (named in the log with why) leaves its layer
        // blank, as OGRE would, without OGRE looking for it again under its name.
        Ogre::TextureUnitState* state =
            shown ? pass.createTextureUnitState(unit.GetTextureName()) : pass.createTextureUnitState();
        state->setTextureAddressingMode(static_cast<Ogre::TextureAddressingMode>(unit.GetAddressingMode()));
        if (settings.GetTexturecoordScale())
            state->setTextureScale(1.0f / unit.GetTexturecoordScale().x, 1.0f / unit.GetTexturecoordScale().y);
    }
}
} // namespace

bool BuildOgreMaterial(const Material& material)
{
    if (Ogre::MaterialManager::getSingletonPtr() == nullptr)
        return true;
    return GuardOgre("Showing a material", false, [&material] {
        // Loaded before OGRE's material changes: a large picture is decoded while the
        // host waits, and the material shows as it was meanwhile. The host's events may
        // change the settings then, even give the material new ones: they are read
        // again after the wait.
        std::map<std::string, bool> had;
        for (const std::string& name : material.GetDefaultPass()->GetTexture())
            had.emplace(name, EnsureOgreTexture(name));
        const Pass& settings = *material.GetDefaultPass();
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        Ogre::MaterialPtr ogre = materials.getByName(material.GetName(), Ogre::RGN_DEFAULT);
        if (!ogre)
            ogre = materials.create(material.GetName(), Ogre::RGN_DEFAULT);
        Ogre::Pass& pass = *ogre->getTechnique(0)->getPass(0);
        ApplyColours(settings, pass);
        // Vertex lighting: the vertices' colours (as particles have them), no lights.
        pass.setLightingEnabled(!material.GetVertexLighting());
        pass.setVertexColourTracking(material.GetVertexLighting() ? Ogre::TVC_DIFFUSE : Ogre::TVC_NONE);
        pass.setMaxSimultaneousLights(static_cast<unsigned short>(material.GetLightNumber()));
        pass.setSceneBlending(BlendType(material.GetBlending()));
        pass.setDepthWriteEnabled(material.GetDepthWrite());
        pass.setDepthCheckEnabled(material.GetDepthCheck());
        if (material.GetAlphaTest())
            pass.setAlphaRejectSettings(Ogre::CMPF_GREATER_EQUAL, 128);
        else
            pass.setAlphaRejectSettings(Ogre::CMPF_ALWAYS_PASS, 0);
        ogre->setReceiveShadows(settings.GetShadow());
        // Released unless shown: what the material showed, and what it was to show before
        // the wait, which new settings may no longer name.
        std::vector<std::string> released = TextureNames(pass);
        for (const auto& ensured : had)
            released.push_back(ensured.first);
        ApplyTextures(settings, pass, had);
        ogre->load();
        ReleaseUnshownTextures(released);
        return true;
    });
}

} // namespace ns_zarn
