// Way-point groups edited from the way-point tree: new groups, renaming, re-ordering between groups, deleting groups.
#include "waypointgroups.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "abstractimpliment.h"
#include "entitydeletion.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "recordedit.h"
#include "sceneentities.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"

namespace ns_zarn {

namespace {
// The group's list of way points replaced by the given ids.
void rewriteWayPoints(quint32 groupId, const QList<quint32>& wayPoints)
{
    IObject* group = objectById(groupId);
    if (group == nullptr)
        return;
    // The array property is created when missing, so the clear and the pushes always have a list
    // to act on. An unknown group id is skipped silently.
    if (!group->HaveProperty(design::GROUP_WAY_POINTS))
        group->AddEmptyProperty(design::GROUP_WAY_POINTS);
    group->ClearArray(design::GROUP_WAY_POINTS);
    for (quint32 id : wayPoints)
        group->PushBack(design::GROUP_WAY_POINTS, static_cast<unsigned int>(id));
}
} // namespace

WayPointGroups::WayPointGroups(WorldEditorContext& context) : m_pContext(&context) {}

void WayPointGroups::addGroup()
{
    IObject* scene = AbstractImpliment::currentSceneObject();
    if (scene == nullptr)
        return;
    // The new group is created with recording off, so it is no undo step. Recording is switched
    // back on before the announcement.
    objectEngine()->DisableDataRecording();
    IObject& group = objectEngine()->CreateIObject(design::WAY_POINT_GROUP, true, OBJECT_PARTY_GAME);
    group.SetProperty(design::ENTITY_NAME, std::string("Way Points Group"));
    group.AddEmptyProperty(design::GROUP_WAY_POINTS);
    // The group's id is appended to the scene's list of further groups.
    appendId(*scene, design::SCENE_WAY_POINT_GROUPS, group.GetId());
    objectEngine()->EnableDataRecording();
    Q_EMIT MessageHandler::getInstance()->addWayPointsCompleted(group.GetId());
}

void WayPointGroups::rename(quint32 groupId, const QString& name)
{
    // An id of 0 counts as no group, and no lookup is made for it.
    IObject* group = groupId == 0 ? nullptr : objectById(groupId);
    if (group == nullptr)
        return;
    recordEdit(AbstractImpliment::currentSphereID(),
               [&] { group->SetProperty(design::ENTITY_NAME, name.toStdString()); });
}

void WayPointGroups::rewrite(quint32 dragParentId, const QList<quint32>& dragParentChildrenId, quint32 dropParentId,
                             const QList<quint32>& dropParentChildrenId)
{
    // Both lists are replaced inside one recorded edit, so they form a single undo step. When the
    // drag and drop parents are the same group, the drop list is written last and is what remains.
    recordEdit(AbstractImpliment::currentSphereID(), [&] {
        rewriteWayPoints(dragParentId, dragParentChildrenId);
        rewriteWayPoints(dropParentId, dropParentChildrenId);
    });
}

void WayPointGroups::deleteGroups(const QList<quint32>& groupIds)
{
    IObject* scene = AbstractImpliment::currentSceneObject();
    if (groupIds.isEmpty() || scene == nullptr)
        return;
    // This maps way-point object ids to the entities shown for them, so their scene entities can
    // be deleted too.
    const EntityObjectMap& common = m_pContext->entities().entityObjects();
    recordEdit(AbstractImpliment::currentSphereID(), [&] {
        for (quint32 groupId : groupIds) {
            const IObject* group = objectById(groupId);
            if (group == nullptr)
                continue;
            // Each way point that has an entity is deleted through the deletion helper, inside the
            // same package. Object ids with no entity are skipped.
            for (quint32 objectId : listedIds(*group, design::GROUP_WAY_POINTS)) {
                const quint32 entityId = common.entityOf(objectId);
                if (entityId != EntityObjectMap::NONE)
                    m_pContext->deletion().deleteEntity(entityId);
            }
            // The scene's unclassified-group slot is removed when it names this group.
            if (scene->HaveProperty(design::SCENE_UNCLASSIFIED_GROUP) &&
                (*scene)[design::SCENE_UNCLASSIFIED_GROUP].AsUint32() == groupId)
                scene->DeleteProperty(design::SCENE_UNCLASSIFIED_GROUP);
            // Only the first occurrence of the id in the scene's group list is removed.
            eraseFirstId(*scene, design::SCENE_WAY_POINT_GROUPS, groupId);
            // The group object is destroyed only after the scene's references to it are gone.
            objectEngine()->DestoryIObject(groupId);
        }
    });
    // The redraw and the edit-sphere refresh run once, after the whole package has been recorded.
    m_pContext->view().update();
    m_pContext->entities().refreshEditSphere(AbstractImpliment::currentSphereID());
}

} // namespace ns_zarn
