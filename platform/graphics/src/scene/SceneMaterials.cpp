// The library's own fallback and marker materials.
#include "SceneMaterials.h"

#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreTechnique.h>

namespace ns_zarn {

const char* const SceneMaterials::DEFAULT = "zarn/default";
const char* const SceneMaterials::MARKER = "zarn/marker";
const char* const SceneMaterials::OVERLAY_MARKER = "zarn/marker/overlay";

namespace {
Ogre::Pass* MakePass(const char* name)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (materials.resourceExists(name, Ogre::RGN_DEFAULT))
        return nullptr;
    Ogre::MaterialPtr material = materials.create(name, Ogre::RGN_DEFAULT);
    return material->getTechnique(0)->getPass(0);
}

void MakeMarker(const char* name, bool overEverything)
{
    Ogre::Pass* pass = MakePass(name);
    if (pass == nullptr)
        return;
    pass->setLightingEnabled(false);
    pass->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    if (overEverything) {
        pass->setDepthCheckEnabled(false);
        pass->setDepthWriteEnabled(false);
    }
}
} // namespace

void SceneMaterials::Create()
{
    if (Ogre::Pass* pass = MakePass(DEFAULT)) {
        pass->setAmbient(0.6f, 0.6f, 0.6f);
        pass->setDiffuse(0.8f, 0.8f, 0.8f, 1.0f);
    }
    MakeMarker(MARKER, false);
    MakeMarker(OVERLAY_MARKER, true);
}

} // namespace ns_zarn
