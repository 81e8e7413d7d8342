// The part of the world editor that every scene has: its entities, their registry and the recording of their edits.
#pragma once

#include "ObjectEngineTypes.h"
#include "Vector3.h"
#include "abstractimpliment.h"
#include "entitycontextmenus.h"
#include "entityobjectmap.h"
#include "worldeditortype.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class QTimer;

namespace ns_zarn {

class AirWallBuilder;
class BattleEditing;
class EditorCamera;
class EntityBatch;
class EntityClipboard;
class EntityDeletion;
class EntityLoader;
class EntityMenuCommands;
class EntityPlacement;
class EntityPropertyEdits;
class EntitySelection;
class GraphicsRoot;
class IObject;
class SceneMenuAdders;
class TransformDrag;
class TriggerRelatedObjectSelectWidget;
class VeltaneObjectProperty;
class WayPointGroups;
class WorldEditor;
struct ViewInputState;

// Every placed entity exists twice: as a graphics object (graphics id) and as a
// scene-entity object of the object engine (object id) listed in the scene object's
// property 2005. The entity map joins the two: the common map for the scene, the
// battle map while a battle is edited. This class keeps the maps, the scene's state
// and the recording of edits for undo; each kind of work is done by a helper it owns
// (the selection, the transform drags, the camera, placing, the menu adders, air
// walls, loading, deleting, battles, way-point groups, property edits, copy and
// paste, the menus and their commands). The helpers reach the shared state and each
// other through the public interface below. The view (WorldEditor) owns this object,
// forwards its requests here and keeps the input state in input(). GUI thread only.
class GeneralImpliment : public QObject, public AbstractImpliment {
    Q_OBJECT

public:
    explicit GeneralImpliment(WorldEditor* pEditor);
    ~GeneralImpliment() override;

    QUuid implimentUuid() const override;

    // The scene's life.
    void resetParameters();
    void initScene(quint32 sceneId);
    void clearScene();
    void clearSelectedInEntityManager();
    void loadCommonConfig();

    // Loading the scene's entities.
    void loadEntities();
    void loadEntityByObjectID(quint32 objectId);
    void loadWayPoints();

    // Placing entities dragged in from the resource browser.
    void dropEntityToEditorByResourceID(quint32 photoGroupId, int x, int y);
    void addMeshEntityByGroup(quint32 groupId, const QString& name, int x, int y);
    quint32 addCharacter(quint32 resourceId);
    quint32 add2DEffect(quint32 resourceId, quint32 resourceType, bool loading);
    quint32 addParticleSystem(quint32 resourceId, bool loading);
    void placeDraggedEntity(quint32 entityId, quint32 resourceType);
    void addEntityToObjectBase(quint32 resourceId, quint32 entityId, const QString& name);
    void addCharacterToObjectBase(quint32 entityId, quint32 resourceId);
    void add2DEffectToObjectBase(quint32 entityId, quint32 resourceId, const QString& name, quint32 resourceType,
                                 QList<QString>* params);
    void addParticleSystemToObjectBase(quint32 entityId, quint32 resourceId, const QString& name);

    // Air walls, built click by click.
    void setBuildAirWallStatus(bool build);
    void addAirWallToObjectBase();
    void recordRedoUndoData(int x, int y);
    void undoAirWallPoint();
    void redoAirWallPoint(QVariant* data);

    // The selection and picking.
    bool checkCanBeSelect(int x, int y);
    void pickAxis(const QPoint& position);
    void singleSelectionEntity(const QPoint& position);
    void multiSelectionEntity(const QPoint& position);
    void selectEntity(const QPoint& position);
    void appendSelectedEntities(const QList<quint32>& entityIds);
    void clearSelection();
    void selectEntitiesInSceneEntityManager(const QList<quint32>& entityIds);
    void selectAllEntity();
    void resetKeyAndMouseState();

    // Moving, rotating and scaling the selection.
    void resetOperationMode();
    void switchOperationMode();
    bool translateEntityByAxis(int x, int y, bool bWriteBack);
    void moveEntityByAxis(int x, int y);
    void rotateEntityByAxis(int x, int y);
    void scaleEntityByAxis(int x, int y);
    bool translateEntityByKeyAndMouseLeftButton(int x, int y, bool bWriteBack);
    void writePositionToObjectSystem(const QList<quint32>& entityIds);
    void writeRotationToObjectSystem(const QList<quint32>& entityIds);
    void writeScaleToObjectSystem(const QList<quint32>& entityIds);

    // Deleting entities.
    void deleteSelectEntity();
    void deleteEntityFromEditorByEntityID(quint32 entityId);
    void deleteEntityByResourceID(quint32 resourceId, quint32 resourceType);
    // The entities an entity list asks to delete, in one package; the list removes its
    // items itself.
    void deleteEntitiesInSceneEntityManager(const QList<quint32>& entityIds);

    // The editor camera.
    void rotateCameraByCtrlKeyPressed(int x, int y);
    void zoomCameraByShiftKeyPressed(int x, int y);
    void shiftCameraByAltKeyPressed(int x, int y);
    void moveCameraByRightButton(int x, int y);
    void changeCameraView();
    void setCurrentCameraFovParameter(float value);
    void setCurrentCameraMaxFarClip(float value);
    void setCurrentCameraMaxNearClip(float value);
    void setCurrentCameraMode(int mode);
    void setCurrentCameraPerspective(int perspective);
    void save();
    void writeCameraInfoToObjectSystem();

    // Lights, triggers, start points and way points.
    void addDefaultLight(int height, bool record);
    void addLightToObjectBase(quint32 entityId, const QString& name, bool record);
    void addTriggerToObjectBase(quint32 entityId, quint32 shape);
    void addStartPointToObjectBase(quint32 entityId);

    // The context menus. They run modally through the menu runner, QMenu::exec unless
    // one is set (an empty one restores it).
    using MenuRunner = EntityContextMenus::MenuRunner;
    static void setMenuRunner(MenuRunner runner);
    void showEntityContextMenu(const QPoint& globalPos);
    void showSceneContextMenu(const QPoint& globalPos);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Copy and paste.
    void copyEntity();
    void pasteSelectedEntity();

    // Property edits from the panels.
    void setLightAttenuation(unsigned int id, double dRange, double dConstant, double dLinear, double dQuadric);
    void setLightDiffuse(unsigned int id, double red, double green, double blue, double alpha, double dIntensity);
    void setLightSpecular(unsigned int id, double red, double green, double blue, double alpha, double dIntensity);
    void setLightSpotParameters(unsigned int id, double dInside, double dOutside, double dAttenuation);
    void setEntityName(const QString& sName, unsigned int nEntityId);

    // Environment light and the information line.
    void changeEnvironmentLight(QVariant* color, bool record);
    void sendEntitiesInfoMessage(unsigned int entityId);

    // Battle scenes.
    void battleSceneEditTriggered(quint32 battleId, bool enter);
    void loadBattleScene(quint32 battleId);
    void deleteBattle(uint sceneId, uint battleId);

    // Trigger related objects.
    void selectTriggerRelatedObject(QAction* action);

    // Way-point groups.
    void changeWayPointsName(quint32 objectId, const QString& name);
    void deleteWayPoints(const QList<quint32>& groupIds);

    // Undo and redo reaching the view.
    void resetEditorUIRefreshParameters();
    void addEntityByRedoUndoOperation(const QList<quint32>& objectIds);
    void addEntityToBattleByRedoUndoOperation(const QList<quint32>& objectIds);
    void deleteEntityByRedoUndoOperation(const QList<quint32>& objectIds);
    void deleteEntityFromBattleByRedoUndoOperation(const QList<quint32>& objectIds);
    void clearArrayCompleteByRedoUndoOperation(quint32 objectId, ENUM_OBJECT_PROPERTY property,
                                               const VeltaneObjectProperty* cleared);
    void insertArrayCompleteByRedoUndoOperation(quint32 objectId, ENUM_OBJECT_PROPERTY property);
    // The graphics id of an object of the entity map in use, all bits set when none.
    quint32 getEntityIdByObjectId(quint32 objectId) const;
    void reshowSelectionAxis(quint32 entityId);

    // The scene's state, read and written by the view.
    WORLD_EDITOR_TYPE editorType() const { return m_eEditorType; }
    void setEditorType(WORLD_EDITOR_TYPE type) { m_eEditorType = type; }
    bool isCollisionEnabled() const { return m_bEnableCollision; }
    void setCollisionEnabled(bool on) { m_bEnableCollision = on; }
    bool saveOnClose() const { return m_bSaveOnClose; }

    // The helpers, for the view and for each other.
    ViewInputState& input() const { return *m_pInput; }
    EntitySelection& selection() const { return *m_pSelection; }
    TransformDrag& transformDrag() const { return *m_pTransformDrag; }
    EditorCamera& camera() const { return *m_pCamera; }
    EntityPlacement& placement() const { return *m_pPlacement; }
    AirWallBuilder& airWalls() const { return *m_pAirWalls; }
    EntityLoader& loader() const { return *m_pLoader; }
    EntityDeletion& deletion() const { return *m_pDeletion; }
    BattleEditing& battle() const { return *m_pBattle; }
    EntityContextMenus& menus() const { return *m_pMenus; }
    EntityBatch& batch() const { return *m_pBatch; }

    // Shared with the helpers: the view, the maps and the recording of edits.
    WorldEditor& view() const { return *m_pWorldEditor; }
    GraphicsRoot* graphicsRoot() const;
    const EntityObjectMap& entityObjects() const { return m_hashEntityObject; }
    EntityObjectMap& entityObjects() { return m_hashEntityObject; }
    const EntityObjectMap& battleEntityObjects() const { return m_hashBattleEntityObject; }
    EntityObjectMap& battleEntityObjects() { return m_hashBattleEntityObject; }
    // The resource map: graphics id to the resource an entity was made from.
    const QHash<quint32, quint32>& entityResources() const { return m_hashResource; }
    QHash<quint32, quint32>& entityResources() { return m_hashResource; }
    // The battle map while a battle is edited, the common map otherwise.
    EntityObjectMap& entityMap();
    const EntityObjectMap& entityMap() const;
    // The object of an entity of the map in use, null when unmapped or gone.
    IObject* entityObject(quint32 entityId) const;
    // The undo sphere edits go to: the battle's while a battle is edited, else the scene's.
    quint32 editSphere() const;
    // After an edit that made or deleted entities: the first one since the last reset
    // makes the sphere the current edit sphere.
    void refreshEditSphere(quint32 sphere);
    // Appends the object to the current scene's entity list (2005, made when missing).
    void appendToSceneEntities(quint32 objectId);
    // A new entity object of the class (party 1, class defaults) for a graphics object,
    // written in one package of the scene's sphere: `write` sets its properties, then
    // it joins the scene's list; the entity is mapped to it and announced by name.
    quint32 writeEntityObject(ENUM_OBJECT_CLASS objectClass, quint32 entityId, const QString& name,
                              const std::function<void(IObject&)>& write);
    // The graphics object's position and orientation into 2012 and 4007.
    void writeEntityTransform(IObject& object, quint32 entityId) const;
    // Moves and turns a graphics object as an entity object stores it (what the object
    // lacks stays as the graphics library made it).
    void placeFromObject(quint32 entityId, const IObject& object) const;
    // Puts a graphics object under a point of the view, on the ground unless collision
    // is on.
    void moveUnderCursor(quint32 entityId, const QPoint& position) const;
    // Puts a new graphics object where the last button went down and forgets that
    // point, as the menu adders do.
    void moveToPressPosition(quint32 entityId) const;

    // Read by the view, the panels' forwarders and tests.
    const QList<quint32>& selectedEntities() const;
    const QList<Vector3>& airWallPoints() const;
    quint32 currentCameraId() const;
    quint32 dragEntityId() const;
    quint32 airWallId() const;
    bool isDraggingEntity() const;
    bool isBuildingAirWall() const;
    bool isBattleEditing() const;
    bool isShiftKeyPressed() const;
    bool isCtrlKeyPressed() const;
    bool isAltKeyPressed() const;
    quint32 axisEntityId() const;
    const QString& pickedAxis() const;
    quint32 currentBattleId() const;
    bool isSelectMode() const;
    bool isMoveMode() const;
    bool isRotateMode() const;
    bool isScaleMode() const;
    QMenu* entityMenu() const;
    QMenu* sceneMenu() const;
    QActionGroup* operationModeGroup() const;
    TriggerRelatedObjectSelectWidget* triggerRelatedObjectWidget() const;
    QTimer* autoRefreshTimer() const;

Q_SIGNALS:
    // A script object whose trigger or character entry is deleted with its entity: the
    // scene manager deletes it (nothing happens while nobody listens).
    void deleteScript(unsigned int nScriptObjID);

public Q_SLOTS:
    void selectTriggered(bool on);
    void moveTriggered(bool on);
    void rotateTriggered(bool on);
    void scaleTriggered(bool on);
    void addCamera();
    void addSceneCamera(unsigned int nCameraID);
    void addBattleCamera(uint nCameraID);
    void addBattlePosition();
    void setBattleMainCamera();
    void addPointLight();
    void addDirectionalLight();
    void addSpotLight();
    void addSphereTrigger();
    void addStartPoint();
    void addWayPoint();
    void addWayPointsObject();
    void showPropertyEditor();
    void showScenePropertyDialog();
    void showTriggerSettingDialog();
    void showNpcSettingDialog();
    void setAsDefaultStartPoint();
    void switchParticleEmitting();
    void setStartPointRelatedCamera();
    void setPositionAndRotationToCamera();
    void setTriggerRelatedObject(uint nTriggerID, uint nRelatedID);
    void resetWayPointsData(uint dragParentId, QList<quint32> dragParentChildrenId, uint dropParentId,
                            QList<quint32> dropParentChildrenId);
    void startSceneAutoRefresh(bool on);
    void autoRefreshTimeout();

private:
    WorldEditor* m_pWorldEditor;
    WORLD_EDITOR_TYPE m_eEditorType = WORLD_EDITOR;
    bool m_bEnableCollision = false;
    // Read by WorldEditor::resetEditor; nothing sets it.
    bool m_bSaveOnClose = false;
    bool m_bRefreshEditSphere = true;
    QHash<quint32, quint32> m_hashResource;
    EntityObjectMap m_hashEntityObject;
    EntityObjectMap m_hashBattleEntityObject;
    std::unique_ptr<ViewInputState> m_pInput;
    std::unique_ptr<EntityBatch> m_pBatch;
    std::unique_ptr<EntitySelection> m_pSelection;
    std::unique_ptr<TransformDrag> m_pTransformDrag;
    std::unique_ptr<EditorCamera> m_pCamera;
    std::unique_ptr<EntityPlacement> m_pPlacement;
    std::unique_ptr<SceneMenuAdders> m_pAdders;
    std::unique_ptr<AirWallBuilder> m_pAirWalls;
    std::unique_ptr<EntityLoader> m_pLoader;
    std::unique_ptr<EntityDeletion> m_pDeletion;
    std::unique_ptr<BattleEditing> m_pBattle;
    std::unique_ptr<WayPointGroups> m_pWayPointGroups;
    std::unique_ptr<EntityPropertyEdits> m_pPropertyEdits;
    std::unique_ptr<EntityClipboard> m_pClipboard;
    std::unique_ptr<EntityMenuCommands> m_pMenuCommands;
    // Made last: its entries call the slots above, which reach the other helpers.
    std::unique_ptr<EntityContextMenus> m_pMenus;
};

} // namespace ns_zarn
