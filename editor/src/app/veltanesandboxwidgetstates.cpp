// The main window's two state machines: actions that need an open project, and actions that need a scene.
#include "veltanesandboxwidget.h"

#include "messagehandler/messagehandler.h"
#include "ui_veltanesandboxwidget.h"

#include <QState>
#include <QStateMachine>

#include <initializer_list>

namespace ns_zarn {

namespace {

// A state that sets "enabled" of each object on entry.
QState* enablingState(QStateMachine* machine, const std::initializer_list<QObject*>& objects, bool enabled)
{
    // The state is parented to the machine, which owns and deletes it.
    auto* state = new QState(machine);
    for (QObject* object : objects)
        state->assignProperty(object, "enabled", enabled);
    return state;
}

} // namespace

// Builds two independent machines that enable and disable widgets from bus signals. The project
// machine starts in the closed state and moves to opened on createNewProjectComplete or
// openProjectComplete, and back on closeProject. The scene machine starts in none, moves to exists
// on sceneTobeExist, and back on clearedScene.
void VeltaneSandBoxWidget::initStateMachine()
{
    Ui::VeltaneSandBoxWidget& f = *m_Form;
    MessageHandler* bus = MessageHandler::getInstance();

    // The project resources dock is in the list as a whole, so all of its contents are disabled
    // together.
    const std::initializer_list<QObject*> projectObjects = {f.actionSave,           f.actionSaveAs,
                                                            f.actionNewIndoorScene, f.actionNewOutdoorScene,
                                                            f.actionLogical_Editor, f.pProResManageDockWidget};
    m_ProjectStateMachine = new QStateMachine(this);
    QState* opened = enablingState(m_ProjectStateMachine, projectObjects, true);
    QState* closed = enablingState(m_ProjectStateMachine, projectObjects, false);
    // A transition fires only from its source state: closeProject while already closed, or another
    // open-complete while opened, changes nothing.
    opened->addTransition(bus, &MessageHandler::closeProject, closed);
    closed->addTransition(bus, &MessageHandler::createNewProjectComplete, opened);
    closed->addTransition(bus, &MessageHandler::openProjectComplete, opened);
    m_ProjectStateMachine->setInitialState(closed);
    m_ProjectStateMachine->start();

    // Test Run, Database and Game Packer depend on a scene here, not on the project, so an open
    // project without a scene leaves them disabled.
    const std::initializer_list<QObject*> sceneObjects = {f.pWorkSpace,
                                                          f.pEditToolResWidget,
                                                          f.actionCut,
                                                          f.actionCopy,
                                                          f.actionPaste,
                                                          f.actionDelete,
                                                          f.actionSelect,
                                                          f.actionMove_Entity,
                                                          f.actionRotate_Entity,
                                                          f.actionScale_Entity,
                                                          f.actionFocus_Selected_Entity,
                                                          f.actionTest_Run,
                                                          f.actionCamera,
                                                          f.actionShadow,
                                                          f.actionCollisionControl,
                                                          f.actionAir_Wall_Build,
                                                          f.actionGame_Camera_Reset,
                                                          f.actionSelect_All_Resource,
                                                          f.actionRoleStart,
                                                          f.actionTrigger,
                                                          f.actionMaterial_Base,
                                                          f.actionDatabase,
                                                          f.actionGame_Packer};
    m_SceneStateMachine = new QStateMachine(this);
    QState* exists = enablingState(m_SceneStateMachine, sceneObjects, true);
    QState* none = enablingState(m_SceneStateMachine, sceneObjects, false);
    exists->addTransition(bus, &MessageHandler::clearedScene, none);
    none->addTransition(bus, &MessageHandler::sceneTobeExist, exists);
    // Starting in none means every listed object stays disabled until the first sceneTobeExist.
    m_SceneStateMachine->setInitialState(none);
    m_SceneStateMachine->start();
}

} // namespace ns_zarn
