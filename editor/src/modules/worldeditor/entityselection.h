// The selection of the world editor view: picking, click, band and list selection, the gizmo host, telling the panels.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

namespace ns_zarn {

class WorldEditorContext;

// Graphics ids in the order they were selected, and the gizmo host: the id that the
// graphics library's last ToggleObjectFromSelection returned (all bits set for none).
// While a battle is edited only the battle's entities can be picked. GUI thread only.
class EntitySelection {
public:
    explicit EntitySelection(WorldEditorContext& context);

    const QList<quint32>& entities() const { return m_lstSelectedEntities; }
    bool isEmpty() const { return m_lstSelectedEntities.isEmpty(); }
    // The one selected entity, all bits set unless exactly one is selected.
    quint32 single() const;
    quint32 axisEntityId() const { return m_nAxisEntityID; }
    // "AXIS_X", "AXIS_Y", "AXIS_Z" or empty.
    const QString& pickedAxis() const { return m_sPickedAxis; }
    void clearPickedAxis() { m_sPickedAxis.clear(); }

    // Whether a left press may start a gizmo drag, by the keys held; a press with
    // modifiers and an empty selection selects the picked entity itself.
    bool checkCanBeSelect(int x, int y);
    void pickAxis(const QPoint& position);
    void singleSelection(const QPoint& position);
    // Ends the rubber band and selects what it holds.
    void multiSelection(const QPoint& position);
    // A left release that moved nothing: click or band selection, then the panels told.
    void selectAt(const QPoint& position);
    // Adds the ids, shows the gizmo and tells the panels.
    void append(const QList<quint32>& entityIds);
    // Empties the selection, hides the gizmo and tells the panels.
    void clear();
    // The same without the selection signal (an entity list cleared its own).
    void clearWithoutSignal();
    // Replaces the selection by an entity list's choice.
    void replaceFromEntityList(const QList<quint32>& entityIds);
    // Every entity and way point of the scene.
    void selectAll();
    // Takes an entity out of the selection and the graphics selection.
    void unselect(quint32 entityId);
    // Only this entity, the gizmo on it (the graphics selection of the others stays).
    void selectOnly(quint32 entityId);
    // Every selected entity toggled out of the graphics selection, then forgotten.
    void unselectAllInView();
    // Hides the gizmo and forgets the selection, telling nobody.
    void hideAndForget();
    // Forgets the selection without a graphics call (the scene is gone).
    void forget();
    void showAxis() const;
    // Puts the gizmo back on the selection after a selected entity moved.
    void reshowAxis(quint32 entityId);
    // Tells the panels the selection (the object id when exactly one is selected).
    void announce() const;
    // Tells the property pages that the one selected entity's record changed; nothing
    // unless exactly one entity with a record is selected.
    void announceChange() const;

private:
    // Empties the selection and hides the gizmo; false when nothing was selected.
    bool drop();
    // Appends the entities not yet selected to the selection and the view's selection.
    void add(const QList<quint32>& entityIds);
    // Shared start of the paths that replace the selection.
    void replace(const QList<quint32>& entityIds);

    WorldEditorContext* m_pContext;
    QList<quint32> m_lstSelectedEntities;
    quint32 m_nAxisEntityID;
    QString m_sPickedAxis;
};

} // namespace ns_zarn
