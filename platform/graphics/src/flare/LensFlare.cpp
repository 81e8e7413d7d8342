// A lens flare: its parts and the quads laid out over each window's view.
#include "LensFlare.h"

#include "OgreTextureLoader.h"
#include "SceneMaterials.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreRenderQueue.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureUnitState.h>

#include <cmath>

namespace ns_zarn {

namespace {
// How far past the view's edge the sun may stand and still flare (in view halves).
const float SUN_MARGIN = 1.2f;
} // namespace

LensFlare::LensFlare(Ogre::SceneManager* scene, uint32_t id) : m_Scene(scene), m_Id(id)
{
    // The quads' name is built from the flare's id, so flare ids must differ within one scene
    // manager.
    m_Quads = scene->createManualObject("zarn/flare/" + std::to_string(id));
    m_Quads->setDynamic(true);
    // One group below the overlay queue draws the flare after the scene but under overlays. It
    // stays hidden until PrepareWindow shows it.
    m_Quads->setRenderQueueGroup(Ogre::RENDER_QUEUE_OVERLAY - 1);
    m_Quads->setVisible(false);
    m_Node = scene->getRootSceneNode()->createChildSceneNode();
    m_Node->attachObject(m_Quads);
}

LensFlare::~LensFlare()
{
    m_Node->detachAllObjects();
    m_Scene->destroySceneNode(m_Node);
    m_Scene->destroyManualObject(m_Quads);
    // m_Materials counts the materials ever made and never shrinks, so materials of parts removed
    // since are removed here too.
    for (size_t part = 0; part < m_Materials; ++part)
        Ogre::MaterialManager::getSingleton().remove(PartMaterial(part), Ogre::RGN_INTERNAL);
}

std::string LensFlare::PartMaterial(size_t part) const
{
    return "zarn/flare/" + std::to_string(m_Id) + "/" + std::to_string(part);
}

void LensFlare::AddPart(const LensFlarePart& part)
{
    m_Parts.push_back(part);
    MakeMaterials();
}

bool LensFlare::EditPart(uint32_t index, const LensFlarePart& part)
{
    if (index >= m_Parts.size())
        return false;
    m_Parts[index] = part;
    MakeMaterials();
    return true;
}

bool LensFlare::RemovePart(uint32_t index)
{
    if (index >= m_Parts.size())
        return false;
    m_Parts.erase(m_Parts.begin() + index);
    MakeMaterials();
    return true;
}

// Materials are created only for part indexes not made before; existing ones are reused and only
// retextured. After RemovePart, the materials past the new part count stay until destruction. Each
// pass blends by adding, ignores depth and takes no fog.
void LensFlare::MakeMaterials()
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    for (size_t part = 0; part < m_Parts.size(); ++part) {
        if (part >= m_Materials) {
            Ogre::Pass* pass = materials.create(PartMaterial(part), Ogre::RGN_INTERNAL)->getTechnique(0)->getPass(0);
            pass->setLightingEnabled(false);
            pass->setDepthCheckEnabled(false);
            pass->setDepthWriteEnabled(false);
            pass->setCullingMode(Ogre::CULL_NONE);
            pass->setSceneBlending(Ogre::SBT_ADD);
            pass->setFog(true, Ogre::FOG_NONE);
            m_Materials = part + 1;
        }
        const std::string& picture = m_Parts[part].picture;
        Ogre::Pass* pass = materials.getByName(PartMaterial(part), Ogre::RGN_INTERNAL)->getTechnique(0)->getPass(0);
        pass->removeAllTextureUnitStates();
        // An empty or unloadable picture is shown with SceneMaterials::DOT instead.
        pass->createTextureUnitState(!picture.empty() && EnsureOgreTexture(picture) ? picture : SceneMaterials::DOT)
            ->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
    }
}

void LensFlare::PrepareWindow(bool preview, const Ogre::Camera& camera, const Ogre::Vector3& sunDirection)
{
    // The last window's sections are cleared first, so every return below leaves nothing of them.
    m_Quads->clear();
    m_Shown = false;
    if (preview || m_Parts.empty() || sunDirection.isZeroLength()) {
        m_Quads->setVisible(false);
        return;
    }
    // The sun far away against the light's direction, in the view's coordinates.
    const Ogre::Vector3 far = camera.getDerivedPosition() - sunDirection.normalisedCopy() * camera.getFarClipDistance();
    const Ogre::Vector4 clip = camera.getProjectionMatrix() * (camera.getViewMatrix() * Ogre::Vector4(far));
    // A w of zero or below means the point lies behind the camera.
    if (clip.w <= 0.0f) {
        m_Quads->setVisible(false);
        return;
    }
    // After the divide the sun is in view coordinates from -1 to 1; SUN_MARGIN lets it stand a
    // little past an edge and still flare.
    const Ogre::Vector2 sun(clip.x / clip.w, clip.y / clip.w);
    if (std::fabs(sun.x) > SUN_MARGIN || std::fabs(sun.y) > SUN_MARGIN) {
        m_Quads->setVisible(false);
        return;
    }
    const float aspect = camera.getAspectRatio();
    for (size_t part = 0; part < m_Parts.size(); ++part) {
        const LensFlarePart& flare = m_Parts[part];
        // Position 0 puts a part on the sun, 1 on the view's middle, and past 1 mirrors it beyond.
        // For example, a sun at (0.5, 0.2) with position 1.5 gives a centre of (-0.25, -0.1).
        const Ogre::Vector2 centre = sun * (1.0f - flare.position);
        // Dividing the width by the aspect ratio makes an equal width and height a square on
        // screen.
        const float halfWidth = flare.width / aspect, halfHeight = flare.height;
        // Each part gets its own section so it can use its own material.
        m_Quads->begin(PartMaterial(part), Ogre::RenderOperation::OT_TRIANGLE_LIST, Ogre::RGN_INTERNAL);
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& corner : corners) {
            m_Quads->position(centre.x + corner[0] * halfWidth, centre.y + corner[1] * halfHeight, 0.0f);
            // Corners run counter-clockwise from bottom-left, and v is flipped so the picture's
            // top row is at the quad's top; corner (-1, 1) takes (0, 0).
            m_Quads->textureCoord((corner[0] + 1.0f) / 2.0f, (1.0f - corner[1]) / 2.0f);
        }
        m_Quads->quad(0, 1, 2, 3);
        m_Quads->end();
    }
    // The quads are given in the view's own coordinates, never culled.
    m_Quads->setUseIdentityProjection(true);
    m_Quads->setUseIdentityView(true);
    // An infinite box keeps the quads from being culled.
    m_Quads->setBoundingBox(Ogre::AxisAlignedBox::BOX_INFINITE);
    m_Quads->setVisible(true);
    m_Shown = true;
}

} // namespace ns_zarn
