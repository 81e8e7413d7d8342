// The battle tree: building it from the battle records, opening, renaming and closing.
#include "battlemanagertreewidget.h"

#include "resourcemanager/designrecords.h"
#include "scenedocklog.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "databaseeditor/databaseeditor.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"
#include "utilsmodule/boundedtext.h"
#include "utilsmodule/itemrename.h"
#include "utilsmodule/searchindex.h"
#include "utilsmodule/treebranches.h"
#include "utilsmodule/userdialogs.h"

#include <QMouseEvent>

#include <algorithm>
#include <vector>

namespace ns_zarn {

using namespace design;
using namespace designrecord;

// A null item, or one without the id role, gives NONE. The root item carries the tab record's id,
// which loadBattleManagerTree sets on each load.
unsigned int BattleManagerTreeWidget::recordIdOf(const QTreeWidgetItem* item)
{
    const QVariant id = item != nullptr ? item->data(0, RECORD_ID_ROLE) : QVariant();
    return id.isValid() ? id.toUInt() : NONE;
}

bool BattleManagerTreeWidget::isFolder(const QTreeWidgetItem* item)
{
    // Only folders carry CLASSIFY_ROLE data (set in recursiveBattleTree and newBattleClassify),
    // and battles carry RELATED_SCENE_ROLE instead. The item must not be null.
    return item->data(0, CLASSIFY_ROLE).isValid();
}

BattleManagerTreeWidget::BattleManagerTreeWidget(QWidget* parent)
    : QTreeWidget(parent), m_nCurrentNodeID(NONE), m_nBattleManagerSphere(NONE), m_nCurrentRelatedSceneID(NONE),
      m_nOpenBattleID(NONE)
{
    // A double click starts editing a name, and the edit reaches battleSceneNameChanged through
    // itemChanged.
    setEditTriggers(editTriggers() | QAbstractItemView::DoubleClicked);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // initBattleWidget makes the root item, which the menu and the slots compare against, so it
    // runs first.
    initBattleWidget();
    initTopRightMenu();

    MessageHandler* bus = MessageHandler::getInstance();
    // itemChanged also fires for changes that are not renames; battleSceneNameChanged drops those
    // whose text already matches the record.
    connect(this, &QTreeWidget::itemChanged, this, &BattleManagerTreeWidget::battleSceneNameChanged);
    connect(bus, &MessageHandler::closeProject, this, &BattleManagerTreeWidget::closeProjectClearBattleTree);
    connect(bus, &MessageHandler::setGameDataBeforeRunTest, this, &BattleManagerTreeWidget::setGameDataBeforeRunTest);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &BattleManagerTreeWidget::battlemanagerItemSelectChanged);
}

BattleManagerTreeWidget::~BattleManagerTreeWidget()
{
    // The setting window is made without a parent in showBattleSettingWidget, so Qt's deletion of
    // child widgets does not reach it.
    delete m_pBattleSettingWidget;
}

void BattleManagerTreeWidget::initBattleWidget()
{
    setWindowTitle(QObject::tr("Battle Management"));
    setHeaderHidden(true);
    setSortingEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setObjectName(QStringLiteral("Battle Scene"));
    // The root has no editable flag and no CLASSIFY_ROLE, so it is never renamed or taken for a
    // folder. Its record id is set on each load.
    m_pRootItem = new QTreeWidgetItem(QStringList(tr("Battle Scene Manager")));
    addTopLevelItem(m_pRootItem);
}

QTreeWidgetItem* BattleManagerTreeWidget::itemOfRecord(unsigned int nObjID) const
{
    // Walks depth first from the root and skips the root itself. The first item with that id is
    // returned, or null when no item has it.
    for (QTreeWidgetItemIterator it(m_pRootItem); *it != nullptr; ++it) {
        if (*it != m_pRootItem && recordIdOf(*it) == nObjID)
            return *it;
    }
    return nullptr;
}

unsigned int BattleManagerTreeWidget::registerNodeSphere(const QString& name)
{
    // Each call registers a new sphere in the history log, even for a name registered before;
    // withdrawSpheres is what releases them.
    return VeltaneDataLogSystem::GetSingletonPtr()->ResigsterSphere(name.toStdString());
}

void BattleManagerTreeWidget::appendToManagerSphere(unsigned int sphere, unsigned int nodeId)
{
    DataSphereManager* spheres = DataSphereManager::getInstance();
    // The node's sphere is registered as a content sphere, then the node's id is listed in the
    // manager's tree sphere, which must already be registered.
    spheres->registerSphere(sphere, CONTENT_SPHERE);
    spheres->appendSphereObject(m_nBattleManagerSphere, nodeId);
}

void BattleManagerTreeWidget::loadBattleManagerTree(unsigned int nTabObjID)
{
    // clearBattle drops the old items, the scene index and every sphere, so repeated loads do not
    // pile them up.
    clearBattle();
    m_nBattleManagerSphere = VeltaneDataLogSystem::GetSingletonPtr()->ResigsterSphere("BattleManager Sphere");
    DataSphereManager::getInstance()->registerSphere(m_nBattleManagerSphere, TREE_SPHERE);
    // The root carries the tab record's id, so nodes created with the root as parent name the tab
    // as their parent.
    m_pRootItem->setData(0, RECORD_ID_ROLE, nTabObjID);
    // Every node asks for its children: an index keeps the build linear in the nodes.
    ensureSearchIndex(*VeltaneObjectEngine::GetSingletonPtr(), BATTLE_NODE_PARENT);
    // The tree is built away from the view and joins it in one insertion.
    QTreeWidgetItem built;
    recursiveBattleTree(&built, nTabObjID);
    // The spheres are written after the whole build, when m_lstNodeSpheres holds every node.
    writeNodeSpheres();
    // takeChildren leaves the stack item empty, so its destruction when the function returns
    // deletes no part of the tree.
    m_pRootItem->addChildren(built.takeChildren());
    // Under a pending layout the view only records each item as expanded, and lays the
    // tree out once, when it is next shown or asked where a row lies.
    scheduleDelayedItemsLayout();
    expandBranches(m_pRootItem);
}

void BattleManagerTreeWidget::recursiveBattleTree(QTreeWidgetItem* parent, unsigned int nParentID)
{
    std::vector<unsigned int> ids;
    // ids receives every node whose parent property equals nParentID, through the index that
    // ensureSearchIndex set up.
    VeltaneObjectEngine::GetSingletonPtr()->Search(BATTLE_NODE_PARENT, nParentID, ids);
    for (unsigned int id : ids) {
        const IObject* record = findRecord(id);
        // An id without a record is skipped, together with anything under it.
        if (record == nullptr)
            continue;
        const QString name = readShownText(*record, BATTLE_NODE_NAME);
        qCDebug(lcSceneDock) << "battle tree: node" << id;
        // Each node's sphere is kept with its id until writeNodeSpheres stores it in the record.
        m_lstNodeSpheres.emplace_back(id, registerNodeSphere(name));

        auto* item = new QTreeWidgetItem(QStringList(name));
        item->setData(0, RECORD_ID_ROLE, id);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        const unsigned int sceneId = readNumber(*record, BATTLE_RELATED_SCENE);
        // A node with a related scene is a battle and is indexed for deleteBattleScene. A node
        // without one is a folder.
        if (sceneId != NONE)
            indexBattle(item, sceneId);
        else
            item->setData(0, CLASSIFY_ROLE, QStringLiteral("CLASSIFY"));
        parent->addChild(item);
        // The recursion goes as deep as the nodes nest. Children join an item that is itself still
        // detached from the view.
        recursiveBattleTree(item, id);
    }
}

void BattleManagerTreeWidget::writeNodeSpheres()
{
    // Sorting a copy keeps m_lstNodeSpheres in build order for withdrawSpheres. Example: built
    // [(7, a), (3, b)] is written as 3 first, then 7.
    std::vector<std::pair<unsigned int, unsigned int>> byId = m_lstNodeSpheres;
    std::sort(byId.begin(), byId.end());
    for (const auto& [id, sphere] : byId) {
        if (IObject* record = findRecord(id))
            writeNumber(*record, BATTLE_SPHERE, sphere);
        // The node is listed in the manager sphere even when its record has vanished.
        appendToManagerSphere(sphere, id);
    }
}

void BattleManagerTreeWidget::withdrawSpheres()
{
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    DataSphereManager* spheres = DataSphereManager::getInstance();
    for (const auto& registered : m_lstNodeSpheres) {
        // Each sphere is dropped from both the history log and the sphere manager.
        history->UnregisterSphere(registered.second);
        spheres->unRegisterSphere(registered.second);
    }
    m_lstNodeSpheres.clear();
    if (m_nBattleManagerSphere != NONE) {
        // The manager sphere is emptied of node ids before it is unregistered.
        spheres->clearSphereObjects(m_nBattleManagerSphere);
        history->UnregisterSphere(m_nBattleManagerSphere);
        spheres->unRegisterSphere(m_nBattleManagerSphere);
    }
    // NONE marks that no manager sphere is registered, so a second call skips it.
    m_nBattleManagerSphere = NONE;
}

void BattleManagerTreeWidget::indexBattle(QTreeWidgetItem* item, unsigned int sceneId)
{
    item->setData(0, RELATED_SCENE_ROLE, sceneId);
    // A scene may carry several battles, and each of them adds one entry to the scene's list.
    m_hashSceneBattles[sceneId].append(item);
}

void BattleManagerTreeWidget::forgetBattlesUnder(QTreeWidgetItem* item)
{
    const QVariant scene = item->data(0, RELATED_SCENE_ROLE);
    if (scene.isValid()) {
        const auto found = m_hashSceneBattles.find(scene.toUInt());
        if (found != m_hashSceneBattles.end()) {
            // removeOne drops a single occurrence. An emptied list is erased, so the hash holds
            // only scenes that still have battles.
            found->removeOne(item);
            if (found->isEmpty())
                m_hashSceneBattles.erase(found);
        }
    }
    // Every child is visited, so battles inside folders are forgotten too.
    for (int i = 0; i < item->childCount(); ++i)
        forgetBattlesUnder(item->child(i));
}

void BattleManagerTreeWidget::clearBattle()
{
    const QList<QTreeWidgetItem*> children = m_pRootItem->takeChildren();
    // The taken children are deleted; the root itself stays.
    qDeleteAll(children);
    m_hashSceneBattles.clear();
    withdrawSpheres();
}

void BattleManagerTreeWidget::battleSceneNameChanged(QTreeWidgetItem* pCurrent, int nColumn)
{
    // The root item stands for the tab record, whose name is not the tree's to change.
    if (pCurrent == nullptr || pCurrent == m_pRootItem)
        return;
    // The id is read from the edited column, and column 0 is the only one the items fill.
    IObject* record = findRecord(pCurrent->data(nColumn, RECORD_ID_ROLE).toUInt());
    const QString text = pCurrent->text(nColumn);
    // Stops when the text already matches the record, or when takeItemName refuses the name; then
    // nothing is written.
    if (record == nullptr || showsText(*record, BATTLE_NODE_NAME, text) ||
        !takeItemName(*pCurrent, nColumn, BATTLE_NODE_NAME, boundedText(readText(*record, BATTLE_NODE_NAME))))
        return;
    // Recording is paused while the name is written, so the rename enters no undo history.
    const designrecord::RecordingPause quiet;
    writeText(*record, BATTLE_NODE_NAME, text);
}

void BattleManagerTreeWidget::openBattle(unsigned int sceneId, unsigned int battleId)
{
    m_nCurrentRelatedSceneID = sceneId;
    // Only stored here; callers send the request to the world editor themselves.
    m_nOpenBattleID = battleId;
}

void BattleManagerTreeWidget::leaveOpenBattle()
{
    // With no battle open, no signal is sent.
    if (m_nCurrentRelatedSceneID == NONE)
        return;
    const unsigned int sceneId = m_nCurrentRelatedSceneID;
    // Both ids are cleared before the signal, so a slot that asks for the current scene or battle
    // sees none.
    m_nCurrentRelatedSceneID = NONE;
    m_nOpenBattleID = NONE;
    // NONE as the battle with false asks the world editor to leave editing that scene's battle.
    Q_EMIT MessageHandler::getInstance()->battleSceneEditTriggered(sceneId, NONE, false);
}

void BattleManagerTreeWidget::battlemanagerItemSelectChanged()
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // The root and folders open nothing; only a selected battle goes on.
    if (selected.isEmpty() || selected.first() == m_pRootItem || isFolder(selected.first()))
        return;
    const unsigned int battleId = recordIdOf(selected.first());
    // Battles always carry RELATED_SCENE_ROLE, set by indexBattle.
    const unsigned int sceneId = selected.first()->data(0, RELATED_SCENE_ROLE).toUInt();
    MessageHandler* bus = MessageHandler::getInstance();
    // The entity list is cleared before the trigger, so the battle's entities start from an empty
    // list.
    Q_EMIT bus->clearBattleEntityList();
    Q_EMIT bus->battleSceneEditTriggered(sceneId, battleId, true);
    openBattle(sceneId, battleId);
    Q_EMIT changeSceneSelection(sceneId);
}

void BattleManagerTreeWidget::mousePressEvent(QMouseEvent* event)
{
    // The base handler runs first, so the selection and the current item reflect this click before
    // they are read.
    QTreeWidget::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    // With no selection, or a click on empty space, neither the menu nor an opening happens.
    if (!selectionModel()->hasSelection() || !index.isValid())
        return;
    // Selects the clicked row again and makes it current, so a click on a row that is already
    // selected still updates the current index.
    selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Current);

    QTreeWidgetItem* item = itemAt(event->pos());
    if ((event->button() & Qt::RightButton) != 0) {
        // The menu's commands act on m_nCurrentNodeID. For the root this is the tab record's id.
        m_nCurrentNodeID = recordIdOf(currentItem());
        prepareMenuFor(item);
        UserDialogs::current().runMenu(*m_pMenu, event->globalPos());
        return;
    }
    // Only a left click on a battle other than the current node goes on; clicking the same battle
    // again reopens nothing.
    if (event->button() != Qt::LeftButton || item == nullptr || item == m_pRootItem || isFolder(item) ||
        recordIdOf(item) == m_nCurrentNodeID)
        return;
    m_nCurrentNodeID = recordIdOf(item);
    MessageHandler* bus = MessageHandler::getInstance();
    // The scene shown now is saved before another battle is opened.
    Q_EMIT bus->saveCurrentScene();
    const unsigned int sceneId = item->data(0, RELATED_SCENE_ROLE).toUInt();
    openBattle(sceneId, m_nCurrentNodeID);
    Q_EMIT bus->battleSceneEditTriggered(sceneId, m_nCurrentNodeID, true);
    Q_EMIT changeSceneSelection(sceneId);
}

void BattleManagerTreeWidget::clearBattleSelection()
{
    clearSelection();
    // Clearing the node id lets a later click on the same battle open it again.
    m_nCurrentNodeID = NONE;
}

void BattleManagerTreeWidget::resetParameters()
{
    m_nCurrentRelatedSceneID = NONE;
    m_nOpenBattleID = NONE;
    m_nCurrentNodeID = NONE;
}

unsigned int BattleManagerTreeWidget::getCurrentBattleID() const
{
    const QTreeWidgetItem* item = currentItem();
    // The root and folders are not battles and give NONE.
    if (item == nullptr || item == m_pRootItem || isFolder(item))
        return NONE;
    return recordIdOf(item);
}

unsigned int BattleManagerTreeWidget::getCurrentBattleRelatedSceneID() const
{
    return m_nCurrentRelatedSceneID;
}

bool BattleManagerTreeWidget::hasCurrentNode() const
{
    // True when a node was chosen, or when the root is the current item even though no node id is
    // set.
    return m_nCurrentNodeID != NONE || currentItem() == m_pRootItem;
}

void BattleManagerTreeWidget::closeProjectClearBattleTree()
{
    // An empty tree means nothing was loaded, and the history is then left alone.
    if (m_pRootItem->childCount() == 0)
        return;
    // The whole history log is cleared before the tree's spheres are unregistered.
    VeltaneDataLogSystem::GetSingletonPtr()->ClearAll();
    clearBattle();
    m_nBattleManagerSphere = NONE;
    resetParameters();
}

} // namespace ns_zarn
