// 2D effects drawn on shapes of their own.
#include "Graphics2DEffect.h"

#include "EffectValueCheck.h"
#include "GraphicsScene.h"

#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>

namespace ns_zarn {

Graphics2DEffect::Graphics2DEffect(GraphicsScene& scene, uint32_t id, ENUM_OBJECT_TYPE type, uint32_t mask,
                                   uint32_t owner, uint32_t resourceId, const std::string& name,
                                   const Json::Value& settings)
    : GraphicsEffect(scene, id, type, mask, owner, resourceId, name, settings),
      m_Shape(scene.GetManager()->createManualObject(GraphicsScene::MakeName(id, "shape")))
{
    m_Shape->setDynamic(true);
    Attach(m_Shape);
}

bool Graphics2DEffect::SetShapeSize(float& size, float value, const char* what)
{
    if (!AcceptEffectValue(GetResourceId(), GetName(), what, VALUE_KIND::SHAPE_SIZE, value))
        return false;
    if (size == value)
        return true;
    size = value;
    BuildShapeOverRegion();
    return true;
}

void Graphics2DEffect::ShowRegion(float u0, float v0, float u1, float v1)
{
    // Editors apply every change, also one of a size alone that built the shape already.
    if (m_ShapeBuilt && m_Region[0] == u0 && m_Region[1] == v0 && m_Region[2] == u1 && m_Region[3] == v1)
        return;
    m_Region[0] = u0;
    m_Region[1] = v0;
    m_Region[2] = u1;
    m_Region[3] = v1;
    BuildShapeOverRegion();
}

void Graphics2DEffect::BuildShapeOverRegion()
{
    const float u0 = m_Region[0], v0 = m_Region[1], u1 = m_Region[2], v1 = m_Region[3];
    m_ShapeBuilt = true;
    // Editors rebuild the shape on every edit: the built section keeps its vertex and
    // index buffers (OGRE grows them when a shape needs more) instead of new ones.
    if (m_Shape->getSections().empty()) {
        m_Shape->begin(GetMaterialName(), Ogre::RenderOperation::OT_TRIANGLE_LIST);
    } else {
        m_Shape->setMaterialName(0, GetMaterialName());
        m_Shape->beginUpdate(0);
    }
    BuildShape(*m_Shape, u0, v0, u1, v1);
    m_Shape->end();
    BoundsChanged();
}

} // namespace ns_zarn
