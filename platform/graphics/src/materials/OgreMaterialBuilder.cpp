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

// had: whether each unit's texture could be had (EnsureOgreTexture).
void ApplyTextures(const Pass& settings, Ogre::Pass& pass, const std::vector<bool>& had)
{
    pass.removeAllTextureUnitStates();
    for (unsigned i = 0; i < settings.GetTextureUnitCount(); ++i) {
        const TextureUnit& unit = *settings.GetTextureUnit(i);
        // A texture that cannot be had (named in the log with why) leaves its layer
        // blank, as OGRE would, without OGRE looking for it again under its name.
        Ogre::TextureUnitState* state =
            had[i] ? pass.createTextureUnitState(unit.GetTextureName()) : pass.createTextureUnitState();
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
        // host waits, and the material shows as it was meanwhile.
        const Pass& settings = *material.GetDefaultPass();
        std::vector<bool> had;
        for (unsigned i = 0; i < settings.GetTextureUnitCount(); ++i)
            had.push_back(EnsureOgreTexture(settings.GetTextureUnit(i)->GetTextureName()));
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
        const std::vector<std::string> shownBefore = TextureNames(pass);
        ApplyTextures(settings, pass, had);
        ogre->load();
        ReleaseUnshownTextures(shownBefore);
        return true;
    });
}

} // namespace ns_zarn
