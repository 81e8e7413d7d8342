// The create-battle dialog: the list of common scenes and the checks of OK.
#include "createbattlescenedialog.h"

#include "scenedocklog.h"
#include "ui_createbattlescenedialog.h"

#include "resourcemanager/designrecords.h"

#include "DesignRecordIds.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "projectmanager/projectmanager.h"
#include "utilsmodule/userdialogs.h"

#include <QSettings>

#include <vector>

namespace ns_zarn {

using namespace design;
using namespace designrecord;

CreateBattleSceneDialog::CreateBattleSceneDialog(QWidget* parent)
    : QDialog(parent), m_Form(std::make_unique<Ui::CreateBattleSceneDialog>())
{
    m_Form->setupUi(this);
    setWindowTitle(tr("Create Battle Scene Dialog"));
    // The list is filled once, here; it holds the project that is open when the dialog is built.
    // initSceneComboBoxData only appends items and never clears the box.
    initSceneComboBoxData();
}

CreateBattleSceneDialog::~CreateBattleSceneDialog() = default;

void CreateBattleSceneDialog::initSceneComboBoxData()
{
    ProjectManager* projects = ProjectManager::getInstance(nullptr);
    const QSettings* settings = projects != nullptr ? projects->projectSettings() : nullptr;
    const IObject* projectRoot =
        settings != nullptr ? findRecord(settings->value(PROJECT_ROOT_KEY, 0).toUInt()) : nullptr;
    // With no project manager, no settings, or a root key (0 by default) that finds no record, the
    // box stays empty. OK then refuses with "There is no Scene now".
    if (projectRoot == nullptr) {
        qCDebug(lcSceneDock) << "battle dialog: no project is open";
        return;
    }
    // The ids of records whose SCENE_NODE_PARENT is the scene tree's id are the top-level groups.
    // Only these are checked by name.
    std::vector<unsigned int> groups;
    VeltaneObjectEngine::GetSingletonPtr()->Search(SCENE_NODE_PARENT, readNumber(*projectRoot, ROOT_SCENE_TREE),
                                                   groups);
    for (unsigned int id : groups) {
        const IObject* group = findRecord(id);
        // Each group named COMMON_SCENE_NAME is walked. If several groups share that name, their
        // scenes are appended one group after another.
        if (group != nullptr && group->HaveProperty(SCENE_NODE_NAME) &&
            readText(*group, SCENE_NODE_NAME) == QLatin1String(COMMON_SCENE_NAME))
            recursiveSceneObjectID(id);
    }
}

void CreateBattleSceneDialog::recursiveSceneObjectID(unsigned int nParentID)
{
    qCDebug(lcSceneDock) << "battle dialog: scenes under" << nParentID;
    std::vector<unsigned int> ids;
    VeltaneObjectEngine::GetSingletonPtr()->Search(SCENE_NODE_PARENT, nParentID, ids);
    for (unsigned int id : ids) {
        const IObject* scene = findRecord(id);
        // A record without a name is no scene the designer could pick.
        if (scene == nullptr || !scene->HaveProperty(SCENE_NODE_NAME))
            continue;
        // The item data is the scene's own id when the record carries one, otherwise the record
        // id. This value is what createBattleSceneItem sends.
        const unsigned int ownId =
            scene->HaveProperty(SCENE_OWN_ID) ? readNumber(*scene, SCENE_OWN_ID) : scene->GetId();
        m_Form->pSceneComboBox->addItem(readShownText(*scene, SCENE_NODE_NAME));
        // count() - 1 is the index of the item appended just above.
        m_Form->pSceneComboBox->setItemData(m_Form->pSceneComboBox->count() - 1, ownId, SCENE_ID_ROLE);
        // Recursing after the scene is added lists a scene before its children, depth first, at
        // any depth.
        recursiveSceneObjectID(id);
    }
}

void CreateBattleSceneDialog::refuse(const QWidget* widget, const QString& text)
{
    UserDialogs::current().showToolTip(widget->mapToGlobal(widget->pos()), text, this);
}

void CreateBattleSceneDialog::on_pOKBtn_clicked()
{
    if (m_Form->pBattleSceneNameEdit->text().trimmed().isEmpty()) {
        refuse(m_Form->nameLabel, tr("Name is Empty, Please input Battle Name."));
        return;
    }
    if (m_Form->pSceneComboBox->count() == 0) {
        refuse(m_Form->pSceneComboBox, tr("There is no Scene now, Please create scene first."));
        return;
    }
    // The dialog closes before the signal is sent. The name goes out as typed, untrimmed, even
    // though the check trimmed it.
    close();
    Q_EMIT createBattleSceneItem(m_Form->pBattleSceneNameEdit->text(),
                                 m_Form->pSceneComboBox->currentData(SCENE_ID_ROLE).toUInt());
    // Clearing the scene list means a reused dialog shows no scenes, and OK refuses, until
    // initSceneComboBoxData runs again.
    m_Form->pBattleSceneNameEdit->clear();
    m_Form->pSceneComboBox->clear();
}

void CreateBattleSceneDialog::on_pCancelBtn_clicked()
{
    // Cancel leaves the dialog in the same empty state as a successful OK.
    m_Form->pBattleSceneNameEdit->clear();
    m_Form->pSceneComboBox->clear();
    close();
}

} // namespace ns_zarn
