// The tree of the project's battle scenes and their folders, with the commands of its context menu.
#pragma once

#include <QHash>
#include <QList>
#include <QTreeWidget>

#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;

namespace ns_zarn {

class DataBaseEditor;

// Built from the battle records under the "Battle Scene" tab record. A battle places
// battle positions and cameras on one common scene; opening one asks the world editor,
// on the bus, to show that scene with the battle's entities. The tree gives the battle
// manager and every battle and folder an undo scope of its own.
class BattleManagerTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    // Item data roles: the record id; "CLASSIFY" on folders; the related scene on battles.
    static constexpr int RECORD_ID_ROLE = Qt::UserRole + 1000;
    static constexpr int CLASSIFY_ROLE = Qt::UserRole + 1001;
    static constexpr int RELATED_SCENE_ROLE = Qt::UserRole + 1002;

    // An item's record id (all bits set for none), and whether it is a folder.
    static unsigned int recordIdOf(const QTreeWidgetItem* item);
    static bool isFolder(const QTreeWidgetItem* item);

    explicit BattleManagerTreeWidget(QWidget* parent = nullptr);
    ~BattleManagerTreeWidget() override;

    // Builds the tree under the tab record; runs with data recording switched off.
    void loadBattleManagerTree(unsigned int nTabObjID);
    // Deletes every battle placed on a common scene that is being deleted.
    void deleteBattleScene(unsigned int nSceneID);
    void setGameDataBeforeRunTest();
    // The open battle and its common scene; all bits set when there is none.
    unsigned int getCurrentBattleID() const;
    unsigned int getCurrentBattleRelatedSceneID() const;

    // What the tree holds, for its hosts and tests.
    QTreeWidgetItem* rootItem() const { return m_pRootItem; }
    QTreeWidgetItem* itemOfRecord(unsigned int nObjID) const;
    unsigned int battleManagerSphere() const { return m_nBattleManagerSphere; }
    unsigned int currentNodeID() const { return m_nCurrentNodeID; }
    QMenu* contextMenu() const { return m_pMenu; }
    QMenu* testMenu() const { return m_pTestMenu; }
    // Makes the menu's entries fit the item, as the right click does before it runs the menu.
    void prepareMenuFor(QTreeWidgetItem* item);

public Q_SLOTS:
    void createBattleSceneItem(const QString& battleName, unsigned int sceneObjID);
    void newBattleScene();
    void newBattleClassify();
    void showBattleSettingWidget();
    void deleteBattleManagerItem();
    void battleSceneNameChanged(QTreeWidgetItem* pCurrent, int nColumn);
    void clearBattle();
    void clearBattleSelection();
    void closeProjectClearBattleTree();
    void resetParameters();

Q_SIGNALS:
    void changeSceneSelection(unsigned int nRealtedSceneID);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void deleteBattleSetting(unsigned int nBattleID);

private Q_SLOTS:
    void getBattleSettingsList();
    void testBattle(QAction* pCurAction);
    void battlemanagerItemSelectChanged();

private:
    void initBattleWidget();
    void initTopRightMenu();
    // Builds the items of the nodes under nParentID beneath parent, which is not in the
    // view yet: items joining a detached parent raise no model or view notification.
    void recursiveBattleTree(QTreeWidgetItem* parent, unsigned int nParentID);
    // Writes each built node's sphere into its record, in id order: records made one
    // after another lie near in memory, where the tree's order jumps between them.
    void writeNodeSpheres();
    // Unregisters every sphere the tree registered, so that rebuilds do not pile them up.
    void withdrawSpheres();
    // Keeps the index from scene to battle items up to date.
    void indexBattle(QTreeWidgetItem* item, unsigned int sceneId);
    void forgetBattlesUnder(QTreeWidgetItem* item);
    // Deletes items of the tree with what lies under them; one may lie inside another.
    void deleteItems(const std::vector<QTreeWidgetItem*>& items);
    void deleteScript(unsigned int nId);
    // Registers a node's own sphere and lists the node in the battle manager's sphere.
    unsigned int registerNodeSphere(const QString& name);
    void appendToManagerSphere(unsigned int sphere, unsigned int nodeId);
    // Creates a node record without recording it; the record id or all bits set.
    unsigned int createNodeRecord(const QString& name, unsigned int parentId, unsigned int sceneId,
                                  unsigned int sphere);
    // Destroys a battle or a folder with everything under it: tells the world editor
    // of each battle, drops its 2015 entry, settings, sphere history and record.
    void destroySubtree(QTreeWidgetItem* item);
    // Records the battle the world editor was asked to open.
    void openBattle(unsigned int sceneId, unsigned int battleId);
    // Asks the world editor to leave the open battle, if one is open.
    void leaveOpenBattle();
    bool hasCurrentNode() const;

    QTreeWidgetItem* m_pRootItem = nullptr;
    QMenu* m_pMenu = nullptr;
    QMenu* m_pTestMenu = nullptr;
    QAction* m_pNewBattleAction = nullptr;
    QAction* m_pNewClassifyAction = nullptr;
    QAction* m_pSettingAction = nullptr;
    QAction* m_pDeleteAction = nullptr;
    QActionGroup* m_pTestActionGroup = nullptr;
    DataBaseEditor* m_pBattleSettingWidget = nullptr;
    unsigned int m_nCurrentNodeID;
    unsigned int m_nBattleManagerSphere;
    unsigned int m_nCurrentRelatedSceneID;
    // The battle the world editor shows; all bits set when none is open.
    unsigned int m_nOpenBattleID;
    // The spheres registered for nodes since the last rebuild, with their node ids.
    std::vector<std::pair<unsigned int, unsigned int>> m_lstNodeSpheres;
    // The battle items of each related scene: deleting a scene's battles finds them
    // without a walk over the whole tree.
    QHash<unsigned int, QList<QTreeWidgetItem*>> m_hashSceneBattles;
};

} // namespace ns_zarn
