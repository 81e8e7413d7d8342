// Undo and redo answered in the view: graphics objects rebuilt or removed for objects re-created or destroyed.
#include "generalimpliment.h"

#include "CameraObject.h"
#include "GraphicsObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/busmetatypes.h"
#include "messagehandler/messagehandler.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

namespace ns_zarn {

namespace {
// Looks the id up in the object engine singleton. Every caller treats a null result as an object
// that no longer exists and skips it.
IObject* objectOf(quint32 objectId)
{
    return VeltaneObjectEngine::GetSingletonPtr()->GetIObjectPtr(objectId);
}

// An object without an ENTITY_NAME property yields an empty string, so the battle signal below
// still gets a name argument.
QString nameOf(const IObject& object)
{
    return object.HaveProperty(worldobject::ENTITY_NAME)
               ? QString::fromStdString(object[worldobject::ENTITY_NAME].AsString())
               : QString();
}
} // namespace

// Only sets the refresh flag for the edit sphere; nothing is redrawn here.
void GeneralImpliment::resetEditorUIRefreshParameters()
{
    m_bRefreshEditSphere = true;
}

void GeneralImpliment::addEntityByRedoUndoOperation(const QList<quint32>& objectIds)
{
    // The batch lives until the function returns, so every load in the loop and the final update
    // happen while it exists.
    ModelGroupBatch batch(*this);
    for (quint32 objectId : objectIds) {
        const IObject* object = objectOf(objectId);
        // A way-point group comes back with its list of way points.
        if (object == nullptr || object->GetClass() == worldobject::WAY_POINT_GROUP)
            continue;
        // Builds the graphics for one re-created object. Objects the engine no longer has were
        // skipped above.
        loadEntityByObjectID(objectId);
    }
    // One redraw for the whole list rather than one per object.
    m_pWorldEditor->update();
}

void GeneralImpliment::addEntityToBattleByRedoUndoOperation(const QList<quint32>& objectIds)
{
    GraphicsRoot* root = graphicsRoot();
    MessageHandler* bus = MessageHandler::getInstance();
    for (quint32 objectId : objectIds) {
        const IObject* object = objectOf(objectId);
        if (object == nullptr || !object->HaveProperty(worldobject::ENTITY_KIND))
            continue;
        // The kind picks what gets built. For a kind other than camera or battle position,
        // entityId stays EntityObjectMap::NONE and is still recorded and announced below.
        const quint32 kind = (*object)[worldobject::ENTITY_KIND].AsUint32();
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::loadEntityByObjectID:entity Type is" << kind;
        quint32 entityId = EntityObjectMap::NONE;
        if (kind == OBJECT_TYPE_CAMERA) {
            entityId = root->AddCamera(VISIABLE_MASK_SCENE_MARKER);
            // If the new graphics object is not a CameraObject, no placement or lens setting is
            // applied, but the pair is still recorded.
            if (auto* camera = dynamic_cast<CameraObject*>(root->GetGraphicsObject(entityId))) {
                camera->ShowCameraView(true);
                placeFromObject(entityId, *object);
                // Each lens value is set only when the object stores it; otherwise the camera
                // keeps its own value.
                if (object->HaveProperty(worldobject::CAMERA_FOV))
                    camera->SetFov((*object)[worldobject::CAMERA_FOV].AsReal());
                if (object->HaveProperty(worldobject::CAMERA_NEAR_CLIP))
                    camera->SetNearClipDistance((*object)[worldobject::CAMERA_NEAR_CLIP].AsReal());
                if (object->HaveProperty(worldobject::CAMERA_FAR_CLIP))
                    camera->SetFarClipDistance((*object)[worldobject::CAMERA_FAR_CLIP].AsReal());
                if (object->HaveProperty(worldobject::CAMERA_MODE))
                    camera->m_CameraMode =
                        static_cast<uint16_t>((*object)[worldobject::CAMERA_MODE].AsUint32() & 0xFFFFu);
            }
        } else if (kind == OBJECT_TYPE_BATTLE_POSITION) {
            entityId = root->AddPositionCircle(VISIABLE_MASK_SCENE_ENTITY);
            placeFromObject(entityId, *object);
        }
        // The key is the entity id, which is what the delete path's entityOf and remove work with.
        // This map is separate from m_hashEntityObject.
        m_hashBattleEntityObject.insert(entityId, objectId);
        Q_EMIT bus->battleEntityAddToBattleScene(entityId, objectId, nameOf(*object));
    }
    m_pWorldEditor->update();
}

void GeneralImpliment::deleteEntityByRedoUndoOperation(const QList<quint32>& objectIds)
{
    GraphicsRoot* root = graphicsRoot();
    QHash<quint32, ENUM_OBJECT_TYPE> deleted;
    for (quint32 objectId : objectIds) {
        // An object with no graphics entity maps to NONE and is skipped.
        const quint32 entityId = m_hashEntityObject.entityOf(objectId);
        if (entityId == EntityObjectMap::NONE)
            continue;
        const GraphicsObject* graphics = root->GetGraphicsObject(entityId);
        // An entity whose graphics object cannot be found is reported as a mesh.
        const ENUM_OBJECT_TYPE kind = graphics != nullptr ? graphics->GetType() : OBJECT_TYPE_MESH;
        // Way points leave the view with their group's list.
        if (kind == OBJECT_TYPE_WAY_POINT)
            continue;
        // Without this reset the current camera id would name a removed entity.
        if (kind == OBJECT_TYPE_CAMERA)
            m_nCurrentCameraID = EntityObjectMap::NONE;
        // Unselected before removal, so the selection never holds a removed id.
        unselectEntity(entityId);
        root->RemoveObject(entityId);
        deleted.insert(entityId, kind);
        // Both lookup tables drop the entity, so a later delete of the same object finds NONE and
        // skips it.
        m_hashResource.remove(entityId);
        m_hashEntityObject.remove(entityId);
    }
    // Nothing was removed, so there is no redraw and no signal.
    if (deleted.isEmpty())
        return;
    m_pWorldEditor->update();
    // One signal carries every removed entity with its kind.
    Q_EMIT MessageHandler::getInstance()->deleteEntityFromEditor(deleted);
}

void GeneralImpliment::deleteEntityFromBattleByRedoUndoOperation(const QList<quint32>& objectIds)
{
    GraphicsRoot* root = graphicsRoot();
    QHash<quint32, ENUM_OBJECT_TYPE> deleted;
    for (quint32 objectId : objectIds) {
        const quint32 entityId = m_hashBattleEntityObject.entityOf(objectId);
        if (entityId == EntityObjectMap::NONE)
            continue;
        unselectEntity(entityId);
        // The type is read before RemoveObject, while the graphics object can still be fetched.
        const GraphicsObject* graphics = root->GetGraphicsObject(entityId);
        const ENUM_OBJECT_TYPE kind = graphics != nullptr ? graphics->GetType() : OBJECT_TYPE_MESH;
        root->RemoveObject(entityId);
        deleted.insert(entityId, kind);
        m_hashBattleEntityObject.remove(entityId);
    }
    if (deleted.isEmpty())
        return;
    m_pWorldEditor->update();
    Q_EMIT MessageHandler::getInstance()->deleteEntityFromEditor(deleted);
}

// The first argument is ignored. Only the way-point list of a group is handled, and `cleared`
// holds the ids that were in the array.
void GeneralImpliment::clearArrayCompleteByRedoUndoOperation(quint32, ENUM_OBJECT_PROPERTY property,
                                                             const VeltaneObjectProperty* cleared)
{
    if (property != worldobject::GROUP_WAY_POINTS || cleared == nullptr)
        return;
    GraphicsRoot* root = graphicsRoot();
    QHash<quint32, ENUM_OBJECT_TYPE> deleted;
    for (auto it = cleared->Begin(); it != cleared->End(); ++it) {
        // Each array element is the object id of one way point.
        const quint32 entityId = m_hashEntityObject.entityOf(it->AsUint32());
        if (entityId == EntityObjectMap::NONE)
            continue;
        unselectEntity(entityId);
        root->RemoveObject(entityId);
        // The kind is fixed as a way point, without asking the graphics object.
        deleted.insert(entityId, OBJECT_TYPE_WAY_POINT);
        m_hashEntityObject.remove(entityId);
    }
    // The signal is emitted only when at least one way point had an entity. No redraw is requested
    // here.
    if (!deleted.isEmpty())
        Q_EMIT MessageHandler::getInstance()->deleteEntityFromEditor(deleted);
}

void GeneralImpliment::insertArrayCompleteByRedoUndoOperation(quint32 objectId, ENUM_OBJECT_PROPERTY property)
{
    IObject* group = objectOf(objectId);
    // Only inserts into a group's way-point list are handled, and the group must still exist with
    // that property.
    if (property != worldobject::GROUP_WAY_POINTS || group == nullptr ||
        !group->HaveProperty(worldobject::GROUP_WAY_POINTS))
        return;
    // Rebuilds the group's graphics from its current list of way points.
    buildWayPointGroup(objectId, *group);
    m_pWorldEditor->update();
}

quint32 GeneralImpliment::getEntityIdByObjectId(quint32 objectId) const
{
    // Yields EntityObjectMap::NONE when the object has no entity.
    return entityMap().entityOf(objectId);
}

void GeneralImpliment::reshowSelectionAxis(quint32 entityId)
{
    // An entity that is not selected leaves the axis as it is.
    if (!m_lstSelectedEntities.contains(entityId))
        return;
    GraphicsRoot* root = graphicsRoot();
    root->HideObjectAxis();
    // Every selected entity is toggled again, and only the id returned for the last one is kept.
    // For a selection of {5, 9}, the axis is shown at the result for 9.
    for (quint32 selected : qAsConst(m_lstSelectedEntities))
        m_nAxisEntityID = root->ToggleObjectFromSelection(selected);
    root->ShowObjectAxis(m_nAxisEntityID);
}

} // namespace ns_zarn
