// The battle tree's commands: its context menu, creating, deleting, the battle setting and the battle test.
#include "battlemanagertreewidget.h"

#include "createbattlescenedialog.h"
#include "resourcemanager/designrecords.h"
#include "scenedocklog.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "databaseeditor/databaseeditor.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "redoundomanager/dataspheremanager.h"
#include "utilsmodule/gameprograms.h"
#include "utilsmodule/treebranches.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditor/worldeditorgamedataids.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include <algorithm>
#include <vector>

namespace ns_zarn {

using namespace design;
using namespace designrecord;

namespace {

// Reads the project root record's id from the project settings. A missing key gives 0; a missing
// project or settings gives NONE.
unsigned int projectRootId()
{
    ProjectManager* projects = ProjectManager::getInstance(nullptr);
    const QSettings* settings = projects != nullptr ? projects->projectSettings() : nullptr;
    return settings != nullptr ? settings->value(PROJECT_ROOT_KEY, 0).toUInt() : NONE;
}

// The project's game-setting record; null when the project root, its database root or
// the database root's game-setting link is missing.
IObject* gameSettingRecord()
{
    // Each step stops with null at the first missing record.
    const IObject* projectRoot = findRecord(projectRootId());
    const IObject* database = projectRoot != nullptr ? findRecord(readNumber(*projectRoot, ROOT_DATABASE)) : nullptr;
    // The link must exist as a property; a database root without it gives null rather than a
    // default read.
    if (database == nullptr || !database->HaveProperty(DATABASE_GAME_SETTING)) {
        qCWarning(lcSceneDock) << "battle tree: the project has no game-setting record";
        return nullptr;
    }
    // Can still be null when the linked id has no record.
    return findRecord(readNumber(*database, DATABASE_GAME_SETTING));
}

// The id an object-reference element or property names; NONE when it names none.
unsigned int referencedId(const VeltaneObjectProperty& value)
{
    // An element may hold the object itself or its id as a 32-bit number. Any other kind gives
    // NONE.
    const IObject* target = value.AsObjectPtr();
    if (target != nullptr)
        return target->GetId();
    return value.IsUint32() ? value.AsUint32() : NONE;
}

} // namespace

void BattleManagerTreeWidget::initTopRightMenu()
{
    // The menu is parented to the tree, which owns it. The entries keep a fixed order, with the
    // test submenu last.
    m_pMenu = new QMenu(this);
    m_pNewBattleAction = m_pMenu->addAction(QObject::tr("New Battle Scene"));
    m_pMenu->addSeparator();
    m_pNewClassifyAction = m_pMenu->addAction(QObject::tr("New Battle Classify"));
    m_pMenu->addSeparator();
    m_pSettingAction = m_pMenu->addAction(QObject::tr("Battle Setting"));
    m_pMenu->addSeparator();
    m_pDeleteAction = m_pMenu->addAction(QObject::tr("Delete"));
    m_pMenu->addSeparator();
    m_pTestMenu = m_pMenu->addMenu(QObject::tr("Run Battle Test"));

    connect(m_pNewBattleAction, &QAction::triggered, this, &BattleManagerTreeWidget::newBattleScene);
    connect(m_pNewClassifyAction, &QAction::triggered, this, &BattleManagerTreeWidget::newBattleClassify);
    connect(m_pSettingAction, &QAction::triggered, this, &BattleManagerTreeWidget::showBattleSettingWidget);
    connect(m_pDeleteAction, &QAction::triggered, this, &BattleManagerTreeWidget::deleteBattleManagerItem);
    // The test submenu is refilled each time its entry is hovered, so it lists the battle's
    // settings as they are at that moment.
    connect(m_pTestMenu->menuAction(), &QAction::hovered, this, &BattleManagerTreeWidget::getBattleSettingsList);
}

void BattleManagerTreeWidget::prepareMenuFor(QTreeWidgetItem* item)
{
    const bool root = item == m_pRootItem;
    // Anything that is neither the root nor a folder gets the battle entries, a null item
    // included.
    const bool folder = !root && item != nullptr && isFolder(item);
    const bool battle = !root && !folder;
    // New battles go only under the root or a folder.
    m_pNewBattleAction->setEnabled(!battle);
    // Folders nest at most two levels deep.
    m_pNewClassifyAction->setEnabled(root || (folder && item->parent() == m_pRootItem));
    // Settings and tests apply only to battles, and the root cannot be deleted.
    m_pSettingAction->setVisible(battle);
    m_pDeleteAction->setVisible(!root);
    m_pTestMenu->menuAction()->setVisible(battle);
}

void BattleManagerTreeWidget::newBattleScene()
{
    // With no current node there is no parent for the new battle.
    if (!hasCurrentNode())
        return;
    CreateBattleSceneDialog dialog(this);
    // The dialog reports the chosen name and scene through createBattleSceneItem. It runs modally,
    // so the connection ends with the dialog on the stack.
    connect(&dialog, &CreateBattleSceneDialog::createBattleSceneItem, this,
            &BattleManagerTreeWidget::createBattleSceneItem);
    UserDialogs::current().execDialog(dialog);
}

unsigned int BattleManagerTreeWidget::createNodeRecord(const QString& name, unsigned int parentId, unsigned int sceneId,
                                                       unsigned int sphere)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    // Recording stays paused for the whole creation: the record, its properties and the scene's
    // battle list enter no undo history.
    const designrecord::RecordingPause quiet;
    IObject& record = engine->CreateIObject(BATTLE_NODE, true, static_cast<ENUM_OBJECT_PARTY>(1));
    const unsigned int id = record.GetId();
    writeText(record, BATTLE_NODE_NAME, name);
    writeNumber(record, BATTLE_NODE_PARENT, parentId);
    // The record stores its own id as well.
    writeNumber(record, BATTLE_NODE_OWN_ID, id);
    if (sceneId != NONE)
        writeNumber(record, BATTLE_RELATED_SCENE, sceneId);
    writeNumber(record, BATTLE_SPHERE, sphere);
    // Kept for withdrawSpheres, like the spheres of loaded nodes.
    m_lstNodeSpheres.emplace_back(id, sphere);
    if (IObject* scene = sceneId != NONE ? findRecord(sceneId) : nullptr) {
        // The scene's battle list is made on first use, then the id is appended; destroySubtree
        // removes it again.
        if (!scene->HaveProperty(SCENE_BATTLES))
            scene->AddProperty(SCENE_BATTLES, std::vector<unsigned int>());
        scene->PushBack(SCENE_BATTLES, id);
    }
    return id;
}

void BattleManagerTreeWidget::createBattleSceneItem(const QString& battleName, unsigned int sceneObjID)
{
    // A missing scene record stops creation before any sphere or record is made.
    if (!hasCurrentNode() || findRecord(sceneObjID) == nullptr)
        return;
    // The new battle goes under the current item, or under the root when there is none.
    QTreeWidgetItem* parentItem = currentItem() != nullptr ? currentItem() : m_pRootItem;
    const unsigned int sphere = registerNodeSphere(battleName);
    const unsigned int id = createNodeRecord(battleName, recordIdOf(parentItem), sceneObjID, sphere);
    qCDebug(lcSceneDock) << "battle tree: new battle on scene" << sceneObjID;
    // The new battle becomes the current and open node before the signals, so slots that call
    // getCurrentBattleRelatedSceneID see its scene.
    m_nCurrentNodeID = id;
    openBattle(sceneObjID, id);

    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->clearBattleEntityList();
    Q_EMIT changeSceneSelection(sceneObjID);
    Q_EMIT bus->battleSceneEditTriggered(sceneObjID, id, true);

    auto* item = new QTreeWidgetItem(QStringList(battleName));
    item->setData(0, RECORD_ID_ROLE, id);
    indexBattle(item, sceneObjID);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    {
        // The new item is shown as current without opening the battle a second time.
        const QSignalBlocker quiet(this);
        parentItem->addChild(item);
        expandBranches(m_pRootItem);
        setCurrentItem(item);
    }
    // The node is listed in the manager sphere once its item is in place.
    appendToManagerSphere(sphere, id);
}

void BattleManagerTreeWidget::newBattleClassify()
{
    if (!hasCurrentNode())
        return;
    bool ok = false;
    const QString name =
        UserDialogs::current().getText(this, tr("Battle Classify Name"), tr("Classify Name:"), QString(), &ok);
    // A cancelled dialog or an empty name creates nothing.
    if (!ok || name.isEmpty())
        return;
    QTreeWidgetItem* parentItem = currentItem() != nullptr ? currentItem() : m_pRootItem;
    const unsigned int sphere = registerNodeSphere(name);
    // A NONE scene makes a folder record.
    const unsigned int id = createNodeRecord(name, recordIdOf(parentItem), NONE, sphere);

    auto* item = new QTreeWidgetItem(QStringList(name));
    item->setData(0, RECORD_ID_ROLE, id);
    item->setData(0, CLASSIFY_ROLE, QStringLiteral("CLASSIFY"));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    {
        // The tree's signals are blocked while the item is added.
        const QSignalBlocker quiet(this);
        parentItem->addChild(item);
    }
    expandBranches(m_pRootItem);
    appendToManagerSphere(sphere, id);
}

void BattleManagerTreeWidget::showBattleSettingWidget()
{
    // A window of its own, owned by the tree.
    if (m_pBattleSettingWidget == nullptr)
        m_pBattleSettingWidget = new DataBaseEditor(nullptr);
    // The window shows the settings of m_nCurrentNodeID, which the right click that opened the
    // menu set. A window that is reused gets the new id each time.
    m_pBattleSettingWidget->setBattleId(m_nCurrentNodeID);
    m_pBattleSettingWidget->setEditorType(static_cast<ENUM_DATABASE_EDITOR_TYPE>(2));
    m_pBattleSettingWidget->show();
}

void BattleManagerTreeWidget::getBattleSettingsList()
{
    if (currentItem() == nullptr)
        return;
    const unsigned int battleId = recordIdOf(currentItem());
    if (m_pTestActionGroup != nullptr) {
        // Actions leave the group before the menu's clear deletes them.
        for (QAction* action : m_pTestActionGroup->actions())
            m_pTestActionGroup->removeAction(action);
    }
    m_pTestMenu->clear();
    std::vector<unsigned int> settings;
    VeltaneObjectEngine::GetSingletonPtr()->Search(gamedata::BATTLE_SETTING_BATTLE, battleId, settings);
    // The group is made once, for the first battle that has settings, and kept afterwards.
    if (!settings.empty() && m_pTestActionGroup == nullptr) {
        m_pTestActionGroup = new QActionGroup(this);
        connect(m_pTestActionGroup, &QActionGroup::triggered, this, &BattleManagerTreeWidget::testBattle);
    }
    for (unsigned int settingId : settings) {
        const IObject* setting = findRecord(settingId);
        QAction* action = m_pTestMenu->addAction(
            setting != nullptr ? readShownText(*setting, gamedata::BATTLE_SETTING_NAME) : QString());
        // The setting's id travels in the object name, and testBattle parses it back.
        action->setObjectName(QString::number(settingId));
        m_pTestActionGroup->addAction(action);
    }
}

void BattleManagerTreeWidget::testBattle(QAction* pCurAction)
{
    if (m_nCurrentNodeID == NONE || pCurAction == nullptr)
        return;
    bool ok = false;
    // An object name that is not a number stops the test.
    const unsigned int settingId = pCurAction->objectName().toUInt(&ok);
    IObject* gameSetting = gameSettingRecord();
    if (!ok || gameSetting == nullptr)
        return;
    {
        // The choice of the test battle is no edit of the designer's.
        const designrecord::RecordingPause quiet;
        writeNumber(*gameSetting, gamedata::GAME_SETTING_TEST_BATTLE, settingId);
    }
    // The settings are exported from the saved documents (the designer has been
    // told what could not be written).
    if (!saveRecords())
        return;
    // The player reads the exported settings: it starts only after the export ended.
    const QString gameRoot = ProjectManager::getInstance(nullptr)->gameProjectRootPath();
    // The player starts only when the export succeeded.
    if (GamePrograms::exportSettings(gameRoot))
        GamePrograms::startGamePlayer(gameRoot, projectRootId());
}

void BattleManagerTreeWidget::setGameDataBeforeRunTest()
{
    IObject* gameSetting = gameSettingRecord();
    if (gameSetting == nullptr)
        return;
    const designrecord::RecordingPause quiet;
    // Sets the test battle to 0 without recording it.
    gameSetting->SetProperty(gamedata::GAME_SETTING_TEST_BATTLE, 0);
}

void BattleManagerTreeWidget::deleteScript(unsigned int nId)
{
    IObject* script = findRecord(nId);
    // Only script records are handled. Other classes and missing ids are ignored, which also ends
    // the recursion at broken links.
    if (script == nullptr || script->GetClass() != gamedata::SCRIPT_RECORD)
        return;
    std::vector<unsigned int> children;
    if (script->HaveProperty(gamedata::SCRIPT_CHILDREN)) {
        // Child ids are gathered first; the children are then deleted depth first, each before its
        // parent.
        const VeltaneObjectProperty& list = (*script)[gamedata::SCRIPT_CHILDREN];
        for (unsigned int i = 0; i < list.Size(); ++i) {
            const unsigned int child = referencedId(list[i]);
            if (child != NONE)
                children.push_back(child);
        }
    }
    for (unsigned int child : children)
        deleteScript(child);
    // The parent is destroyed after all its children.
    VeltaneObjectEngine::GetSingletonPtr()->DestoryIObject(nId);
}

void BattleManagerTreeWidget::deleteBattleSetting(unsigned int nBattleID)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    std::vector<unsigned int> settings;
    // The search relies on the settings index that the callers build beforehand.
    engine->Search(gamedata::BATTLE_SETTING_BATTLE, nBattleID, settings);
    for (unsigned int settingId : settings) {
        IObject* setting = findRecord(settingId);
        if (setting == nullptr)
            continue;
        if (setting->HaveProperty(gamedata::GAME_DATA_PAGE)) {
            // The page the setting references is destroyed when it exists.
            const unsigned int owned = referencedId((*setting)[gamedata::GAME_DATA_PAGE]);
            if (findRecord(owned) != nullptr)
                engine->DestoryIObject(owned);
            std::vector<unsigned int> entries;
            if (setting->HaveProperty(gamedata::RECORD_ENTRIES)) {
                const VeltaneObjectProperty& list = (*setting)[gamedata::RECORD_ENTRIES];
                for (unsigned int i = 0; i < list.Size(); ++i) {
                    const IObject* entry = findRecord(referencedId(list[i]));
                    if (entry == nullptr)
                        continue;
                    // An entry's script tree is deleted before the entry itself.
                    if (entry->HaveProperty(gamedata::ENTRY_SCRIPT))
                        deleteScript(referencedId((*entry)[gamedata::ENTRY_SCRIPT]));
                    entries.push_back(entry->GetId());
                }
            }
            for (unsigned int entry : entries) {
                // Each id is checked again before destruction, so an entry listed twice is
                // destroyed once.
                if (findRecord(entry) != nullptr)
                    engine->DestoryIObject(entry);
            }
        }
        // Checked again, as for the entries.
        if (findRecord(settingId) != nullptr)
            engine->DestoryIObject(settingId);
    }
}

void BattleManagerTreeWidget::destroySubtree(QTreeWidgetItem* item)
{
    // Children go from the last to the first, and each call deletes its item, so the indexes of
    // the children still to visit do not shift.
    for (int i = item->childCount() - 1; i >= 0; --i)
        destroySubtree(item->child(i));
    const unsigned int id = recordIdOf(item);
    if (!isFolder(item)) {
        const unsigned int sceneId = item->data(0, RELATED_SCENE_ROLE).toUInt();
        // The world editor is told before the records go.
        Q_EMIT MessageHandler::getInstance()->deleteBattleScene(sceneId, id);
        if (IObject* scene = findRecord(sceneId); scene != nullptr && scene->HaveProperty(SCENE_BATTLES)) {
            const VeltaneObjectProperty& battles = (*scene)[SCENE_BATTLES];
            for (unsigned int i = 0; i < battles.Size(); ++i) {
                // Only the first matching id is erased from the scene's list.
                if (battles[i].AsUint32() == id) {
                    scene->Erase(SCENE_BATTLES, i);
                    break;
                }
            }
        }
        deleteBattleSetting(id);
        // When the open battle is deleted, the world editor is asked to leave it.
        if (id == m_nOpenBattleID)
            leaveOpenBattle();
    }
    if (IObject* record = findRecord(id)) {
        const unsigned int sphere = readNumber(*record, BATTLE_SPHERE);
        if (sphere != NONE)
            VeltaneDataLogSystem::GetSingletonPtr()->Clear(sphere);
        DataSphereManager::getInstance()->removeSphereObject(m_nBattleManagerSphere, id);
        VeltaneObjectEngine::GetSingletonPtr()->DestoryIObject(id);
    }
    // Compared before the item is deleted.
    if (recordIdOf(item) == m_nCurrentNodeID)
        m_nCurrentNodeID = NONE;
    // The children are already deleted at this point, so only this item leaves the scene index.
    forgetBattlesUnder(item);
    // Deleting the item also takes it out of its parent.
    delete item;
}

void BattleManagerTreeWidget::deleteBattleManagerItem()
{
    // A NONE node or one with no item stops before anything is changed.
    QTreeWidgetItem* item = itemOfRecord(m_nCurrentNodeID);
    if (m_nCurrentNodeID == NONE || item == nullptr)
        return;
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    DataSphereManager::getInstance()->setCurrentEditSphere(m_nBattleManagerSphere);
    // destroySubtree looks up settings once per battle; the index keeps those lookups cheap.
    engine->BuildSearchIndex(gamedata::BATTLE_SETTING_BATTLE);
    {
        // Deleting is not undoable: none of its changes may join a later undo package.
        const designrecord::RecordingPause quiet;
        destroySubtree(item);
    }
    m_nCurrentNodeID = NONE;
    saveChange("the deletion of the battle scene");
}

void BattleManagerTreeWidget::deleteBattleScene(unsigned int nSceneID)
{
    // take removes the scene's entry from the index and returns its battle items.
    const QList<QTreeWidgetItem*> battles = m_hashSceneBattles.take(nSceneID);
    std::vector<QTreeWidgetItem*> doomed(battles.begin(), battles.end());
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    // Every battle asks for its settings: an index keeps the deletion linear in the battles.
    engine->BuildSearchIndex(gamedata::BATTLE_SETTING_BATTLE);
    for (QTreeWidgetItem* battle : doomed) {
        const unsigned int id = recordIdOf(battle);
        // No world-editor signal is sent and the scene's battle list is left as is; only the
        // settings, the sphere history and the record go.
        deleteBattleSetting(id);
        if (IObject* record = findRecord(id)) {
            const unsigned int sphere = readNumber(*record, BATTLE_SPHERE);
            if (sphere != NONE)
                VeltaneDataLogSystem::GetSingletonPtr()->Clear(sphere);
            engine->DestoryIObject(id);
        }
        if (id == m_nOpenBattleID)
            resetParameters();
        if (id == m_nCurrentNodeID)
            m_nCurrentNodeID = NONE;
    }
    // The items are deleted together, after all their records are gone.
    deleteItems(doomed);
}

void BattleManagerTreeWidget::deleteItems(const std::vector<QTreeWidgetItem*>& items)
{
    // Qt removes rows one at a time, checking the view's persistent indexes each time:
    // a parent losing every child loses them in one removal. Deeper parents go first,
    // so an item inside another doomed item's subtree is gone before that item.
    const auto depth = [](const QTreeWidgetItem* item) {
        // Counts the item and its ancestors. Example: a folder under the root has depth 2, the
        // root depth 1, and a null parent depth 0.
        int levels = 0;
        for (; item != nullptr; item = item->parent())
            ++levels;
        return levels;
    };
    QHash<QTreeWidgetItem*, std::vector<QTreeWidgetItem*>> byParent;
    for (QTreeWidgetItem* item : items)
        byParent[item->parent()].push_back(item);
    std::vector<std::pair<int, QTreeWidgetItem*>> parents;
    for (auto it = byParent.cbegin(); it != byParent.cend(); ++it)
        parents.emplace_back(depth(it.key()), it.key());
    // Deeper parents come first.
    std::sort(parents.begin(), parents.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& entry : parents) {
        QTreeWidgetItem* parent = entry.second;
        const std::vector<QTreeWidgetItem*>& children = byParent[parent];
        for (QTreeWidgetItem* child : children)
            forgetBattlesUnder(child);
        // When every child of a parent is doomed, takeChildren removes them all in one step before
        // they are deleted. Otherwise each child is deleted alone, which takes it out of its
        // parent.
        if (parent != nullptr && static_cast<int>(children.size()) == parent->childCount())
            qDeleteAll(parent->takeChildren());
        else
            qDeleteAll(children);
    }
}

} // namespace ns_zarn
