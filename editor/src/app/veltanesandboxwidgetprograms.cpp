// The main window's Save, Test Play and Game Packer: the project handed to the editor's programs.
#include "veltanesandboxwidget.h"

#include "applog.h"
#include "utilsmodule/gameprograms.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "utilsmodule/userdialogs.h"

#include <QSettings>

namespace ns_zarn {

bool VeltaneSandBoxWidget::saveAndExportSettings()
{
    ProjectManager* projects = ProjectManager::getInstance(nullptr);
    // The settings are exported from the saved documents: after a failed save they
    // would be the old ones.
    return projects->saveProject() && GamePrograms::exportSettings(projects->gameProjectRootPath());
}

void VeltaneSandBoxWidget::on_actionSave_triggered()
{
    saveAndExportSettings();
}

void VeltaneSandBoxWidget::on_actionTest_Run_triggered()
{
    Q_EMIT MessageHandler::getInstance()->setGameDataBeforeRunTest();
    // The game reads the exported settings: it starts only after a complete export.
    if (!saveAndExportSettings())
        return;
    ProjectManager* projects = ProjectManager::getInstance(nullptr);
    const QSettings* settings = projects->projectSettings();
    const unsigned int rootId =
        settings != nullptr ? settings->value(QStringLiteral("Project/Manager/RootNodeID")).toUInt() : 0;
    GamePrograms::startGamePlayer(projects->gameProjectRootPath(), rootId);
}

void VeltaneSandBoxWidget::on_actionGame_Packer_triggered()
{
    const QString folder =
        UserDialogs::current().getExistingDirectory(this, tr("Select Game Packer Directory"), QStringLiteral("/home"),
                                                    QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    const QString gameRoot = ProjectManager::getInstance(nullptr)->gameProjectRootPath();
    // Refused before the save too: nothing is written for a pack that cannot be.
    const QString refusal = GamePrograms::packageRefusal(gameRoot, folder);
    if (!refusal.isEmpty()) {
        qCWarning(lcApp) << "Game Packer refused:" << refusal;
        UserDialogs::current().warning(this, tr("Game Packer"), tr("The game was not packed.") + "\n\n" + refusal);
        return;
    }
    // The packer reads the project from the disk: what was changed since the last save
    // would be missing from the package without a word.
    // Closing the question packs nothing, as Cancel does: the editor closing without
    // anyone there to answer closes it so, and must not start the packer on its way out.
    const QMessageBox::StandardButton saveFirst = UserDialogs::current().questionOrCancel(
        this, tr("Game Packer"),
        tr("The package is made from the project as it was last saved: changes made since are not in it.\n\n"
           "Save the project before packing? (No packs the last save; Cancel packs nothing.)"));
    if (saveFirst != QMessageBox::Yes && saveFirst != QMessageBox::No)
        return;
    // A save that failed has said why; the package would miss what it did not write.
    if (saveFirst == QMessageBox::Yes && !saveAndExportSettings()) {
        UserDialogs::current().warning(this, tr("Game Packer"),
                                       tr("The game was not packed: the project could not be saved first."));
        return;
    }
    GamePrograms::startGamePacker(gameRoot, folder);
}

} // namespace ns_zarn
