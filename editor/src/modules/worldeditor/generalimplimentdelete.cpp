// Deleting entities: their graphics objects, their objects with what hangs on them, and the lists naming them.
#include "generalimpliment.h"

#include "CameraObject.h"
#include "GraphicsObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/busmetatypes.h"
#include "messagehandler/messagehandler.h"
#include "recordedit.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

namespace ns_zarn {

namespace {
// Photo group resources are traced back to their model group, because placed entities are filed by
// model group.
constexpr quint32 PHOTO_GROUP_RESOURCE = 12;

VeltaneObjectEngine* objectEngine()
{
    return VeltaneObjectEngine::GetSingletonPtr();
}

// Erases the first occurrence of the value from the array property; false when absent.
bool eraseFirst(IObject& object, ENUM_OBJECT_PROPERTY property, quint32 value)
{
    if (!object.HaveProperty(property))
        return false;
    const VeltaneObjectProperty& list = object[property];
    for (unsigned int i = 0; i < list.Size(); ++i) {
        if (list[i].AsUint32() == value) {
            object.Erase(property, i);
            return true;
        }
    }
    return false;
}

// The index of the first record of the list whose property names the entity, -1 when none.
int findRecord(const IObject& owner, ENUM_OBJECT_PROPERTY list, ENUM_OBJECT_PROPERTY entityProperty, quint32 objectId)
{
    const VeltaneObjectProperty& records = owner[list];
    for (unsigned int i = 0; i < records.Size(); ++i) {
        const IObject* record = objectEngine()->GetIObjectPtr(records[i].AsUint32());
        if (record != nullptr && record->HaveProperty(entityProperty) &&
            (*record)[entityProperty].AsUint32() == objectId)
            return static_cast<int>(i);
    }
    return -1;
}

// Destroys the entries of a trigger or character record; the scripts they name are
// handed to the scene manager first.
void deleteRecordEntries(const IObject& record, GeneralImpliment& owner)
{
    if (!record.HaveProperty(worldobject::RECORD_ENTRIES))
        return;
    QList<quint32> entries;
    const VeltaneObjectProperty& list = record[worldobject::RECORD_ENTRIES];
    for (auto it = list.Begin(); it != list.End(); ++it) {
        const quint32 entryId = it->AsUint32();
        entries.append(entryId);
        const IObject* entry = objectEngine()->GetIObjectPtr(entryId);
        if (entry != nullptr && entry->HaveProperty(worldobject::ENTRY_SCRIPT))
            Q_EMIT owner.deleteScript((*entry)[worldobject::ENTRY_SCRIPT].AsUint32());
    }
    for (quint32 entryId : entries)
        objectEngine()->DestoryIObject(entryId);
}

// Null when the scene names no game data or the named object does not exist.
IObject* gameDataOf(const IObject& scene)
{
    if (!scene.HaveProperty(worldobject::SCENE_GAME_DATA))
        return nullptr;
    return objectEngine()->GetIObjectPtr(scene[worldobject::SCENE_GAME_DATA].AsUint32());
}
} // namespace

// Turns off history recording for the trigger record classes before anything else, even when no
// record is found. The entries are destroyed before the record is taken out of the list and
// destroyed itself.
void GeneralImpliment::deleteTriggerRecord(IObject& scene, quint32 objectId)
{
    for (ENUM_OBJECT_CLASS recordClass : worldobject::TRIGGER_RECORD_CLASSES)
        objectEngine()->DisalbeHistoryRecordClass(recordClass);
    IObject* gameData = gameDataOf(scene);
    if (gameData == nullptr || !gameData->HaveProperty(worldobject::GAME_DATA_TRIGGERS))
        return;
    const int index =
        findRecord(*gameData, worldobject::GAME_DATA_TRIGGERS, worldobject::TRIGGER_RECORD_ENTITY, objectId);
    if (index < 0)
        return;
    const quint32 recordId = (*gameData)[worldobject::GAME_DATA_TRIGGERS][static_cast<unsigned int>(index)].AsUint32();
    deleteRecordEntries(objectEngine()->GetIObject(recordId), *this);
    gameData->Erase(worldobject::GAME_DATA_TRIGGERS, static_cast<unsigned int>(index));
    objectEngine()->DestoryIObject(recordId);
}

// Takes the record out of the game data list first, then destroys its entries, the single object
// it owns, every object in its owned list, and finally the record itself.
void GeneralImpliment::deleteCharacterRecord(IObject& scene, quint32 objectId)
{
    IObject* gameData = gameDataOf(scene);
    if (gameData == nullptr || !gameData->HaveProperty(worldobject::GAME_DATA_CHARACTERS))
        return;
    const int index =
        findRecord(*gameData, worldobject::GAME_DATA_CHARACTERS, worldobject::CHARACTER_RECORD_ENTITY, objectId);
    if (index < 0)
        return;
    const quint32 recordId =
        (*gameData)[worldobject::GAME_DATA_CHARACTERS][static_cast<unsigned int>(index)].AsUint32();
    gameData->Erase(worldobject::GAME_DATA_CHARACTERS, static_cast<unsigned int>(index));
    const IObject& record = objectEngine()->GetIObject(recordId);
    deleteRecordEntries(record, *this);
    if (record.HaveProperty(worldobject::CHARACTER_RECORD_OWNED_ONE))
        objectEngine()->DestoryIObject(record[worldobject::CHARACTER_RECORD_OWNED_ONE].AsUint32());
    if (record.HaveProperty(worldobject::CHARACTER_RECORD_OWNED)) {
        // Owned ids are copied out before being destroyed, for the same reason as with the
        // entries.
        QList<quint32> owned;
        const VeltaneObjectProperty& list = record[worldobject::CHARACTER_RECORD_OWNED];
        for (auto it = list.Begin(); it != list.End(); ++it)
            owned.append(it->AsUint32());
        for (quint32 id : owned)
            objectEngine()->DestoryIObject(id);
    }
    objectEngine()->DestoryIObject(recordId);
}

// Removes the entity from the view and, when it has an object, destroys that object and removes it
// from every list that names it. Deleting the current camera first hides its view and leaves no
// current camera.
void GeneralImpliment::deleteEntityFromEditorByEntityID(quint32 entityId)
{
    GraphicsRoot* root = graphicsRoot();
    unselectEntity(entityId);
    if (entityId == m_nCurrentCameraID) {
        if (auto* camera = dynamic_cast<CameraObject*>(root->GetGraphicsObject(entityId)))
            camera->ShowCameraView(false);
        m_nCurrentCameraID = EntityObjectMap::NONE;
    }
    const quint32 mapped = entityMap().objectOf(entityId);
    // Unmapped entities report object 0 in the log.
    const quint32 objectId = mapped == EntityObjectMap::NONE ? 0 : mapped;
    root->RemoveObject(entityId);
    m_hashResource.remove(entityId);
    qCDebug(lcWorldEditor) << "worldeditor delete entity ID is" << entityId;
    // An unmapped entity, or one whose object is gone, only leaves the view.
    IObject* object = mapped == EntityObjectMap::NONE ? nullptr : objectEngine()->GetIObjectPtr(mapped);
    if (object == nullptr) {
        qCDebug(lcWorldEditor) << "worldeditor delete entity and system object ID is" << entityId << objectId;
        return;
    }
    if (!m_bBattleEditing) {
        IObject* scene = currentSceneObject();
        if (scene != nullptr) {
            // A missing kind becomes NONE, which matches no kind below, so only the generic
            // clean-up runs.
            const quint32 kind = object->HaveProperty(worldobject::ENTITY_KIND)
                                     ? (*object)[worldobject::ENTITY_KIND].AsUint32()
                                     : EntityObjectMap::NONE;
            if (scene->HaveProperty(worldobject::SCENE_ENTITIES)) {
                if (kind == OBJECT_TYPE_TRIGGER)
                    deleteTriggerRecord(*scene, objectId);
                else if (kind == OBJECT_TYPE_CHARACTER)
                    deleteCharacterRecord(*scene, objectId);
                // During batch erasing the object is only counted; eraseFromSceneEntities later
                // drops that many occurrences in one pass instead of scanning the list once per
                // entity.
                if (m_bBatchErasing)
                    ++m_hashPendingSceneErase[objectId];
                else
                    eraseFirst(*scene, worldobject::SCENE_ENTITIES, objectId);
            }
            // A way point is taken out of the first group whose way point list holds it.
            if (kind == OBJECT_TYPE_WAY_POINT) {
                std::vector<unsigned int> groups;
                objectEngine()->Search(worldobject::GROUP_WAY_POINTS, static_cast<unsigned int>(objectId), groups);
                if (!groups.empty())
                    eraseFirst(objectEngine()->GetIObject(groups.front()), worldobject::GROUP_WAY_POINTS, objectId);
            }
            // The scene forgets its default start point only when that default is the object being
            // deleted.
            if (kind == OBJECT_TYPE_START_POINT && scene->HaveProperty(worldobject::SCENE_DEFAULT_START_POINT) &&
                (*scene)[worldobject::SCENE_DEFAULT_START_POINT].AsUint32() == objectId)
                scene->DeleteProperty(worldobject::SCENE_DEFAULT_START_POINT);
            objectEngine()->DestoryIObject(objectId);
            m_hashEntityObject.remove(entityId);
        }
    } else if (IObject* battle = currentBattleObject();
               battle != nullptr && battle->HaveProperty(worldobject::BATTLE_ENTITIES)) {
        objectEngine()->DestoryIObject(objectId);
        eraseFirst(*battle, worldobject::BATTLE_ENTITIES, objectId);
        m_hashBattleEntityObject.remove(entityId);
    }
    qCDebug(lcWorldEditor) << "worldeditor delete entity and system object ID is" << entityId << objectId;
}

// Drops as many occurrences of each id as were counted and keeps the rest. With the list [5, 7, 5,
// 9] and one 5 counted, the first 5 goes and the result is [7, 5, 9]. The counts are cleared on
// every path, and the list is rewritten only when its size changed.
void GeneralImpliment::eraseFromSceneEntities()
{
    IObject* scene = currentSceneObject();
    if (m_hashPendingSceneErase.isEmpty() || scene == nullptr || !scene->HaveProperty(worldobject::SCENE_ENTITIES)) {
        m_hashPendingSceneErase.clear();
        return;
    }
    std::vector<unsigned int> kept;
    const VeltaneObjectProperty& listed = (*scene)[worldobject::SCENE_ENTITIES];
    kept.reserve(listed.Size());
    for (auto it = listed.Begin(); it != listed.End(); ++it) {
        const quint32 id = it->AsUint32();
        auto pending = m_hashPendingSceneErase.find(id);
        if (pending != m_hashPendingSceneErase.end() && pending.value() > 0)
            --pending.value();
        else
            kept.push_back(id);
    }
    m_hashPendingSceneErase.clear();
    if (kept.size() != listed.Size())
        scene->SetProperty(worldobject::SCENE_ENTITIES, kept);
}

// Works on a copy of the selection, and the live list is emptied first, so unselecting each entity
// during deletion finds nothing to change. All deletions form one recorded edit.
void GeneralImpliment::deleteSelectEntity()
{
    if (m_lstSelectedEntities.isEmpty())
        return;
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::deleteSelectEntity";
    QHash<unsigned int, ENUM_OBJECT_TYPE> deleted;
    const quint32 sphere = editSphere();
    GraphicsRoot* root = graphicsRoot();
    // The whole selection goes: the view's selection is emptied at once rather than
    // one entity at a time.
    const QList<quint32> selection = m_lstSelectedEntities;
    root->HideObjectAxis();
    m_lstSelectedEntities.clear();
    recordEdit(sphere, [&] {
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::deleteSelectEntity1";
        SceneEntityEraseBatch batch(*this);
        for (quint32 entityId : selection) {
            const GraphicsObject* shown = root->GetGraphicsObject(entityId);
            // An entity with no graphics object is reported as a mesh.
            deleted.insert(entityId, shown != nullptr ? shown->GetType() : OBJECT_TYPE_MESH);
            deleteEntityFromEditorByEntityID(entityId);
        }
    });
    m_lstSelectedEntities.clear();
    // The axis was hidden above, so no entity keeps it.
    m_nAxisEntityID = EntityObjectMap::NONE;
    Q_EMIT MessageHandler::getInstance()->deleteEntityFromEditor(deleted);
    refreshEditSphere(sphere);
}

void GeneralImpliment::deleteEntitiesInSceneEntityManager(const QList<quint32>& entityIds)
{
    if (entityIds.isEmpty())
        return;
    const quint32 sphere = editSphere();
    recordEdit(sphere, [&] {
        SceneEntityEraseBatch batch(*this);
        for (quint32 entityId : entityIds)
            deleteEntityFromEditorByEntityID(entityId);
    });
    refreshEditSphere(sphere);
    m_pWorldEditor->update();
}

// Ids are gathered first because each deletion removes its entry from m_hashResource, which must
// not change while it is being walked.
void GeneralImpliment::deleteEntityByResourceID(quint32 resourceId, quint32 resourceType)
{
    qCDebug(lcWorldEditor) << "delete entity by resource id" << resourceId << resourceType;
    if (resourceType == PHOTO_GROUP_RESOURCE)
        resourceId = ResourceManager::GetSingletonPtr()->GetModelGroupOfPhotoGroup(resourceId);
    QList<quint32> placed;
    for (auto it = m_hashResource.cbegin(); it != m_hashResource.cend(); ++it) {
        if (it.value() == resourceId)
            placed.append(it.key());
    }
    {
        SceneEntityEraseBatch batch(*this);
        for (quint32 entityId : placed)
            deleteEntityFromEditorByEntityID(entityId);
    }
    // These deletions are not recorded: older packages of the sphere could re-create or
    // destroy objects that no longer exist, so the sphere's history ends here.
    if (!placed.isEmpty())
        VeltaneDataLogSystem::GetSingletonPtr()->Clear(currentSphereID());
    m_pWorldEditor->update();
}

} // namespace ns_zarn
