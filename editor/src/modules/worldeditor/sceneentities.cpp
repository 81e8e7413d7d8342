// The general scene's entities: the maps, the edit sphere and the writing of entity objects.
#include "sceneentities.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "abstractimpliment.h"
#include "battleediting.h"
#include "entityinfoline.h"
#include "entityselection.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "recordedit.h"
#include "redoundomanager/dataspheremanager.h"
#include "viewinputstate.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"

namespace ns_zarn {

// The context is held by pointer and must outlive this object, since every method reaches the
// graphics root, the view, the input state, the selection or the battle through it.
SceneEntities::SceneEntities(WorldEditorContext& context) : m_pContext(&context) {}

void SceneEntities::reset()
{
    // The editor type is left as it was. Raising the refresh flag means the first recorded edit
    // after a reset sets the current edit sphere again.
    m_bEnableCollision = false;
    m_bRefreshEditSphere = true;
    m_hashResource.clear();
    m_hashEntityObject.clear();
    m_hashBattleEntityObject.clear();
}

EntityObjectMap& SceneEntities::entityMap()
{
    // The map is chosen anew on each call, so a reference kept across the start or end of a battle
    // edit can point at the other map from the one returned now.
    return m_pContext->battle().isEditing() ? m_hashBattleEntityObject : m_hashEntityObject;
}

const EntityObjectMap& SceneEntities::entityMap() const
{
    return m_pContext->battle().isEditing() ? m_hashBattleEntityObject : m_hashEntityObject;
}

IObject* SceneEntities::entityObject(quint32 entityId) const
{
    // Only the map in use is searched, so a scene entity mapped only in the common map gives null
    // while a battle is edited.
    const quint32 objectId = entityMap().objectOf(entityId);
    if (objectId == EntityObjectMap::NONE)
        return nullptr;
    return objectById(objectId);
}

quint32 SceneEntities::editSphere() const
{
    const BattleEditing& battle = m_pContext->battle();
    return battle.isEditing() ? battle.sphere() : AbstractImpliment::currentSphereID();
}

void SceneEntities::refreshEditSphere(quint32 sphere)
{
    // Only the first call after a reset or allowEditSphereRefresh reaches the sphere manager. Two
    // edits in a row to different spheres leave the first sphere current until the flag is raised
    // again.
    if (!m_bRefreshEditSphere)
        return;
    DataSphereManager::getInstance()->setCurrentEditSphere(sphere);
    m_bRefreshEditSphere = false;
}

void SceneEntities::appendToSceneEntities(quint32 objectId)
{
    // With no current scene object, the append is skipped and nothing else is done.
    if (IObject* scene = AbstractImpliment::currentSceneObject())
        appendId(*scene, design::SCENE_ENTITIES, objectId);
}

quint32 SceneEntities::writeEntityObject(ENUM_OBJECT_CLASS objectClass, quint32 entityId, const QString& name,
                                         const std::function<void(IObject&)>& write)
{
    // The value is set inside the edit from the new object, before `write` sees that object.
    quint32 objectId = design::NONE;
    // The package always goes to the scene's sphere, not to editSphere, and the mapping below goes
    // into the common map, even while a battle is edited.
    recordEdit(AbstractImpliment::currentSphereID(), [&] {
        IObject& object = objectEngine()->CreateIObject(objectClass, true, OBJECT_PARTY_GAME);
        objectId = object.GetId();
        write(object);
        appendToSceneEntities(objectId);
    });
    // The mapping and the announcement come after EndRecord, so neither is part of the undo
    // package.
    m_hashEntityObject.insert(entityId, objectId);
    // Receivers get the display name, the graphics id and the new object id, in that order.
    Q_EMIT MessageHandler::getInstance()->dragEntityIntoEditor(name, entityId, objectId);
    return objectId;
}

void SceneEntities::writeEntityTransform(IObject& object, quint32 entityId) const
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    // Both values are read back from the graphics object as it stands, so the caller moves it
    // before calling this.
    object.SetProperty(design::POSITION, root->GetObjectPosition(entityId));
    object.SetProperty(design::ENTITY_ORIENTATION, root->GetObjectOritention(entityId));
}

void SceneEntities::placeFromObject(quint32 entityId, const IObject& object) const
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    if (object.HaveProperty(design::POSITION))
        root->SetObjectPosition(entityId, object[design::POSITION].AsVector3());
    if (object.HaveProperty(design::ENTITY_ORIENTATION))
        root->SetObjectOritention(entityId, object[design::ENTITY_ORIENTATION].AsVector4());
}

void SceneEntities::moveUnderCursor(quint32 entityId, const QPoint& position) const
{
    // The last argument is true exactly when collision is off.
    m_pContext->graphicsRoot()->MoveObject(entityId, position.x(), position.y(), m_pContext->view().renderWindowId(),
                                           !m_bEnableCollision);
}

void SceneEntities::moveToPressPosition(quint32 entityId) const
{
    ViewInputState& input = m_pContext->input();
    moveUnderCursor(entityId, input.m_ptMousePress);
    // Because the point is reset to (0, 0), a second call without a new press puts the object
    // under the view's top-left corner, not at the old point.
    input.m_ptMousePress = QPoint(0, 0);
}

void SceneEntities::sendInfoMessage(quint32 entityId) const
{
    // The line is built from the common map even while a battle is edited, together with the
    // selection's entities for the all-bits case.
    Q_EMIT MessageHandler::getInstance()->updateStatusBar(
        entityInfoLine(*m_pContext->graphicsRoot(), m_hashEntityObject, m_pContext->selection().entities(), entityId));
}

} // namespace ns_zarn
