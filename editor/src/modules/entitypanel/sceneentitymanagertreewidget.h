// One flat list of entities (name and group) with its context menu; the lists of the entity panel use it.
#pragma once

#include <QHash>
#include <QList>
#include <QTreeWidget>

class QAction;
class QMenu;

namespace ns_zarn {

// Items carry the entity id (role 1256) and the object id (role 1257). A selection,
// double click, deletion or group edit in the list goes out on the bus; the list
// writes only an entity's group text itself, as one undo package. An index from
// entity id to items keeps look-ups from scanning the list.
class SceneEntityManagerTreeWidget : public QTreeWidget {
    Q_OBJECT

public:
    explicit SceneEntityManagerTreeWidget(QWidget* parent = nullptr);
    ~SceneEntityManagerTreeWidget() override;

    // Adds a filled item as a top-level item (entitykind::makeListItem).
    void addEntityItem(QTreeWidgetItem* item);
    // Removes the first item of the entity; true when one was removed.
    bool findAndRemoveEntityItem(unsigned int entityId);
    // Selects the first item of the entity (others stay selected) and scrolls to it;
    // true when found.
    bool findAndSelectEntityItem(unsigned int entityId);
    // Selects the items of these entities in one step, scrolling to the last one
    // found; answers the ids that have no item here.
    QList<unsigned int> selectEntityItems(const QList<unsigned int>& entityIds);
    // Empties the list and its index.
    void clearEntityItems();
    QTreeWidgetItem* itemOfEntity(unsigned int entityId) const;

    QMenu* contextMenu() const { return m_pMenu; }

public Q_SLOTS:
    void currentItemClicked();
    void sceneEntityItemDoubleClicked(QTreeWidgetItem* item, int column);
    void setCurrentEntityGroupText(QTreeWidgetItem* item, int column);
    void deleteCurrentSceneEntityItem();
    void showPropertyEditor();
    void resetCurrentEntityName(const QString& sName, unsigned int nEntityId);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Takes the item out of the list and the index and deletes it.
    void discardItem(QTreeWidgetItem* item);
    void emitSelectionCleared();

    QMenu* m_pMenu;
    QAction* m_pDeleteAction;
    QAction* m_pPropertyAction;
    // One entry per item: the entity's later items come before its earlier ones.
    QMultiHash<unsigned int, QTreeWidgetItem*> m_hashItems;
};

} // namespace ns_zarn
