// The main window's undo and redo actions: one package of the current undo scope each.
#include "applog.h"
#include "veltanesandboxwidget.h"

#include "VeltaneDataLogSystem.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"
#include "ui_veltanesandboxwidget.h"

namespace ns_zarn {

namespace {

// The package counts of a sphere; a sphere the history does not hold has none.
size_t undoPackageCount(unsigned int sphere)
{
    // The counts are the sizes of the name lists returned for the sphere.
    return VeltaneDataLogSystem::GetSingletonPtr()->GetUndoPackageNames(sphere).size();
}

size_t redoPackageCount(unsigned int sphere)
{
    return VeltaneDataLogSystem::GetSingletonPtr()->GetRedoPackageNames(sphere).size();
}

} // namespace

// Undoes one package of the current sphere, makes Redo available, and disables Undo when that was
// the last package. For example, with 3 packages Undo stays enabled, and with 1 it turns off.
// Nothing happens for NO_SPHERE or for an empty history.
void VeltaneSandBoxWidget::on_actionCancel_triggered()
{
    const unsigned int sphere = DataSphereManager::getInstance()->currentEditSphere();
    qCDebug(lcApp) << "VeltaneSandBoxWidget::eventFilter Undo:current sphere ID is:" << sphere;
    if (sphere == DataSphereManager::NO_SPHERE) {
        qCDebug(lcApp) << "VeltaneSandBoxWidget::eventFilter Undo:invalid sphere ID";
        return;
    }
    // The count before the step decides the enabling.
    const size_t packages = undoPackageCount(sphere);
    if (packages == 0)
        return;
    // The second argument asks for exactly one step.
    VeltaneDataLogSystem::GetSingletonPtr()->Undo(sphere, 1);
    if (!m_Form->actionRetracement->isEnabled())
        m_Form->actionRetracement->setEnabled(true);
    if (packages == 1)
        m_Form->actionCancel->setEnabled(false);
}

// Mirrors the undo slot with the redo list: one package is redone, Undo is re-enabled, and Redo
// turns off when its count before the step was 1.
void VeltaneSandBoxWidget::on_actionRetracement_triggered()
{
    const unsigned int sphere = DataSphereManager::getInstance()->currentEditSphere();
    if (sphere == DataSphereManager::NO_SPHERE) {
        qCDebug(lcApp) << "VeltaneSandBoxWidget::eventFilter redo:invalid sphere ID";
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

// Recomputes both actions from the new sphere's counts. An empty undo list also asks the receivers
// to reset their UI refresh parameters for that sphere.
void VeltaneSandBoxWidget::undoRedoSphereIDChanged(unsigned int nSphereID)
{
    const size_t undoPackages = undoPackageCount(nSphereID);
    qCDebug(lcApp) << "the current redo undo sphere is:" << nSphereID << undoPackages;
    if (undoPackages == 0) {
        m_Form->actionCancel->setEnabled(false);
        Q_EMIT MessageHandler::getInstance()->resetEditorUIRefreshParameters(nSphereID);
    } else {
        m_Form->actionCancel->setEnabled(true);
    }
    m_Form->actionRetracement->setEnabled(redoPackageCount(nSphereID) != 0);
}

} // namespace ns_zarn
