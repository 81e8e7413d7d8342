// Battle scenes edited over their related scene: entering and leaving, their cameras and positions, deleting one.
#pragma once

#include "entityobjectmap.h"

#include <QList>

namespace ns_zarn {

class IObject;
class WorldEditorContext;

// While a battle is edited, the view shows the scene in black and white, the battle
// map takes the common map's place and edits go to the battle's undo sphere (its
// property 40005). A battle has two kinds of entity: battle cameras and battle
// positions. GUI thread only.
class BattleEditing {
public:
    explicit BattleEditing(WorldEditorContext& context);

    bool isEditing() const { return m_bBattleEditing; }
    // The object id of the battle scene being edited, all bits set for none.
    quint32 currentBattleId() const { return m_nCurrentBattleID; }
    // The battle scene object being edited, null when none.
    IObject* battleObject() const;
    // The battle's undo sphere, all bits set without a battle.
    quint32 sphere() const;

    // Enters a battle (its entities laid over the scene, its main camera selected) or
    // leaves it; the edit sphere follows.
    void editTriggered(quint32 battleId, bool enter);
    void load(quint32 battleId);
    // The battle camera's object for a new camera entity.
    void addCamera(quint32 cameraId);
    // A battle position at the press position.
    void addPosition();
    // The one selected battle camera becomes the battle's main camera.
    void setMainCamera();
    // Ends editing the battle when it is the one edited over that scene.
    void deleteBattle(quint32 sceneId, quint32 battleId);
    // The view following undo and redo: battle entities re-created.
    void addByUndo(const QList<quint32>& objectIds);
    // No battle edited (the scene is gone).
    void reset();

private:
    // Removes the graphics objects of the battle being edited and forgets them.
    void removeEntities();

    WorldEditorContext* m_pContext;
    bool m_bBattleEditing = false;
    quint32 m_nCurrentBattleID = EntityObjectMap::NONE;
};

} // namespace ns_zarn
