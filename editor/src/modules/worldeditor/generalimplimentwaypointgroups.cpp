// Way-point group edits from the way-point tree: renaming, re-ordering between groups, deleting groups.
#include "generalimpliment.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "recordedit.h"
#include "worldeditor.h"

namespace ns_zarn {

namespace {
// Shorthand for the engine singleton used throughout this file.
VeltaneObjectEngine* objectEngine()
{
    return VeltaneObjectEngine::GetSingletonPtr();
}

// The group's list of way points replaced by the given ids.
void rewriteWayPoints(quint32 groupId, const QList<quint32>& wayPoints)
{
    // A group the engine does not have is left alone. A missing list is added empty first, so
    // ClearArray and PushBack have an array to work on. The given order is kept.
    IObject* group = objectEngine()->GetIObjectPtr(groupId);
    if (group == nullptr)
        return;
    if (!group->HaveProperty(design::GROUP_WAY_POINTS))
        group->AddEmptyProperty(design::GROUP_WAY_POINTS);
    group->ClearArray(design::GROUP_WAY_POINTS);
    for (quint32 id : wayPoints)
        group->PushBack(design::GROUP_WAY_POINTS, static_cast<unsigned int>(id));
}
} // namespace

void GeneralImpliment::changeWayPointsName(quint32 objectId, const QString& name)
{
    // Id 0 counts as no group, without asking the engine.
    IObject* group = objectId == 0 ? nullptr : objectEngine()->GetIObjectPtr(objectId);
    if (group == nullptr)
        return;
    // The rename runs inside recordEdit, tied to the current sphere.
    recordEdit(currentSphereID(), [&] { group->SetProperty(design::ENTITY_NAME, name.toStdString()); });
}

// Both groups are rewritten in one recordEdit. If the drag and drop parents are the same group,
// the second rewrite wins and the group ends with dropParentChildrenId.
void GeneralImpliment::resetWayPointsData(uint dragParentId, QList<quint32> dragParentChildrenId, uint dropParentId,
                                          QList<quint32> dropParentChildrenId)
{
    recordEdit(currentSphereID(), [&] {
        rewriteWayPoints(dragParentId, dragParentChildrenId);
        rewriteWayPoints(dropParentId, dropParentChildrenId);
    });
}

void GeneralImpliment::deleteWayPoints(const QList<quint32>& groupIds)
{
    IObject* scene = currentSceneObject();
    // An empty list or a missing scene changes nothing, and there is no redraw.
    if (groupIds.isEmpty() || scene == nullptr)
        return;
    recordEdit(currentSphereID(), [&] {
        for (quint32 groupId : groupIds) {
            const IObject* group = objectEngine()->GetIObjectPtr(groupId);
            if (group == nullptr)
                continue;
            // The group's way-point ids are copied out before any entity is deleted.
            QList<quint32> wayPoints;
            if (group->HaveProperty(design::GROUP_WAY_POINTS)) {
                const VeltaneObjectProperty& list = (*group)[design::GROUP_WAY_POINTS];
                for (auto it = list.Begin(); it != list.End(); ++it)
                    wayPoints.append(it->AsUint32());
            }
            // Only way points that have an entity are removed from the editor; the rest are passed
            // over.
            for (quint32 objectId : wayPoints) {
                const quint32 entityId = m_hashEntityObject.entityOf(objectId);
                if (entityId != EntityObjectMap::NONE)
                    deleteEntityFromEditorByEntityID(entityId);
            }
            // If the group is the scene's unclassified group, that reference is dropped.
            if (scene->HaveProperty(design::SCENE_UNCLASSIFIED_GROUP) &&
                (*scene)[design::SCENE_UNCLASSIFIED_GROUP].AsUint32() == groupId)
                scene->DeleteProperty(design::SCENE_UNCLASSIFIED_GROUP);
            if (scene->HaveProperty(design::SCENE_WAY_POINT_GROUPS)) {
                const VeltaneObjectProperty& groups = (*scene)[design::SCENE_WAY_POINT_GROUPS];
                // Only the first matching entry is erased; the loop stops there because later
                // indices shift after Erase.
                for (unsigned int i = 0; i < groups.Size(); ++i) {
                    if (groups[i].AsUint32() == groupId) {
                        scene->Erase(design::SCENE_WAY_POINT_GROUPS, i);
                        break;
                    }
                }
            }
            // The group object is destroyed last, after its way points and the scene's references
            // to it are gone.
            objectEngine()->DestoryIObject(groupId);
        }
    });
    // One redraw and one sphere refresh after all groups, outside the recorded edit.
    m_pWorldEditor->update();
    refreshEditSphere(currentSphereID());
}

} // namespace ns_zarn
