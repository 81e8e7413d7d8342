// The placeholder main window and its undo and redo actions.
#include "veltanesandboxwidget.h"

#include "ResourceManager.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "dataspheremanager.h"
#include "messagehandler.h"
#include "projectmanager.h"
#include "ui_veltanesandboxwidget.h"

#include <QCloseEvent>
#include <QDebug>

namespace ns_zarn {

namespace {

// The package counts of a sphere; a sphere the history does not hold has none.
size_t undoPackageCount(unsigned int sphere)
{
    return VeltaneDataLogSystem::GetSingletonPtr()->GetUndoPackageNames(sphere).size();
}

size_t redoPackageCount(unsigned int sphere)
{
    return VeltaneDataLogSystem::GetSingletonPtr()->GetRedoPackageNames(sphere).size();
}

} // namespace

VeltaneSandBoxWidget::VeltaneSandBoxWidget(QWidget* parent)
    : QWidget(parent, Qt::Window), m_Form(std::make_unique<Ui::VeltaneSandBoxWidget>())
{
    m_Form->setupUi(this);
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::setWindowTitleName, this, &VeltaneSandBoxWidget::setTitleProjectName);
    connect(bus, &MessageHandler::updateStatusBar, this, &VeltaneSandBoxWidget::updateStatusBar);
    connect(bus, &MessageHandler::undoRedoSphereIDChanged, this, &VeltaneSandBoxWidget::undoRedoSphereIDChanged);
    m_Form->actionCancel->setEnabled(false);
    m_Form->actionRetracement->setEnabled(false);
}

VeltaneSandBoxWidget::~VeltaneSandBoxWidget() = default;

void VeltaneSandBoxWidget::closeEvent(QCloseEvent* event)
{
    if (ProjectManager::getInstance(nullptr)->isProjectOpend()) {
        ResourceManager::GetSingletonPtr()->Save();
        VeltaneObjectEngine::GetSingletonPtr()->Save();
    }
    QWidget::closeEvent(event);
}

void VeltaneSandBoxWidget::on_actionNew_triggered()
{
    ProjectManager::getInstance(nullptr)->createNewProject();
}

void VeltaneSandBoxWidget::on_actionOpen_triggered()
{
    ProjectManager::getInstance(nullptr)->openProject();
}

void VeltaneSandBoxWidget::on_actionSave_triggered()
{
    ProjectManager::getInstance(nullptr)->saveProject();
}

void VeltaneSandBoxWidget::on_actionQuit_triggered()
{
    close();
}

void VeltaneSandBoxWidget::on_actionCancel_triggered()
{
    const unsigned int sphere = DataSphereManager::getInstance()->currentEditSphere();
    qDebug() << "VeltaneSandBoxWidget::eventFilter Undo:current sphere ID is:" << sphere;
    if (sphere == DataSphereManager::NO_SPHERE) {
        qDebug() << "VeltaneSandBoxWidget::eventFilter Undo:invalid sphere ID";
        return;
    }
    // The count before the step decides the enabling.
    const size_t packages = undoPackageCount(sphere);
    if (packages == 0)
        return;
    VeltaneDataLogSystem::GetSingletonPtr()->Undo(sphere, 1);
    if (!m_Form->actionRetracement->isEnabled())
        m_Form->actionRetracement->setEnabled(true);
    if (packages == 1)
        m_Form->actionCancel->setEnabled(false);
}

void VeltaneSandBoxWidget::on_actionRetracement_triggered()
{
    const unsigned int sphere = DataSphereManager::getInstance()->currentEditSphere();
    if (sphere == DataSphereManager::NO_SPHERE) {
        qDebug() << "VeltaneSandBoxWidget::eventFilter redo:invalid sphere ID";
        return;
    }
    const size_t packages = redoPackageCount(sphere);
    if (packages == 0)
        return;
    VeltaneDataLogSystem::GetSingletonPtr()->Redo(sphere, 1);
    if (!m_Form->actionCancel->isEnabled())
        m_Form->actionCancel->setEnabled(true);
    if (packages == 1)
        m_Form->actionRetracement->setEnabled(false);
}

void VeltaneSandBoxWidget::undoRedoSphereIDChanged(unsigned int nSphereID)
{
    const size_t undoPackages = undoPackageCount(nSphereID);
    qDebug() << "the current redo undo sphere is:" << nSphereID << undoPackages;
    if (undoPackages == 0) {
        m_Form->actionCancel->setEnabled(false);
        Q_EMIT MessageHandler::getInstance()->resetEditorUIRefreshParameters(nSphereID);
    } else {
        m_Form->actionCancel->setEnabled(true);
    }
    m_Form->actionRetracement->setEnabled(redoPackageCount(nSphereID) != 0);
}

void VeltaneSandBoxWidget::updateStatusBar(const QString& sStatusBarMessage)
{
    m_Form->pStatusBar->showMessage(sStatusBarMessage);
}

void VeltaneSandBoxWidget::setTitleProjectName(const QString& name)
{
    m_Form->pTitleLabel->setText(name);
}

} // namespace ns_zarn
