// The scene tree's commands: its two context menus, new, edit, delete, clipboard, start scene, scene setting and
// parameters.
#include "scenemanagertreewidget.h"

#include "newsceneeditordialog.h"
#include "scenemanagertreewidgetprivate.h"
#include "sceneparametereditordialog.h"
#include "resourcemanager/designrecords.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "databaseeditor/databaseeditor.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "redoundomanager/dataspheremanager.h"
#include "utilsmodule/boundedtext.h"
#include "utilsmodule/treebranches.h"
#include "utilsmodule/userdialogs.h"
#include "worldeditor/worldeditorgamedataids.h"
#include "scenedocklog.h"

#include <QMenu>
#include <QSettings>

#include <vector>

namespace ns_zarn {

using namespace design;
using namespace designrecord;

namespace {

using NewSceneMode = SceneManagerTreeWidgetPrivate::NewSceneMode;

// The project setting of an indoor scene's wall design mode, which goes with the scene.
const char* const WALL_EDIT_TYPE_KEY = "Project/IndoorScene%1/WallEditType";

// Dereferences the object engine's singleton without a null test, so every command here requires
// the engine to exist.
VeltaneObjectEngine& engine()
{
    return *VeltaneObjectEngine::GetSingletonPtr();
}

// The ids an object array holds, read before any of them is destroyed.
std::vector<unsigned int> arrayIds(const IObject& record, ENUM_OBJECT_PROPERTY property)
{
    // An absent array gives an empty list; the ids are copied out so destroying records afterwards
    // cannot change what is being walked.
    std::vector<unsigned int> ids;
    if (!record.HaveProperty(property))
        return ids;
    const VeltaneObjectProperty& array = record[property];
    for (unsigned int i = 0; i < array.Size(); ++i)
        ids.push_back(array[i].AsUint32());
    return ids;
}

// The ids of every scene below a scene, deepest first.
void collectDescendants(unsigned int sceneId, std::vector<unsigned int>& out)
{
    // Each child's subtree is added before the child itself: for scene A with child B and
    // grandchild C, A gives [C, B], so deleting in list order removes children before their
    // parents.
    std::vector<unsigned int> children;
    engine().Search(SCENE_NODE_PARENT, sceneId, children);
    for (unsigned int child : children) {
        collectDescendants(child, out);
        out.push_back(child);
    }
}

int sizePart(const QStringList& parts, int index)
{
    // A missing part gives 0 and so does text that is not a number: "64*32" gives 64 and 32, "64"
    // gives 64 and 0.
    return index < parts.size() ? parts.at(index).toInt() : 0;
}

} // namespace

void SceneManagerTreeWidgetPrivate::buildMenus()
{
    // Both menus are parented to the tree, so Qt deletes them with it; the root-item menu offers
    // new top-level scenes and paste.
    rootMenu = new QMenu(q);
    newIndoorAction = rootMenu->addAction(SceneManagerTreeWidget::tr("New Indoor  Scene..."));
    newOutdoorAction = rootMenu->addAction(SceneManagerTreeWidget::tr("New Outdoor Scene..."));
    rootMenu->addSeparator();
    pasteAction = rootMenu->addAction(SceneManagerTreeWidget::tr("Paste"));
    // Paste stays disabled until a cut or copy fills the clipboard, and every delete or cut paste
    // disables it again.
    pasteAction->setEnabled(false);

    sceneMenu = new QMenu(q);
    newSceneMenu = sceneMenu->addMenu(SceneManagerTreeWidget::tr("New Scene"));
    newIndoorChildAction = newSceneMenu->addAction(SceneManagerTreeWidget::tr("Indoor  Scene..."));
    newOutdoorChildAction = newSceneMenu->addAction(SceneManagerTreeWidget::tr("Outdoor Scene..."));
    sceneMenu->addSeparator();
    editSceneAction = sceneMenu->addAction(SceneManagerTreeWidget::tr("Edit Scene..."));
    sceneParameterAction = sceneMenu->addAction(SceneManagerTreeWidget::tr("Scene Parameter Editor..."));
    startSceneAction = sceneMenu->addAction(SceneManagerTreeWidget::tr("Set As StartScene"));
    sceneMenu->addSeparator();
    deleteAction = sceneMenu->addAction(SceneManagerTreeWidget::tr("Delete"));
    sceneMenu->addSeparator();
    sceneSettingAction = sceneMenu->addAction(SceneManagerTreeWidget::tr("Scene Setting..."));
    sceneMenu->addSeparator();

    using Tree = SceneManagerTreeWidget;
    QObject::connect(newIndoorAction, &QAction::triggered, q, &Tree::newIndoorActionTriggered);
    QObject::connect(newOutdoorAction, &QAction::triggered, q, &Tree::newOutdoorActionTriggered);
    QObject::connect(pasteAction, &QAction::triggered, q, &Tree::pasteActionTriggered);
    QObject::connect(newIndoorChildAction, &QAction::triggered, q, &Tree::rightMenuIndoorActionTriggered);
    QObject::connect(newOutdoorChildAction, &QAction::triggered, q, &Tree::rightMenuOutdoorActionTriggered);
    QObject::connect(editSceneAction, &QAction::triggered, q, &Tree::rightMenuEditSceneTriggered);
    QObject::connect(sceneParameterAction, &QAction::triggered, q, &Tree::openSceneParameterEditorDialogBySceneType);
    QObject::connect(startSceneAction, &QAction::triggered, q, &Tree::setAsStartSceneActionTriggered);
    QObject::connect(deleteAction, &QAction::triggered, q, &Tree::deleteActionTriggered);
    QObject::connect(sceneSettingAction, &QAction::triggered, q, &Tree::showSceneSetting);
}

void SceneManagerTreeWidgetPrivate::runNewSceneDialog(WORLD_EDITOR_TYPE kind, NewSceneMode mode)
{
    // Without an open project there is nowhere to put a scene.
    if (!hasProject())
        return;
    // The mode is set before the dialog runs because the create slots it triggers read it through
    // addNewSceneItem, which then sets it back to NONE.
    newSceneMode = mode;
    using Tree = SceneManagerTreeWidget;
    IndoorSceneEditorDialog dialog(kind, q);
    dialog.setNameParamHide(false);
    dialog.setIsEditOldSceneItem(false);
    if (kind == INDOOR_SCENE_MODE) {
        dialog.setWindowTitle(SceneManagerTreeWidget::tr("New Indoor Scene Editor"));
        dialog.setOutdoorParamVisible(false);
        // Only the signals of the chosen kind are connected; the create slot reads the size that
        // the param slot stored, so a size left from an earlier dialog is used if no param signal
        // came first.
        QObject::connect(&dialog, &IndoorSceneEditorDialog::createNewIndoorSceneParam, q, &Tree::newIndoorSceneParam);
        QObject::connect(&dialog, &IndoorSceneEditorDialog::createNewIndoorSceneName, q,
                         &Tree::createNewIndoorSceneNode);
    } else {
        dialog.setWindowTitle(SceneManagerTreeWidget::tr("New Outdoor Scene Editor"));
        dialog.setOutdoorParamVisible(true);
        QObject::connect(&dialog, &IndoorSceneEditorDialog::createNewOutdoorSceneParam, q, &Tree::newOutdoorSceneParam);
        QObject::connect(&dialog, &IndoorSceneEditorDialog::createNewOutdoorSceneName, q,
                         &Tree::createNewOutdoorSceneNode);
    }
    // The dialog is modal and lives on this stack, so its connections end when this call returns.
    UserDialogs::current().execDialog(dialog);
}

void SceneManagerTreeWidget::newIndoorActionTriggered()
{
    // The root-item menu command, putting the scene below the root item.
    d->runNewSceneDialog(INDOOR_SCENE_MODE, NewSceneMode::UNDER_ROOT);
}

void SceneManagerTreeWidget::newOutdoorActionTriggered()
{
    d->runNewSceneDialog(OUTDOOR_SCENE_MODE, NewSceneMode::UNDER_ROOT);
}

void SceneManagerTreeWidget::rightMenuIndoorActionTriggered()
{
    // The scene-item submenu needs a target item; without one no dialog opens.
    if (d->targetItem != nullptr)
        d->runNewSceneDialog(INDOOR_SCENE_MODE, NewSceneMode::UNDER_TARGET);
}

void SceneManagerTreeWidget::rightMenuOutdoorActionTriggered()
{
    if (d->targetItem != nullptr)
        d->runNewSceneDialog(OUTDOOR_SCENE_MODE, NewSceneMode::UNDER_TARGET);
}

void SceneManagerTreeWidget::newIndoorSceneParam(const QString& size, const QStringList& templateList,
                                                 const QVariant& envLight)
{
    // Only stored here; createNewIndoorSceneNode splits sSize and passes the template list and
    // light on when the scene is made.
    sSize = size;
    sTemplateList = templateList;
    sEnvLight = envLight;
}

void SceneManagerTreeWidget::newOutdoorSceneParam(const QString& size, const QString& skyBox, const QVariant& envLight,
                                                  int layers, const QString& texture)
{
    sSize = size;
    // The outdoor dialog's sky box is kept in sTemplate, which createNewOutdoorSceneNode announces
    // to the world editor.
    sTemplate = skyBox;
    sEnvLight = envLight;
    nLayers = layers;
    sTexture = texture;
}

unsigned int SceneManagerTreeWidgetPrivate::createSceneRecords(const QString& name, bool outdoor,
                                                               unsigned int templateIndex)
{
    // The new record's parent is always the target item's scene id, whichever mode places the tree
    // item.
    const unsigned int parentId =
        static_cast<unsigned int>(targetItem->data(0, SceneManagerTreeWidget::SCENE_ID_ROLE).toInt());
    // Only the first part of the size is stored, on both sides: "64*32" stores 64 as length and
    // width.
    const QStringList parts = q->sSize.split('*', Qt::KeepEmptyParts, Qt::CaseSensitive);
    const int length = sizePart(parts, 0);

    IObject& scene = engine().CreateIObject(SCENE_NODE, true, OBJECT_PARTY_GAME);
    const unsigned int sceneId = scene.GetId();
    // The scene's own undo sphere is registered under the scene's name and kept in sceneSpheres,
    // so withdrawSpheres can remove it later.
    scene.SetProperty(SCENE_SPHERE, registerSceneSphere(sceneId, name.toStdString()));
    scene.SetProperty(SCENE_NODE_PARENT, parentId);
    writeText(scene, SCENE_NODE_NAME, name);
    writeText(scene, SCENE_EDITOR_TYPE, outdoor ? OUTDOOR_EDITOR : INDOOR_EDITOR);
    scene.SetProperty(SCENE_OWN_ID, sceneId);
    scene.SetProperty(SCENE_LENGTH_Y, length);
    scene.SetProperty(SCENE_LENGTH_X, length);
    scene.SetProperty(SCENE_TEMPLATE_INDEX, templateIndex);
    if (outdoor) {
        writeText(scene, OUTDOOR_BASE_TEXTURE, q->sTexture);
        scene.SetProperty(OUTDOOR_TERRAIN_LAYERS, q->nLayers);
    }
    const char* sizeKind = outdoor ? "big" : "small";
    // The setting and the page point at each other through ids: scene to setting, setting to
    // scene, setting to page; the size kind "big" or "small" goes on both of them.
    IObject& setting = engine().CreateIObject(gamedata::GAME_DATA_RECORD, true, OBJECT_PARTY_WORLD_EDITOR);
    setting.SetSetting(0);
    setting.SetProperty(gamedata::GAME_DATA_SCENE, sceneId);
    setting.SetProperty(gamedata::GAME_DATA_SIZE_KIND, std::string(sizeKind));
    scene.SetProperty(SCENE_GAME_DATA, setting.GetId());
    IObject& page = engine().CreateIObject(gamedata::GAME_DATA_PAGE_RECORD, true, OBJECT_PARTY_WORLD_EDITOR);
    page.SetSetting(0);
    page.SetProperty(gamedata::PAGE_FILE, std::string(outdoor ? "bigScene.html" : "smallScene.html"));
    page.SetProperty(gamedata::PAGE_SIZE_KIND, std::string(sizeKind));
    setting.SetProperty(gamedata::GAME_DATA_PAGE, page.GetId());
    // The scene joins the manager sphere, so edits recorded under sceneManagerSphere cover it.
    DataSphereManager::getInstance()->appendSphereObject(sceneManagerSphere, sceneId);
    return sceneId;
}

void SceneManagerTreeWidgetPrivate::addNewSceneItem(const QString& name, unsigned int sceneId, const QString& toolTip)
{
    // UNDER_TARGET uses the target item and UNDER_ROOT the root item; NONE gives no parent, so no
    // item is added, but the mode is still cleared below.
    QTreeWidgetItem* parent = newSceneMode == NewSceneMode::UNDER_TARGET ? targetItem
                              : newSceneMode == NewSceneMode::UNDER_ROOT ? rootItem
                                                                         : nullptr;
    if (parent != nullptr) {
        auto* item = new QTreeWidgetItem(0);
        item->setText(0, boundedText(name));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        // A child created from the scene-item submenu takes its parent's icon; items under the
        // root keep none.
        if (newSceneMode == NewSceneMode::UNDER_TARGET)
            item->setIcon(0, targetItem->icon(0));
        item->setData(0, SceneManagerTreeWidget::SCENE_ID_ROLE, sceneId);
        item->setData(0, Qt::ToolTipRole, toolTip);
        parent->addChild(item);
        showFirstChild(item);
        newItem = item;
        q->setCurrentItem(item, 0);
    }
    // Cleared on every call, so a later create that did not come through runNewSceneDialog adds no
    // item.
    newSceneMode = NewSceneMode::NONE;
}

void SceneManagerTreeWidget::createNewIndoorSceneNode(const QString& sSceneName, unsigned int nTemplateIndex)
{
    // Both create slots need a target item even when the mode places the item under the root item,
    // because createSceneRecords takes the parent id from it.
    if (d->targetItem == nullptr || !d->hasProject())
        return;
    const QStringList parts = sSize.split('*', Qt::KeepEmptyParts, Qt::CaseSensitive);
    engine().DisableDataRecording();
    const unsigned int sceneId = d->createSceneRecords(sSceneName, false, nTemplateIndex);
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->clearEntityManagerTreeWidget();
    // The shown scene keeps its unsaved edits (a sculpted terrain, a moved camera).
    Q_EMIT bus->saveCurrentScene();
    // The indoor scene is announced with both size parts; "64*32" sends 64 and 32, although the
    // record stores 64 for both sides.
    Q_EMIT bus->createIndoorSceneComplete(sceneId, sizePart(parts, 0), sizePart(parts, 1), sTemplateList, sEnvLight);
    d->addNewSceneItem(sSceneName, sceneId, tr("INDOOR"));
    // sceneTobeExist is announced only when the new item is the root item's first child.
    if (d->rootItem->childCount() == 1)
        Q_EMIT bus->sceneTobeExist();
    Q_EMIT bus->setCurrentIndoorSceneObjectID(sceneId);
    // A new indoor scene starts with floor material size 10, wall height 3 and wall tile size 4.
    Q_EMIT bus->signalFloorMaterialAdjustSize(10.0f, true);
    Q_EMIT bus->wallHeightReset(3.0f, true);
    Q_EMIT bus->wallTitleSizeReset(4.0f, true);
    // Recording is switched on before saveChange, after all the records and announcements, so the
    // new scene forms no undo package.
    engine().EnableDataRecording();
    saveChange("the new indoor scene");
}

void SceneManagerTreeWidget::createNewOutdoorSceneNode(const QString& sSceneName, unsigned int sSceneTemplateIndex,
                                                       unsigned short nPrecisousSize)
{
    if (d->targetItem == nullptr || !d->hasProject())
        return;
    const QStringList parts = sSize.split('*', Qt::KeepEmptyParts, Qt::CaseSensitive);
    engine().DisableDataRecording();
    const unsigned int sceneId = d->createSceneRecords(sSceneName, true, sSceneTemplateIndex);
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->clearEntityManagerTreeWidget();
    Q_EMIT bus->saveCurrentScene();
    // Only the first size part reaches the outdoor scene, together with the precision the dialog
    // chose.
    Q_EMIT bus->createOutdoorSceneComplete(sceneId, nPrecisousSize, sizePart(parts, 0), sTemplate, sEnvLight, sTexture);
    d->addNewSceneItem(sSceneName, sceneId, tr("OUTDOOR"));
    // Unlike the indoor command, this announces sceneTobeExist and disables the editor tools
    // whenever the root item has any child.
    if (d->rootItem->childCount() > 0) {
        Q_EMIT bus->sceneTobeExist();
        Q_EMIT bus->editorToolStatusDisabled(true);
    }
    engine().EnableDataRecording();
    saveChange("the new outdoor scene");
}

void SceneManagerTreeWidget::rightMenuEditSceneTriggered()
{
    IObject* scene = d->targetItem != nullptr ? findRecord(itemSceneId(d->targetItem)) : nullptr;
    if (scene == nullptr)
        return;
    const QString type = readText(*scene, SCENE_EDITOR_TYPE);
    const bool outdoor = type == OUTDOOR_EDITOR;
    // Records with any other editor type open no dialog.
    if (!outdoor && type != INDOOR_EDITOR)
        return;
    IndoorSceneEditorDialog dialog(outdoor ? OUTDOOR_SCENE_MODE : INDOOR_SCENE_MODE, this);
    dialog.setIsEditOldSceneItem(true);
    dialog.setOutdoorParamVisible(outdoor);
    dialog.setOutdoorRightMenuVisible(outdoor);
    dialog.setNameParamHide(true);
    // A scene without a stored side keeps the dialog's default size.
    if (scene->HaveProperty(SCENE_LENGTH_Y))
        dialog.setSceneSize(QString("%1").arg((*scene)[SCENE_LENGTH_Y].AsInt32()));
    const QString templateName = readText(*scene, SCENE_TEMPLATE_NAME);
    if (!outdoor) {
        // A stored template name is turned into the index the dialog uses and written to the
        // record straight away, before the dialog runs and outside any undo package; an unknown
        // name gives -1, which qMax turns into 0.
        if (scene->HaveProperty(SCENE_TEMPLATE_NAME)) {
            static const QStringList ROOM_STYLES{"Room Style 1", "Room Style 2", "Room Style 3", "Room Style 4",
                                                 "Room Style 5"};
            scene->SetProperty(SCENE_TEMPLATE_INDEX,
                               static_cast<unsigned int>(qMax(0, ROOM_STYLES.indexOf(templateName))));
        }
        const unsigned int templateIndex = readNumber(*scene, SCENE_TEMPLATE_INDEX);
        dialog.setWindowTitle(tr("Edit Indoor Scene Editor"));
        // A record with no index reads as NONE, shown here as the first template.
        dialog.setSceneTemplate(templateIndex == NONE ? 0u : templateIndex);
        // The edit announces the scene's own light, not the first preset.
        if (scene->HaveProperty(SCENE_AMBIENT)) {
            const Vector3 light = (*scene)[SCENE_AMBIENT].AsVector3();
            dialog.setEditedSceneLight(QColor::fromRgbF(light.x, light.y, light.z));
        }
        dialog.initSceneParamStruct();
        connect(&dialog, &IndoorSceneEditorDialog::updateIndoorScene, this, &SceneManagerTreeWidget::updateIndoorScene);
    } else {
        if (scene->HaveProperty(SCENE_TEMPLATE_NAME)) {
            static const QStringList SKIES{"None", "Morning", "Afternoon", "Night"};
            scene->SetProperty(SCENE_TEMPLATE_INDEX, static_cast<unsigned int>(qMax(0, SKIES.indexOf(templateName))));
        }
        dialog.setWindowTitle(tr("Edit Outdoor Scene Editor"));
        // The outdoor dialog gets the template by name, not by the index just written.
        dialog.setSceneTemplate(templateName);
        dialog.setSceneTexture(readText(*scene, OUTDOOR_BASE_TEXTURE));
        if (scene->HaveProperty(OUTDOOR_TERRAIN_PRECISION))
            dialog.setTerrian(static_cast<int>(readNumber(*scene, OUTDOOR_TERRAIN_PRECISION)));
        dialog.initSceneParamStruct();
        connect(&dialog, &IndoorSceneEditorDialog::updateOutdoorScene, this,
                &SceneManagerTreeWidget::updateOutdoorScene);
    }
    // The update slots connected above run only if the dialog emits them while it is open.
    UserDialogs::current().execDialog(dialog);
}

void SceneManagerTreeWidget::updateIndoorScene(unsigned int nTemplateIndex)
{
    IObject* scene = d->targetItem != nullptr ? findRecord(itemSceneId(d->targetItem)) : nullptr;
    if (scene == nullptr)
        return;
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    // Unlike creation, the template change is recorded into the manager sphere, so undo can bring
    // back the previous index.
    history->BeginRecord();
    scene->SetProperty(SCENE_TEMPLATE_INDEX, nTemplateIndex);
    history->EndRecord(d->sceneManagerSphere, "");
}

void SceneManagerTreeWidget::updateOutdoorScene(unsigned int nSceneLength, unsigned int nSceneWidth,
                                                unsigned int nTemplateIndex, unsigned int nSceneLayer)
{
    IObject* scene = d->targetItem != nullptr ? findRecord(itemSceneId(d->targetItem)) : nullptr;
    if (scene == nullptr)
        return;
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    history->BeginRecord();
    // Length and width are stored separately here, while creation stored one value for both.
    scene->SetProperty(SCENE_LENGTH_Y, nSceneLength);
    scene->SetProperty(SCENE_LENGTH_X, nSceneWidth);
    scene->SetProperty(SCENE_TEMPLATE_INDEX, nTemplateIndex);
    scene->SetProperty(OUTDOOR_TERRAIN_LAYERS, nSceneLayer);
    history->EndRecord(d->sceneManagerSphere, "");
}

void SceneManagerTreeWidgetPrivate::destroySceneRecords(unsigned int sceneId)
{
    const IObject* scene = findRecord(sceneId);
    if (scene == nullptr)
        return;
    const unsigned int sphere = readNumber(*scene, SCENE_SPHERE);
    // The scene's own undo history is emptied first, since what it records is about to go.
    if (sphere != NONE)
        VeltaneDataLogSystem::GetSingletonPtr()->Clear(sphere);
    // The battle tree hears of the deletion before any record is destroyed, so its handlers can
    // still find the scene.
    Q_EMIT q->deleteSelectedRelatedScene(sceneId);
    if (const IObject* setting = findRecord(readNumber(*scene, SCENE_GAME_DATA))) {
        const unsigned int settingId = setting->GetId();
        const unsigned int pageId = readNumber(*setting, gamedata::GAME_DATA_PAGE);
        // The setting's entries and the entries of each trigger group are gathered into one list
        // before anything is destroyed.
        std::vector<unsigned int> doomed = arrayIds(*setting, gamedata::RECORD_ENTRIES);
        const std::vector<unsigned int> triggers = arrayIds(*setting, gamedata::GAME_DATA_TRIGGERS);
        for (unsigned int trigger : triggers) {
            if (const IObject* group = findRecord(trigger)) {
                const std::vector<unsigned int> entries = arrayIds(*group, gamedata::RECORD_ENTRIES);
                doomed.insert(doomed.end(), entries.begin(), entries.end());
            }
        }
        // Scripts are deleted while their entries still exist, because the script id is read from
        // each entry.
        for (unsigned int entry : doomed) {
            if (const IObject* record = findRecord(entry))
                q->deleteScript(readNumber(*record, gamedata::ENTRY_SCRIPT));
        }
        // Then the entries, the trigger groups, the page and the setting go, in that order; an id
        // already destroyed or listed twice fails findRecord and is skipped.
        doomed.insert(doomed.end(), triggers.begin(), triggers.end());
        doomed.push_back(pageId);
        doomed.push_back(settingId);
        for (unsigned int id : doomed) {
            if (findRecord(id) != nullptr)
                engine().DestoryIObject(id);
        }
    }
    // The entities are destroyed after the setting and the scene last; a scene without a setting
    // loses only its entities and itself.
    for (unsigned int entity : arrayIds(*scene, SCENE_ENTITIES)) {
        if (findRecord(entity) != nullptr)
            engine().DestoryIObject(entity);
    }
    engine().DestoryIObject(sceneId);
}

void SceneManagerTreeWidget::deleteSceneObjectInfor(unsigned int nDeletedSceneID)
{
    // Destroys one scene's own records; the scenes below it are not touched, which is why
    // deleteActionTriggered calls it for each descendant.
    d->destroySceneRecords(nDeletedSceneID);
}

void SceneManagerTreeWidget::deleteScript(unsigned int nId)
{
    const IObject* script = findRecord(nId);
    // Ids that name no record or name a record of another class are ignored, so an entry whose
    // script link is empty or stale deletes nothing.
    if (script == nullptr || script->GetClass() != gamedata::SCRIPT_RECORD)
        return;
    // Child scripts are deleted depth first, before the parent that lists them.
    for (unsigned int child : arrayIds(*script, gamedata::SCRIPT_CHILDREN))
        deleteScript(child);
    engine().DestoryIObject(nId);
}

void SceneManagerTreeWidget::deleteActionTriggered()
{
    // The right-button state is cleared on every call, even when nothing is deleted.
    m_bRightButton = false;
    // The root item is never deleted; the pressed item, not the current one, is the scene to
    // delete.
    if (m_pPressedItem == nullptr || m_pPressedItem == d->rootItem || !d->hasProject())
        return;
    const unsigned int sceneId = itemSceneId(m_pPressedItem);
    MessageHandler* bus = MessageHandler::getInstance();
    // The world editor lets go of the scene it shows before anything is destroyed.
    std::vector<unsigned int> descendants;
    collectDescendants(sceneId, descendants);
    // The shown scene is the current item's; if it is the deleted scene or any scene below it, the
    // world editor is told before the records go.
    const unsigned int shown = itemSceneId(currentItem());
    if (shown == sceneId || std::find(descendants.begin(), descendants.end(), shown) != descendants.end())
        Q_EMIT bus->currentEditSceneDelete(shown);

    QTreeWidgetItem* doomed = m_pPressedItem;
    // Remembered items inside the subtree are forgotten before the item is deleted, so none of
    // them is left pointing at a freed item.
    d->forgetItemsUnder(doomed);
    doomed->parent()->removeChild(doomed);
    delete doomed;
    if (QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings()) {
        // The wall design setting of the scene and of every scene below it is removed, for example
        // the key of scene 37 and that of its child 52.
        settings->remove(QString(WALL_EDIT_TYPE_KEY).arg(sceneId));
        for (unsigned int child : descendants)
            settings->remove(QString(WALL_EDIT_TYPE_KEY).arg(child));
    }
    // The clipboard is emptied on every delete, since it may have held an item of the deleted
    // subtree.
    d->clipboardFull = false;
    d->pasteAction->setEnabled(false);
    m_nClipboardOperation = ClipboardOperation::NONE;
    DataSphereManager::getInstance()->setCurrentEditSphere(d->sceneManagerSphere);

    // The scene, every scene below it and all their records go in one undo package.
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    history->BeginRecord();
    // Descendants come deepest first, as collectDescendants lists them, so each child's records go
    // before its parent's, and the scene itself goes last.
    for (unsigned int child : descendants)
        deleteSceneObjectInfor(child);
    d->destroySceneRecords(sceneId);
    // clearedScene is announced once the root item has no scene items left.
    if (d->rootItem->childCount() == 0)
        Q_EMIT bus->clearedScene();
    history->EndRecord(d->sceneManagerSphere, "");
    saveChange("the deletion of the scene");
}

void SceneManagerTreeWidget::cutActionTriggered()
{
    if (currentItem() == nullptr || d->targetItem == nullptr)
        return;
    // The target item is what a paste clones, while the current item is the one taken off its
    // parent; a top-level item has no parent and stays.
    d->clipboardItem = d->targetItem;
    if (QTreeWidgetItem* parent = currentItem()->parent())
        parent->removeChild(currentItem());
    d->clipboardFull = true;
    d->pasteAction->setEnabled(true);
    m_nClipboardOperation = ClipboardOperation::CUT;
}

void SceneManagerTreeWidget::copyActionTriggered()
{
    if (currentItem() == nullptr || d->targetItem == nullptr)
        return;
    // A copy only marks the target item; nothing changes until a paste.
    d->clipboardItem = d->targetItem;
    d->clipboardFull = true;
    d->pasteAction->setEnabled(true);
    m_nClipboardOperation = ClipboardOperation::COPY;
}

void SceneManagerTreeWidget::pasteActionTriggered()
{
    if (!d->clipboardFull || d->clipboardItem == nullptr || d->targetItem == nullptr) {
        qCDebug(lcSceneDock) << "scene tree: nothing to paste";
        return;
    }
    DataSphereManager::getInstance()->setCurrentEditSphere(d->sceneManagerSphere);
    // A paste always adds a clone of the clipboard item; if its id names no record, the clone is
    // deleted and nothing is recorded.
    QTreeWidgetItem* pasted = d->clipboardItem->clone();
    IObject* scene = findRecord(itemSceneId(pasted));
    if (scene == nullptr) {
        delete pasted;
        return;
    }
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    history->BeginRecord();
    // The paste goes below the root item when the root item is current, otherwise below the target
    // item, and the new parent id is read from that item.
    QTreeWidgetItem* under = currentItem() == d->rootItem ? d->rootItem : d->targetItem;
    under->addChild(pasted);
    showFirstChild(pasted);
    const unsigned int targetId = static_cast<unsigned int>(under->data(0, SCENE_ID_ROLE).toInt());
    if (m_nClipboardOperation == ClipboardOperation::CUT) {
        // A cut paste only moves the record's parent link, then empties the clipboard, so a cut
        // can be pasted once.
        scene->SetProperty(SCENE_NODE_PARENT, targetId);
        d->clipboardItem = pasted;
        d->clipboardFull = false;
        d->pasteAction->setEnabled(false);
        m_nClipboardOperation = ClipboardOperation::NONE;
    } else if (m_nClipboardOperation == ClipboardOperation::COPY) {
        // A copy paste duplicates the record, points the new item at the duplicate and leaves the
        // clipboard full, so the same scene can be pasted again.
        if (IObject* duplicate = scene->Clone()) {
            duplicate->SetProperty(SCENE_NODE_PARENT, targetId);
            pasted->setData(0, SCENE_ID_ROLE, duplicate->GetId());
            // The listed entities now belong to the duplicate: their scene link is 4001, not the tree's 2001.
            for (unsigned int entity : arrayIds(*duplicate, SCENE_ENTITIES)) {
                if (IObject* record = findRecord(entity))
                    record->SetProperty(ENTITY_SCENE, duplicate->GetId());
            }
        }
    }
    history->EndRecord(d->sceneManagerSphere, "");
    // saveChange runs only when the operation was set back to NONE, which happens after a cut
    // paste.
    if (m_nClipboardOperation == ClipboardOperation::NONE)
        saveChange("the pasted scene");
}

void SceneManagerTreeWidget::setAsStartSceneActionTriggered()
{
    const IObject* database = findRecord(d->databaseRootId);
    const IObject* scene = d->targetItem != nullptr ? findRecord(itemSceneId(d->targetItem)) : nullptr;
    if (database == nullptr || scene == nullptr || !scene->HaveProperty(SCENE_GAME_DATA))
        return;
    IObject* gameSetting = findRecord(readNumber(*database, DATABASE_GAME_SETTING));
    if (gameSetting == nullptr)
        return;
    // The start scene is stored as the scene's setting record id, not the scene id, which is why a
    // scene without SCENE_GAME_DATA is refused.
    writeNumber(*gameSetting, gamedata::GAME_SETTING_START_SCENE, readNumber(*scene, SCENE_GAME_DATA));
    saveChange("the start scene");
    // Every item is painted black before the target is painted red, so only one item shows as the
    // start scene.
    for (QTreeWidgetItemIterator it(this); *it != nullptr; ++it)
        (*it)->setForeground(0, Qt::black);
    d->targetItem->setForeground(0, Qt::red);
}

void SceneManagerTreeWidget::showSceneSetting()
{
    if (m_pPressedItem == nullptr || !d->hasProject())
        return;
    // The setting page is made on first use without a parent and reused for every later scene.
    if (d->sceneSettingPage == nullptr)
        d->sceneSettingPage = new DataBaseEditor(nullptr);
    d->sceneSettingPage->setEditorType(SCENE_EDITOR);
    d->sceneSettingPage->setParameter(itemSceneId(m_pPressedItem), 0);
    d->sceneSettingPage->show();
}

void SceneManagerTreeWidgetPrivate::runSceneParameterDialog(unsigned int sceneId, const QPoint* pos)
{
    const IObject* scene = findRecord(sceneId);
    if (scene == nullptr)
        return;
    const QString type = readText(*scene, SCENE_EDITOR_TYPE);
    // Scenes of any other editor type open no dialog.
    if (type != INDOOR_EDITOR && type != OUTDOOR_EDITOR)
        return;
    const bool indoor = type == INDOOR_EDITOR;
    SceneParameterEditorDialog dialog(indoor ? INDOOR_SCENE_MODE : OUTDOOR_SCENE_MODE, sceneId, q);
    dialog.setWindowTitle(indoor ? SceneManagerTreeWidget::tr("Indoor Scene Parameter Editor")
                                 : SceneManagerTreeWidget::tr("Outdoor Scene Parameter Editor"));
    // Another scene's fog, depth of field and effects must not reach the view.
    dialog.setSceneShown(sceneId == shownSceneId);
    dialog.setSceneParameterData();
    if (pos != nullptr)
        dialog.move(*pos);
    UserDialogs::current().execDialog(dialog);
}

void SceneManagerTreeWidget::openSceneParameterEditorDialogBySceneType()
{
    if (d->targetItem != nullptr)
        d->runSceneParameterDialog(itemSceneId(d->targetItem), nullptr);
}

void SceneManagerTreeWidget::openSceneParameterEditorDialog(unsigned int nSceneObjID, const QPoint& pos)
{
    // NONE means no scene and opens nothing.
    if (nSceneObjID != NONE)
        d->runSceneParameterDialog(nSceneObjID, &pos);
}

} // namespace ns_zarn
