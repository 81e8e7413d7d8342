// A water plane: its values, its OGRE plane and the material that shows them.
#include "SimpleWater.h"

#include "GraphicsLog.h"
#include "GraphicsRoot.h"
#include "OgreTextureLoader.h"
#include "SceneMaterials.h"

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
// World units one repeat of the water's texture covers.
const float TEXTURE_REPEAT = 16.0f;
// Texture repeats per second for each unit of flow speed.
const float FLOW_SCALE = 100.0f;
// How much of the reflected picture shows on the water.
const float REFLECTION_SHARE = 0.35f;
// The visibility flags of what the scene windows show.
const uint32_t WATER_VISIBILITY = 0x281;
} // namespace

// The material name carries the id, so each water has its own material.
SimpleWater::SimpleWater(uint32_t id, Ogre::SceneManager* scene, float extent)
    : m_Id(id), m_Scene(scene), m_Extent(extent), m_MaterialName("zarn/water/" + std::to_string(id))
{
}

SimpleWater::~SimpleWater()
{
    Destroy();
}

void SimpleWater::SetHeight(float height)
{
    // Height only moves the node; neither the plane nor the material is rebuilt.
    m_Data.height = height;
    if (m_Node != nullptr)
        m_Node->setPosition(0.0f, height, 0.0f);
}

void SimpleWater::SetColor(const Vector3& colour)
{
    m_Data.colour = colour;
    // The colour lives in the vertices, so only the plane is redrawn.
    Draw();
}

void SimpleWater::SetTransparency(float transparency)
{
    m_Data.transparency = transparency;
    // Transparency sets both the material's blending and the vertices' alpha, so both are rebuilt.
    Paint();
    Draw();
}

void SimpleWater::SetDirection(const Vector2& direction)
{
    // Direction, reflection, texture, flow and rotation only change the material, so these setters
    // repaint without redrawing.
    m_Data.direction = direction;
    Paint();
}

void SimpleWater::SetReflect(bool reflect)
{
    m_Data.reflect = reflect;
    Paint();
}

void SimpleWater::SetTexture(const std::string& texture)
{
    m_Data.texture = texture;
    Paint();
}

void SimpleWater::SetFlowSpeed(float speed)
{
    m_Data.flowSpeed = speed;
    Paint();
}

void SimpleWater::SetUVRotation(float degrees)
{
    m_Data.uvRotation = degrees;
    Paint();
}

void SimpleWater::SetExtent(float extent)
{
    // The extent sets the plane's size and its texture repeats, so the plane is redrawn.
    m_Extent = extent;
    Draw();
}

void SimpleWater::SetData(const WaterData& data)
{
    m_Data = data;
    SetHeight(data.height);
    Paint();
    Draw();
}

void SimpleWater::SetReflectedPicture(const std::string& texture)
{
    // An unchanged picture is ignored. A new one while reflection is off is only kept, and Paint
    // picks it up once reflection is turned on.
    if (texture == m_ReflectedPicture)
        return;
    m_ReflectedPicture = texture;
    if (m_Data.reflect)
        Paint();
}

bool SimpleWater::Create(GraphicsRoot* root)
{
    // Without a started root or a scene manager, nothing is built and false is returned.
    if (root == nullptr || !root->IsInitialised() || m_Scene == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Water %u not built: the graphics root is not started", m_Id);
        return false;
    }
    Build();
    return true;
}

void SimpleWater::Build()
{
    if (IsCreated())
        return;
    // The material must exist before Paint fetches it and Draw names it in begin.
    Ogre::MaterialManager::getSingleton().create(m_MaterialName, Ogre::RGN_INTERNAL);
    m_Plane = m_Scene->createManualObject("zarn/water/" + std::to_string(m_Id) + "/plane");
    m_Plane->setVisibilityFlags(WATER_VISIBILITY);
    // The node is made without a parent; AddToGraphics hangs it under the scene's root.
    m_Node = m_Scene->createSceneNode();
    m_Node->attachObject(m_Plane);
    m_Node->setPosition(0.0f, m_Data.height, 0.0f);
    Paint();
    Draw();
}

bool SimpleWater::AddToGraphics(GraphicsRoot*)
{
    if (!IsCreated())
        return false;
    // Attaching is skipped when the node already has a parent, so repeated calls add it only once.
    if (!IsInGraphics())
        m_Scene->getRootSceneNode()->addChild(m_Node);
    return true;
}

bool SimpleWater::RemoveFromGraphics(GraphicsRoot*)
{
    if (!IsInGraphics())
        return false;
    m_Scene->getRootSceneNode()->removeChild(m_Node);
    return true;
}

bool SimpleWater::IsInGraphics() const
{
    return m_Node != nullptr && m_Node->getParent() != nullptr;
}

void SimpleWater::Destroy()
{
    if (!IsCreated())
        return;
    // The node is taken off the root and emptied before it and the plane are destroyed. The
    // material goes last, and the pointers are cleared.
    RemoveFromGraphics(nullptr);
    m_Node->detachAllObjects();
    m_Scene->destroySceneNode(m_Node);
    m_Scene->destroyManualObject(m_Plane);
    Ogre::MaterialManager::getSingleton().remove(m_MaterialName, Ogre::RGN_INTERNAL);
    m_Node = nullptr;
    m_Plane = nullptr;
}

void SimpleWater::SetShownInWindow(bool shown)
{
    // Only the plane's visibility changes; the node stays in the scene graph.
    if (m_Plane != nullptr)
        m_Plane->setVisible(shown);
}

void SimpleWater::Draw()
{
    if (!IsCreated())
        return;
    // One texture repeat covers 16 units. An extent of 64 gives a half of 32 and 2 repeats each
    // way, so coordinates run from -2 to 2.
    const float half = m_Extent / 2.0f, repeats = half / TEXTURE_REPEAT;
    // The plane's geometry is emptied and rebuilt whole on each draw.
    m_Plane->clear();
    m_Plane->begin(m_MaterialName, Ogre::RenderOperation::OT_TRIANGLE_LIST, Ogre::RGN_INTERNAL);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // The colour and the transparency tint the texture through the vertices.
    const Ogre::ColourValue tint(m_Data.colour.x, m_Data.colour.y, m_Data.colour.z, Opacity());
    for (const auto& corner : corners) {
        m_Plane->position(corner[0] * half, 0.0f, corner[1] * half);
        m_Plane->normal(0.0f, 1.0f, 0.0f);
        m_Plane->colour(tint);
        m_Plane->textureCoord(corner[0] * repeats, corner[1] * repeats);
    }
    // Seen from above: counter-clockwise from the sky.
    m_Plane->triangle(0, 3, 2);
    m_Plane->triangle(0, 2, 1);
    m_Plane->end();
}

void SimpleWater::Paint()
{
    if (!IsCreated())
        return;
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(m_MaterialName, Ogre::RGN_INTERNAL);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    // Texture units are cleared and rebuilt each time, so units from an earlier paint do not pile
    // up.
    pass->removeAllTextureUnitStates();
    pass->setLightingEnabled(false);
    pass->setCullingMode(Ogre::CULL_NONE);
    // Below full opacity the pass blends by alpha and stops writing depth; at full opacity it
    // replaces and writes depth.
    if (Opacity() < 1.0f) {
        pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        pass->setDepthWriteEnabled(false);
    } else {
        pass->setSceneBlending(Ogre::SBT_REPLACE);
        pass->setDepthWriteEnabled(true);
    }
    // A missing or unloadable texture falls back to plain white, which the vertex colour then
    // tints.
    const bool textured = !m_Data.texture.empty() && EnsureOgreTexture(m_Data.texture);
    Ogre::TextureUnitState* unit = pass->createTextureUnitState(textured ? m_Data.texture : SceneMaterials::WHITE);
    unit->setTextureRotate(Ogre::Degree(m_Data.uvRotation));
    // A flow speed of 0.01 with direction (1,0) scrolls one texture repeat per second along u. A
    // speed of 0 adds no animation.
    const float flow = m_Data.flowSpeed * FLOW_SCALE;
    if (flow != 0.0f)
        unit->setScrollAnimation(m_Data.direction.x * flow, m_Data.direction.y * flow);
    if (!m_Data.reflect)
        return;
    // The reflected picture defaults to the water's own texture; when neither can be loaded, no
    // reflection unit is added.
    const std::string reflected = m_ReflectedPicture.empty() ? m_Data.texture : m_ReflectedPicture;
    if (reflected.empty() || !EnsureOgreTexture(reflected))
        return;
    Ogre::TextureUnitState* mirror = pass->createTextureUnitState(reflected);
    mirror->setEnvironmentMap(true, Ogre::TextureUnitState::ENV_REFLECTION);
    // The manual blend mixes 0.35 of the reflected picture with 0.65 of the colour built so far.
    mirror->setColourOperationEx(Ogre::LBX_BLEND_MANUAL, Ogre::LBS_TEXTURE, Ogre::LBS_CURRENT, Ogre::ColourValue::White,
                                 Ogre::ColourValue::White, REFLECTION_SHARE);
    // Alpha is kept as the earlier stages made it, so the reflection leaves the transparency
    // unchanged.
    mirror->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_CURRENT, Ogre::LBS_CURRENT);
}

float SimpleWater::Opacity() const
{
    // The transparency value is used directly as alpha, clamped to 0..1: 0.4 is blended, and 1 or
    // more is opaque.
    return std::min(1.0f, std::max(0.0f, m_Data.transparency));
}

} // namespace ns_zarn
