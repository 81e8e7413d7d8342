// Mesh objects of the scene.
#include "GraphicsEntity.h"

#include "GraphicsLog.h"
#include "GraphicsScene.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSubEntity.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureUnitState.h>

namespace ns_zarn {

GraphicsEntity::GraphicsEntity(GraphicsScene& scene, uint32_t id, uint32_t mask, uint32_t owner, uint32_t resourceId,
                               const std::string& meshName)
    : GraphicsObject(scene, id, OBJECT_TYPE_MESH, mask, owner, resourceId),
      m_Entity(scene.GetManager()->createEntity(GraphicsScene::MakeName(id, "entity"), meshName))
{
    // The mesh's entity hangs on the object's node, so it follows the object's transform.
    Attach(m_Entity);
}

bool GraphicsEntity::SetMaterialName(const std::string& name)
{
    // Only names known in the default group are set, and unknown ones are logged and refused.
    // `setMaterialName` gives every sub-entity the same material.
    if (!Ogre::MaterialManager::getSingleton().resourceExists(name, Ogre::RGN_DEFAULT)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Object %u: no material %s to show", GetId(), name.c_str());
        return false;
    }
    m_Entity->setMaterialName(name);
    return true;
}

std::string GraphicsEntity::GetMaterialName() const
{
    // Reports the first sub-entity's material. An entity with no sub-entities, or a first one with
    // no material, gives an empty name.
    if (m_Entity->getNumSubEntities() == 0)
        return std::string();
    const Ogre::MaterialPtr& material = m_Entity->getSubEntity(0)->getMaterial();
    return material ? material->getName() : std::string();
}

uint32_t GraphicsEntity::GetFaceNumber() const
{
    // Faces are counted as three indices each, summed over the sub-meshes. For example, sub-meshes
    // of 36 and 6 indices give 42 / 3 = 14.
    size_t indices = 0;
    const Ogre::MeshPtr& mesh = m_Entity->getMesh();
    for (unsigned i = 0; i < mesh->getNumSubMeshes(); ++i)
        indices += mesh->getSubMesh(i)->indexData->indexCount;
    return static_cast<uint32_t>(indices / 3);
}

bool GraphicsEntity::GetTextureSize(uint32_t& width, uint32_t& height) const
{
    // Sub-entities are tried in order. One is skipped when it lacks a technique, a pass, a texture
    // unit or a texture in its first unit.
    for (unsigned i = 0; i < m_Entity->getNumSubEntities(); ++i) {
        const Ogre::MaterialPtr& material = m_Entity->getSubEntity(i)->getMaterial();
        Ogre::Technique* technique = material ? material->getBestTechnique() : nullptr;
        if (technique == nullptr || technique->getNumPasses() == 0)
            continue;
        Ogre::Pass* pass = technique->getPass(0);
        if (pass->getNumTextureUnitStates() == 0)
            continue;
        const Ogre::TexturePtr& texture = pass->getTextureUnitState(0)->_getTexturePtr();
        if (!texture)
            continue;
        width = static_cast<uint32_t>(texture->getWidth());
        height = static_cast<uint32_t>(texture->getHeight());
        // The size of the first texture found is reported. When none is found, `width` and
        // `height` are left as they were.
        return true;
    }
    return false;
}

std::unique_ptr<GraphicsObject> GraphicsEntity::Clone(uint32_t id) const
{
    // The copy is made from the same mesh by name, so it has as many sub-entities, and each one is
    // then given the original's material.
    auto copy = std::make_unique<GraphicsEntity>(*m_Scene, id, GetVisibilityMask(), GetOwnerWindow(), GetResourceId(),
                                                 m_Entity->getMesh()->getName());
    for (unsigned i = 0; i < m_Entity->getNumSubEntities(); ++i)
        copy->m_Entity->getSubEntity(i)->setMaterial(m_Entity->getSubEntity(i)->getMaterial());
    CopyCommonStateTo(*copy);
    return copy;
}

} // namespace ns_zarn
