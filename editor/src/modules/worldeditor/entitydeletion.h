// Deleting entities: their graphics objects, their objects with what hangs on them, and the lists naming them.
#pragma once

#include "ObjectEngineTypes.h"

#include <QList>

namespace ns_zarn {

class EntityObjectMap;
class GeneralImpliment;
class IObject;
class VeltaneObjectProperty;

// Every deletion ends in deleteEntity, which opens no undo package of its own: its
// caller decides whether the deletion is recorded. A trigger or character takes its
// game-data record with it; the scripts of the record's entries go to the scene
// manager through GeneralImpliment::deleteScript. GUI thread only.
class EntityDeletion {
public:
    explicit EntityDeletion(GeneralImpliment& general);

    // Every selected entity, in one package of the edit sphere.
    void deleteSelected();
    void deleteEntity(quint32 entityId);
    // The entities an entity list names, in one package.
    void deleteListed(const QList<quint32>& entityIds);
    // Every entity placed from a resource, unrecorded: the scene's history ends there.
    void deleteByResource(quint32 resourceId, quint32 resourceType);
    // The view following undo and redo: the graphics objects of destroyed objects
    // removed from the scene or the battle, the way points of a cleared list removed.
    void removeByUndo(const QList<quint32>& objectIds);
    void removeFromBattleByUndo(const QList<quint32>& objectIds);
    void removeClearedWayPoints(ENUM_OBJECT_PROPERTY property, const VeltaneObjectProperty* cleared);

private:
    // Destroys the game-data records of a deleted trigger or character.
    void deleteTriggerRecord(IObject& scene, quint32 objectId);
    void deleteCharacterRecord(IObject& scene, quint32 objectId);
    // Destroys the entries of a trigger or character record, their scripts announced first.
    void deleteRecordEntries(const IObject& record);
    // Removes the shown entities of destroyed objects of the map and tells the panels;
    // in the common scene way points stay (they leave with their group's list).
    void removeDestroyed(EntityObjectMap& map, const QList<quint32>& objectIds, bool commonScene);

    GeneralImpliment* m_pGeneral;
};

} // namespace ns_zarn
