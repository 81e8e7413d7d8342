// Placing entities dragged in from the resource browser: the graphics object on the drop, its object on release.
#include "entityplacement.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "VeltaneObjectEngine.h"
#include "abstractimpliment.h"
#include "effectdefinition.h"
#include "entityselection.h"
#include "objectaccess.h"
#include "particletemplates.h"
#include "redoundomanager/dataspheremanager.h"
#include "sceneentities.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"
#include "worldeditorlog.h"

#include <vector>

namespace ns_zarn {

namespace {
// The ids of the definition objects of a resource (property 5205 holds its id).
std::vector<unsigned int> definitionsOf(quint32 resourceId)
{
    std::vector<unsigned int> ids;
    // Search fills ids for this property and value, and callers treat an empty result as no
    // definition; only add2DEffect builds the search index right before.
    objectEngine()->Search(design::RESOURCE_ID, static_cast<unsigned int>(resourceId), ids);
    return ids;
}

// The graphics object type (the entity kind) a 2D effect's node kind places.
quint32 effectObjectTypeOf(quint32 resourceType)
{
    // The node kind's ResourceKindOf entry gives the graphics type it is placed as, so add2DEffect
    // and write2DEffect agree on the entity kind.
    return static_cast<quint32>(ResourceKindOf(resourceType).placedAs);
}

// The first of the definitions that has a name, null when none has.
const IObject* firstNamed(const std::vector<unsigned int>& definitions)
{
    // Definitions are tried in the search's order; an id with no object, or an object without
    // RESOURCE_NODE_NAME, is skipped, and the first named one wins.
    for (unsigned int id : definitions) {
        const IObject* candidate = objectById(id);
        if (candidate != nullptr && candidate->HaveProperty(design::RESOURCE_NODE_NAME))
            return candidate;
    }
    return nullptr;
}

// A model's entity is named after its resource group, up to the first "/".
QString shortNameOf(const QString& groupName)
{
    // For "trees/oak/high" the name is "trees"; a name without "/" comes back whole, and an empty
    // group name gives an empty entity name.
    return groupName.section(QLatin1Char('/'), 0, 0);
}

QString definitionName(const IObject& definition)
{
    return QString::fromStdString(definition[design::RESOURCE_NODE_NAME].AsString());
}

void appendSphereObject(quint32 objectId)
{
    DataSphereManager::getInstance()->appendSphereObject(AbstractImpliment::currentSphereID(), objectId);
}
} // namespace

EntityPlacement::EntityPlacement(WorldEditorContext& context) : m_pContext(&context) {}

void EntityPlacement::reset()
{
    m_nDragEntityID = EntityObjectMap::NONE;
    m_bDraggingEntity = false;
    m_nDragResourceType = EntityObjectMap::NONE;
}

void EntityPlacement::beginDrop(quint32 resourceId, quint32 resourceType, const QPoint& position)
{
    // With the mouse grabbed, the view gets every mouse event until it is let go, so follow and
    // release keep reaching it even when the cursor leaves.
    m_pContext->view().grabMouse();
    m_bDraggingEntity = true;
    // Kept for release, whose writeDragged picks the object to write by this type.
    m_nDragResourceType = resourceType;
    // What the drop cannot build leaves nothing to place on release.
    m_nDragEntityID = EntityObjectMap::NONE;
    // Only the particle case takes the result here; the effect, character and mesh adders set
    // m_nDragEntityID themselves, and dropModel leaves it at none when the photo group has no
    // model group.
    switch (resourceType) {
    case PARTICLE_SYSTEM_RESOURCE:
        m_nDragEntityID = addParticleSystem(resourceId);
        break;
    case CYLINDER_EFFECT_RESOURCE:
    case BOARD_EFFECT_RESOURCE:
    case BILLBOARD_EFFECT_RESOURCE:
        qCDebug(lcWorldEditor) << " add 2D_Effect entity . " << resourceId;
        add2DEffect(resourceId, resourceType, false);
        break;
    case CHARACTER_RESOURCE:
        addCharacter(resourceId);
        break;
    case MESH_RESOURCE:
        // Only the mesh is added at the drop point; the other kinds are put in place by follow on
        // the next move or on release.
        dropModel(resourceId, position.x(), position.y());
        break;
    default:
        break;
    }
}

void EntityPlacement::beginNamedObject(const QString& name, const QPoint& position)
{
    WorldEditor& view = m_pContext->view();
    m_bDraggingEntity = true;
    view.grabMouse();
    m_nDragEntityID =
        m_pContext->graphicsRoot()->AddObject(name.toStdString(), position.x(), position.y(), view.renderWindowId(),
                                              false, VISIABLE_MASK_WORLD_EDITOR, std::string());
    m_pContext->selection().unselectAllInView();
    view.update();
}

void EntityPlacement::follow(const QPoint& position) const
{
    m_pContext->entities().moveUnderCursor(m_nDragEntityID, position);
    m_pContext->view().update();
}

void EntityPlacement::release(const QPoint& position)
{
    // The last move comes first because the object's transform is read from the graphics entity
    // when it is written.
    follow(position);
    writeDragged(m_nDragEntityID, m_nDragResourceType);
    m_pContext->entities().sendInfoMessage(m_nDragEntityID);
    // Cleared only after the write: the mesh case of writeDragged reads m_nDragEntityID rather
    // than its argument, so clearing earlier would write the mesh object for no entity.
    m_nDragEntityID = EntityObjectMap::NONE;
    m_bDraggingEntity = false;
}

void EntityPlacement::dropModel(quint32 photoGroupId, int x, int y)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    const quint32 group = resources->GetModelGroupOfPhotoGroup(photoGroupId);
    qCDebug(lcWorldEditor) << "the sel item resource id and mesh id is" << photoGroupId;
    // Without a model group nothing is loaded or added, so the drop places nothing.
    if (group == resources->InvalidGroupId())
        return;
    resources->LoadResourceByGroup(group, true, false, 1);
    addMeshByGroup(group, x, y);
}

void EntityPlacement::addMeshByGroup(quint32 groupId, int x, int y)
{
    m_nDragEntityID = m_pContext->graphicsRoot()->AddEntityByGroup(groupId, x, y, m_pContext->view().renderWindowId(),
                                                                   !m_pContext->entities().isCollisionEnabled(),
                                                                   VISIABLE_MASK_SCENE_ENTITY);
    m_pContext->selection().hideAndForget();
    // Only a built entity gets its group in entityResources, where writeDragged later finds the
    // resource id again.
    if (m_nDragEntityID != EntityObjectMap::NONE)
        m_pContext->entities().entityResources().insert(m_nDragEntityID, groupId);
}

quint32 EntityPlacement::addCharacter(quint32 resourceId)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    root->LoadResource(resourceId);
    const quint32 entityId =
        root->AddCharacter(resourceId, VISIABLE_MASK_SCENE_ENTITY, m_pContext->view().renderWindowId());
    // Set before the check, so a failed add leaves none as the drag entity and release writes
    // nothing.
    m_nDragEntityID = entityId;
    if (entityId == EntityObjectMap::NONE)
        return entityId;
    root->SetBakeLightMap(false, entityId);
    m_pContext->entities().entityResources().insert(entityId, resourceId);
    return entityId;
}

quint32 EntityPlacement::add2DEffect(quint32 resourceId, quint32 resourceType, bool loading)
{
    // The index on RESOURCE_ID is built before definitionsOf searches by that property.
    objectEngine()->BuildSearchIndex(design::RESOURCE_ID);
    const IObject* definition = firstNamed(definitionsOf(resourceId));
    // With no named definition a drop clears the drag entity, while a load leaves the entity being
    // placed untouched; both return none.
    if (definition == nullptr) {
        if (!loading)
            m_nDragEntityID = EntityObjectMap::NONE;
        return EntityObjectMap::NONE;
    }
    const QStringList texts = effectNumberTexts(*definition);
    const quint32 entityId = addDefinedEffectObject(*m_pContext->graphicsRoot(), effectObjectTypeOf(resourceType),
                                                    resourceId, texts, VISIABLE_MASK_SCENE_MARKER, 0);
    // Loading sets the drag entity too, so the last loaded effect is left as the one being placed.
    m_nDragEntityID = entityId;
    if (!loading)
        m_lstEffectDropParams = QList<QString>{definitionName(*definition), QString::number(resourceType)} + texts;
    if (entityId != EntityObjectMap::NONE)
        m_pContext->entities().entityResources().insert(entityId, resourceId);
    return entityId;
}

quint32 EntityPlacement::addParticleSystem(quint32 resourceId)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    const quint32 particleResource = loadParticleSystemResource(*root, resourceId);
    if (particleResource == design::NONE)
        return EntityObjectMap::NONE;
    const quint32 entityId = root->AddParticleSystem(particleResource, VISIABLE_MASK_PARTICLE_SCENE, 0);
    if (entityId == EntityObjectMap::NONE)
        return entityId;
    root->SetCastShadow(false, entityId);
    qCDebug(lcWorldEditor) << "add particle sysytem particle res id is" << entityId;
    m_pContext->entities().entityResources().insert(entityId, resourceId);
    return entityId;
}

void EntityPlacement::writeDragged(quint32 entityId, quint32 resourceType)
{
    // With no entity nothing is written and the edit sphere is not refreshed.
    if (entityId == EntityObjectMap::NONE)
        return;
    // An entity never entered in entityResources reads as resource 0.
    const quint32 resourceId = m_pContext->entities().entityResources().value(entityId, 0);
    switch (resourceType) {
    case MESH_RESOURCE:
        // The mesh is written for m_nDragEntityID, the same entity when called from release, and
        // named after its model group, which writeMesh cuts at the first "/".
        writeMesh(resourceId, m_nDragEntityID,
                  QString::fromStdString(ResourceManager::GetSingletonPtr()->GetGroupName(resourceId)));
        break;
    case PARTICLE_SYSTEM_RESOURCE:
        writeDroppedParticleSystem(entityId, resourceId);
        break;
    case CYLINDER_EFFECT_RESOURCE:
    case BOARD_EFFECT_RESOURCE:
    case BILLBOARD_EFFECT_RESOURCE:
        // With fewer than two staged strings no effect object is written; otherwise name and type
        // come off the front, the rest are the number texts, and the list is emptied for the next
        // drop.
        if (m_lstEffectDropParams.size() >= 2) {
            const QString name = m_lstEffectDropParams.takeFirst();
            const quint32 type = m_lstEffectDropParams.takeFirst().toUInt();
            write2DEffect(entityId, resourceId, name, type, &m_lstEffectDropParams);
            m_lstEffectDropParams.clear();
        }
        break;
    case CHARACTER_RESOURCE:
        writeCharacter(entityId, resourceId);
        break;
    default:
        break;
    }
    // Every resource type, even one with no case, ends with the edit sphere refreshed.
    m_pContext->entities().refreshEditSphere(AbstractImpliment::currentSphereID());
}

void EntityPlacement::writeMesh(quint32 resourceId, quint32 entityId, const QString& name)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    const QString shortName = shortNameOf(name);
    const quint32 objectId =
        m_pContext->entities().writeEntityObject(design::SCENE_ENTITY, entityId, shortName, [&](IObject& object) {
            object.AddProperty(design::ENTITY_SCENE, AbstractImpliment::currentSceneID());
            object.AddProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_MESH));
            object.AddProperty(design::ENTITY_MODEL_GROUP, resourceId);
            object.AddProperty(design::ENTITY_NAME, shortName.toStdString());
            // The transform comes from the graphics entity as it stands now, which is why release
            // moves it first.
            m_pContext->entities().writeEntityTransform(object, entityId);
            // Light-map baking and scale are copied from the graphics object, so the object starts
            // as the entity was built.
            object.SetProperty(design::ENTITY_BAKE_LIGHT_MAP, root->GetBakeLightMap(entityId));
            object.AddProperty(design::ENTITY_SCALE, root->GetObjectScale(entityId));
        });
    appendSphereObject(objectId);
}

void EntityPlacement::writeCharacter(quint32 entityId, quint32 resourceId)
{
    QString name;
    // Only the first definition of class RESOURCE_NODE counts: its name when it has one, an empty
    // name otherwise, and later definitions are not looked at.
    for (unsigned int id : definitionsOf(resourceId)) {
        const IObject* definition = objectById(id);
        if (definition != nullptr && definition->GetClass() == design::RESOURCE_NODE) {
            if (definition->HaveProperty(design::RESOURCE_NODE_NAME))
                name = definitionName(*definition);
            break;
        }
    }
    m_pContext->entities().writeEntityObject(design::SCENE_ENTITY, entityId, name, [&](IObject& object) {
        object.SetProperty(design::ENTITY_SCENE, AbstractImpliment::currentSceneID());
        object.SetProperty(design::ENTITY_OBJECT_ID, object.GetId());
        object.SetProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_CHARACTER));
        object.SetProperty(design::ENTITY_NAME, name.toStdString());
        object.SetProperty(design::RESOURCE_ID, resourceId);
        m_pContext->entities().writeEntityTransform(object, entityId);
        object.SetProperty(design::ENTITY_SCALE, m_pContext->graphicsRoot()->GetObjectScale(entityId));
    });
    m_pContext->entities().refreshEditSphere(AbstractImpliment::currentSphereID());
}

void EntityPlacement::write2DEffect(quint32 entityId, quint32 resourceId, const QString& name, quint32 resourceType,
                                    QList<QString>* params)
{
    // The entity kind is worked out once, from the same table add2DEffect used.
    const quint32 kind = effectObjectTypeOf(resourceType);
    const quint32 objectId =
        m_pContext->entities().writeEntityObject(design::SCENE_ENTITY, entityId, name, [&](IObject& object) {
            object.SetProperty(design::ENTITY_SCENE, AbstractImpliment::currentSceneID());
            object.SetProperty(design::ENTITY_OBJECT_ID, object.GetId());
            // The EFFECT_NUMBER_COUNT properties from EFFECT_OFFSET_U on take the texts in order;
            // params must not be null, and an index past its end writes an empty text.
            for (int i = 0; i < design::EFFECT_NUMBER_COUNT; ++i)
                object.SetProperty(design::PROPERTY(design::EFFECT_OFFSET_U + i), params->value(i).toStdString());
            object.SetProperty(design::ENTITY_KIND, kind);
            object.SetProperty(design::ENTITY_NAME, name.toStdString());
            object.SetProperty(design::RESOURCE_ID, resourceId);
            m_pContext->entities().writeEntityTransform(object, entityId);
        });
    appendSphereObject(objectId);
}

void EntityPlacement::writeDroppedParticleSystem(quint32 entityId, quint32 resourceId)
{
    const std::vector<unsigned int> definitions = definitionsOf(resourceId);
    // No definition at all means no object; definitions without a name still give an object, with
    // an empty name.
    if (definitions.empty())
        return;
    const IObject* definition = firstNamed(definitions);
    writeParticleSystem(entityId, resourceId, definition != nullptr ? definitionName(*definition) : QString());
}

void EntityPlacement::writeParticleSystem(quint32 entityId, quint32 resourceId, const QString& name)
{
    m_pContext->entities().writeEntityObject(design::SCENE_ENTITY, entityId, name, [&](IObject& object) {
        object.SetProperty(design::ENTITY_SCENE, AbstractImpliment::currentSceneID());
        object.SetProperty(design::ENTITY_OBJECT_ID, object.GetId());
        object.SetProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_PARTICLE_SYSTEM));
        object.SetProperty(design::ENTITY_NAME, name.toStdString());
        object.SetProperty(design::RESOURCE_ID, resourceId);
        m_pContext->entities().writeEntityTransform(object, entityId);
    });
    m_pContext->entities().refreshEditSphere(AbstractImpliment::currentSphereID());
}

} // namespace ns_zarn
