// The main window: construction, the key filter, geometry, the progress window and closing.
#include "veltanesandboxwidget.h"

#include "applog.h"
#include "databaseeditor/databaseeditor.h"
#include "messagehandler/messagehandler.h"
#include "projectcreationswitch.h"
#include "projectmanager/projectmanager.h"
#include "projectmanager/projectsaving.h"
#include "resourcescriptnotice.h"
#include "ui_veltanesandboxwidget.h"
#include "undoactionswatch.h"
#include "utilsmodule/lumoraresources.h"
#include "utilsmodule/modelimports.h"
#include "utilsmodule/panellook.h"
#include "workspacesplit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTimer>

namespace ns_zarn {

namespace {

QRect availableGeometry()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

VeltaneSandBoxWidget::VeltaneSandBoxWidget(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint), m_Form(std::make_unique<Ui::VeltaneSandBoxWidget>())
{
    initLumoraResources();
    m_Form->setupUi(this);
    PanelLook::paintWhite(m_Form->pProResManageDockWidget);
    PanelLook::paintWhite(m_Form->pEditToolResWidget);
    PanelLook::styleTrees(this);
    // No system frame or caption: the title bar stands in for them.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    m_Form->pWorkSpaceSplitter->setCollapsible(0, true);
    m_Form->pWorkSpaceSplitter->setCollapsible(2, true);

    connectActions();
    VeltaneSandBoxTitleBar* titleBar = m_Form->pTitleBar;
    connect(titleBar, &VeltaneSandBoxTitleBar::signalMinPixClicked, this, &QWidget::showMinimized);
    connect(titleBar, &VeltaneSandBoxTitleBar::signalMaxPixClicked, this, &VeltaneSandBoxWidget::showMaximizedSize);
    connect(titleBar, &VeltaneSandBoxTitleBar::signalClosePixClicked, this,
            &VeltaneSandBoxWidget::on_actionQuit_triggered);
    connect(titleBar, &VeltaneSandBoxTitleBar::signalRestorePixClicked, this, &VeltaneSandBoxWidget::showNormalSize);
    MessageHandler* bus = MessageHandler::getInstance();
    connect(bus, &MessageHandler::bakeLightComplete, this, &VeltaneSandBoxWidget::closeShadowProgressBar);
    connect(bus, &MessageHandler::setWindowTitleName, this, &VeltaneSandBoxWidget::setTitleProjectName);
    // A closed project's name leaves the title bar, also when no other project follows.
    connect(bus, &MessageHandler::closeProject, this, [this] { setTitleProjectName(QString()); });
    connect(bus, &MessageHandler::showTriggerSetting, this, &VeltaneSandBoxWidget::showTriggerDataBaseEditor);
    connect(bus, &MessageHandler::showNpcSetting, this, &VeltaneSandBoxWidget::showNpcDataBaseEditor);
    connect(bus, &MessageHandler::updateStatusBar, this, &VeltaneSandBoxWidget::updateStatusBar);
    connect(bus, &MessageHandler::changeBuildAirWallMenuStatus, this,
            &VeltaneSandBoxWidget::changeBuilAirWallMenuStatus);
    connect(bus, &MessageHandler::showProgress, this, &VeltaneSandBoxWidget::showProgress);
    connect(bus, &MessageHandler::undoRedoSphereIDChanged, this, &VeltaneSandBoxWidget::undoRedoSphereIDChanged);

    initStateMachine();

    m_Form->actionCancel->setEnabled(false);
    m_Form->actionRetracement->setEnabled(false);
    watchUndoHistory();
    const QString language =
        QSettings().value(QStringLiteral("VeltaneSandBox/Lang/SelectLang"), QStringLiteral("zh_CN")).toString();
    if (language == QLatin1String("zh_CN"))
        m_Form->actionChinese->setChecked(true);
    else
        m_Form->actionEnglish->setChecked(true);

    installEventFilter(this);
    m_Form->pSceneResManageWidget->installEventFilter(this);
    m_Form->pWorkSpaceSplitter->installEventFilter(this);
    setWindowIcon(QIcon(QStringLiteral(":/images/lumora.ico")));
    m_Form->actionNew->setEnabled(ProjectCreationSwitch::canCreate());
}

// The database editor window goes with the main window: the project's data were
// saved when the main window closed, so later edits there would be lost.
VeltaneSandBoxWidget::~VeltaneSandBoxWidget()
{
    unwatchUndoHistory();
}

bool VeltaneSandBoxWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Form->pWorkSpaceSplitter) {
        if (event->type() == QEvent::Resize)
            splitWorkspace();
        return false;
    }
    MessageHandler* bus = MessageHandler::getInstance();
    switch (event->type()) {
    case QEvent::FocusIn:
        // Keys go to the world editor view.
        m_Form->pWorkSpace->setFocus(Qt::OtherFocusReason);
        return true;
    case QEvent::KeyPress: {
        qCDebug(lcApp) << "VeltaneSandBoxWidget::eventFilter press keyEvent";
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            Q_EMIT bus->keyEscapeEventTriggered();
            return true;
        }
        if (key == Qt::Key_Control) {
            m_ControlHeld = true;
        } else if (m_ControlHeld && key == Qt::Key_Z) {
            on_actionCancel_triggered();
            return true;
        } else if (m_ControlHeld && key == Qt::Key_Y) {
            on_actionRetracement_triggered();
            return true;
        } else if (m_ControlHeld && key == Qt::Key_C) {
            Q_EMIT bus->copyEntity();
            return true;
        } else if (m_ControlHeld && key == Qt::Key_V) {
            Q_EMIT bus->pasteEntity();
            return true;
        } else if (key == Qt::Key_F) {
            Q_EMIT bus->focusSelectEntity();
        }
        break;
    }
    case QEvent::KeyRelease: {
        qCDebug(lcApp) << "VeltaneSandBoxWidget::eventFilter keyEvent keyRelease";
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F && watched == m_Form->pSceneResManageWidget)
            Q_EMIT bus->focusSelectEntity();
        else if (key == Qt::Key_Control)
            m_ControlHeld = false;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QSize VeltaneSandBoxWidget::sizeHint() const
{
    const QSize size = availableGeometry().size();
    qCDebug(lcApp) << "sizehint size is" << size;
    return size;
}

void VeltaneSandBoxWidget::showMaximizedSize()
{
    const QRect available = availableGeometry();
    resize(available.width(), available.height());
    move(0, 0);
}

void VeltaneSandBoxWidget::showNormalSize()
{
    const QRect available = availableGeometry();
    const int width = available.width() * 3 / 4;
    const int height = width * available.height() / available.width();
    resize(width, height);
    move(available.width() / 8, available.height() / 16);
}

void VeltaneSandBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::white);
}

void VeltaneSandBoxWidget::resizeEvent(QResizeEvent* event)
{
    // The split follows when the layout hands the splitter its new size (splitWorkspace).
    qCDebug(lcApp) << "the resizeEvent is" << event->size();
    QWidget::resizeEvent(event);
}

void VeltaneSandBoxWidget::splitWorkspace()
{
    QSplitter* splitter = m_Form->pWorkSpaceSplitter;
    const int space = splitter->width() - 2 * splitter->handleWidth();
    splitter->setSizes(
        workspaceSplit(width(), space, m_Form->widget2->sizeHint().width(), m_Form->widget1->sizeHint().width()));
}

void VeltaneSandBoxWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_ShownBefore)
        return;
    m_ShownBefore = true;
    // Queued, so that the message stands over the window drawn, not before it.
    QTimer::singleShot(0, this, [this] { ResourceScriptNotice::show(this); });
}

void VeltaneSandBoxWidget::closeEvent(QCloseEvent* event)
{
    // A model import storing a file changes the resources: a save meanwhile would write
    // them halfway. One still reading its file touches nothing the save writes: the save
    // goes ahead, and the import gives up at its store.
    ModelImports::stopBeforeSaving(this);
    bool leaving = true;
    if (ProjectManager::getInstance(nullptr)->isProjectOpend()) {
        // What cannot be written is named, and the window stays unless the designer
        // chooses to drop it; with nobody there to choose, it is logged and dropped.
        if (m_Unattended)
            ProjectSaving::saveUnattended();
        else
            leaving = ProjectSaving::saveBeforeLeaving(tr("Quit without saving them?"));
    }
    // The stopped import's reading is waited out after the save: the engine must not go
    // from under it, nor a window that stays go on with an import that gives up.
    ModelImports::waitBeforeClosing(this);
    if (!leaving) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void VeltaneSandBoxWidget::showProgress(float fRate)
{
    if (m_ProgressBar == nullptr) {
        m_ProgressBar = new QProgressBar(this);
        m_ProgressBar->setRange(0, 100);
        m_ProgressBar->setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint);
        m_ProgressBar->setWindowModality(Qt::ApplicationModal);
        m_ProgressBar->setFixedSize(200, 30);
        m_ProgressBar->setWindowOpacity(0.8);
    }
    if (!m_ProgressBar->isVisible())
        m_ProgressBar->show();
    if (fRate < 0) {
        m_ProgressBar->setRange(0, 0);
        return;
    }
    m_ProgressBar->setRange(0, 100);
    const int value = static_cast<int>(fRate * 100);
    m_ProgressBar->setValue(value);
    if (value == 100) {
        m_ProgressBar->setRange(0, 0);
        m_ProgressBar->hide();
    }
}

void VeltaneSandBoxWidget::closeShadowProgressBar()
{
    if (m_ProgressBar == nullptr)
        return;
    m_ProgressBar->setRange(0, 0);
    m_ProgressBar->hide();
}

void VeltaneSandBoxWidget::updateStatusBar(QString sStatusBarMessage)
{
    m_Form->pStatusBar->showMessage(sStatusBarMessage);
}

void VeltaneSandBoxWidget::changeBuilAirWallMenuStatus(bool bChecked)
{
    m_Form->actionAir_Wall_Build->setChecked(bChecked);
}

void VeltaneSandBoxWidget::setTitleProjectName(const QString& name)
{
    m_Form->pTitleBar->setTitleProjectName(name);
}

void VeltaneSandBoxWidget::on_pEditToolResWidget_topLevelChanged(bool topLevel)
{
    m_Form->pWorkSpaceSplitter->widget(2)->setVisible(!topLevel);
    if (topLevel)
        m_Form->pEditToolResWidget->clearFocus();
}

void VeltaneSandBoxWidget::on_pProResManageDockWidget_topLevelChanged(bool topLevel)
{
    m_Form->pWorkSpaceSplitter->widget(0)->setVisible(!topLevel);
}

} // namespace ns_zarn
