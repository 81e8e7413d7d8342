// The general scene's entities: the maps joining graphics objects to their objects, the undo sphere of edits and the
// writing of entity objects.
#pragma once

#include "ObjectEngineTypes.h"
#include "entityobjectmap.h"
#include "worldeditortype.h"

#include <QHash>
#include <QPoint>
#include <QString>

#include <functional>

namespace ns_zarn {

class IObject;
class WorldEditorContext;

// Every placed entity exists twice: as a graphics object (graphics id) and as a
// scene-entity object of the object engine (object id) listed in the scene object's
// property 2005. The common map joins the two for the scene, the battle map while a
// battle is edited. Also the scene's mode and collision flag, which the view writes.
// GUI thread only.
class SceneEntities {
public:
    explicit SceneEntities(WorldEditorContext& context);

    // Empties the maps, switches collision off and lets the next edit set the edit sphere.
    void reset();

    WORLD_EDITOR_TYPE editorType() const { return m_eEditorType; }
    void setEditorType(WORLD_EDITOR_TYPE type) { m_eEditorType = type; }
    bool isCollisionEnabled() const { return m_bEnableCollision; }
    void setCollisionEnabled(bool on) { m_bEnableCollision = on; }

    const EntityObjectMap& entityObjects() const { return m_hashEntityObject; }
    EntityObjectMap& entityObjects() { return m_hashEntityObject; }
    const EntityObjectMap& battleEntityObjects() const { return m_hashBattleEntityObject; }
    EntityObjectMap& battleEntityObjects() { return m_hashBattleEntityObject; }
    // The resource map: graphics id to the resource an entity was made from.
    const QHash<quint32, quint32>& entityResources() const { return m_hashResource; }
    QHash<quint32, quint32>& entityResources() { return m_hashResource; }
    // The battle map while a battle is edited, the common map otherwise.
    EntityObjectMap& entityMap();
    const EntityObjectMap& entityMap() const;
    // The object of an entity of the map in use, null when unmapped or gone.
    IObject* entityObject(quint32 entityId) const;

    // The undo sphere edits go to: the battle's while a battle is edited, else the scene's.
    quint32 editSphere() const;
    // After an edit that made or deleted entities: the first one since the last reset
    // makes the sphere the current edit sphere.
    void refreshEditSphere(quint32 sphere);
    // An undo or redo reached the view: the next such edit sets the edit sphere again.
    void allowEditSphereRefresh() { m_bRefreshEditSphere = true; }

    // Appends the object to the current scene's entity list (2005, made when missing).
    void appendToSceneEntities(quint32 objectId);
    // A new entity object of the class (party 1, class defaults) for a graphics object,
    // written in one package of the scene's sphere: `write` sets its properties, then
    // it joins the scene's list; the entity is mapped to it and announced by name.
    quint32 writeEntityObject(ENUM_OBJECT_CLASS objectClass, quint32 entityId, const QString& name,
                              const std::function<void(IObject&)>& write);
    // The graphics object's position and orientation into 2012 and 4007.
    void writeEntityTransform(IObject& object, quint32 entityId) const;
    // Moves and turns a graphics object as an entity object stores it (what the object
    // lacks stays as the graphics library made it).
    void placeFromObject(quint32 entityId, const IObject& object) const;
    // Puts a graphics object under a point of the view, on the ground unless collision
    // is on.
    void moveUnderCursor(quint32 entityId, const QPoint& position) const;
    // Puts a new graphics object where the last button went down and forgets that
    // point, as the menu adders do.
    void moveToPressPosition(quint32 entityId) const;

    // The information line of the entity (all bits set: of the selection) on the status bar.
    void sendInfoMessage(quint32 entityId) const;

private:
    WorldEditorContext* m_pContext;
    WORLD_EDITOR_TYPE m_eEditorType = WORLD_EDITOR;
    bool m_bEnableCollision = false;
    bool m_bRefreshEditSphere = true;
    QHash<quint32, quint32> m_hashResource;
    EntityObjectMap m_hashEntityObject;
    EntityObjectMap m_hashBattleEntityObject;
};

} // namespace ns_zarn
