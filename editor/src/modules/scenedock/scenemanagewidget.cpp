// The scene dock's pages: the tab records of a project, the wiring of the two trees and leaving the battle page.
#include "scenemanagewidget.h"

#include "scenedocklog.h"
#include "ui_scenemanagewidget.h"

#include "battlemanagertreewidget.h"
#include "scenemanagertreewidget.h"
#include "resourcemanager/designrecords.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "utilsmodule/panellook.h"
#include "utilsmodule/userdialogs.h"

#include <QButtonGroup>
#include <QSettings>

#include <vector>

namespace ns_zarn {

using namespace design;
using namespace designrecord;

namespace {

// The values are both the stacked widget's page indexes and the button group's button ids, so the
// id that idClicked passes to switchScene is the page to show.
enum Page { COMMON_PAGE = 0, BATTLE_PAGE = 1 };

// The record named by the project root's scene-tree link; NONE without a project.
unsigned int sceneRootId()
{
    // A missing project manager, missing project settings or a root id that names no record all
    // end in NONE, which makes both tab slots return without touching either tree.
    ProjectManager* projects = ProjectManager::getInstance(nullptr);
    const QSettings* settings = projects != nullptr ? projects->projectSettings() : nullptr;
    const IObject* projectRoot =
        settings != nullptr ? findRecord(settings->value(PROJECT_ROOT_KEY, 0).toUInt()) : nullptr;
    if (projectRoot == nullptr) {
        qCWarning(lcSceneDock) << "scene dock: the project has no root record";
        return NONE;
    }
    // The scene-tree link is read from the root record as it stands; if it is absent, what
    // readNumber returns is what the tab slots compare with NONE.
    return readNumber(*projectRoot, ROOT_SCENE_TREE);
}

// Makes one SCENE_NODE record for a tab and returns its id; the record names itself through
// SCENE_OWN_ID and hangs under the scene root, which is where loadSceneAndBattleTabObject looks
// for it in a later session.
unsigned int createTabRecord(const char* name, unsigned int sceneRoot)
{
    IObject& record =
        VeltaneObjectEngine::GetSingletonPtr()->CreateIObject(SCENE_NODE, true, static_cast<ENUM_OBJECT_PARTY>(1));
    writeText(record, SCENE_NODE_NAME, QString::fromLatin1(name));
    writeNumber(record, SCENE_NODE_PARENT, sceneRoot);
    writeNumber(record, SCENE_OWN_ID, record.GetId());
    return record.GetId();
}

} // namespace

SceneManageWidget::SceneManageWidget(QWidget* parent)
    : QFrame(parent), m_Form(std::make_unique<Ui::SceneManageWidget>()), m_pButtonGroup(new QButtonGroup(this))
{
    m_Form->setupUi(this);
    PanelLook::flattenToolButtons(this);
    m_Form->stackedWidget->setCurrentIndex(COMMON_PAGE);
    m_Form->pCommonSceneBtn->setChecked(true);

    m_pButtonGroup->addButton(m_Form->pCommonSceneBtn, COMMON_PAGE);
    m_pButtonGroup->addButton(m_Form->pBattleSceneBtn, BATTLE_PAGE);
    // Registered before the bus links so page switches work as soon as the frame exists.
    connect(m_pButtonGroup, &QButtonGroup::idClicked, this, &SceneManageWidget::switchScene);

    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::openProjectComplete, this, &SceneManageWidget::loadSceneAndBattleTabObject);
    connect(bus, &MessageHandler::createNewProjectComplete, this, &SceneManageWidget::createSceneAndBattleTabObject);

    SceneManagerTreeWidget* scenes = m_Form->pSceneManageTree;
    BattleManagerTreeWidget* battles = m_Form->pBattleManageTree;
    // The scene tree tells the battle tree about every scene it destroys, and each tree clears or
    // moves the other's selection, so the two trees never talk to each other directly.
    connect(scenes, &SceneManagerTreeWidget::deleteSelectedRelatedScene, battles,
            &BattleManagerTreeWidget::deleteBattleScene);
    connect(scenes, &SceneManagerTreeWidget::currentSceneSelected, battles,
            &BattleManagerTreeWidget::clearBattleSelection);
    connect(battles, &BattleManagerTreeWidget::changeSceneSelection, scenes, &SceneManagerTreeWidget::changeSelection);
}

SceneManageWidget::~SceneManageWidget() = default;

SceneManagerTreeWidget* SceneManageWidget::sceneTree() const
{
    return m_Form->pSceneManageTree;
}

BattleManagerTreeWidget* SceneManageWidget::battleTree() const
{
    return m_Form->pBattleManageTree;
}

int SceneManageWidget::currentPage() const
{
    return m_Form->stackedWidget->currentIndex();
}

void SceneManageWidget::createSceneAndBattleTabObject()
{
    const unsigned int sceneRoot = sceneRootId();
    if (sceneRoot == NONE)
        return;
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    // Recording is off while the two tab records are made, so they go into no undo package;
    // saveChange writes them, and recording is switched on only after that.
    engine->DisableDataRecording();
    m_Form->pSceneManageTree->loadProjectComplete(createTabRecord(COMMON_SCENE_NAME, sceneRoot));
    m_Form->pBattleManageTree->loadBattleManagerTree(createTabRecord(BATTLE_SCENE_NAME, sceneRoot));
    designrecord::saveChange("the scene and battle tabs");
    engine->EnableDataRecording();
}

void SceneManageWidget::loadSceneAndBattleTabObject()
{
    const unsigned int sceneRoot = sceneRootId();
    if (sceneRoot == NONE)
        return;
    // The project manager switches recording on again after the open is complete.
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    engine->DisableDataRecording();
    std::vector<unsigned int> groups;
    // Every record whose parent link is the scene root is a tab candidate; records without a name
    // are skipped, and each record is matched by its name alone, so two records with the same name
    // are each handed to the tree in the order Search returned them.
    engine->Search(SCENE_NODE_PARENT, sceneRoot, groups);
    for (unsigned int id : groups) {
        const IObject* group = findRecord(id);
        if (group == nullptr || !group->HaveProperty(SCENE_NODE_NAME))
            continue;
        const QString name = readText(*group, SCENE_NODE_NAME);
        if (name == QLatin1String(COMMON_SCENE_NAME))
            m_Form->pSceneManageTree->loadProjectComplete(id);
        else if (name == QLatin1String(BATTLE_SCENE_NAME))
            m_Form->pBattleManageTree->loadBattleManagerTree(id);
    }
}

void SceneManageWidget::switchScene(int index)
{
    // A click on the button of the page already shown changes nothing and sends no mode signal.
    if (index == currentPage())
        return;
    MessageHandler* bus = MessageHandler::getInstance();
    BattleManagerTreeWidget* battles = m_Form->pBattleManageTree;
    // Entering the battle page needs no confirmation; only leaving it asks.
    if (index == BATTLE_PAGE) {
        m_Form->stackedWidget->setCurrentIndex(BATTLE_PAGE);
        Q_EMIT bus->switchToBattleSceneEntityMode(BATTLE_PAGE);
        return;
    }
    const QMessageBox::StandardButton answer =
        UserDialogs::current().question(nullptr, tr("warning"), tr("Are you sure to leave Battle Scene?"));
    if (answer != QMessageBox::Yes) {
        // The battle stays open: the page and its button stay as they were.
        m_Form->pBattleSceneBtn->setChecked(true);
        Q_EMIT bus->switchToBattleSceneEntityMode(BATTLE_PAGE);
        return;
    }
    m_Form->stackedWidget->setCurrentIndex(COMMON_PAGE);
    // The shown scene is saved before the mode changes, and only then is the scene linked to the
    // current battle announced; a battle with no linked scene (NONE) leaves the battle tree's
    // selection as it was.
    Q_EMIT bus->saveCurrentScene();
    Q_EMIT bus->switchToBattleSceneEntityMode(COMMON_PAGE);
    const unsigned int sceneId = battles->getCurrentBattleRelatedSceneID();
    if (sceneId != NONE) {
        Q_EMIT bus->battleSceneEditTriggered(sceneId, battles->getCurrentBattleID(), false);
        battles->clearBattleSelection();
        battles->resetParameters();
    }
}

} // namespace ns_zarn
