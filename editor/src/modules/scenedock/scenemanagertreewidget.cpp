// The scene tree: building it from the scene records, choosing, renaming, closing and the undo back-channel.
#include "scenemanagertreewidget.h"

#include "scenemanagertreewidgetprivate.h"
#include "resourcemanager/designrecords.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "ObjectPropertyCollectionManager.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "VeltaneObjectProperty.h"
#include "VeltaneStringHashMap.h"
#include "databaseeditor/databaseeditor.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "redoundomanager/dataspheremanager.h"
#include "utilsmodule/boundedtext.h"
#include "utilsmodule/itemrename.h"
#include "utilsmodule/searchindex.h"
#include "utilsmodule/treebranches.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditor/worldeditorgamedataids.h"
#include "scenedocklog.h"

#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace ns_zarn {

using namespace design;
using namespace designrecord;

namespace {

QSettings* projectSettings()
{
    ProjectManager* projects = ProjectManager::getInstance(nullptr);
    return projects != nullptr ? projects->projectSettings() : nullptr;
}

// How many records ahead a loop over scattered scene records starts reading.
constexpr size_t READ_AHEAD = 8;

// Starts reading a scene record and its values of the properties given, for a loop
// over many records that reaches it a few records later: the records lie scattered
// in memory, and a loop that waits for each in turn spends most of its time waiting.
void startReading(unsigned int id, std::initializer_list<ENUM_OBJECT_PROPERTY> properties)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    __builtin_prefetch(engine->GetIObjectPtr(id));
    const ObjectPropertyCollectionManager* columns = engine->GetObjectPropertyCollectionManager();
    for (ENUM_OBJECT_PROPERTY property : properties)
        __builtin_prefetch(columns->GetValue(property, id));
}

// The text of a record's string value lies apart from the value, in the engine's
// string table: its read is started once the value itself has arrived, some
// records after startReading.
void startReadingText(unsigned int id, ENUM_OBJECT_PROPERTY property)
{
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    const VeltaneObjectProperty* value = engine->GetObjectPropertyCollectionManager()->GetValue(property, id);
    if (value != nullptr && value->IsString())
        __builtin_prefetch(&engine->GetStringHashMap()->GetString(value->AsUint32()));
}

} // namespace

unsigned int itemSceneId(const QTreeWidgetItem* item)
{
    return item != nullptr ? item->data(0, SceneManagerTreeWidget::SCENE_ID_ROLE).toUInt() : NONE;
}

SceneManagerTreeWidgetPrivate::SceneManagerTreeWidgetPrivate(SceneManagerTreeWidget* owner) : q(owner) {}

SceneManagerTreeWidgetPrivate::~SceneManagerTreeWidgetPrivate()
{
    delete sceneSettingPage;
}

bool SceneManagerTreeWidgetPrivate::hasProject() const
{
    return rootItem->data(0, SceneManagerTreeWidget::SCENE_ID_ROLE).isValid() && findRecord(itemSceneId(rootItem));
}

unsigned int SceneManagerTreeWidgetPrivate::registerSceneSphere(unsigned int sceneId, const std::string& name)
{
    const unsigned int sphere = VeltaneDataLogSystem::GetSingletonPtr()->ResigsterSphere(name);
    DataSphereManager::getInstance()->registerSphere(sphere, CONTENT_SPHERE);
    sceneSpheres.emplace_back(sceneId, sphere);
    return sphere;
}

void SceneManagerTreeWidgetPrivate::withdrawSpheres()
{
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    DataSphereManager* spheres = DataSphereManager::getInstance();
    for (const auto& registered : sceneSpheres) {
        if (history != nullptr)
            history->UnregisterSphere(registered.second);
        spheres->unRegisterSphere(registered.second);
    }
    sceneSpheres.clear();
    if (sceneManagerSphere != NONE) {
        spheres->clearSphereObjects(sceneManagerSphere);
        if (history != nullptr)
            history->UnregisterSphere(sceneManagerSphere);
        spheres->unRegisterSphere(sceneManagerSphere);
    }
    sceneManagerSphere = NONE;
}

void SceneManagerTreeWidgetPrivate::forgetItemsUnder(QTreeWidgetItem* item)
{
    const auto forget = [item](QTreeWidgetItem*& remembered) {
        for (QTreeWidgetItem* up = remembered; up != nullptr; up = up->parent()) {
            if (up == item) {
                remembered = nullptr;
                return;
            }
        }
    };
    forget(q->m_pPressedItem);
    forget(q->m_pPreviousSelection);
    forget(targetItem);
    forget(newItem);
    forget(lastOpenItem);
    // The clipboard item may be a detached copy: it is dropped with the subtree it came from.
    forget(clipboardItem);
}

void SceneManagerTreeWidgetPrivate::clearItems()
{
    // The view keeps every expanded item as a persistent index, and a removal checks
    // each of them for lying under the removed rows, walking up its parents: over a
    // deep tree that is quadratic. Collapsed first, there is nothing to check. The
    // view reports every collapsed item, looking each one up: nobody listens here.
    {
        const QSignalBlocker quiet(q);
        q->collapseAll();
    }
    const QList<QTreeWidgetItem*> children = rootItem->takeChildren();
    for (QTreeWidgetItem* child : children) {
        forgetItemsUnder(child);
        delete child;
    }
    if (q->m_pPreviousSelection == rootItem)
        q->m_pPreviousSelection = nullptr;
}

void SceneManagerTreeWidgetPrivate::expandBranches()
{
    // Laying the tree out adds every row to the row count of each of its ancestors,
    // so nested scenes cost their depth each. Under a pending layout the view only
    // records each item as expanded, and lays the tree out once, when it is next
    // shown or asked where a row lies, rather than now whether or not it is seen.
    // Nobody listens to the per-item expanded reports either.
    q->scheduleDelayedItemsLayout();
    const QSignalBlocker quiet(q);
    ns_zarn::expandBranches(rootItem);
}

void SceneManagerTreeWidgetPrivate::setSceneRootNodeID(unsigned int sceneRootId)
{
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    // Every scene asks for its children: an index keeps the build linear in the scenes.
    ensureSearchIndex(*VeltaneObjectEngine::GetSingletonPtr(), SCENE_NODE_PARENT);
    sceneManagerSphere = history->ResigsterSphere("SceneManager Sphere");
    DataSphereManager::getInstance()->registerSphere(sceneManagerSphere, TREE_SPHERE);

    QSettings* settings = projectSettings();
    const unsigned int projectRootId = settings != nullptr ? settings->value(PROJECT_ROOT_KEY, 0).toUInt() : NONE;
    rootItem->setData(0, SceneManagerTreeWidget::SCENE_ID_ROLE, sceneRootId);
    lastOpenSceneId = settings != nullptr ? settings->value(LAST_OPEN_SCENE_KEY, NONE).toUInt() : NONE;

    // A missing project root or database root leaves the start scene unmarked.
    databaseRootId = NONE;
    unsigned int startSettingId = NONE;
    if (const IObject* projectRoot = findRecord(projectRootId)) {
        databaseRootId = readNumber(*projectRoot, ROOT_DATABASE);
        if (const IObject* database = findRecord(databaseRootId)) {
            if (const IObject* gameSetting = findRecord(readNumber(*database, DATABASE_GAME_SETTING)))
                startSettingId = readNumber(*gameSetting, gamedata::GAME_SETTING_START_SCENE);
        }
    } else {
        qCWarning(lcSceneDock) << "scene tree: the project root" << projectRootId << "names no record";
    }
    collectScenes(sceneRootId);
    buildSceneItems(sceneRootId, startSettingId);
    // The records are written in id order, the order the object engine keeps them in:
    // one after another they stay near in memory, where the tree's order jumps about.
    std::sort(sceneSpheres.begin(), sceneSpheres.end());
    for (size_t i = 0; i < sceneSpheres.size(); ++i) {
        if (i + READ_AHEAD < sceneSpheres.size())
            startReading(sceneSpheres[i + READ_AHEAD].first, {SCENE_SPHERE});
        const auto& [sceneId, sphere] = sceneSpheres[i];
        if (IObject* scene = findRecord(sceneId))
            scene->SetProperty(SCENE_SPHERE, sphere);
    }
}

void SceneManagerTreeWidgetPrivate::collectScenes(unsigned int sceneRootId)
{
    // Only the parent index is read here: the walk does not wait on the scene
    // records, which the item build then reads in order, a few scenes ahead.
    const VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    sceneOrder.clear();
    std::vector<unsigned int> children;
    std::vector<SceneEntry> pending;
    const auto pushChildren = [&](unsigned int parentId, int parentEntry) {
        children.clear();
        engine->Search(SCENE_NODE_PARENT, parentId, children);
        // Taken from the back: the first child is visited first.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back(SceneEntry{*child, parentEntry});
    };
    pushChildren(sceneRootId, SceneEntry::TOP);
    while (!pending.empty()) {
        const SceneEntry entry = pending.back();
        pending.pop_back();
        sceneOrder.push_back(entry);
        pushChildren(entry.id, static_cast<int>(sceneOrder.size()) - 1);
    }
}

void SceneManagerTreeWidgetPrivate::buildSceneItems(unsigned int sceneRootId, unsigned int startSettingId)
{
    // Items are built away from the view: one joins its parent while it has no
    // children yet, so a deep chain costs one step per scene. A top-level item
    // joins the root item, which is in the view, once its subtree is complete.
    const auto readAhead = [this](size_t index) {
        if (index < sceneOrder.size())
            startReading(sceneOrder[index].id, {SCENE_NODE_NAME, SCENE_EDITOR_TYPE});
    };
    for (size_t i = 0; i < READ_AHEAD; ++i)
        readAhead(i);

    // Allocated afresh on purpose: this large block is the build's first, and taking
    // it has the heap merge the small blocks the old items left before the new items
    // are placed, which then lie together. Kept from build to build (in sceneOrder),
    // it made the 10k-scene build twice as slow, scattering the items.
    std::vector<QTreeWidgetItem*> items(sceneOrder.size(), nullptr);
    std::vector<QTreeWidgetItem*> topItems;
    std::string name;
    // Most scenes share a few tool tips: equal ones share one string.
    std::string toolTipText;
    QString toolTip;
    bool toolTipRead = false;
    for (size_t i = 0; i < sceneOrder.size(); ++i) {
        readAhead(i + READ_AHEAD);
        if (i + READ_AHEAD / 2 < sceneOrder.size())
            startReadingText(sceneOrder[i + READ_AHEAD / 2].id, SCENE_NODE_NAME);
        const SceneEntry& entry = sceneOrder[i];
        const bool top = entry.parent == SceneEntry::TOP;
        QTreeWidgetItem* parent = top ? rootItem : items[static_cast<size_t>(entry.parent)];
        // Below a record that is not shown nothing is.
        if (parent == nullptr)
            continue;
        const IObject* scene = findRecord(entry.id);
        // A record without a name is not shown (nor are its children); its later
        // siblings still are.
        if (scene == nullptr || !scene->HaveProperty(SCENE_NODE_NAME)) {
            qCWarning(lcSceneDock) << "scene tree: record" << entry.id << "under"
                                   << (top ? sceneRootId : sceneOrder[static_cast<size_t>(entry.parent)].id)
                                   << "has no name and is not shown";
            continue;
        }
        name.clear();
        (*scene)[SCENE_NODE_NAME].AsString(name);
        registerSceneSphere(entry.id, name);
        DataSphereManager::getInstance()->appendSphereObject(sceneManagerSphere, entry.id);

        std::string text;
        if (scene->HaveProperty(SCENE_EDITOR_TYPE))
            (*scene)[SCENE_EDITOR_TYPE].AsString(text);
        if (!toolTipRead || text != toolTipText) {
            toolTip = QString::fromStdString(text);
            toolTipText.swap(text);
            toolTipRead = true;
        }

        auto* item = new QTreeWidgetItem(0);
        item->setData(0, SceneManagerTreeWidget::SCENE_ID_ROLE, entry.id);
        item->setData(0, Qt::ToolTipRole, toolTip);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setText(0, boundedText(name));
        if (startSettingId != NONE && readNumber(*scene, SCENE_GAME_DATA) == startSettingId)
            item->setForeground(0, Qt::red);
        if (lastOpenSceneId != NONE && lastOpenSceneId == entry.id)
            lastOpenItem = item;
        items[i] = item;
        if (top)
            topItems.push_back(item);
        else
            parent->addChild(item);
    }
    for (QTreeWidgetItem* item : topItems)
        rootItem->addChild(item);
}

SceneManagerTreeWidget::SceneManagerTreeWidget(QWidget* parent)
    : QTreeWidget(parent), d(new SceneManagerTreeWidgetPrivate(this))
{
    setWindowTitle(tr("Scene Management"));
    setHeaderHidden(true);
    setSortingEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setObjectName(QStringLiteral("Common Scene"));
    d->rootItem = new QTreeWidgetItem(0);
    d->rootItem->setText(0, tr("Common Scene Manager"));
    addTopLevelItem(d->rootItem);
    d->newSceneMode = SceneManagerTreeWidgetPrivate::NewSceneMode::NONE;

    d->buildMenus();
    connect(this, &QTreeWidget::itemSelectionChanged, this, &SceneManagerTreeWidget::sceneSelectChanged);
    connect(this, &QTreeWidget::itemChanged, this, &SceneManagerTreeWidget::sceneNameChanged);
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::closeProject, this, &SceneManagerTreeWidget::clearSceneManagerWidget);
    connect(bus, &MessageHandler::sceneDeleteByRedoUndoOperation, this,
            &SceneManagerTreeWidget::deleteSceneByUndoRedoOperation);
    connect(bus, &MessageHandler::toolBarNewIndoorSceneActionTriggered, this,
            &SceneManagerTreeWidget::rightMenuIndoorActionTriggered);
    connect(bus, &MessageHandler::toolBarNewOutdoorSceneActionTriggered, this,
            &SceneManagerTreeWidget::rightMenuOutdoorActionTriggered);
    connect(bus, &MessageHandler::openSceneParameterEditorDialog, this,
            &SceneManagerTreeWidget::openSceneParameterEditorDialog);
    // Which scene the world editor shows, whoever asked for it: the parameter dialog
    // applies its values to the view only for that scene.
    connect(bus, &MessageHandler::signalSceneManagerCurrentItemSceneID, this,
            [this](unsigned int sceneId) { d->shownSceneId = sceneId; });
    connect(bus, &MessageHandler::clearedScene, this, [this] { d->shownSceneId = NONE; });
    connect(bus, &MessageHandler::currentEditSceneDelete, this, [this](unsigned int sceneId) {
        if (d->shownSceneId == sceneId)
            d->shownSceneId = NONE;
    });
    setEditTriggers(editTriggers() | QAbstractItemView::DoubleClicked);
}

SceneManagerTreeWidget::~SceneManagerTreeWidget()
{
    delete d;
}

QTreeWidgetItem* SceneManagerTreeWidget::rootItem() const
{
    return d->rootItem;
}

unsigned int SceneManagerTreeWidget::sceneManagerSphere() const
{
    return d->sceneManagerSphere;
}

QMenu* SceneManagerTreeWidget::rootItemMenu() const
{
    return d->rootMenu;
}

QMenu* SceneManagerTreeWidget::sceneItemMenu() const
{
    return d->sceneMenu;
}

QTreeWidgetItem* SceneManagerTreeWidget::itemOfScene(unsigned int sceneId) const
{
    QList<QTreeWidgetItem*> stack{d->rootItem};
    while (!stack.isEmpty()) {
        QTreeWidgetItem* item = stack.takeLast();
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem* child = item->child(i);
            if (itemSceneId(child) == sceneId)
                return child;
            stack.append(child);
        }
    }
    return nullptr;
}

void SceneManagerTreeWidget::loadProjectComplete(unsigned int nSceneRootObjID)
{
    // A rebuild withdraws the spheres of the previous build, so that they do not pile up.
    d->clearItems();
    d->withdrawSpheres();
    d->lastOpenItem = nullptr;
    d->setSceneRootNodeID(nSceneRootObjID);
    if (d->rootItem->childCount() == 0)
        return;
    Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
    d->expandBranches();
    QTreeWidgetItem* current = d->lastOpenItem != nullptr ? d->lastOpenItem : d->rootItem->child(0);
    setCurrentItem(current);
    sceneManagerItemSelectChaned(current);
}

void SceneManagerTreeWidget::clearSceneManagerWidget()
{
    if (d->rootItem->childCount() == 0)
        return;
    VeltaneDataLogSystem::GetSingletonPtr()->ClearAll();
    d->clearItems();
    d->withdrawSpheres();
}

void SceneManagerTreeWidget::mousePressEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = itemAt(event->pos());
    if (item == nullptr)
        return;
    if (event->button() != Qt::RightButton) {
        m_bRightButton = false;
        QTreeView::mousePressEvent(event);
    } else {
        m_bRightButton = true;
    }
    m_pPressedItem = item;
    d->targetItem = item;
    Q_EMIT currentSceneSelected();
    if (event->button() == Qt::RightButton) {
        UserDialogs::current().runMenu(item == d->rootItem ? *d->rootMenu : *d->sceneMenu, event->globalPos());
        m_bRightButton = false;
    }
}

void SceneManagerTreeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        m_bRightButton = false;
    QTreeWidget::mouseReleaseEvent(event);
}

QTreeWidgetItem* SceneManagerTreeWidget::getCurrentTreeWidgetNode(QTreeWidgetItem* item)
{
    d->targetItem = item;
    Q_EMIT currentSceneSelected();
    return d->targetItem;
}

void SceneManagerTreeWidget::sceneSelectChanged()
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem* first = selected.first();
    sceneManagerItemSelectChaned(first);
    if (m_pPreviousSelection == d->rootItem)
        Q_EMIT MessageHandler::getInstance()->sceneTobeExist();
    m_pPreviousSelection = first;
}

void SceneManagerTreeWidget::sceneManagerItemSelectChaned(QTreeWidgetItem* current)
{
    if (m_bRightButton || current == nullptr)
        return;
    MessageHandler* bus = MessageHandler::getInstance();
    if (current == d->rootItem) {
        Q_EMIT bus->clearedScene();
        return;
    }
    Q_EMIT bus->saveCurrentScene();
    const unsigned int id = static_cast<unsigned int>(current->data(0, SCENE_ID_ROLE).toInt());
    Q_EMIT bus->signalSceneManagerCurrentItemSceneID(id);
    const IObject* scene = findRecord(id);
    if (scene == nullptr)
        return;
    DataSphereManager::getInstance()->setCurrentEditSphere(readNumber(*scene, SCENE_SPHERE));
    if (!scene->HaveProperty(SCENE_AMBIENT) || !scene->HaveProperty(SCENE_EDITOR_TYPE))
        return;
    const Vector3 light = (*scene)[SCENE_AMBIENT].AsVector3();
    const QString type = readText(*scene, SCENE_EDITOR_TYPE);
    if (type == INDOOR_EDITOR) {
        Q_EMIT bus->editIndoorSceneEnvironmentLight(light.x, light.y, light.z);
        Q_EMIT bus->setCurrentIndoorSceneObjectID(id);
    } else if (type == OUTDOOR_EDITOR) {
        Q_EMIT bus->outdoorLoadedEnvironmentLight(light.x, light.y, light.z);
        Q_EMIT bus->editorToolStatusDisabled(true);
    }
}

void SceneManagerTreeWidget::changeSelection(unsigned int nSceneID)
{
    if (currentItem() != nullptr &&
        static_cast<unsigned int>(currentItem()->data(0, SCENE_ID_ROLE).toInt()) == nSceneID)
        return;
    clearSelection();
    if (QTreeWidgetItem* item = itemOfScene(nSceneID))
        setCurrentItem(item);
}

void SceneManagerTreeWidget::sceneNameChanged(QTreeWidgetItem* item, int /*column*/)
{
    // itemChanged also reports colour and role changes: only a new text is a rename.
    if (item == nullptr || item == d->rootItem)
        return;
    IObject* scene = findRecord(itemSceneId(item));
    if (scene == nullptr || showsText(*scene, SCENE_NODE_NAME, item->text(0)) ||
        !takeItemName(*item, 0, SCENE_NODE_NAME, boundedText(readText(*scene, SCENE_NODE_NAME))))
        return;
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    history->BeginRecord();
    writeText(*scene, SCENE_NODE_NAME, item->text(0));
    history->EndRecord(d->sceneManagerSphere, "");
}

void SceneManagerTreeWidget::deleteSceneByUndoRedoOperation(unsigned int sceneId)
{
    if (QTreeWidgetItem* item = itemOfScene(sceneId)) {
        d->forgetItemsUnder(item);
        item->parent()->removeChild(item);
        delete item;
    }
    // Only the destroyed scene's own sphere goes (never the manager sphere).
    const auto own = std::find_if(d->sceneSpheres.rbegin(), d->sceneSpheres.rend(),
                                  [sceneId](const auto& pair) { return pair.first == sceneId; });
    if (own != d->sceneSpheres.rend())
        DataSphereManager::getInstance()->unRegisterSphere(own->second);
    if (d->rootItem->childCount() == 0)
        Q_EMIT MessageHandler::getInstance()->clearedScene();
}

} // namespace ns_zarn
