// The way points of the open scene in their groups, with the lines drawn through each named group.
#pragma once

#include "GraphicsRoot.h"

#include <QHash>
#include <QList>
#include <QTreeWidget>

#include <map>
#include <memory>

class QAction;
class QMenu;

namespace ns_zarn {

// Top-level items are groups: the unclassified group (no lines) and named groups,
// each owning a lines drawer that the world editor draws through (role 1258 carries
// it as a void pointer). Children are way points (roles 1256 entity id, 1257 object
// id). Records change only through the world editor, asked on the bus.
class SceneWayPointTreeWidget : public QTreeWidget {
    Q_OBJECT

public:
    // The drag format that names a way point dragged inside a tree.
    static const char* const WAY_POINT_DRAG_FORMAT;
    using LinesDrawer = GraphicsRoot::WaypointLinesDrawer;

    explicit SceneWayPointTreeWidget(QWidget* parent = nullptr);
    ~SceneWayPointTreeWidget() override;

    void clearAllItems();
    // An entity deleted in the view: its item goes and its group's lines are redrawn.
    void deleteEntityItem(unsigned int entityId);
    // An entity selected in the view: its item is selected too (others stay selected).
    void selectEntityItem(unsigned int entityId);

    QTreeWidgetItem* unclassifiedItem() const { return m_pUnclassified; }
    QMenu* contextMenu() const { return m_pMenu; }
    // The drawer of a group item, null for the unclassified group and way points.
    static LinesDrawer* drawerOf(const QTreeWidgetItem* group);

private Q_SLOTS:
    void addUnclassifidWayPointsItem(unsigned int nUnclassifyId);
    void addWayPointInScene(const QString& sName, unsigned int nEntityId, unsigned int nObjId);
    void addWayPointsCompleted(unsigned int nWayPointsId);
    void loadWayPoints(unsigned int wPtsId, const QList<unsigned int>& entityId, const QList<unsigned int>& objectId,
                       const QList<QString>& name);
    void resetCurrentEntityName(const QString& sName, unsigned int nEntityId);
    void resetDrawerLinesAfterMoving(unsigned int nEntityId);
    void switchSceneMode(int nMode);
    void creatWayPoints();
    void deleteEntity();
    void deleteWayPoints();
    void showPropertyEditor();
    void currentItemClicked(QTreeWidgetItem* item);
    void changeWayPointsName(QTreeWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A drag of one way point also names this tree and the way point, so a drop
    // can tell it from a drag of a group or from elsewhere.
    QMimeData* mimeData(const QList<QTreeWidgetItem*> items) const override;

private:
    void resetAfterDrag(QTreeWidgetItem* sourceGroup, QTreeWidgetItem* destGroup);
    void resetDrawerLines(QTreeWidgetItem* group);
    // Group items, made filled and then added as the last top-level item.
    QTreeWidgetItem* makeUnclassifiedItem(unsigned int groupId);
    QTreeWidgetItem* makeNamedGroup(unsigned int groupId, const QString& name);
    // The first way-point item of the entity, null when none.
    QTreeWidgetItem* wayPointItem(unsigned int entityId) const;
    // Takes a way point out of its group and redraws the group's lines.
    void takeWayPoint(QTreeWidgetItem* item);
    // Takes a group out of the tree with its way points and its drawer.
    void discardGroup(QTreeWidgetItem* group);
    void emitSelectionCleared();

    QTreeWidgetItem* m_pUnclassified = nullptr;
    QMenu* m_pMenu;
    QAction* m_pCreateAction;
    QAction* m_pDeleteEntityAction;
    QAction* m_pDeleteGroupAction;
    QAction* m_pPropertyAction;
    // The drawers of the named groups, and the names last announced for them.
    std::map<QTreeWidgetItem*, std::unique_ptr<LinesDrawer>> m_Drawers;
    QHash<QTreeWidgetItem*, QString> m_hashGroupNames;
};

} // namespace ns_zarn
