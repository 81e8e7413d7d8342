// Placing entities dragged in from the resource browser: the graphics object on the drop, its object on release.
#include "generalimpliment.h"

#include "GraphicsRoot.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "VeltaneObjectEngine.h"
#include "effectdefinition.h"
#include "messagehandler/messagehandler.h"
#include "recordedit.h"
#include "redoundomanager/dataspheremanager.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

#include <vector>

namespace ns_zarn {

namespace {
VeltaneObjectEngine* objectEngine()
{
    return VeltaneObjectEngine::GetSingletonPtr();
}

// The ids of the definition objects of a resource (property 5205 holds its id).
std::vector<unsigned int> definitionsOf(quint32 resourceId)
{
    std::vector<unsigned int> ids;
    objectEngine()->Search(worldobject::RESOURCE_ID, static_cast<unsigned int>(resourceId), ids);
    return ids;
}

// A model's entity is named after its resource group, up to the first "/".
QString shortNameOf(const QString& groupName)
{
    // Example: "trees/oak/high" gives "trees", and a name without "/" stays whole.
    return groupName.section(QLatin1Char('/'), 0, 0);
}

QString definitionName(const IObject& definition)
{
    return QString::fromStdString(definition[worldobject::DEFINITION_NAME].AsString());
}
} // namespace

// The photo group chosen in the browser maps to a model group, which is loaded before the entity
// is added at the drop point. An invalid group adds nothing.
void GeneralImpliment::dropEntityToEditorByResourceID(quint32 photoGroupId, int x, int y)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    const quint32 group = resources->GetModelGroupOfPhotoGroup(photoGroupId);
    qCDebug(lcWorldEditor) << "the sel item resource id and mesh id is" << photoGroupId;
    if (group == resources->InvalidGroupId())
        return;
    resources->LoadResourceByGroup(group, true, false, 1);
    addMeshEntityByGroup(group, QString::fromStdString(resources->GetGroupName(group)), x, y);
}

void GeneralImpliment::addMeshEntityByGroup(quint32 groupId, const QString&, int x, int y)
{
    GraphicsRoot* root = graphicsRoot();
    // The new entity becomes the dragged one. Clearing the axis and the selection keeps the drag
    // apart from whatever was selected before.
    m_nDragEntityID = root->AddEntityByGroup(groupId, x, y, m_pWorldEditor->renderWindowId(), !m_bEnableCollision,
                                             VISIABLE_MASK_SCENE_ENTITY);
    root->HideObjectAxis();
    m_nAxisEntityID = EntityObjectMap::NONE;
    m_lstSelectedEntities.clear();
    if (m_nDragEntityID != EntityObjectMap::NONE)
        m_hashResource.insert(m_nDragEntityID, groupId);
}

quint32 GeneralImpliment::addCharacter(quint32 resourceId)
{
    GraphicsRoot* root = graphicsRoot();
    root->LoadResource(resourceId);
    const quint32 entityId =
        root->AddCharacter(resourceId, VISIABLE_MASK_SCENE_ENTITY, m_pWorldEditor->renderWindowId());
    // The drag id is set even on failure, so a failed add also clears any earlier drag.
    m_nDragEntityID = entityId;
    if (entityId == EntityObjectMap::NONE)
        return entityId;
    root->SetBakeLightMap(false, entityId);
    m_hashResource.insert(entityId, resourceId);
    return entityId;
}

// With loading true the pending drop parameters and a failed drag id are left alone. Otherwise the
// definition name, type and effect numbers are saved for placeDraggedEntity.
quint32 GeneralImpliment::add2DEffect(quint32 resourceId, quint32 resourceType, bool loading)
{
    VeltaneObjectEngine* engine = objectEngine();
    // The index is built before the search in definitionsOf relies on it.
    engine->BuildSearchIndex(worldobject::RESOURCE_ID);
    const IObject* definition = nullptr;
    for (unsigned int id : definitionsOf(resourceId)) {
        const IObject* candidate = engine->GetIObjectPtr(id);
        if (candidate != nullptr && candidate->HaveProperty(worldobject::DEFINITION_NAME)) {
            definition = candidate;
            break;
        }
    }
    if (definition == nullptr) {
        if (!loading)
            m_nDragEntityID = EntityObjectMap::NONE;
        return EntityObjectMap::NONE;
    }
    const QStringList texts = effectNumberTexts(*definition);
    // Drop types map to object kinds by offset. Example: resourceType DROP_CYLINDER_EFFECT + 2
    // gives OBJECT_TYPE_CYLINDER_EFFECT + 2.
    const quint32 kind = resourceType - DROP_CYLINDER_EFFECT + OBJECT_TYPE_CYLINDER_EFFECT;
    const quint32 entityId =
        addEffectObject(*graphicsRoot(), kind, resourceId, effectAdderNumbers(texts), VISIABLE_MASK_SCENE_MARKER, 0);
    m_nDragEntityID = entityId;
    if (!loading)
        m_lstEffectDropParams = QList<QString>{definitionName(*definition), QString::number(resourceType)} + texts;
    if (entityId != EntityObjectMap::NONE)
        m_hashResource.insert(entityId, resourceId);
    return entityId;
}

// This runs on release and writes the object for the dragged entity. An entity missing from
// m_hashResource gets resource id 0.
void GeneralImpliment::placeDraggedEntity(quint32 entityId, quint32 resourceType)
{
    if (entityId == EntityObjectMap::NONE)
        return;
    const quint32 resourceId = m_hashResource.value(entityId, 0);
    switch (resourceType) {
    case DROP_MODEL:
        addEntityToObjectBase(resourceId, m_nDragEntityID,
                              QString::fromStdString(ResourceManager::GetSingletonPtr()->GetGroupName(resourceId)));
        break;
    case DROP_PARTICLE_SYSTEM:
        placeParticleSystem(entityId, resourceId);
        break;
    case DROP_CYLINDER_EFFECT:
    case DROP_BOARD_EFFECT:
    case DROP_BILLBOARD_EFFECT:
        // Removing the name and the type leaves only the effect numbers, starting at index 0.
        // Clearing afterwards means the next drop starts empty.
        if (m_lstEffectDropParams.size() >= 2) {
            const QString name = m_lstEffectDropParams.takeFirst();
            const quint32 type = m_lstEffectDropParams.takeFirst().toUInt();
            add2DEffectToObjectBase(entityId, resourceId, name, type, &m_lstEffectDropParams);
            m_lstEffectDropParams.clear();
        }
        break;
    case DROP_CHARACTER:
        addCharacterToObjectBase(entityId, resourceId);
        break;
    default:
        break;
    }
    refreshEditSphere(currentSphereID());
}

quint32 GeneralImpliment::writeEntityObject(ENUM_OBJECT_CLASS objectClass, quint32 entityId, const QString& name,
                                            const std::function<void(IObject&)>& write)
{
    quint32 objectId = worldobject::NONE;
    // Creating the object, writing its properties and appending it to the scene's entities all
    // happen inside one recordEdit call on the current sphere.
    recordEdit(currentSphereID(), [&] {
        IObject& object = objectEngine()->CreateIObject(objectClass, true, OBJECT_PARTY_GAME);
        objectId = object.GetId();
        write(object);
        appendToSceneEntities(objectId);
    });
    // The entity-to-object link and the signal come after the edit, once the object id is known.
    m_hashEntityObject.insert(entityId, objectId);
    Q_EMIT MessageHandler::getInstance()->dragEntityIntoEditor(name, entityId, objectId);
    return objectId;
}

void GeneralImpliment::writeEntityTransform(IObject& object, quint32 entityId)
{
    GraphicsRoot* root = graphicsRoot();
    object.SetProperty(worldobject::POSITION, root->GetObjectPosition(entityId));
    object.SetProperty(worldobject::ENTITY_ORIENTATION, root->GetObjectOritention(entityId));
}

void GeneralImpliment::addEntityToObjectBase(quint32 resourceId, quint32 entityId, const QString& name)
{
    GraphicsRoot* root = graphicsRoot();
    const QString shortName = shortNameOf(name);
    const quint32 objectId = writeEntityObject(worldobject::SCENE_ENTITY, entityId, shortName, [&](IObject& object) {
        object.AddProperty(worldobject::ENTITY_SCENE, currentSceneID());
        object.AddProperty(worldobject::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_MESH));
        object.AddProperty(worldobject::ENTITY_MODEL_GROUP, resourceId);
        object.AddProperty(worldobject::ENTITY_NAME, shortName.toStdString());
        writeEntityTransform(object, entityId);
        // The bake flag is read back from the graphics entity rather than set, so the object
        // records the entity's current state.
        const bool bakeLightMap = root->GetBakeLightMap(entityId);
        object.SetProperty(worldobject::ENTITY_BAKE_LIGHT_MAP, bakeLightMap);
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::addEntityToObjectBase()  ****************** " << bakeLightMap;
        object.AddProperty(worldobject::ENTITY_SCALE, root->GetObjectScale(entityId));
    });
    // The new object is also listed in the current sphere.
    DataSphereManager::getInstance()->appendSphereObject(currentSphereID(), objectId);
}

void GeneralImpliment::addCharacterToObjectBase(quint32 entityId, quint32 resourceId)
{
    QString name;
    // The name comes from the first character-class definition of the resource. It stays empty if
    // there is none or it has no name, and the search stops at that first one either way.
    for (unsigned int id : definitionsOf(resourceId)) {
        const IObject* definition = objectEngine()->GetIObjectPtr(id);
        if (definition != nullptr && definition->GetClass() == worldobject::CHARACTER_DEFINITION) {
            if (definition->HaveProperty(worldobject::DEFINITION_NAME))
                name = definitionName(*definition);
            break;
        }
    }
    writeEntityObject(worldobject::SCENE_ENTITY, entityId, name, [&](IObject& object) {
        object.SetProperty(worldobject::ENTITY_SCENE, currentSceneID());
        object.SetProperty(worldobject::ENTITY_OBJECT_ID, object.GetId());
        object.SetProperty(worldobject::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_CHARACTER));
        object.SetProperty(worldobject::ENTITY_NAME, name.toStdString());
        object.SetProperty(worldobject::RESOURCE_ID, resourceId);
        writeEntityTransform(object, entityId);
        object.SetProperty(worldobject::ENTITY_SCALE, graphicsRoot()->GetObjectScale(entityId));
    });
    refreshEditSphere(currentSphereID());
}

void GeneralImpliment::add2DEffectToObjectBase(quint32 entityId, quint32 resourceId, const QString& name,
                                               quint32 resourceType, QList<QString>* params)
{
    const quint32 kind = resourceType - DROP_CYLINDER_EFFECT + OBJECT_TYPE_CYLINDER_EFFECT;
    const quint32 objectId = writeEntityObject(worldobject::SCENE_ENTITY, entityId, name, [&](IObject& object) {
        object.SetProperty(worldobject::ENTITY_SCENE, currentSceneID());
        object.SetProperty(worldobject::ENTITY_OBJECT_ID, object.GetId());
        // The numbers go into consecutive properties starting at EFFECT_OFFSET_U. QList::value
        // gives an empty string past the end, so a short list writes empty values.
        for (int i = 0; i < worldobject::EFFECT_NUMBER_COUNT; ++i)
            object.SetProperty(worldobject::PROPERTY(worldobject::EFFECT_OFFSET_U + i), params->value(i).toStdString());
        object.SetProperty(worldobject::ENTITY_KIND, kind);
        object.SetProperty(worldobject::ENTITY_NAME, name.toStdString());
        object.SetProperty(worldobject::RESOURCE_ID, resourceId);
        writeEntityTransform(object, entityId);
    });
    DataSphereManager::getInstance()->appendSphereObject(currentSphereID(), objectId);
}

} // namespace ns_zarn
