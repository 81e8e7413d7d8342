// The library's own fallback and marker materials.
#include "SceneMaterials.h"

#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace ns_zarn {

// The names of the library's materials and textures, all in the default resource group. Each one
// is made only on the first Create, so they can be looked up by name from then on.
const char* const SceneMaterials::DEFAULT = "zarn/default";
const char* const SceneMaterials::MARKER = "zarn/marker";
const char* const SceneMaterials::OVERLAY_MARKER = "zarn/marker/overlay";
const char* const SceneMaterials::PARTICLE = "zarn/particle";
const char* const SceneMaterials::WHITE = "zarn/white";
const char* const SceneMaterials::DOT = "zarn/particle/dot";

namespace {
// Answers the first pass of a newly created material, or null when a material of that name already
// exists. Callers therefore set up a pass only on its first creation, and a later Create leaves
// existing settings untouched.
Ogre::Pass* MakePass(const char* name)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (materials.resourceExists(name, Ogre::RGN_DEFAULT))
        return nullptr;
    Ogre::MaterialPtr material = materials.create(name, Ogre::RGN_DEFAULT);
    return material->getTechnique(0)->getPass(0);
}

// A soft round spot, white in the middle fading to nothing at the rim.
std::string MakeDotTexture()
{
    const char* const name = SceneMaterials::DOT;
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    if (textures.resourceExists(name, Ogre::RGN_DEFAULT))
        return name;
    const int size = 32;
    Ogre::Image dot(Ogre::PF_BYTE_RGBA, size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Maps the pixel centre into -1..1 across the texture. With size 32, pixel 0 gives
            // -0.96875 and pixels 15 and 16 give ∓0.03125, so the centre falls between the two
            // middle pixels.
            const float dx = (x + 0.5f) / size * 2.0f - 1.0f, dy = (y + 0.5f) / size * 2.0f - 1.0f;
            // Strength is 1 minus the distance from the centre, clamped at zero. At a corner, dx =
            // dy = -0.96875, the distance is about 1.37 and the strength is 0. Because all four
            // channels carry it, the rim adds nothing under additive blending.
            const float strength = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            dot.setColourAt(Ogre::ColourValue(strength, strength, strength, strength), x, y, 0);
        }
    // Registers the image under DOT so that a texture unit can name it.
    textures.loadImage(name, Ogre::RGN_DEFAULT, dot);
    return name;
}

void MakeMarker(const char* name, bool overEverything)
{
    Ogre::Pass* pass = MakePass(name);
    if (pass == nullptr)
        return;
    pass->setLightingEnabled(false);
    pass->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    // With no depth check and no depth write, the marker draws over any geometry and does not hide
    // what is drawn after it.
    if (overEverything) {
        pass->setDepthCheckEnabled(false);
        pass->setDepthWriteEnabled(false);
    }
}

void MakeWhiteTexture()
{
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    if (textures.resourceExists(SceneMaterials::WHITE, Ogre::RGN_DEFAULT))
        return;
    Ogre::Image white(Ogre::PF_BYTE_RGBA, 1, 1);
    white.setColourAt(Ogre::ColourValue::White, 0, 0, 0);
    textures.loadImage(SceneMaterials::WHITE, Ogre::RGN_DEFAULT, white);
}
} // namespace

void SceneMaterials::Create()
{
    MakeWhiteTexture();
    // Skipped when DEFAULT already exists, so its colours are set only once.
    if (Ogre::Pass* pass = MakePass(DEFAULT)) {
        pass->setAmbient(0.5f, 0.5f, 0.5f);
        pass->setDiffuse(0.6f, 0.6f, 0.6f, 1.0f);
    }
    MakeMarker(MARKER, false);
    MakeMarker(OVERLAY_MARKER, true);
    if (Ogre::Pass* pass = MakePass(PARTICLE)) {
        pass->setLightingEnabled(false);
        pass->setVertexColourTracking(Ogre::TVC_DIFFUSE);
        pass->setSceneBlending(Ogre::SBT_ADD);
        pass->setDepthWriteEnabled(false);
        // MakeDotTexture answers the name whether it made the texture now or found it already
        // there.
        pass->createTextureUnitState(MakeDotTexture());
    }
}

} // namespace ns_zarn
