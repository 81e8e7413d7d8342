// Loading a scene's entities: one graphics object per entity object the scene lists, and its way points.
#pragma once

#include "ObjectEngineTypes.h"

#include <QList>

namespace ns_zarn {

class IObject;
class WorldEditorContext;
namespace design {
struct SceneEntityRecord;
}

// Builds the graphics object of an entity object by its kind, places it as the object
// stores it, maps it and announces it to the entity panels. Loading a scene and
// re-creating an undo step's entities are batches (EntityBatch). GUI thread only.
class EntityLoader {
public:
    explicit EntityLoader(WorldEditorContext& context);

    // The current scene's entities, its default start point, then its way points.
    void loadEntities();
    void loadEntity(quint32 objectId);
    // The way points of the scene's unclassified group and of its further groups.
    void loadWayPoints();
    // The graphics objects of a group's way points, announced with loadWayPoints.
    void buildWayPointGroup(quint32 groupId, IObject& group);
    // The view following undo and redo: the scene's entities re-created, a way-point
    // list refilled.
    void addByUndo(const QList<quint32>& objectIds);
    void refillWayPoints(quint32 groupId, ENUM_OBJECT_PROPERTY property);

private:
    // The graphics object of one entity object, read from its record, all bits set when
    // the kind builds none.
    quint32 build(IObject& object, const design::SceneEntityRecord& entity);
    quint32 buildMesh(IObject& object, const design::SceneEntityRecord& entity);
    quint32 buildLight(const design::SceneEntityRecord& entity);
    quint32 buildCamera(const design::SceneEntityRecord& entity);
    quint32 buildAirWall(const design::SceneEntityRecord& entity);

    WorldEditorContext* m_pContext;
};

} // namespace ns_zarn
