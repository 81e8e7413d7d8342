// 2D effects on a billboard facing the camera.
#include "BillboardEffect.h"

#include "EffectValueCheck.h"
#include "GraphicsScene.h"

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreSceneManager.h>

namespace ns_zarn {

// A set with room for one billboard; a width or height of zero or less falls back to 1.
BillboardEffect::BillboardEffect(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t resourceId,
                                 const std::string& name, const Json::Value& settings, float width, float height)
    : GraphicsEffect(scene, id, OBJECT_TYPE_BILLBOARD_EFFECT, mask, owner, resourceId, name, settings),
      m_Board(scene.GetManager()->createBillboardSet(GraphicsScene::MakeName(id, "board"), 1)),
      m_Width(width > 0.0f ? width : 1.0f), m_Height(height > 0.0f ? height : 1.0f)
{
    m_Board->setMaterialName(GetMaterialName());
    // The one billboard sits at the node's origin, so it moves with the effect.
    m_Board->createBillboard(Ogre::Vector3::ZERO)->setDimensions(m_Width, m_Height);
    Attach(m_Board);
    // Redrawn after Attach, once the board hangs on the effect's node.
    Redraw();
}

bool BillboardEffect::SetSize(float width, float height)
{
    // Both values are checked before either is stored, so a refused height leaves the width
    // unchanged too.
    if (!AcceptEffectValue(GetResourceId(), GetName(), "width", VALUE_KIND::SHAPE_SIZE, width) ||
        !AcceptEffectValue(GetResourceId(), GetName(), "height", VALUE_KIND::SHAPE_SIZE, height))
        return false;
    m_Width = width;
    m_Height = height;
    m_Board->getBillboard(0)->setDimensions(width, height);
    // Reported after the board is resized, so the new bounds are taken from its new size.
    BoundsChanged();
    return true;
}

void BillboardEffect::ShowRegion(float u0, float v0, float u1, float v1)
{
    // The rectangle is passed on unchecked, so values outside 0..1 reach OGRE as they are.
    m_Board->getBillboard(0)->setTexcoordRect(u0, v0, u1, v1);
}

void BillboardEffect::WriteSize(Json::Value& settings) const
{
    settings["width"] = m_Width;
    settings["height"] = m_Height;
}

std::unique_ptr<GraphicsObject> BillboardEffect::Clone(uint32_t id) const
{
    Json::Value none;
    // Built with empty settings and this effect's size, then given this effect's settings.
    auto copy = std::make_unique<BillboardEffect>(*m_Scene, id, GetVisibilityMask(), GetOwnerWindow(), GetResourceId(),
                                                  GetName(), none, m_Width, m_Height);
    CopySettingsTo(*copy);
    return copy;
}

} // namespace ns_zarn
