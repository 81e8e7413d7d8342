// A sky box: its faces' materials, its geometry and following the camera.
#include "SkyBox.h"

#include "GraphicsLog.h"
#include "OgreTextureLoader.h"

#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureUnitState.h>

#include <algorithm>

namespace ns_zarn {

namespace {
// Face indices 0 to 5 index FACES and name the six materials.
const size_t SIX_FACES = 6;
// Just inside the top and bottom rows of a wrapped picture.
const float TOP_ROW = 0.002f;
// Each cap quad uses one of these as both its top and bottom v, so the whole top or bottom face
// samples a single row of the wrapped picture.
const float BOTTOM_ROW = 0.998f;

// A face as four corners seen from inside the box: top left, top right, bottom
// right, bottom left, each a unit direction.
struct Face {
    // Corners are scaled by the sky distance in Draw.
    Ogre::Vector3 corners[4];
};

// In the order right, left, top, bottom, front, back.
const Face FACES[SIX_FACES] = {
    {{{1, 1, -1}, {1, 1, 1}, {1, -1, 1}, {1, -1, -1}}},     {{{-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}}},
    {{{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}}},     {{{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
    {{{-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, -1}}}, {{{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}}},
};
// A wrapped picture: the sides in turn, as faces of FACES, from u = 0.
const size_t WRAPPED_SIDES[4] = {4, 0, 5, 1};
} // namespace

// All six face materials are made up front, even for a one-picture sky. The box starts hidden on
// its own child node of the root.
SkyBox::SkyBox(Ogre::SceneManager* scene, const std::string& name, uint8_t renderQueue, bool seeThrough)
    : m_Scene(scene), m_Name(name), m_RenderQueue(renderQueue), m_SeeThrough(seeThrough)
{
    m_Box = scene->createManualObject(name);
    m_Box->setRenderQueueGroup(renderQueue);
    m_Box->setVisible(false);
    m_Node = scene->getRootSceneNode()->createChildSceneNode();
    m_Node->attachObject(m_Box);
    for (size_t face = 0; face < SIX_FACES; ++face) {
        Ogre::Pass* pass = Ogre::MaterialManager::getSingleton()
                               .create(FaceMaterial(face), Ogre::RGN_INTERNAL)
                               ->getTechnique(0)
                               ->getPass(0);
        pass->setLightingEnabled(false);
        // With no depth test, depth write or culling, the faces lie behind everything and show
        // from inside the box. Fog is switched off on them.
        pass->setDepthCheckEnabled(false);
        pass->setDepthWriteEnabled(false);
        pass->setCullingMode(Ogre::CULL_NONE);
        pass->setFog(true, Ogre::FOG_NONE);
        // See-through skies blend by the pictures' alpha.
        if (seeThrough)
            pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    }
}

SkyBox::~SkyBox()
{
    m_Node->detachAllObjects();
    m_Scene->destroySceneNode(m_Node);
    m_Scene->destroyManualObject(m_Box);
    // Removing the materials lets a later sky box of the same name create them again.
    for (size_t face = 0; face < SIX_FACES; ++face)
        Ogre::MaterialManager::getSingleton().remove(FaceMaterial(face), Ogre::RGN_INTERNAL);
}

std::string SkyBox::FaceMaterial(size_t face) const
{
    // A sky named "sky" gets "sky/face0" to "sky/face5".
    return m_Name + "/face" + std::to_string(face);
}

bool SkyBox::Show(const std::vector<std::string>& faces, float distance)
{
    if (faces.size() != 1 && faces.size() != SIX_FACES) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A sky box takes one picture or six, not %zu", faces.size());
        return false;
    }
    for (const std::string& face : faces)
        if (face.empty() || !EnsureOgreTexture(face)) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The sky picture %s cannot be shown", face.c_str());
            return false;
        }
    m_Faces = faces;
    m_Distance = distance;
    m_Shown = true;
    Draw();
    return true;
}

void SkyBox::Hide()
{
    m_Shown = false;
    m_Faces.clear();
    m_Box->clear();
    m_Box->setVisible(false);
}

void SkyBox::Draw()
{
    m_Box->clear();
    // Texture units are replaced on each Draw. One wrapped picture repeats across the seams, and
    // six separate pictures clamp at their edges.
    for (size_t face = 0; face < m_Faces.size(); ++face) {
        Ogre::Pass* pass = Ogre::MaterialManager::getSingleton()
                               .getByName(FaceMaterial(face), Ogre::RGN_INTERNAL)
                               ->getTechnique(0)
                               ->getPass(0);
        pass->removeAllTextureUnitStates();
        Ogre::TextureUnitState* unit = pass->createTextureUnitState(m_Faces[face]);
        unit->setTextureAddressingMode(m_Faces.size() == 1 ? Ogre::TextureUnitState::TAM_WRAP
                                                           : Ogre::TextureUnitState::TAM_CLAMP);
    }
    const float d = m_Distance;
    const auto quad = [&](const Face& face, float left, float right, float top, float bottom) {
        const Ogre::Vector2 uv[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        // Indices are relative to the vertices already added, because in wrapped mode all six
        // quads share one section.
        const uint32_t first = static_cast<uint32_t>(m_Box->getCurrentVertexCount());
        for (int corner = 0; corner < 4; ++corner) {
            m_Box->position(face.corners[corner] * d);
            m_Box->textureCoord(uv[corner]);
        }
        m_Box->triangle(first, first + 3, first + 2);
        m_Box->triangle(first, first + 2, first + 1);
    };
    if (m_Faces.size() == SIX_FACES) {
        for (size_t face = 0; face < SIX_FACES; ++face) {
            m_Box->begin(FaceMaterial(face), Ogre::RenderOperation::OT_TRIANGLE_LIST, Ogre::RGN_INTERNAL);
            quad(FACES[face], 0.0f, 1.0f, 0.0f, 1.0f);
            m_Box->end();
        }
    } else {
        m_Box->begin(FaceMaterial(0), Ogre::RenderOperation::OT_TRIANGLE_LIST, Ogre::RGN_INTERNAL);
        // Side s covers u from s/4 to (s+1)/4. Side 1, face 0 (right), covers 0.25 to 0.5.
        for (size_t side = 0; side < 4; ++side)
            quad(FACES[WRAPPED_SIDES[side]], side * 0.25f, (side + 1) * 0.25f, 0.0f, 1.0f);
        quad(FACES[2], 0.0f, 1.0f, TOP_ROW, TOP_ROW);
        // Top and bottom caps stretch across the whole u range at a fixed row.
        quad(FACES[3], 0.0f, 1.0f, BOTTOM_ROW, BOTTOM_ROW);
        m_Box->end();
    }
    m_Box->setVisible(true);
}

void SkyBox::SetAngle(float radians)
{
    m_Angle = radians;
    // Turns the box about the world y axis.
    m_Node->setOrientation(Ogre::Quaternion(Ogre::Radian(radians), Ogre::Vector3::UNIT_Y));
}

void SkyBox::PrepareWindow(bool preview, const Ogre::Vector3& camera, float farClip)
{
    // Hidden in preview windows. It is centred on the camera, so the sky never comes nearer.
    m_Box->setVisible(m_Shown && !preview);
    m_Node->setPosition(camera);
    // The corners lie sqrt(3) times the distance away; the box is drawn without
    // depth, so a smaller one looks the same.
    const float fits = farClip > 0.0f && m_Distance > 0.0f ? 0.5f * farClip / m_Distance : 1.0f;
    m_Node->setScale(Ogre::Vector3(std::min(1.0f, fits)));
}

} // namespace ns_zarn
