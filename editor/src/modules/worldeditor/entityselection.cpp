// The selection of the world editor view: picking, click, band and list selection, and telling the panels.
#include "entityselection.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "abstractimpliment.h"
#include "battleediting.h"
#include "editorcamera.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "sceneentities.h"
#include "viewinputstate.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"
#include "worldeditorlog.h"

#include <QSet>

namespace ns_zarn {

namespace {
// Status text sent when checkCanBeSelect picks an entity itself.
const QString STATUS_PICKED = QStringLiteral("sTest");

// True only for the three gizmo handle names that GetObjectInfo reports.
bool isAxisName(const QString& info)
{
    return info == QLatin1String("AXIS_X") || info == QLatin1String("AXIS_Y") || info == QLatin1String("AXIS_Z");
}
} // namespace

// Only the context's address is kept, so the context must outlive this object; the gizmo host
// starts at NONE.
EntitySelection::EntitySelection(WorldEditorContext& context)
    : m_pContext(&context), m_nAxisEntityID(EntityObjectMap::NONE)
{
}

// NONE for an empty selection and for two or more alike.
quint32 EntitySelection::single() const
{
    return m_lstSelectedEntities.size() == 1 ? m_lstSelectedEntities.front() : EntityObjectMap::NONE;
}

// Ctrl alone marks the press as a Ctrl selection, so singleSelection and multiSelection add
// instead of clearing, and allows the drag; no modifier allows it. Other combinations allow it
// only with an empty selection and nothing under (x, y); e.g. Alt held, nothing selected, entity 7
// under the cursor: 7 is appended and announced, and false stops the drag.
bool EntitySelection::checkCanBeSelect(int x, int y)
{
    ViewInputState& input = m_pContext->input();
    if (input.m_bCtrlKeyPressed && !input.m_bAltKeyPressed && !input.m_bShiftKeyPressed) {
        input.m_bCtrlSelect = true;
        return true;
    }
    if (!input.anyModifierHeld())
        return true;
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::checkCanBeSelect" << input.m_bAltKeyPressed
                           << input.m_bCtrlKeyPressed << input.m_bShiftKeyPressed;
    if (!m_lstSelectedEntities.isEmpty())
        return false;
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::checkCanBeSelect" << m_lstSelectedEntities;
    const quint32 picked = m_pContext->graphicsRoot()->PickObject(x, y, m_pContext->view().renderWindowId());
    if (picked == GRAPHICS_PICK_NOTHING)
        return true;
    append({picked});
    Q_EMIT MessageHandler::getInstance()->updateStatusBar(STATUS_PICKED);
    qCDebug(lcWorldEditor) << "send update status bar message" << STATUS_PICKED;
    return false;
}

// A miss keeps the previous axis; a hit on any object that is not a handle clears it.
void EntitySelection::pickAxis(const QPoint& position)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    const quint32 picked = root->PickObject(position.x(), position.y(), m_pContext->view().renderWindowId());
    if (picked == GRAPHICS_PICK_NOTHING)
        return;
    const QString info = QString::fromStdString(root->GetObjectInfo(picked));
    if (isAxisName(info))
        m_sPickedAxis = info;
    else
        m_sPickedAxis.clear();
}

// Skipped while a band is open, leaving the release to multiSelection. Without Ctrl selection the
// old selection is cleared and the panels told first, so a click on empty space leaves nothing
// selected; in battle editing a pick outside the battle map gives an empty list, which append
// ignores.
void EntitySelection::singleSelection(const QPoint& position)
{
    const ViewInputState& input = m_pContext->input();
    if (input.m_bBoxSelecting)
        return;
    if (!input.m_bCtrlSelect)
        clear();
    const quint32 picked =
        m_pContext->graphicsRoot()->PickObject(position.x(), position.y(), m_pContext->view().renderWindowId());
    if (picked == GRAPHICS_PICK_NOTHING)
        return;
    QList<quint32> chosen;
    if (!m_pContext->battle().isEditing() || m_pContext->entities().battleEntityObjects().contains(picked))
        chosen.append(picked);
    append(chosen);
    qCDebug(lcWorldEditor) << "SINGLE selection end" << m_lstSelectedEntities << m_nAxisEntityID << position;
}

// Runs only while a band is open. MultiSelectionEnd gives the ids inside the band; in battle
// editing only those in the battle map are kept, e.g. {3, 8, 12} with only 8 in that map selects
// 8.
void EntitySelection::multiSelection(const QPoint& position)
{
    const ViewInputState& input = m_pContext->input();
    if (!input.m_bBoxSelecting)
        return;
    if (!input.m_bCtrlSelect)
        clear();
    const std::vector<uint32_t> inside =
        m_pContext->graphicsRoot()->MultiSelectionEnd(position.x(), position.y(), m_pContext->view().renderWindowId());
    const bool battle = m_pContext->battle().isEditing();
    const EntityObjectMap& battleMap = m_pContext->entities().battleEntityObjects();
    QList<quint32> chosen;
    chosen.reserve(static_cast<int>(inside.size()));
    for (uint32_t id : inside) {
        if (!battle || battleMap.contains(id))
            chosen.append(id);
    }
    append(chosen);
}

// m_bBoxSelecting lets exactly one of the two selection kinds act, and every path, the early
// return included, clears it afterwards.
void EntitySelection::selectAt(const QPoint& position)
{
    ViewInputState& input = m_pContext->input();
    singleSelection(position);
    multiSelection(position);
    // A still click that selected nothing needs no repaint here.
    if (!m_lstSelectedEntities.isEmpty() || position != input.m_ptMousePress)
        m_pContext->view().update();
    m_pContext->camera().showSelectedCameraView();
    // A lone selection outside battle editing gets runtime physics set to false if it lacks the
    // property, with recording off around the write so it is not recorded as an edit.
    if (m_lstSelectedEntities.size() == 1 && !m_pContext->battle().isEditing()) {
        IObject* object = m_pContext->entities().entityObject(m_lstSelectedEntities.front());
        if (object == nullptr) {
            input.m_bBoxSelecting = false;
            return;
        }
        if (!object->HaveProperty(design::ENTITY_RUNTIME_PHYSICS)) {
            objectEngine()->DisableDataRecording();
            object->SetProperty(design::ENTITY_RUNTIME_PHYSICS, false);
            objectEngine()->EnableDataRecording();
        }
    }
    m_pContext->entities().sendInfoMessage(EntityObjectMap::NONE);
    input.m_bBoxSelecting = false;
}

// New ids only; the gizmo goes to the host the last toggle returned, and the panels receive the
// whole list.
void EntitySelection::append(const QList<quint32>& entityIds)
{
    if (entityIds.isEmpty())
        return;
    add(entityIds);
    showAxis();
    announce();
}

void EntitySelection::announce() const
{
    // The object id is looked up in the general entity map only for a single selection, even in
    // battle editing.
    const quint32 selected = single();
    const quint32 objectId = selected != EntityObjectMap::NONE ? m_pContext->entities().entityMap().objectOf(selected)
                                                               : EntityObjectMap::NONE;
    MessageHandler* bus = MessageHandler::getInstance();
    if (m_pContext->battle().isEditing())
        Q_EMIT bus->battleEntitySelectedInSceneEditor(m_lstSelectedEntities, objectId);
    else
        Q_EMIT bus->entitySelectedInSceneEditor(m_lstSelectedEntities, objectId);
}

// Silent for zero or several entities, for an entity with no mapped object, and for an object
// objectById cannot find.
void EntitySelection::announceChange() const
{
    const quint32 selected = single();
    if (selected == EntityObjectMap::NONE)
        return;
    const quint32 objectId = m_pContext->entities().entityMap().objectOf(selected);
    if (objectId != EntityObjectMap::NONE && objectById(objectId) != nullptr)
        Q_EMIT MessageHandler::getInstance()->entityPropertyChangedInEditor(m_lstSelectedEntities, objectId);
}

// False on an empty selection lets both clear paths skip their signals.
bool EntitySelection::drop()
{
    if (m_lstSelectedEntities.isEmpty())
        return false;
    hideAndForget();
    m_pContext->view().update();
    return true;
}

void EntitySelection::clear()
{
    if (!drop())
        return;
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->clearEntitySeletion();
    Q_EMIT bus->updateStatusBar(QString());
}

void EntitySelection::clearWithoutSignal()
{
    if (drop())
        Q_EMIT MessageHandler::getInstance()->updateStatusBar(QString());
}

void EntitySelection::hideAndForget()
{
    m_pContext->graphicsRoot()->HideObjectAxis();
    forget();
}

// The picked axis is kept; only clearPickedAxis empties it.
void EntitySelection::forget()
{
    m_lstSelectedEntities.clear();
    m_nAxisEntityID = EntityObjectMap::NONE;
}

// Old ids are dropped first, since add would skip any id still in the list.
void EntitySelection::replace(const QList<quint32>& entityIds)
{
    if (!m_lstSelectedEntities.isEmpty())
        hideAndForget();
    add(entityIds);
}

void EntitySelection::add(const QList<quint32>& entityIds)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    // Toggling an entity again would take it out of the view's selection while the
    // list keeps it: one that is selected already stays as it is.
    QSet<quint32> selected(m_lstSelectedEntities.cbegin(), m_lstSelectedEntities.cend());
    // Each new id is toggled once in the view; e.g. adding {4, 9} leaves the host that toggling 9
    // returned.
    for (quint32 entityId : entityIds) {
        if (selected.contains(entityId))
            continue;
        selected.insert(entityId);
        m_lstSelectedEntities.append(entityId);
        m_nAxisEntityID = root->ToggleObjectFromSelection(entityId);
    }
}

void EntitySelection::showAxis() const
{
    m_pContext->graphicsRoot()->ShowObjectAxis(m_nAxisEntityID);
}

void EntitySelection::replaceFromEntityList(const QList<quint32>& entityIds)
{
    replace(entityIds);
    showAxis();
    m_pContext->camera().showSelectedCameraView();
    m_pContext->view().update();
    m_pContext->entities().sendInfoMessage(EntityObjectMap::NONE);
}

// Scene entities are mapped through the general entity map, way points of the unclassified group
// and each way-point group through the entity-object map, and a group id objectById cannot find is
// skipped. Without a current scene the list is empty, so the selection is cleared and an empty
// selection announced.
void EntitySelection::selectAll()
{
    QList<quint32> all;
    if (const IObject* scene = AbstractImpliment::currentSceneObject()) {
        // An object without a graphics object is left out rather than standing in as id 0,
        // which may name another object of the view.
        auto appendEntityOf = [&](quint32 objectId, const EntityObjectMap& map) {
            const quint32 entityId = map.entityOf(objectId);
            if (entityId != EntityObjectMap::NONE)
                all.append(entityId);
        };
        const QList<quint32> entities = listedIds(*scene, design::SCENE_ENTITIES);
        all.reserve(entities.size());
        for (quint32 objectId : entities)
            appendEntityOf(objectId, m_pContext->entities().entityMap());
        QList<quint32> groups;
        if (scene->HaveProperty(design::SCENE_UNCLASSIFIED_GROUP))
            groups.append((*scene)[design::SCENE_UNCLASSIFIED_GROUP].AsUint32());
        groups += listedIds(*scene, design::SCENE_WAY_POINT_GROUPS);
        for (quint32 groupId : groups) {
            const IObject* group = objectById(groupId);
            if (group == nullptr)
                continue;
            for (quint32 objectId : listedIds(*group, design::GROUP_WAY_POINTS))
                appendEntityOf(objectId, m_pContext->entities().entityObjects());
        }
    }
    replace(all);
    showAxis();
    announce();
    m_pContext->view().update();
}

void EntitySelection::unselect(quint32 entityId)
{
    const int index = m_lstSelectedEntities.indexOf(entityId);
    if (index < 0)
        return;
    m_pContext->graphicsRoot()->ToggleObjectFromSelection(entityId);
    m_lstSelectedEntities.removeAt(index);
}

// The other ids are not toggled out of the view; the old gizmo is hidden before the new host is
// shown.
void EntitySelection::selectOnly(quint32 entityId)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    m_lstSelectedEntities = {entityId};
    m_nAxisEntityID = root->ToggleObjectFromSelection(entityId);
    root->HideObjectAxis();
    showAxis();
}

// Each id is toggled once, reversing the toggles add made.
void EntitySelection::unselectAllInView()
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    for (quint32 selected : qAsConst(m_lstSelectedEntities))
        root->ToggleObjectFromSelection(selected);
    forget();
}

// Ignored unless the id is selected; toggling every selected id again recomputes the gizmo host
// from the last one.
void EntitySelection::reshowAxis(quint32 entityId)
{
    if (!m_lstSelectedEntities.contains(entityId))
        return;
    GraphicsRoot* root = m_pContext->graphicsRoot();
    root->HideObjectAxis();
    for (quint32 selected : qAsConst(m_lstSelectedEntities))
        m_nAxisEntityID = root->ToggleObjectFromSelection(selected);
    showAxis();
}

} // namespace ns_zarn
