// The context menus of the world editor view: the entity menu, the scene menu and the timed redraw.
#pragma once

#include <QPoint>
#include <QtGlobal>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;
class QObject;
class QTimer;

namespace ns_zarn {

class GeneralImpliment;
class WorldEditorContext;
class TriggerRelatedObjectSelectWidget;

// Made once with the scene implementation. The menus, their actions and groups and
// the timer are Qt children of the view and go with it; their entries call the
// scene implementation's slots. A menu shows the entries of the selected entity's
// kind and, while a battle is edited, the battle's entries only. GUI thread only.
class EntityContextMenus {
public:
    using MenuRunner = std::function<void(QMenu& menu, const QPoint& globalPos)>;

    EntityContextMenus(WorldEditorContext& context, GeneralImpliment& general);

    // How the menus run: QMenu::exec unless a runner is set (an empty one restores it).
    static void setMenuRunner(MenuRunner runner);

    void showEntityMenu(const QPoint& globalPos);
    void showSceneMenu(const QPoint& globalPos);
    // Checks the entry of the operation mode after the checked one (Select after Scale).
    void checkNextOperationMode();
    // Whether the object is the submenu "Select Trigger Related Object".
    bool isRelatedObjectMenu(const QObject* watched) const;
    bool isParticleEmitChecked() const;
    // Starts or stops the timed redraw (made on first use).
    void startAutoRefresh(bool on);

    QMenu* entityMenu() const { return m_pEntityMenu; }
    QMenu* sceneMenu() const { return m_pSceneMenu; }
    QActionGroup* operationModeGroup() const { return m_pOperationModeGroup; }
    TriggerRelatedObjectSelectWidget* triggerRelatedObjectWidget() const { return m_pTriggerRelatedObjectWidget; }
    QTimer* autoRefreshTimer() const { return m_pAutoRefreshTimer; }

private:
    void createEntityMenu();
    void createSceneMenu();
    // The scene's cameras as entries of the submenu: with a "None" entry and the
    // related camera checked for a start point, or to place a way point at one.
    void fillCameraSubmenu(QMenu* menu, quint32 relatedCamera, bool withNone);

    WorldEditorContext* m_pContext;
    GeneralImpliment* m_pGeneral;
    QMenu* m_pEntityMenu = nullptr;
    QMenu* m_pSceneMenu = nullptr;
    QActionGroup* m_pOperationModeGroup = nullptr;
    QActionGroup* m_pSceneAddGroup = nullptr;
    QMenu* m_pSelRelateObjectMenu = nullptr;
    QMenu* m_pRelatedCameraMenu = nullptr;
    QMenu* m_pCameraPlaceMenu = nullptr;
    QAction* m_pTriggerSettingAction = nullptr;
    QAction* m_pNpcSettingAction = nullptr;
    QAction* m_pDefaultStartPointAction = nullptr;
    QAction* m_pParticleEmitAction = nullptr;
    QAction* m_pBattleMainCameraAction = nullptr;
    QAction* m_pAddBattlePositionAction = nullptr;
    QAction* m_pSceneAutoRefreshAction = nullptr;
    // Belongs to its menu entry.
    TriggerRelatedObjectSelectWidget* m_pTriggerRelatedObjectWidget = nullptr;
    QTimer* m_pAutoRefreshTimer = nullptr;
};

} // namespace ns_zarn
