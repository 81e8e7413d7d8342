// The context menus of the world editor view: the entity menu, the scene menu and the timed redraw.
#include "entitycontextmenus.h"

#include "DesignRecordIds.h"
#include "GraphicsTypes.h"
#include "IObject.h"
#include "battleediting.h"
#include "entityselection.h"
#include "generalimpliment.h"
#include "objectaccess.h"
#include "sceneentities.h"
#include "triggerrelatedobjectselectwidget.h"
#include "viewinputstate.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"

#include <QActionGroup>
#include <QMenu>
#include <QTimer>
#include <QWidgetAction>

#include <utility>

namespace ns_zarn {

namespace {
// The interval of the timed redraw, in milliseconds, used by startAutoRefresh.
constexpr int AUTO_REFRESH_INTERVAL_MS = 33;

// A function-local static shared by every EntityContextMenus, so a runner set once applies to
// every menu shown afterwards.
EntityContextMenus::MenuRunner& menuRunner()
{
    static EntityContextMenus::MenuRunner runner;
    return runner;
}

void runMenu(QMenu& menu, const QPoint& globalPos)
{
    // An empty std::function tests false, so after setMenuRunner with an empty runner the menu
    // runs modally through QMenu::exec again.
    if (menuRunner())
        menuRunner()(menu, globalPos);
    else
        menu.exec(globalPos);
}

QAction* addCheckable(QMenu* menu, const QString& text, bool checked)
{
    // The action has no icon and is made checkable with the given state, so it emits
    // QAction::toggled whenever that state changes.
    QAction* action = menu->addAction(QIcon(), text);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}
} // namespace

void EntityContextMenus::setMenuRunner(MenuRunner runner)
{
    menuRunner() = std::move(runner);
}

EntityContextMenus::EntityContextMenus(WorldEditorContext& context, GeneralImpliment& general)
    : m_pContext(&context), m_pGeneral(&general)
{
    // Both menus are built here, so every menu and action pointer is set before any show method or
    // accessor runs. The timer is the exception and stays null until startAutoRefresh.
    createEntityMenu();
    createSceneMenu();
}

void EntityContextMenus::createEntityMenu()
{
    GeneralImpliment* general = m_pGeneral;
    // Parented to the view, so the view deletes the menu and, through it, the mode group and every
    // action.
    m_pEntityMenu = new QMenu(&m_pContext->view());
    m_pOperationModeGroup = new QActionGroup(m_pEntityMenu);
    // Exclusive: checking one mode unchecks the previous one, so each change emits toggled twice,
    // false for the mode left and true for the mode entered, and both reach their slots.
    m_pOperationModeGroup->setExclusive(true);
    // Select starts checked and is the group's first action, the one checkNextOperationMode falls
    // back to and wraps to.
    QAction* select = addCheckable(m_pEntityMenu, GeneralImpliment::tr("Select"), true);
    QAction* move = addCheckable(m_pEntityMenu, GeneralImpliment::tr("Move"), false);
    QAction* rotate = addCheckable(m_pEntityMenu, GeneralImpliment::tr("Rotate"), false);
    QAction* scale = addCheckable(m_pEntityMenu, GeneralImpliment::tr("Scale"), false);
    for (QAction* mode : {select, move, rotate, scale})
        m_pOperationModeGroup->addAction(mode);
    // The toggled signal carries the new check state to the scene implementation's mode slots.
    QObject::connect(select, &QAction::toggled, general, &GeneralImpliment::selectTriggered);
    QObject::connect(move, &QAction::toggled, general, &GeneralImpliment::moveTriggered);
    QObject::connect(rotate, &QAction::toggled, general, &GeneralImpliment::rotateTriggered);
    QObject::connect(scale, &QAction::toggled, general, &GeneralImpliment::scaleTriggered);
    m_pEntityMenu->addSeparator();
    QObject::connect(m_pEntityMenu->addAction(QIcon(), GeneralImpliment::tr("Property...")), &QAction::triggered,
                     general, &GeneralImpliment::showPropertyEditor);
    m_pEntityMenu->addSeparator();

    m_pSelRelateObjectMenu = m_pEntityMenu->addMenu(QIcon(), GeneralImpliment::tr("Select Trigger Related Object"));
    // Made without a parent. As the QWidgetAction's default widget, it is owned by that action
    // from then on.
    m_pTriggerRelatedObjectWidget = new TriggerRelatedObjectSelectWidget(nullptr);
    auto* widgetAction = new QWidgetAction(m_pSelRelateObjectMenu);
    widgetAction->setDefaultWidget(m_pTriggerRelatedObjectWidget);
    m_pSelRelateObjectMenu->addAction(widgetAction);
    // The widget's hideMenu signal closes the whole entity menu, not just the submenu that holds
    // it.
    QObject::connect(m_pTriggerRelatedObjectWidget, &TriggerRelatedObjectSelectWidget::hideMenu, m_pEntityMenu,
                     &QMenu::hide);
    QObject::connect(m_pTriggerRelatedObjectWidget, &TriggerRelatedObjectSelectWidget::relatedObjectSelected, general,
                     &GeneralImpliment::setTriggerRelatedObject);
    m_pTriggerSettingAction = m_pEntityMenu->addAction(QIcon(), GeneralImpliment::tr("Trigger Setting..."));
    QObject::connect(m_pTriggerSettingAction, &QAction::triggered, general,
                     &GeneralImpliment::showTriggerSettingDialog);
    m_pNpcSettingAction = m_pEntityMenu->addAction(QIcon(), GeneralImpliment::tr("Npc Setting..."));
    QObject::connect(m_pNpcSettingAction, &QAction::triggered, general, &GeneralImpliment::showNpcSettingDialog);
    m_pEntityMenu->addSeparator();
    QObject::connect(m_pEntityMenu->addAction(QIcon(), GeneralImpliment::tr("Delete Entity")), &QAction::triggered,
                     general, &GeneralImpliment::deleteSelectEntity);
    m_pDefaultStartPointAction = m_pEntityMenu->addAction(QIcon(), GeneralImpliment::tr("Set as Default Start Point"));
    QObject::connect(m_pDefaultStartPointAction, &QAction::triggered, general,
                     &GeneralImpliment::setAsDefaultStartPoint);
    m_pRelatedCameraMenu = m_pEntityMenu->addMenu(QIcon(), GeneralImpliment::tr("Set Related Camera"));
    m_pCameraPlaceMenu = m_pEntityMenu->addMenu(QIcon(), GeneralImpliment::tr("Set Position and Rotation to"));
    m_pEntityMenu->addSeparator();
    // The particle emit switch starts checked, and isParticleEmitChecked reads its current state.
    m_pParticleEmitAction = addCheckable(m_pEntityMenu, GeneralImpliment::tr("Particle Entity Emit Switch"), true);
    QObject::connect(m_pParticleEmitAction, &QAction::toggled, general, &GeneralImpliment::switchParticleEmitting);
    m_pBattleMainCameraAction =
        m_pEntityMenu->addAction(QIcon(), GeneralImpliment::tr("Set as the Battle Main Camera"));
    QObject::connect(m_pBattleMainCameraAction, &QAction::triggered, general, &GeneralImpliment::setBattleMainCamera);
    // The scene implementation filters this submenu's events, and isRelatedObjectMenu lets its
    // filter recognise the submenu.
    m_pSelRelateObjectMenu->installEventFilter(general);
}

void EntityContextMenus::createSceneMenu()
{
    GeneralImpliment* general = m_pGeneral;
    m_pSceneMenu = new QMenu(&m_pContext->view());
    m_pSceneAddGroup = new QActionGroup(m_pSceneMenu);
    // Not exclusive: the group only lets showSceneMenu hide or show every adding entry at once.
    m_pSceneAddGroup->setExclusive(false);
    QMenu* lights = m_pSceneMenu->addMenu(QIcon(), GeneralImpliment::tr("Add Light"));
    // The light submenu's own action is in the group, so hiding the group also hides the submenu
    // with its three lights.
    m_pSceneAddGroup->addAction(lights->menuAction());
    // Each pair holds a label and the slot it triggers. The loop below adds and connects them in
    // this order.
    const std::pair<QString, void (GeneralImpliment::*)()> lightEntries[] = {
        {GeneralImpliment::tr("Point Light"), &GeneralImpliment::addPointLight},
        {GeneralImpliment::tr("Directional Light"), &GeneralImpliment::addDirectionalLight},
        {GeneralImpliment::tr("Spot Light"), &GeneralImpliment::addSpotLight},
    };
    for (const auto& entry : lightEntries) {
        QAction* action = lights->addAction(QIcon(), entry.first);
        m_pSceneAddGroup->addAction(action);
        QObject::connect(action, &QAction::triggered, general, entry.second);
    }
    const std::pair<QString, void (GeneralImpliment::*)()> adders[] = {
        {GeneralImpliment::tr("Add Sphere Trigger"), &GeneralImpliment::addSphereTrigger},
        {GeneralImpliment::tr("Add Start Point"), &GeneralImpliment::addStartPoint},
        {GeneralImpliment::tr("Add Way Point"), &GeneralImpliment::addWayPoint},
    };
    for (const auto& entry : adders) {
        QAction* action = m_pSceneMenu->addAction(QIcon(), entry.first);
        m_pSceneAddGroup->addAction(action);
        QObject::connect(action, &QAction::triggered, general, entry.second);
    }
    // The separator is in the group too, so during battle editing it disappears with the adders
    // instead of leading the menu.
    m_pSceneAddGroup->addAction(m_pSceneMenu->addSeparator());
    QObject::connect(m_pSceneMenu->addAction(QIcon(), GeneralImpliment::tr("Scene Property...")), &QAction::triggered,
                     general, &GeneralImpliment::showScenePropertyDialog);
    m_pSceneMenu->addSeparator();
    m_pSceneAutoRefreshAction = addCheckable(m_pSceneMenu, GeneralImpliment::tr("Start Scene Auto Refresh"), false);
    QObject::connect(m_pSceneAutoRefreshAction, &QAction::toggled, general, &GeneralImpliment::startSceneAutoRefresh);
    QObject::connect(m_pSceneMenu->addAction(GeneralImpliment::tr("Add Camera")), &QAction::triggered, general,
                     &GeneralImpliment::addCamera);
    m_pAddBattlePositionAction = m_pSceneMenu->addAction(GeneralImpliment::tr("Add Battle Position"));
    // Hidden until showSceneMenu shows it, which it does only while a battle is edited.
    m_pAddBattlePositionAction->setVisible(false);
    QObject::connect(m_pAddBattlePositionAction, &QAction::triggered, general, &GeneralImpliment::addBattlePosition);
}

void EntityContextMenus::fillCameraSubmenu(QMenu* menu, quint32 relatedCamera, bool withNone)
{
    // Cleared on every call, so entries from an earlier showing, which the menu owns along with
    // their connections, don't pile up.
    menu->clear();
    const IObject* scene = AbstractImpliment::currentSceneObject();
    if (scene == nullptr || !scene->HaveProperty(design::SCENE_ENTITIES))
        return;
    bool anyChecked = false;
    // Only the listed entities whose object exists and whose kind is camera become entries, in the
    // order of the scene's list.
    for (quint32 objectId : listedIds(*scene, design::SCENE_ENTITIES)) {
        const IObject* object = objectById(objectId);
        if (object == nullptr || entityKind(*object, EntityObjectMap::NONE) != OBJECT_TYPE_CAMERA)
            continue;
        QAction* entry = menu->addAction(QString::fromStdString((*object)[design::ENTITY_NAME].AsString()));
        // Each entry carries its camera's object id as action data.
        entry->setData(objectId);
        // Only the start-point mode marks a camera. For example, with related camera 42 listed,
        // entry 42 is checked and None is left unchecked.
        if (withNone && objectId == relatedCamera) {
            entry->setCheckable(true);
            entry->setChecked(true);
            anyChecked = true;
        }
        // The start-point mode connects to setting the related camera, and the way-point mode to
        // moving onto the chosen camera.
        QObject::connect(entry, &QAction::triggered, m_pGeneral,
                         withNone ? &GeneralImpliment::setStartPointRelatedCamera
                                  : &GeneralImpliment::setPositionAndRotationToCamera);
    }
    // Way-point mode gets no None entry and no check marks.
    if (!withNone)
        return;
    menu->addSeparator();
    QAction* none = menu->addAction(GeneralImpliment::tr("None"));
    // None carries design::NONE, the same value the caller passes when the start point has no
    // camera property. It is checked when no listed camera matched.
    none->setData(design::NONE);
    none->setCheckable(true);
    none->setChecked(!anyChecked);
    QObject::connect(none, &QAction::triggered, m_pGeneral, &GeneralImpliment::setStartPointRelatedCamera);
}

void EntityContextMenus::showEntityMenu(const QPoint& globalPos)
{
    // These are the entries that depend on the entity's kind. All are hidden first, so none stays
    // visible from the previous showing.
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
    const quint32 selected = m_pContext->selection().single();
    // No single selection (NONE), or an entity without an object, gives kind NONE, which matches
    // no case below and leaves only the common entries.
    const IObject* object = selected != EntityObjectMap::NONE ? m_pContext->entities().entityObject(selected) : nullptr;
    const quint32 kind = object != nullptr ? entityKind(*object, EntityObjectMap::NONE) : EntityObjectMap::NONE;
    // While a battle is edited, only NPC setting for characters and battle main camera for cameras
    // can appear. The scene kinds' entries stay hidden.
    if (m_pContext->battle().isEditing()) {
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
        // An axis returns before runMenu, so no menu is shown for it at all.
        case OBJECT_TYPE_AXIS:
            return;
        case OBJECT_TYPE_TRIGGER:
            m_pSelRelateObjectMenu->menuAction()->setVisible(true);
            m_pTriggerSettingAction->setVisible(true);
            break;
        case OBJECT_TYPE_START_POINT:
            m_pDefaultStartPointAction->setVisible(true);
            // The start point's camera property, or NONE if it has none, decides which camera
            // entry is checked.
            fillCameraSubmenu(m_pRelatedCameraMenu,
                              object->HaveProperty(design::START_POINT_CAMERA)
                                  ? (*object)[design::START_POINT_CAMERA].AsUint32()
                                  : design::NONE,
                              true);
            m_pRelatedCameraMenu->menuAction()->setVisible(true);
            break;
        case OBJECT_TYPE_WAY_POINT:
            // A way point has no related camera, so NONE is passed and withNone is false, which
            // gives plain camera entries to move it onto.
            fillCameraSubmenu(m_pCameraPlaceMenu, design::NONE, false);
            m_pCameraPlaceMenu->menuAction()->setVisible(true);
            break;
        default:
            break;
        }
    }
    runMenu(*m_pEntityMenu, globalPos);
}

void EntityContextMenus::showSceneMenu(const QPoint& globalPos)
{
    const bool battle = m_pContext->battle().isEditing();
    // During battle editing the group hides the light submenu, the three adders and their
    // separator, and only Add Battle Position shows.
    m_pSceneAddGroup->setVisible(!battle);
    m_pAddBattlePositionAction->setVisible(battle);
    // With QMenu::exec this returns only after the menu closes, so a chosen adder has already read
    // the press point before it is reset below.
    runMenu(*m_pSceneMenu, globalPos);
    // The adders have used the press point; what follows (a tool-bar "Add Camera")
    // places at the view's origin, in widget coordinates.
    m_pContext->input().m_ptMousePress = QPoint(0, 0);
}

void EntityContextMenus::checkNextOperationMode()
{
    const QList<QAction*> modes = m_pOperationModeGroup->actions();
    const int checked = modes.indexOf(m_pOperationModeGroup->checkedAction());
    // Moves to the next mode and wraps around. For example, Scale at index 3 gives (3+1)%4 = 0,
    // Select. No checked action (index -1) checks Select.
    modes.at(checked < 0 ? 0 : (checked + 1) % modes.size())->setChecked(true);
}

bool EntityContextMenus::isRelatedObjectMenu(const QObject* watched) const
{
    // A plain pointer comparison, meant for the scene implementation's event filter.
    return watched == m_pSelRelateObjectMenu;
}

bool EntityContextMenus::isParticleEmitChecked() const
{
    return m_pParticleEmitAction->isChecked();
}

void EntityContextMenus::startAutoRefresh(bool on)
{
    // The timer is made on the first call and parented to the view. Later calls reuse it, so the
    // timeout is connected only once.
    if (m_pAutoRefreshTimer == nullptr) {
        m_pAutoRefreshTimer = new QTimer(&m_pContext->view());
        QObject::connect(m_pAutoRefreshTimer, &QTimer::timeout, m_pGeneral, &GeneralImpliment::autoRefreshTimeout);
    }
    // Starting a running timer restarts its interval, and stopping a stopped or never-started one
    // does nothing.
    if (on)
        m_pAutoRefreshTimer->start(AUTO_REFRESH_INTERVAL_MS);
    else
        m_pAutoRefreshTimer->stop();
}

} // namespace ns_zarn
