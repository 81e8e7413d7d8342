// The editor's main window: its own title bar, the menus, the tool bar, the three panel areas and the status bar.
#pragma once

#include <QWidget>

#include <memory>

class QProgressBar;
class QStateMachine;

namespace Ui {
class VeltaneSandBoxWidget;
}

namespace ns_zarn {

class DataBaseEditor;
class UndoActionsWatch;

// A frameless top-level window built from its Designer form: the scene and
// resource managers on the left, the world editor view in the middle, the edit
// tools and resource materials on the right. Nearly every action only emits a
// signal of the bus (MessageHandler); two state machines enable the actions that
// need an open project or an existing scene. The window turns some key presses of
// itself and of the left panel into bus signals, shows a progress window and the
// shared database editor window on request, and saves the project's data when it
// closes. Save, Test Play and Game Packer hand the project to the editor's
// programs (GamePrograms). GUI thread only.
class VeltaneSandBoxWidget : public QWidget {
    Q_OBJECT

public:
    explicit VeltaneSandBoxWidget(QWidget* parent);
    ~VeltaneSandBoxWidget() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The primary screen's available size.
    QSize sizeHint() const override;

public Q_SLOTS:
    // The title bar's maximise and restore: the window has no system frame.
    void showNormalSize();
    void showMaximizedSize();
    // Quits as Quit does, for someone who is not there to answer (the editor was asked
    // to end by a signal): the project is saved as the close saves it, what could not
    // be written is logged instead of asked about, and the questions and menus open
    // meanwhile are closed (UnattendedClose).
    void quitUnattended();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Resets the panel areas to one, five and two eighths of the width.
    void resizeEvent(QResizeEvent* event) override;
    // Saves the resource manager script and the object documents of an open project;
    // when something could not be written the designer is asked first whether to close
    // all the same (unless the close is unattended).
    void closeEvent(QCloseEvent* event) override;
    // The first time: tells the designer, once the window is up, what the start-up
    // had to set aside.
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void on_actionQuit_triggered();
    void on_pEditToolResWidget_topLevelChanged(bool topLevel);
    void on_pProResManageDockWidget_topLevelChanged(bool topLevel);
    void on_actionNew_triggered();
    void on_actionMove_Entity_triggered();
    void on_actionRotate_Entity_triggered();
    void on_actionScale_Entity_triggered();
    void on_actionOpen_triggered();
    void on_actionSelect_triggered();
    void on_actionSave_triggered();
    void on_actionTest_Run_triggered();
    void on_actionCollisionControl_toggled(bool bOpenedCollisons);
    void on_actionMaterial_Base_triggered();
    void on_actionChinese_triggered(bool checked);
    void on_actionEnglish_triggered(bool checked);
    void on_actionDatabase_triggered();
    void on_actionShadow_triggered();
    void on_actionCamera_triggered();
    void on_actionGame_Camera_Reset_triggered();
    void on_actionNewIndoorScene_triggered();
    void on_actionNewOutdoorScene_triggered();
    void on_actionCopy_triggered();
    void on_actionPaste_triggered();
    void on_actionDelete_triggered();
    void on_actionCancel_triggered();
    void on_actionRetracement_triggered();
    void on_actionSelect_All_Resource_triggered();
    void on_actionToolbar_toggled(bool bChecked);
    void on_actionStatusbar_toggled(bool bChecked);
    void on_actionAir_Wall_Build_triggered(bool bChecked);
    void on_actionGame_Packer_triggered();

    void undoRedoSphereIDChanged(unsigned int nSphereID);
    void showTriggerDataBaseEditor(unsigned int nSceneId, unsigned int nTriggerId);
    void showNpcDataBaseEditor(unsigned int nSceneId, unsigned int nCharacterId);
    // Below 0: a busy indicator; otherwise the rate in hundredths, hidden at 100.
    void showProgress(float fRate);
    void closeShadowProgressBar();
    void updateStatusBar(QString sStatusBarMessage);
    // Checks the air-wall action without triggering it.
    void changeBuilAirWallMenuStatus(bool bChecked);

private:
    // Connects the form's actions and docks to their handlers, all in one place (the
    // form itself connects nothing by name).
    void connectActions();
    void setTitleProjectName(const QString& name);
    void initStateMachine();
    // Shares the splitter's width between the three panel areas (workspaceSplit);
    // runs whenever the splitter is resized, so each resize of the window resets it.
    void splitWorkspace();
    // The shared database editor window, made on first use.
    DataBaseEditor& dataBaseEditor();
    // Saves the project, then exports its settings; false when the save or the export
    // failed (the designer has been told which).
    bool saveAndExportSettings();
    // New Project is offered while no project is open (at start, while the project
    // creation switch allows it).
    void offerNewProjectAsOpen();
    // Checks one language action, unchecks the other and stores the choice.
    void chooseLanguage(const QString& language);
    // Enables Undo and Redo from the package counts of the current undo scope.
    void refreshUndoRedoActions();
    void watchUndoHistory();
    void unwatchUndoHistory();

    std::unique_ptr<Ui::VeltaneSandBoxWidget> m_Form;
    // Children of the window.
    QStateMachine* m_ProjectStateMachine = nullptr;
    QStateMachine* m_SceneStateMachine = nullptr;
    QProgressBar* m_ProgressBar = nullptr;
    // A top-level window of its own, closed with the main window.
    std::unique_ptr<DataBaseEditor> m_DataBaseEditor;
    // Refreshes Undo and Redo whenever the undo history stores a package.
    std::unique_ptr<UndoActionsWatch> m_UndoWatch;
    // The Control key is held, as far as the key events this filter saw tell.
    bool m_ControlHeld = false;
    bool m_ShownBefore = false;
    // The close asks nothing: nobody may be there to answer (quitUnattended).
    bool m_Unattended = false;
};

} // namespace ns_zarn
