// The selection of the general scene: picking, click, band and list selection, and telling the panels.
#include "generalimpliment.h"

#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

#include <QSet>

namespace ns_zarn {

namespace {
// Fixed status text sent when checkCanBeSelect selects an entity directly under a modifier click.
const QString STATUS_PICKED = QStringLiteral("sTest");

// Matches only the exact names the view reports for the gizmo's three arms.
bool isAxisName(const QString& info)
{
    return info == QLatin1String("AXIS_X") || info == QLatin1String("AXIS_Y") || info == QLatin1String("AXIS_Z");
}
} // namespace

// Maps an entity id to an object id through entityMap(), which follows battle or general editing,
// and then to the engine's object. Gives nullptr when the id is unmapped or the engine has no such
// object.
IObject* GeneralImpliment::entityObject(quint32 entityId) const
{
    const quint32 objectId = entityMap().objectOf(entityId);
    if (objectId == EntityObjectMap::NONE)
        return nullptr;
    return VeltaneObjectEngine::GetSingletonPtr()->GetIObjectPtr(objectId);
}

// Ctrl alone sets m_bCtrlSelect, which keeps the click and band paths from clearing the old
// selection, and allows selection. No modifiers also allows it. Any other combination refuses when
// something is selected already. Otherwise it picks the entity under the cursor itself, so the
// following key drag has a host, and refuses the normal path.
bool GeneralImpliment::checkCanBeSelect(int x, int y)
{
    if (m_bCtrlKeyPressed && !m_bAltKeyPressed && !m_bShiftKeyPressed) {
        m_bCtrlSelect = true;
        return true;
    }
    if (!m_bCtrlKeyPressed && !m_bAltKeyPressed && !m_bShiftKeyPressed)
        return true;
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::checkCanBeSelect" << m_bAltKeyPressed << m_bCtrlKeyPressed
                           << m_bShiftKeyPressed;
    if (!m_lstSelectedEntities.isEmpty())
        return false;
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::checkCanBeSelect" << m_lstSelectedEntities;
    const quint32 picked = graphicsRoot()->PickObject(x, y, m_pWorldEditor->renderWindowId());
    // Nothing under the cursor lets the normal selection go ahead.
    if (picked == GRAPHICS_PICK_NOTHING)
        return true;
    appendSelectedEntities({picked});
    Q_EMIT MessageHandler::getInstance()->updateStatusBar(STATUS_PICKED);
    qCDebug(lcWorldEditor) << "send update status bar message" << STATUS_PICKED;
    return false;
}

// Remembers which gizmo arm is under the cursor, for translateEntityByAxis and axisVector. A hit
// on anything else clears it. A miss leaves the previous value as it was.
void GeneralImpliment::pickAxis(const QPoint& position)
{
    GraphicsRoot* root = graphicsRoot();
    const quint32 picked = root->PickObject(position.x(), position.y(), m_pWorldEditor->renderWindowId());
    if (picked == GRAPHICS_PICK_NOTHING)
        return;
    const QString info = QString::fromStdString(root->GetObjectInfo(picked));
    if (isAxisName(info))
        m_sPickedAxis = info;
    else
        m_sPickedAxis.clear();
}

// The click path. selectEntity calls it together with the band path, and m_bBoxSelecting decides
// which one acts. Without Ctrl, the old selection is cleared (and the panels told) even when the
// click hits nothing.
void GeneralImpliment::singleSelectionEntity(const QPoint& position)
{
    if (m_bBoxSelecting)
        return;
    if (!m_bCtrlSelect)
        clearSelection();
    const quint32 picked = graphicsRoot()->PickObject(position.x(), position.y(), m_pWorldEditor->renderWindowId());
    if (picked == GRAPHICS_PICK_NOTHING)
        return;
    QList<quint32> chosen;
    // In battle editing, only entities in the battle map can be selected. A click on any other
    // entity leaves the selection empty.
    if (!m_bBattleEditing || m_hashBattleEntityObject.contains(picked))
        chosen.append(picked);
    appendSelectedEntities(chosen);
    qCDebug(lcWorldEditor) << "SINGLE selection end" << m_lstSelectedEntities << m_nAxisEntityID << position;
}

void GeneralImpliment::multiSelectionEntity(const QPoint& position)
{
    if (!m_bBoxSelecting)
        return;
    if (!m_bCtrlSelect)
        clearSelection();
    // Ends the view's band selection and gives the entity ids it finds inside the band.
    const std::vector<uint32_t> inside =
        graphicsRoot()->MultiSelectionEnd(position.x(), position.y(), m_pWorldEditor->renderWindowId());
    QList<quint32> chosen;
    chosen.reserve(static_cast<int>(inside.size()));
    for (uint32_t id : inside) {
        if (!m_bBattleEditing || m_hashBattleEntityObject.contains(id))
            chosen.append(id);
    }
    appendSelectedEntities(chosen);
}

// Runs both selection paths, then repaints if something is selected or the mouse moved since the
// press. For one general-scene entity, it gives the object a default ENTITY_RUNTIME_PHYSICS of
// false, and then reports to the status bar. m_bBoxSelecting is cleared on every exit, so the next
// release starts as a click.
void GeneralImpliment::selectEntity(const QPoint& position)
{
    singleSelectionEntity(position);
    multiSelectionEntity(position);
    if (!m_lstSelectedEntities.isEmpty() || position != m_ptMousePress)
        m_pWorldEditor->update();
    changeCameraView();
    if (m_lstSelectedEntities.size() == 1 && !m_bBattleEditing) {
        IObject* object = entityObject(m_lstSelectedEntities.front());
        // This exit still ends the band selection, but it sends no status-bar update.
        if (object == nullptr) {
            m_bBoxSelecting = false;
            return;
        }
        if (!object->HaveProperty(worldobject::ENTITY_RUNTIME_PHYSICS)) {
            VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
            // Recording is off so that adding the default does not become a history entry. Enable
            // must follow Disable.
            engine->DisableDataRecording();
            object->SetProperty(worldobject::ENTITY_RUNTIME_PHYSICS, false);
            engine->EnableDataRecording();
        }
    }
    sendEntitiesInfoMessage(EntityObjectMap::NONE);
    m_bBoxSelecting = false;
}

// An empty list does nothing: no axis and no message. So a click that was filtered out leaves the
// cleared selection unannounced.
void GeneralImpliment::appendSelectedEntities(const QList<quint32>& entityIds)
{
    if (entityIds.isEmpty())
        return;
    addToSelection(entityIds);
    // The axis goes on the host that addToSelection last received from the view.
    graphicsRoot()->ShowObjectAxis(m_nAxisEntityID);
    announceSelection();
}

// Sends the object id only when exactly one entity is selected, and NONE otherwise, on the battle
// or general signal to suit the mode.
void GeneralImpliment::announceSelection()
{
    const quint32 objectId =
        m_lstSelectedEntities.size() == 1 ? entityMap().objectOf(m_lstSelectedEntities.front()) : EntityObjectMap::NONE;
    MessageHandler* bus = MessageHandler::getInstance();
    if (m_bBattleEditing)
        Q_EMIT bus->battleEntitySelectedInSceneEditor(m_lstSelectedEntities, objectId);
    else
        Q_EMIT bus->entitySelectedInSceneEditor(m_lstSelectedEntities, objectId);
}

// Returns false when nothing was selected, so callers skip their notifications. Otherwise it hides
// the axis, empties the list, drops the axis host and repaints.
bool GeneralImpliment::dropSelection()
{
    if (m_lstSelectedEntities.isEmpty())
        return false;
    graphicsRoot()->HideObjectAxis();
    m_lstSelectedEntities.clear();
    m_nAxisEntityID = EntityObjectMap::NONE;
    m_pWorldEditor->update();
    return true;
}

// Also tells the entity manager and blanks the status bar, but only when something was really
// dropped.
void GeneralImpliment::clearSelection()
{
    if (!dropSelection())
        return;
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->clearEntitySeletion();
    Q_EMIT bus->updateStatusBar(QString());
}

void GeneralImpliment::clearSelectedInEntityManager()
{
    // The entity manager cleared its own selection: it is not told again.
    if (dropSelection())
        Q_EMIT MessageHandler::getInstance()->updateStatusBar(QString());
}

// Swaps the selection quietly: no signals, no repaint and no axis shown. Callers do these
// afterwards.
void GeneralImpliment::replaceSelection(const QList<quint32>& entityIds)
{
    if (!m_lstSelectedEntities.isEmpty()) {
        graphicsRoot()->HideObjectAxis();
        m_lstSelectedEntities.clear();
        m_nAxisEntityID = EntityObjectMap::NONE;
    }
    addToSelection(entityIds);
}

// Ids already selected, and repeats within entityIds, are skipped. For example, with [5] selected,
// the input [5, 7, 7] appends 7 once. m_nAxisEntityID ends as what the view returned for the last
// newly toggled entity, and it is unchanged when nothing new was added.
void GeneralImpliment::addToSelection(const QList<quint32>& entityIds)
{
    GraphicsRoot* root = graphicsRoot();
    // Toggling an entity again would take it out of the view's selection while the
    // list keeps it: one that is selected already stays as it is.
    QSet<quint32> selected(m_lstSelectedEntities.cbegin(), m_lstSelectedEntities.cend());
    for (quint32 entityId : entityIds) {
        if (selected.contains(entityId))
            continue;
        selected.insert(entityId);
        m_lstSelectedEntities.append(entityId);
        m_nAxisEntityID = root->ToggleObjectFromSelection(entityId);
    }
}

// Takes the selection from the entity manager. It is not announced back, since that panel chose
// it.
void GeneralImpliment::selectEntitiesInSceneEntityManager(const QList<quint32>& entityIds)
{
    replaceSelection(entityIds);
    graphicsRoot()->ShowObjectAxis(m_nAxisEntityID);
    changeCameraView();
    m_pWorldEditor->update();
    sendEntitiesInfoMessage(EntityObjectMap::NONE);
}

// Selects the scene's entities, mapped through the map of the current mode. It adds the way points
// of the unclassified group and of every way-point group, which always go through the general map.
// With no current scene, the empty list clears the selection and that is announced.
void GeneralImpliment::selectAllEntity()
{
    QList<quint32> all;
    if (const IObject* scene = currentSceneObject()) {
        // An object without a graphics object is left out rather than standing in as id 0,
        // which may name another object of the view.
        auto appendEntityOf = [&](quint32 objectId, const EntityObjectMap& map) {
            const quint32 entityId = map.entityOf(objectId);
            if (entityId != EntityObjectMap::NONE)
                all.append(entityId);
        };
        if (scene->HaveProperty(worldobject::SCENE_ENTITIES)) {
            const VeltaneObjectProperty& entities = (*scene)[worldobject::SCENE_ENTITIES];
            all.reserve(static_cast<int>(entities.Size()));
            // The scene lists object ids, and each one is turned back into an entity id.
            for (auto it = entities.Begin(); it != entities.End(); ++it)
                appendEntityOf(it->AsUint32(), entityMap());
        }
        QList<quint32> groups;
        if (scene->HaveProperty(worldobject::SCENE_UNCLASSIFIED_GROUP))
            groups.append((*scene)[worldobject::SCENE_UNCLASSIFIED_GROUP].AsUint32());
        if (scene->HaveProperty(worldobject::SCENE_WAY_POINT_GROUPS)) {
            const VeltaneObjectProperty& list = (*scene)[worldobject::SCENE_WAY_POINT_GROUPS];
            for (auto it = list.Begin(); it != list.End(); ++it)
                groups.append(it->AsUint32());
        }
        VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
        for (quint32 groupId : groups) {
            const IObject* group = engine->GetIObjectPtr(groupId);
            if (group == nullptr || !group->HaveProperty(worldobject::GROUP_WAY_POINTS))
                continue;
            const VeltaneObjectProperty& points = (*group)[worldobject::GROUP_WAY_POINTS];
            for (auto it = points.Begin(); it != points.End(); ++it)
                appendEntityOf(it->AsUint32(), m_hashEntityObject);
        }
    }
    replaceSelection(all);
    graphicsRoot()->ShowObjectAxis(m_nAxisEntityID);
    announceSelection();
    m_pWorldEditor->update();
}

// Clears the modifier keys, both buttons and any band selection. m_bCtrlSelect is not touched
// here.
void GeneralImpliment::resetKeyAndMouseState()
{
    m_bShiftKeyPressed = false;
    m_bCtrlKeyPressed = false;
    m_bAltKeyPressed = false;
    m_bRightButtonPressed = false;
    m_bLeftButtonPressed = false;
    m_bBoxSelecting = false;
}

} // namespace ns_zarn
