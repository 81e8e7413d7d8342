// Deleting entities: their graphics objects, their objects with what hangs on them, and the lists naming them.
#include "entitydeletion.h"

#include "DesignRecordIds.h"
#include "GraphicsObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "ResourceNodeKinds.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "abstractimpliment.h"
#include "battleediting.h"
#include "editorcamera.h"
#include "entitybatch.h"
#include "entityselection.h"
#include "messagehandler/busmetatypes.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "recordedit.h"
#include "sceneentities.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"
#include "worldeditorgamedataids.h"
#include "worldeditorlog.h"

namespace ns_zarn {

namespace {

// The index of the first record of the list whose property names the entity, -1 when none.
int findRecord(const IObject& owner, ENUM_OBJECT_PROPERTY list, ENUM_OBJECT_PROPERTY entityProperty, quint32 objectId)
{
    // A linear scan that returns only the first match, so a later record naming the same entity is
    // not found.
    const VeltaneObjectProperty& records = owner[list];
    for (unsigned int i = 0; i < records.Size(); ++i) {
        // Ids without an object, and records lacking the entity property, are skipped instead of
        // failing.
        const IObject* record = objectById(records[i].AsUint32());
        if (record != nullptr && record->HaveProperty(entityProperty) &&
            (*record)[entityProperty].AsUint32() == objectId)
            return static_cast<int>(i);
    }
    return -1;
}

IObject* gameDataOf(const IObject& scene)
{
    // Null if the scene has no game data property or its id names no object.
    if (!scene.HaveProperty(design::SCENE_GAME_DATA))
        return nullptr;
    return objectById(scene[design::SCENE_GAME_DATA].AsUint32());
}

// The kind the graphics library gives a shown entity, a mesh when it shows none.
ENUM_OBJECT_TYPE shownKind(const GraphicsRoot& root, quint32 entityId)
{
    // An id the graphics root doesn't know reports as a mesh, so callers must read the kind before
    // RemoveObject.
    const GraphicsObject* shown = root.GetGraphicsObject(entityId);
    return shown != nullptr ? shown->GetType() : OBJECT_TYPE_MESH;
}

void announceDeleted(const QHash<unsigned int, ENUM_OBJECT_TYPE>& deleted)
{
    // One signal carries every deleted entity with its kind.
    Q_EMIT MessageHandler::getInstance()->deleteEntityFromEditor(deleted);
}
} // namespace

// deleteScript gets each removed entry's script id; what it does with that id is up to the caller.
EntityDeletion::EntityDeletion(WorldEditorContext& context, std::function<void(quint32)> deleteScript)
    : m_pContext(&context), m_deleteScript(std::move(deleteScript))
{
}

void EntityDeletion::deleteRecordEntries(const IObject& record)
{
    // The entry ids are copied first. Every script is deleted before any entry is destroyed, and
    // entries without an object or a script property delete no script.
    const QList<quint32> entries = listedIds(record, gamedata::RECORD_ENTRIES);
    for (quint32 entryId : entries) {
        const IObject* entry = objectById(entryId);
        if (entry != nullptr && entry->HaveProperty(gamedata::ENTRY_SCRIPT))
            m_deleteScript((*entry)[gamedata::ENTRY_SCRIPT].AsUint32());
    }
    // Every listed id is destroyed, including ids whose object was not found above.
    for (quint32 entryId : entries)
        objectEngine()->DestoryIObject(entryId);
}

void EntityDeletion::deleteTriggerRecord(IObject& scene, quint32 objectId)
{
    // History recording of the trigger record classes is turned off first, even when no game data
    // or no record is found below.
    for (ENUM_OBJECT_CLASS recordClass : gamedata::TRIGGER_RECORD_CLASSES)
        objectEngine()->DisalbeHistoryRecordClass(recordClass);
    IObject* gameData = gameDataOf(scene);
    if (gameData == nullptr || !gameData->HaveProperty(gamedata::GAME_DATA_TRIGGERS))
        return;
    const int index = findRecord(*gameData, gamedata::GAME_DATA_TRIGGERS, gamedata::TRIGGER_RECORD_ENTITY, objectId);
    if (index < 0)
        return;
    const quint32 recordId = (*gameData)[gamedata::GAME_DATA_TRIGGERS][static_cast<unsigned int>(index)].AsUint32();
    // The record's entries go before the record leaves the triggers list.
    deleteRecordEntries(objectEngine()->GetIObject(recordId));
    // The list slot is erased by index, then the record object itself is destroyed.
    gameData->Erase(gamedata::GAME_DATA_TRIGGERS, static_cast<unsigned int>(index));
    objectEngine()->DestoryIObject(recordId);
}

void EntityDeletion::deleteCharacterRecord(IObject& scene, quint32 objectId)
{
    IObject* gameData = gameDataOf(scene);
    if (gameData == nullptr || !gameData->HaveProperty(gamedata::GAME_DATA_CHARACTERS))
        return;
    const int index =
        findRecord(*gameData, gamedata::GAME_DATA_CHARACTERS, gamedata::CHARACTER_RECORD_ENTITY, objectId);
    if (index < 0)
        return;
    const quint32 recordId = (*gameData)[gamedata::GAME_DATA_CHARACTERS][static_cast<unsigned int>(index)].AsUint32();
    // Unlike the trigger case, history stays on, and the list slot is erased before the record's
    // entries and owned objects are destroyed.
    gameData->Erase(gamedata::GAME_DATA_CHARACTERS, static_cast<unsigned int>(index));
    const IObject& record = objectEngine()->GetIObject(recordId);
    deleteRecordEntries(record);
    // The single owned object, if the property exists, and every id of the owned list are
    // destroyed along with the record.
    if (record.HaveProperty(gamedata::CHARACTER_RECORD_OWNED_ONE))
        objectEngine()->DestoryIObject(record[gamedata::CHARACTER_RECORD_OWNED_ONE].AsUint32());
    for (quint32 id : listedIds(record, gamedata::CHARACTER_RECORD_OWNED))
        objectEngine()->DestoryIObject(id);
    objectEngine()->DestoryIObject(recordId);
}

void EntityDeletion::deleteEntity(quint32 entityId)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    // Unselecting and dropping it as the current camera come first, so neither keeps the id of a
    // removed entity.
    m_pContext->selection().unselect(entityId);
    m_pContext->camera().forgetIfCurrent(entityId);
    const quint32 mapped = m_pContext->entities().entityMap().objectOf(entityId);
    // An unmapped entity gives object id 0, which is then used only in the log lines.
    const quint32 objectId = mapped == EntityObjectMap::NONE ? 0 : mapped;
    // The graphics object and the resource entry go in every case, including when the entity has
    // no object.
    root->RemoveObject(entityId);
    m_pContext->entities().entityResources().remove(entityId);
    qCDebug(lcWorldEditor) << "worldeditor delete entity ID is" << entityId;
    // An unmapped entity, or one whose object is gone, only leaves the view.
    IObject* object = mapped == EntityObjectMap::NONE ? nullptr : objectById(mapped);
    // The entity's mapping is kept in this case, since only the view and resource entry were
    // cleared above.
    if (object == nullptr) {
        qCDebug(lcWorldEditor) << "worldeditor delete entity and system object ID is" << entityId << objectId;
        return;
    }
    if (!m_pContext->battle().isEditing()) {
        IObject* scene = AbstractImpliment::currentSceneObject();
        if (scene != nullptr) {
            // The kind is read before the object is destroyed below.
            const quint32 kind = entityKind(*object, EntityObjectMap::NONE);
            // Trigger and character records and the list entry are handled only if the scene has
            // an entity list. The way-point group and the default start point are checked
            // regardless.
            if (scene->HaveProperty(design::SCENE_ENTITIES)) {
                if (kind == OBJECT_TYPE_TRIGGER)
                    deleteTriggerRecord(*scene, objectId);
                else if (kind == OBJECT_TYPE_CHARACTER)
                    deleteCharacterRecord(*scene, objectId);
                // Inside a batch this only counts the id, and the list is written when the
                // outermost batch ends.
                m_pContext->batch().eraseFromSceneEntities(*scene, objectId);
            }
            if (kind == OBJECT_TYPE_WAY_POINT) {
                std::vector<unsigned int> groups;
                // Search fills the ids found for the property and object id, and only the first of
                // them loses the first occurrence of this id.
                objectEngine()->Search(design::GROUP_WAY_POINTS, static_cast<unsigned int>(objectId), groups);
                if (!groups.empty())
                    eraseFirstId(objectEngine()->GetIObject(groups.front()), design::GROUP_WAY_POINTS, objectId);
            }
            // The scene's default start point is dropped when it names this start point, so it
            // never names a destroyed object.
            if (kind == OBJECT_TYPE_START_POINT && scene->HaveProperty(design::SCENE_DEFAULT_START_POINT) &&
                (*scene)[design::SCENE_DEFAULT_START_POINT].AsUint32() == objectId)
                scene->DeleteProperty(design::SCENE_DEFAULT_START_POINT);
            // Reached only with a current scene. Without one, the object is neither destroyed nor
            // unmapped.
            objectEngine()->DestoryIObject(objectId);
            m_pContext->entities().entityObjects().remove(entityId);
        }
    } else if (IObject* battle = m_pContext->battle().battleObject();
               battle != nullptr && battle->HaveProperty(design::BATTLE_ENTITIES)) {
        // In battle editing the object is destroyed and taken out of the battle list and map, but
        // only if the battle object has an entity list.
        objectEngine()->DestoryIObject(objectId);
        eraseFirstId(*battle, design::BATTLE_ENTITIES, objectId);
        m_pContext->entities().battleEntityObjects().remove(entityId);
    }
    qCDebug(lcWorldEditor) << "worldeditor delete entity and system object ID is" << entityId << objectId;
}

void EntityDeletion::deleteSelected()
{
    EntitySelection& selection = m_pContext->selection();
    if (selection.isEmpty())
        return;
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::deleteSelectEntity";
    QHash<unsigned int, ENUM_OBJECT_TYPE> deleted;
    // The sphere is read once, so the same sphere is both recorded and refreshed.
    const quint32 sphere = m_pContext->entities().editSphere();
    GraphicsRoot* root = m_pContext->graphicsRoot();
    // The whole selection goes: the view's selection is emptied at once rather than
    // one entity at a time.
    const QList<quint32> doomed = selection.entities();
    // The view's selection is emptied at once. The ids were copied into doomed first, because
    // deleteEntity unselects one by one.
    selection.hideAndForget();
    // The batch scope lives inside the lambda, so the scene list is written when it ends, before
    // recordEdit returns.
    recordEdit(sphere, [&] {
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::deleteSelectEntity1";
        EntityBatch::Scope batch(m_pContext->batch());
        for (quint32 entityId : doomed) {
            // The kind is read before deleteEntity removes the graphics object, after which
            // shownKind would report a mesh.
            deleted.insert(entityId, shownKind(*root, entityId));
            deleteEntity(entityId);
        }
    });
    // Announced once, after all deletions have finished.
    announceDeleted(deleted);
    m_pContext->entities().refreshEditSphere(sphere);
}

void EntityDeletion::deleteListed(const QList<quint32>& entityIds)
{
    // Unlike deleteSelected, this sends no deleteEntityFromEditor signal and unselects entities
    // one at a time through deleteEntity.
    if (entityIds.isEmpty())
        return;
    const quint32 sphere = m_pContext->entities().editSphere();
    recordEdit(sphere, [&] {
        EntityBatch::Scope batch(m_pContext->batch());
        for (quint32 entityId : entityIds)
            deleteEntity(entityId);
    });
    m_pContext->entities().refreshEditSphere(sphere);
    m_pContext->view().update();
}

void EntityDeletion::deleteByResource(quint32 resourceId, quint32 resourceType)
{
    qCDebug(lcWorldEditor) << "delete entity by resource id" << resourceId << resourceType;
    // A static model's row holds its photo group; its entities name the model group.
    if (resourceType == MESH_RESOURCE)
        resourceId = ResourceManager::GetSingletonPtr()->GetModelGroupOfPhotoGroup(resourceId);
    // Entities are matched by resource id, and QHash iteration order is unspecified, so the order
    // of placed is arbitrary.
    const QHash<quint32, quint32>& resources = m_pContext->entities().entityResources();
    QList<quint32> placed;
    for (auto it = resources.cbegin(); it != resources.cend(); ++it) {
        if (it.value() == resourceId)
            placed.append(it.key());
    }
    QHash<unsigned int, ENUM_OBJECT_TYPE> deleted;
    GraphicsRoot* root = m_pContext->graphicsRoot();
    {
        // The scope is closed in its own block, so the batch ends and the scene list is written
        // before the history is cleared below.
        EntityBatch::Scope batch(m_pContext->batch());
        for (quint32 entityId : placed) {
            deleted.insert(entityId, shownKind(*root, entityId));
            deleteEntity(entityId);
        }
    }
    // These deletions are not recorded: older packages of the sphere could re-create or
    // destroy objects that no longer exist, so the sphere's history ends here.
    if (!placed.isEmpty())
        VeltaneDataLogSystem::GetSingletonPtr()->Clear(AbstractImpliment::currentSphereID());
    // The view is redrawn even when nothing matched.
    m_pContext->view().update();
    // The entity lists drop them now, as for any deletion in the view.
    if (!deleted.isEmpty())
        announceDeleted(deleted);
}

void EntityDeletion::removeDestroyed(EntityObjectMap& map, const QList<quint32>& objectIds, bool commonScene)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    QHash<quint32, ENUM_OBJECT_TYPE> deleted;
    for (quint32 objectId : objectIds) {
        // Object ids with no entity in the map are skipped.
        const quint32 entityId = map.entityOf(objectId);
        if (entityId == EntityObjectMap::NONE)
            continue;
        const ENUM_OBJECT_TYPE kind = shownKind(*root, entityId);
        // commonScene is true for the scene's map and false for the battle map. Only the scene
        // case skips way points, resets the camera and drops resources.
        if (commonScene) {
            // Way points leave the view with their group's list.
            if (kind == OBJECT_TYPE_WAY_POINT)
                continue;
            // Any camera removed this way makes the view forget its current camera, whichever
            // camera that is.
            if (kind == OBJECT_TYPE_CAMERA)
                m_pContext->camera().forgetCurrentCamera();
            m_pContext->entities().entityResources().remove(entityId);
        }
        // The object is not destroyed here. Only the selection, the graphics object and the
        // mapping are removed, in that order.
        m_pContext->selection().unselect(entityId);
        root->RemoveObject(entityId);
        deleted.insert(entityId, kind);
        map.remove(entityId);
    }
    // No redraw and no signal when nothing left.
    if (deleted.isEmpty())
        return;
    m_pContext->view().update();
    announceDeleted(deleted);
}

void EntityDeletion::removeByUndo(const QList<quint32>& objectIds)
{
    removeDestroyed(m_pContext->entities().entityObjects(), objectIds, true);
}

void EntityDeletion::removeFromBattleByUndo(const QList<quint32>& objectIds)
{
    removeDestroyed(m_pContext->entities().battleEntityObjects(), objectIds, false);
}

void EntityDeletion::removeClearedWayPoints(ENUM_OBJECT_PROPERTY property, const VeltaneObjectProperty* cleared)
{
    // Only cleared way-point group lists are handled. Any other property, or a null list, is
    // ignored.
    if (property != design::GROUP_WAY_POINTS || cleared == nullptr)
        return;
    GraphicsRoot* root = m_pContext->graphicsRoot();
    EntityObjectMap& common = m_pContext->entities().entityObjects();
    QHash<quint32, ENUM_OBJECT_TYPE> deleted;
    // Every mapped id of the cleared list is removed and announced as a way point, without asking
    // the graphics root for its kind.
    for (auto it = cleared->Begin(); it != cleared->End(); ++it) {
        // Ids with no entity in the common map are skipped.
        const quint32 entityId = common.entityOf(it->AsUint32());
        if (entityId == EntityObjectMap::NONE)
            continue;
        m_pContext->selection().unselect(entityId);
        root->RemoveObject(entityId);
        deleted.insert(entityId, OBJECT_TYPE_WAY_POINT);
        common.remove(entityId);
    }
    if (!deleted.isEmpty())
        announceDeleted(deleted);
}

} // namespace ns_zarn
