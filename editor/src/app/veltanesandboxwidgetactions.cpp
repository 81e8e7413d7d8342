// The main window's actions: most only announce themselves on the bus; projects, language, panels and quitting.
#include "applog.h"
#include "veltanesandboxwidget.h"

#include "messagehandler/messagehandler.h"
#include "projectcreationswitch.h"
#include "projectmanager/projectmanager.h"
#include "ui_veltanesandboxwidget.h"
#include "unattendedclose.h"
#include "utilsmodule/userdialogs.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>

namespace ns_zarn {

namespace {

// Every emitting action below reaches the message handler singleton through this helper; what
// happens next is up to whatever is connected to its signals.
MessageHandler* bus()
{
    return MessageHandler::getInstance();
}

} // namespace

void VeltaneSandBoxWidget::connectActions()
{
    // m_Form is dereferenced here, so the generated form must already exist and be set up before
    // this runs.
    Ui::VeltaneSandBoxWidget& form = *m_Form;
    using Self = VeltaneSandBoxWidget;
    connect(form.actionNew, &QAction::triggered, this, &Self::on_actionNew_triggered);
    connect(form.actionOpen, &QAction::triggered, this, &Self::on_actionOpen_triggered);
    connect(form.actionSave, &QAction::triggered, this, &Self::on_actionSave_triggered);
    connect(form.actionQuit, &QAction::triggered, this, &Self::on_actionQuit_triggered);
    connect(form.actionCancel, &QAction::triggered, this, &Self::on_actionCancel_triggered);
    connect(form.actionRetracement, &QAction::triggered, this, &Self::on_actionRetracement_triggered);
    connect(form.actionCopy, &QAction::triggered, this, &Self::on_actionCopy_triggered);
    connect(form.actionPaste, &QAction::triggered, this, &Self::on_actionPaste_triggered);
    connect(form.actionDelete, &QAction::triggered, this, &Self::on_actionDelete_triggered);
    connect(form.actionSelect_All_Resource, &QAction::triggered, this, &Self::on_actionSelect_All_Resource_triggered);
    connect(form.actionSelect, &QAction::triggered, this, &Self::on_actionSelect_triggered);
    connect(form.actionMove_Entity, &QAction::triggered, this, &Self::on_actionMove_Entity_triggered);
    connect(form.actionRotate_Entity, &QAction::triggered, this, &Self::on_actionRotate_Entity_triggered);
    connect(form.actionScale_Entity, &QAction::triggered, this, &Self::on_actionScale_Entity_triggered);
    connect(form.actionCamera, &QAction::triggered, this, &Self::on_actionCamera_triggered);
    connect(form.actionGame_Camera_Reset, &QAction::triggered, this, &Self::on_actionGame_Camera_Reset_triggered);
    connect(form.actionNewIndoorScene, &QAction::triggered, this, &Self::on_actionNewIndoorScene_triggered);
    connect(form.actionNewOutdoorScene, &QAction::triggered, this, &Self::on_actionNewOutdoorScene_triggered);
    connect(form.actionShadow, &QAction::triggered, this, &Self::on_actionShadow_triggered);
    // toggled fires on every change of the checked state, including changes made with setChecked,
    // not only on user clicks; the toolbar and statusbar actions below follow the same rule.
    connect(form.actionCollisionControl, &QAction::toggled, this, &Self::on_actionCollisionControl_toggled);
    connect(form.actionAir_Wall_Build, &QAction::triggered, this, &Self::on_actionAir_Wall_Build_triggered);
    connect(form.actionTest_Run, &QAction::triggered, this, &Self::on_actionTest_Run_triggered);
    connect(form.actionGame_Packer, &QAction::triggered, this, &Self::on_actionGame_Packer_triggered);
    connect(form.actionDatabase, &QAction::triggered, this, &Self::on_actionDatabase_triggered);
    connect(form.actionMaterial_Base, &QAction::triggered, this, &Self::on_actionMaterial_Base_triggered);
    connect(form.actionToolbar, &QAction::toggled, this, &Self::on_actionToolbar_toggled);
    connect(form.actionStatusbar, &QAction::toggled, this, &Self::on_actionStatusbar_toggled);
    // triggered passes the new checked state, and the language slots use it to ignore unchecking.
    connect(form.actionChinese, &QAction::triggered, this, &Self::on_actionChinese_triggered);
    connect(form.actionEnglish, &QAction::triggered, this, &Self::on_actionEnglish_triggered);
    // topLevelChanged reports each switch of these docks between floating and docked.
    connect(form.pEditToolResWidget, &QDockWidget::topLevelChanged, this, &Self::on_pEditToolResWidget_topLevelChanged);
    connect(form.pProResManageDockWidget, &QDockWidget::topLevelChanged, this,
            &Self::on_pProResManageDockWidget_topLevelChanged);
}

// close() returns false when the window refuses to close, and then nothing else happens. Otherwise
// a five second single-shot timer, parented to qApp so that it outlives this widget, quits the
// application and deletes itself.
void VeltaneSandBoxWidget::on_actionQuit_triggered()
{
    // The designer kept the editor open rather than lose what could not be saved.
    if (!close())
        return;
    // Ends the event loop even while another top-level window is open.
    auto* quitTimer = new QTimer(qApp);
    // The object name lets the timer be found among qApp's children with findChild.
    quitTimer->setObjectName(QStringLiteral("lumoraQuitTimer"));
    quitTimer->setSingleShot(true);
    // A coarse timer may fire a few percent early or late, which does not matter for a five second
    // grace period.
    quitTimer->setTimerType(Qt::CoarseTimer);
    connect(quitTimer, &QTimer::timeout, qApp, &QCoreApplication::quit);
    connect(quitTimer, &QTimer::timeout, quitTimer, &QObject::deleteLater);
    // 5000 ms is five seconds after the main window closed.
    quitTimer->start(5000);
}

// m_Unattended guards this, so however often it is called, at most one UnattendedClose is made.
// That object is parented to this widget and holds a lambda that runs the normal quit path; when
// the lambda runs is decided inside UnattendedClose.
void VeltaneSandBoxWidget::quitUnattended()
{
    if (m_Unattended)
        return;
    // The flag is set before the helper is made and started, so a nested call made during start()
    // returns at once.
    m_Unattended = true;
    auto* close = new UnattendedClose([this] { on_actionQuit_triggered(); }, this);
    close->start();
}

// ProjectCreationSwitch records a creation only when createNewProject reports success. The New
// action's state is refreshed in both cases.
void VeltaneSandBoxWidget::on_actionNew_triggered()
{
    if (ProjectManager::getInstance(nullptr)->createNewProject())
        ProjectCreationSwitch::recordCreated();
    offerNewProjectAsOpen();
}

void VeltaneSandBoxWidget::on_actionOpen_triggered()
{
    ProjectManager::getInstance(nullptr)->openProject();
    offerNewProjectAsOpen();
}

// New is enabled only while no project is open. For example, after a successful Open,
// isProjectOpend is true and New turns disabled; a failed Open leaves it enabled.
void VeltaneSandBoxWidget::offerNewProjectAsOpen()
{
    // A cancelled or refused New or Open leaves the open project as it was, and so the action.
    m_Form->actionNew->setEnabled(!ProjectManager::getInstance(nullptr)->isProjectOpend());
}

// The four entity tools only emit a signal; the current mode is kept by the receivers, not here.
void VeltaneSandBoxWidget::on_actionMove_Entity_triggered()
{
    Q_EMIT bus()->showMoveEntityMode();
}

void VeltaneSandBoxWidget::on_actionRotate_Entity_triggered()
{
    Q_EMIT bus()->showRotateEntityMode();
}

void VeltaneSandBoxWidget::on_actionScale_Entity_triggered()
{
    Q_EMIT bus()->showScaleEntityMode();
}

void VeltaneSandBoxWidget::on_actionSelect_triggered()
{
    Q_EMIT bus()->showSelectEntityMode();
}

// The signal is always emitted. The value is stored as 1 or 0 under the project's own settings
// only when the project manager returns settings; otherwise nothing is persisted.
void VeltaneSandBoxWidget::on_actionCollisionControl_toggled(bool bOpenedCollisons)
{
    Q_EMIT bus()->enableCollision(bOpenedCollisons);
    // The scene can outlive its project (the scene panels clear it later).
    if (QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings())
        settings->setValue(QStringLiteral("Project/Editor/CollisionOpend"), bOpenedCollisons ? 1 : 0);
}

// show() brings back a hidden dock, and setFloating(false) puts a floating one back into the main
// window.
void VeltaneSandBoxWidget::on_actionMaterial_Base_triggered()
{
    m_Form->pEditToolResWidget->show();
    m_Form->pEditToolResWidget->setFloating(false);
}

// The choice goes to the application's default QSettings and not to the project. Only the other
// language's action is unchecked, so at most one stays checked. Nothing is retranslated now; the
// dialog only tells the user that a restart is needed.
void VeltaneSandBoxWidget::chooseLanguage(const QString& language)
{
    QSettings().setValue(QStringLiteral("VeltaneSandBox/Lang/SelectLang"), language);
    (language == QLatin1String("zh_CN") ? m_Form->actionEnglish : m_Form->actionChinese)->setChecked(false);
    UserDialogs::current().information(this, tr("Information"), tr("Language setting need to reboot the program."));
}

// Only checking acts; unchecking Chinese stores nothing.
void VeltaneSandBoxWidget::on_actionChinese_triggered(bool checked)
{
    if (checked)
        chooseLanguage(QStringLiteral("zh_CN"));
}

void VeltaneSandBoxWidget::on_actionEnglish_triggered(bool checked)
{
    if (checked)
        chooseLanguage(QStringLiteral("en"));
}

// Progress is shown before the emit, because a receiver connected directly runs inside the emit
// itself.
void VeltaneSandBoxWidget::on_actionShadow_triggered()
{
    showProgress(-1.0f);
    // The world editor view bakes and answers with bakeLightComplete, also when the bake fails.
    Q_EMIT bus()->enableShadowing(true);
}

void VeltaneSandBoxWidget::on_actionCamera_triggered()
{
    Q_EMIT bus()->addCameraToEditor();
}

// Besides emitting, this writes a debug line to the app logging category.
void VeltaneSandBoxWidget::on_actionGame_Camera_Reset_triggered()
{
    Q_EMIT bus()->cameraReset();
    qCDebug(lcApp) << "camera reset operation";
}

// The indoor and outdoor scene actions differ only in the signal they emit.
void VeltaneSandBoxWidget::on_actionNewIndoorScene_triggered()
{
    Q_EMIT bus()->toolBarNewIndoorSceneActionTriggered();
}

void VeltaneSandBoxWidget::on_actionNewOutdoorScene_triggered()
{
    Q_EMIT bus()->toolBarNewOutdoorSceneActionTriggered();
}

// Copy, paste, delete and select-all act on the receivers' current selection; this widget only
// forwards the request.
void VeltaneSandBoxWidget::on_actionCopy_triggered()
{
    Q_EMIT bus()->copyEntity();
}

void VeltaneSandBoxWidget::on_actionPaste_triggered()
{
    Q_EMIT bus()->pasteEntity();
}

void VeltaneSandBoxWidget::on_actionDelete_triggered()
{
    Q_EMIT bus()->toolBarDeleteSelectedEntityTriggered();
}

void VeltaneSandBoxWidget::on_actionSelect_All_Resource_triggered()
{
    Q_EMIT bus()->selectAllEntity();
}

// Visibility follows the checked state directly, with no state of its own.
void VeltaneSandBoxWidget::on_actionToolbar_toggled(bool bChecked)
{
    m_Form->pToolBar->setVisible(bChecked);
}

void VeltaneSandBoxWidget::on_actionStatusbar_toggled(bool bChecked)
{
    m_Form->pStatusBar->setVisible(bChecked);
}

// The icon shows the state: checked uses editAirWall.png and unchecked uses noeditAirWall.png. The
// same state is then emitted.
void VeltaneSandBoxWidget::on_actionAir_Wall_Build_triggered(bool bChecked)
{
    m_Form->actionAir_Wall_Build->setIcon(
        QIcon(bChecked ? QStringLiteral(":/images/editAirWall.png") : QStringLiteral(":/images/noeditAirWall.png")));
    Q_EMIT bus()->setBuildAirWallStatus(bChecked);
}

} // namespace ns_zarn
