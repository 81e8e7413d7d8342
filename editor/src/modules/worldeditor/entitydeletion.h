// Deleting entities: their graphics objects, their objects with what hangs on them, and the lists naming them.
#pragma once

#include "ObjectEngineTypes.h"

#include <QList>

#include <functional>

namespace ns_zarn {

class EntityObjectMap;
class IObject;
class VeltaneObjectProperty;
class WorldEditorContext;

// Every deletion ends in deleteEntity, which opens no undo package of its own: its
// caller decides whether the deletion is recorded. A trigger or character takes its
// game-data record with it; the scripts of the record's entries are announced to the
// scene manager through the callback it was made with. GUI thread only.
class EntityDeletion {
public:
    // deleteScript announces a script whose entry goes with its entity.
    EntityDeletion(WorldEditorContext& context, std::function<void(quint32)> deleteScript);

    // Every selected entity, in one package of the edit sphere.
    void deleteSelected();
    void deleteEntity(quint32 entityId);
    // The entities an entity list names, in one package.
    void deleteListed(const QList<quint32>& entityIds);
    // Every entity placed from a resource, unrecorded: the scene's history ends there.
    // The panels are told of them (deleteEntityFromEditor) as of a deletion in the view.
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

    WorldEditorContext* m_pContext;
    std::function<void(quint32)> m_deleteScript;
};

} // namespace ns_zarn
