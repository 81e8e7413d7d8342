// The context menus of the world editor view: the entity menu, the scene menu and the timed redraw.
#include "generalimpliment.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "triggerrelatedobjectselectwidget.h"
#include "worldeditor.h"
#include "worldeditorlog.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidgetAction>

namespace ns_zarn {

namespace {
// At 33 ms between ticks the view is redrawn about 30 times a second while auto refresh is on.
constexpr int AUTO_REFRESH_INTERVAL_MS = 33;

// A function-local static is built on first use, and one runner is shared by every
// GeneralImpliment. It stays empty until setMenuRunner stores a function.
GeneralImpliment::MenuRunner& menuRunner()
{
    static GeneralImpliment::MenuRunner runner;
    return runner;
}

// An empty std::function tests false, so until a runner is installed the menu runs through
// QMenu::exec, which blocks until the menu closes. Once a runner is set, it gets the menu and the
// point instead, and exec is never called.
void runMenu(QMenu& menu, const QPoint& globalPos)
{
    if (menuRunner())
        menuRunner()(menu, globalPos);
    else
        menu.exec(globalPos);
}

// The menu owns the new action. The caller adds it to a group when it should be exclusive.
QAction* addCheckable(QMenu* menu, const QString& text, bool checked)
{
    QAction* action = menu->addAction(QIcon(), text);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}
} // namespace

// This replaces the runner for all instances, because there is only one static. Passing an empty
// function brings back QMenu::exec.
void GeneralImpliment::setMenuRunner(MenuRunner runner)
{
    menuRunner() = std::move(runner);
}

// Both menus are built once here. The action and submenu pointers kept in members are what
// showEntityContextMenu and showSceneContextMenu later hide, show and fill, so this must run
// before either of them.
void GeneralImpliment::createContextMenu()
{
    m_pEntityMenu = new QMenu(m_pWorldEditor);
    // In an exclusive group, checking one mode unchecks the one that was on. Each of the four
    // slots below therefore gets toggled with false as well as true.
    m_pOperationModeGroup = new QActionGroup(m_pEntityMenu);
    m_pOperationModeGroup->setExclusive(true);
    // Select starts checked, so the group opens with exactly one mode on.
    QAction* select = addCheckable(m_pEntityMenu, tr("Select"), true);
    QAction* move = addCheckable(m_pEntityMenu, QObject::tr("Move"), false);
    QAction* rotate = addCheckable(m_pEntityMenu, tr("Rotate"), false);
    QAction* scale = addCheckable(m_pEntityMenu, tr("Scale"), false);
    for (QAction* mode : {select, move, rotate, scale})
        m_pOperationModeGroup->addAction(mode);
    connect(select, &QAction::toggled, this, &GeneralImpliment::selectTriggered);
    connect(move, &QAction::toggled, this, &GeneralImpliment::moveTriggered);
    connect(rotate, &QAction::toggled, this, &GeneralImpliment::rotateTriggered);
    connect(scale, &QAction::toggled, this, &GeneralImpliment::scaleTriggered);
    m_pEntityMenu->addSeparator();
    connect(m_pEntityMenu->addAction(QIcon(), tr("Property...")), &QAction::triggered, this,
            &GeneralImpliment::showPropertyEditor);
    m_pEntityMenu->addSeparator();

    m_pSelRelateObjectMenu = m_pEntityMenu->addMenu(QIcon(), tr("Select Trigger Related Object"));
    // The widget has no parent here; setDefaultWidget hands its ownership to the QWidgetAction.
    m_pTriggerRelatedObjectWidget = new TriggerRelatedObjectSelectWidget(nullptr);
    auto* widgetAction = new QWidgetAction(m_pSelRelateObjectMenu);
    widgetAction->setDefaultWidget(m_pTriggerRelatedObjectWidget);
    m_pSelRelateObjectMenu->addAction(widgetAction);
    // hideMenu closes the whole entity menu, not just the submenu that holds the widget.
    connect(m_pTriggerRelatedObjectWidget, &TriggerRelatedObjectSelectWidget::hideMenu, m_pEntityMenu, &QMenu::hide);
    connect(m_pTriggerRelatedObjectWidget, &TriggerRelatedObjectSelectWidget::relatedObjectSelected, this,
            &GeneralImpliment::setTriggerRelatedObject);
    // The entries kept in members are all hidden and then shown by entity kind in
    // showEntityContextMenu.
    m_pTriggerSettingAction = m_pEntityMenu->addAction(QIcon(), tr("Trigger Setting..."));
    connect(m_pTriggerSettingAction, &QAction::triggered, this, &GeneralImpliment::showTriggerSettingDialog);
    m_pNpcSettingAction = m_pEntityMenu->addAction(QIcon(), tr("Npc Setting..."));
    connect(m_pNpcSettingAction, &QAction::triggered, this, &GeneralImpliment::showNpcSettingDialog);
    m_pEntityMenu->addSeparator();
    connect(m_pEntityMenu->addAction(QIcon(), tr("Delete Entity")), &QAction::triggered, this,
            &GeneralImpliment::deleteSelectEntity);
    m_pDefaultStartPointAction = m_pEntityMenu->addAction(QIcon(), tr("Set as Default Start Point"));
    connect(m_pDefaultStartPointAction, &QAction::triggered, this, &GeneralImpliment::setAsDefaultStartPoint);
    // Both camera submenus start empty. fillCameraSubmenu rebuilds them each time a start point or
    // way point is right-clicked.
    m_pRelatedCameraMenu = m_pEntityMenu->addMenu(QIcon(), tr("Set Related Camera"));
    m_pCameraPlaceMenu = m_pEntityMenu->addMenu(QIcon(), tr("Set Position and Rotation to"));
    m_pEntityMenu->addSeparator();
    // Emitting starts checked. Unchecking it calls switchParticleEmitting with false.
    m_pParticleEmitAction = addCheckable(m_pEntityMenu, tr("Particle Entity Emit Switch"), true);
    connect(m_pParticleEmitAction, &QAction::toggled, this, &GeneralImpliment::switchParticleEmitting);
    m_pBattleMainCameraAction = m_pEntityMenu->addAction(QIcon(), tr("Set as the Battle Main Camera"));
    connect(m_pBattleMainCameraAction, &QAction::triggered, this, &GeneralImpliment::setBattleMainCamera);
    // The filter lets eventFilter see the events of the related-object submenu.
    m_pSelRelateObjectMenu->installEventFilter(this);

    m_pSceneMenu = new QMenu(m_pWorldEditor);
    // The group is not exclusive because it only lets showSceneContextMenu hide or show every
    // adding entry in one call.
    m_pSceneAddGroup = new QActionGroup(m_pSceneMenu);
    m_pSceneAddGroup->setExclusive(false);
    QMenu* lights = m_pSceneMenu->addMenu(QIcon(), tr("Add Light"));
    // Putting the submenu's own action in the group hides the whole light submenu together with
    // its entries.
    m_pSceneAddGroup->addAction(lights->menuAction());
    const std::pair<QString, void (GeneralImpliment::*)()> lightEntries[] = {
        {tr("Point Light"), &GeneralImpliment::addPointLight},
        {tr("Directional Light"), &GeneralImpliment::addDirectionalLight},
        {tr("Spot Light"), &GeneralImpliment::addSpotLight},
    };
    for (const auto& entry : lightEntries) {
        QAction* action = lights->addAction(QIcon(), entry.first);
        m_pSceneAddGroup->addAction(action);
        connect(action, &QAction::triggered, this, entry.second);
    }
    const std::pair<QString, void (GeneralImpliment::*)()> adders[] = {
        {tr("Add Sphere Trigger"), &GeneralImpliment::addSphereTrigger},
        {tr("Add Start Point"), &GeneralImpliment::addStartPoint},
        {tr("Add Way Point"), &GeneralImpliment::addWayPoint},
    };
    for (const auto& entry : adders) {
        QAction* action = m_pSceneMenu->addAction(QIcon(), entry.first);
        m_pSceneAddGroup->addAction(action);
        connect(action, &QAction::triggered, this, entry.second);
    }
    // The separator belongs to the group so it disappears along with the adders above it when they
    // are hidden.
    m_pSceneAddGroup->addAction(m_pSceneMenu->addSeparator());
    connect(m_pSceneMenu->addAction(QIcon(), tr("Scene Property...")), &QAction::triggered, this,
            &GeneralImpliment::showScenePropertyDialog);
    m_pSceneMenu->addSeparator();
    m_pSceneAutoRefreshAction = addCheckable(m_pSceneMenu, QObject::tr("Start Scene Auto Refresh"), false);
    connect(m_pSceneAutoRefreshAction, &QAction::toggled, this, &GeneralImpliment::startSceneAutoRefresh);
    connect(m_pSceneMenu->addAction(tr("Add Camera")), &QAction::triggered, this, &GeneralImpliment::addCamera);
    // This entry starts hidden; showSceneContextMenu shows it only in battle editing.
    m_pAddBattlePositionAction = m_pSceneMenu->addAction(tr("Add Battle Position"));
    m_pAddBattlePositionAction->setVisible(false);
    connect(m_pAddBattlePositionAction, &QAction::triggered, this, &GeneralImpliment::addBattlePosition);
}

// The menu is rebuilt from the cameras listed in the current scene's entities. Each entry carries
// the camera's object id as its data. With withNone the entries pick a start point's camera: the
// one matching relatedCamera is checked, and a None entry follows. Example: with cameras 7 and 9
// and relatedCamera 9, entry 9 is checked and None is not; with relatedCamera design::NONE, only
// None is checked. Without withNone the entries move the entity to a camera.
void GeneralImpliment::fillCameraSubmenu(QMenu* menu, quint32 relatedCamera, bool withNone)
{
    // The menu is filled on every show, so the old entries must go first or they would pile up.
    menu->clear();
    const IObject* scene = currentSceneObject();
    // With no scene or no entity list the submenu stays empty, without even the None entry.
    if (scene == nullptr || !scene->HaveProperty(design::SCENE_ENTITIES))
        return;
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    bool anyChecked = false;
    const VeltaneObjectProperty& entities = (*scene)[design::SCENE_ENTITIES];
    for (auto it = entities.Begin(); it != entities.End(); ++it) {
        const quint32 objectId = it->AsUint32();
        const IObject* object = engine->GetIObjectPtr(objectId);
        // Missing objects and entities of any other kind are skipped, so only cameras are listed.
        if (object == nullptr || !object->HaveProperty(design::ENTITY_KIND) ||
            (*object)[design::ENTITY_KIND].AsUint32() != OBJECT_TYPE_CAMERA)
            continue;
        QAction* entry = menu->addAction(QString::fromStdString((*object)[design::ENTITY_NAME].AsString()));
        entry->setData(objectId);
        // Only in start-point mode are entries checkable; way-point entries are plain commands.
        if (withNone && objectId == relatedCamera) {
            entry->setCheckable(true);
            entry->setChecked(true);
            anyChecked = true;
        }
        // The mode decides which slot the entry calls.
        connect(entry, &QAction::triggered, this,
                withNone ? &GeneralImpliment::setStartPointRelatedCamera
                         : &GeneralImpliment::setPositionAndRotationToCamera);
    }
    if (!withNone)
        return;
    menu->addSeparator();
    QAction* none = menu->addAction(tr("None"));
    // design::NONE as the data tells setStartPointRelatedCamera to clear the link.
    none->setData(design::NONE);
    none->setCheckable(true);
    none->setChecked(!anyChecked);
    connect(none, &QAction::triggered, this, &GeneralImpliment::setStartPointRelatedCamera);
}

void GeneralImpliment::showEntityContextMenu(const QPoint& globalPos)
{
    // Every entry tied to an entity kind is hidden first, so no choice from an earlier right-click
    // carries over.
    const QList<QAction*> kindEntries = {m_pSelRelateObjectMenu->menuAction(),
                                         m_pTriggerSettingAction,
                                         m_pNpcSettingAction,
                                         m_pDefaultStartPointAction,
                                         m_pRelatedCameraMenu->menuAction(),
                                         m_pCameraPlaceMenu->menuAction(),
                                         m_pParticleEmitAction,
                                         m_pBattleMainCameraAction};
    for (QAction* entry : kindEntries)
        entry->setVisible(false);
    // An entity without object has no kind: it gets only the entries every entity has.
    const IObject* object = m_lstSelectedEntities.size() == 1 ? entityObject(m_lstSelectedEntities.front()) : nullptr;
    const quint32 kind = object != nullptr && object->HaveProperty(design::ENTITY_KIND)
                             ? (*object)[design::ENTITY_KIND].AsUint32()
                             : EntityObjectMap::NONE;
    // In battle editing only the NPC and battle-camera entries can appear, and the kind switch
    // below is skipped.
    if (m_bBattleEditing) {
        m_pNpcSettingAction->setVisible(kind == OBJECT_TYPE_CHARACTER);
        m_pBattleMainCameraAction->setVisible(kind == OBJECT_TYPE_CAMERA);
    } else {
        switch (kind) {
        case OBJECT_TYPE_PARTICLE_SYSTEM:
            m_pParticleEmitAction->setVisible(true);
            break;
        case OBJECT_TYPE_CHARACTER:
            m_pNpcSettingAction->setVisible(true);
            break;
        // An axis gets no menu at all: returning here skips runMenu.
        case OBJECT_TYPE_AXIS:
            return;
        case OBJECT_TYPE_TRIGGER:
            m_pSelRelateObjectMenu->menuAction()->setVisible(true);
            m_pTriggerSettingAction->setVisible(true);
            break;
        case OBJECT_TYPE_START_POINT:
            m_pDefaultStartPointAction->setVisible(true);
            // A start point without a stored camera passes design::NONE, so None comes up checked.
            fillCameraSubmenu(m_pRelatedCameraMenu,
                              object->HaveProperty(design::START_POINT_CAMERA)
                                  ? (*object)[design::START_POINT_CAMERA].AsUint32()
                                  : design::NONE,
                              true);
            m_pRelatedCameraMenu->menuAction()->setVisible(true);
            break;
        case OBJECT_TYPE_WAY_POINT:
            fillCameraSubmenu(m_pCameraPlaceMenu, design::NONE, false);
            m_pCameraPlaceMenu->menuAction()->setVisible(true);
            break;
        default:
            break;
        }
    }
    runMenu(*m_pEntityMenu, globalPos);
}

void GeneralImpliment::showSceneContextMenu(const QPoint& globalPos)
{
    // Hiding the group hides the light submenu, the adders and their separator together during
    // battle editing.
    m_pSceneAddGroup->setVisible(!m_bBattleEditing);
    m_pAddBattlePositionAction->setVisible(m_bBattleEditing);
    runMenu(*m_pSceneMenu, globalPos);
    // The adders have used the press point; what follows (a tool-bar "Add Camera")
    // places at the view's origin, in widget coordinates.
    m_ptMousePress = QPoint(0, 0);
}

// A StatusTip event reaching the related-object submenu clears the related-object selection by
// passing null. The event is still handed on to the base class, so it is never filtered out.
bool GeneralImpliment::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pSelRelateObjectMenu) {
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::eventFilter m_pSelRelateObjectMenu event" << event->type();
        if (event->type() == QEvent::StatusTip)
            selectTriggerRelatedObject(nullptr);
    }
    return QObject::eventFilter(watched, event);
}

void GeneralImpliment::startSceneAutoRefresh(bool on)
{
    // The timer is created on the first toggle and reused after that. As a child of the world
    // editor, it is deleted with the editor.
    if (m_pAutoRefreshTimer == nullptr) {
        m_pAutoRefreshTimer = new QTimer(m_pWorldEditor);
        connect(m_pAutoRefreshTimer, &QTimer::timeout, this, &GeneralImpliment::autoRefreshTimeout);
    }
    // Calling start on a running timer restarts it with the same interval.
    if (on)
        m_pAutoRefreshTimer->start(AUTO_REFRESH_INTERVAL_MS);
    else
        m_pAutoRefreshTimer->stop();
}

void GeneralImpliment::autoRefreshTimeout()
{
    // update only schedules a repaint, and Qt merges repeated requests into a single paint.
    m_pWorldEditor->update();
}

} // namespace ns_zarn
