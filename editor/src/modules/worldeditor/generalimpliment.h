// The part of the world editor that every scene has: its entities, their registry and the recording of their edits.
#pragma once

#include "ObjectEngineTypes.h"
#include "Vector3.h"
#include "abstractimpliment.h"
#include "airwallbuilder.h"
#include "battleediting.h"
#include "editorcamera.h"
#include "entitybatch.h"
#include "entityclipboard.h"
#include "entitycontextmenus.h"
#include "entitydeletion.h"
#include "entityloader.h"
#include "entitymenucommands.h"
#include "entityobjectmap.h"
#include "entityplacement.h"
#include "entitypropertyedits.h"
#include "entityselection.h"
#include "sceneentities.h"
#include "scenemenuadders.h"
#include "transformdrag.h"
#include "viewinputstate.h"
#include "waypointgroups.h"
#include "worldeditorcontext.h"
#include "worldeditortype.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVariant>

#include <memory>

class QAction;
class QActionGroup;
class QMenu;

namespace ns_zarn {

class TriggerRelatedObjectSelectWidget;
class VeltaneObjectProperty;
class WorldEditor;

// The general scene of the world editor view: its life and the operations the view,
// the panels and the menus ask for. Each kind of work is done by a helper it owns
// (the scene's entities and their maps, the selection, the transform drags, the
// camera, placing, the menu adders, air walls, loading, deleting, battles, way-point
// groups, property edits, copy and paste, the menus and their commands), and the
// operations below hand each request to the helper that does it. The helpers are
// handed the view and each other in a WorldEditorContext when they are made. The
// view (WorldEditor) owns this object, forwards its requests here and keeps the input
// state in input(). GUI thread only.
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
    void loadEntities() { m_pLoader->loadEntities(); }
    void loadEntityByObjectID(quint32 objectId) { m_pLoader->loadEntity(objectId); }
    void loadWayPoints() { m_pLoader->loadWayPoints(); }

    // Placing entities dragged in from the resource browser.
    void dropEntityToEditorByResourceID(quint32 photoGroupId, int x, int y)
    {
        m_pPlacement->dropModel(photoGroupId, x, y);
    }
    void addMeshEntityByGroup(quint32 groupId, const QString&, int x, int y)
    {
        m_pPlacement->addMeshByGroup(groupId, x, y);
    }
    quint32 addCharacter(quint32 resourceId) { return m_pPlacement->addCharacter(resourceId); }
    quint32 add2DEffect(quint32 resourceId, quint32 resourceType, bool loading)
    {
        return m_pPlacement->add2DEffect(resourceId, resourceType, loading);
    }
    quint32 addParticleSystem(quint32 resourceId, bool) { return m_pPlacement->addParticleSystem(resourceId); }
    void placeDraggedEntity(quint32 entityId, quint32 resourceType)
    {
        m_pPlacement->writeDragged(entityId, resourceType);
    }
    void addEntityToObjectBase(quint32 resourceId, quint32 entityId, const QString& name)
    {
        m_pPlacement->writeMesh(resourceId, entityId, name);
    }
    void addCharacterToObjectBase(quint32 entityId, quint32 resourceId)
    {
        m_pPlacement->writeCharacter(entityId, resourceId);
    }
    void add2DEffectToObjectBase(quint32 entityId, quint32 resourceId, const QString& name, quint32 resourceType,
                                 QList<QString>* params)
    {
        m_pPlacement->write2DEffect(entityId, resourceId, name, resourceType, params);
    }
    void addParticleSystemToObjectBase(quint32 entityId, quint32 resourceId, const QString& name)
    {
        m_pPlacement->writeParticleSystem(entityId, resourceId, name);
    }

    // Air walls, built click by click.
    void setBuildAirWallStatus(bool build) { m_pAirWalls->setBuilding(build); }
    void addAirWallToObjectBase() { m_pAirWalls->writeObject(); }
    void recordRedoUndoData(int x, int y) { m_pAirWalls->recordCorner(x, y); }
    void undoAirWallPoint() { m_pAirWalls->undoCorner(); }
    void redoAirWallPoint(QVariant* data) { m_pAirWalls->redoCorner(data); }

    // The selection and picking.
    bool checkCanBeSelect(int x, int y) { return m_pSelection->checkCanBeSelect(x, y); }
    void pickAxis(const QPoint& position) { m_pSelection->pickAxis(position); }
    void singleSelectionEntity(const QPoint& position) { m_pSelection->singleSelection(position); }
    void multiSelectionEntity(const QPoint& position) { m_pSelection->multiSelection(position); }
    void selectEntity(const QPoint& position) { m_pSelection->selectAt(position); }
    void appendSelectedEntities(const QList<quint32>& entityIds) { m_pSelection->append(entityIds); }
    void clearSelection() { m_pSelection->clear(); }
    void selectEntitiesInSceneEntityManager(const QList<quint32>& entityIds)
    {
        m_pSelection->replaceFromEntityList(entityIds);
    }
    void selectAllEntity() { m_pSelection->selectAll(); }
    void resetKeyAndMouseState() { m_pInput->releaseKeysAndButtons(); }

    // Moving, rotating and scaling the selection.
    void resetOperationMode() { m_pTransformDrag->resetMode(); }
    void switchOperationMode();
    bool translateEntityByAxis(int x, int y, bool bWriteBack) { return m_pTransformDrag->dragByAxis(x, y, bWriteBack); }
    void moveEntityByAxis(int x, int y) { m_pTransformDrag->moveByAxis(x, y); }
    void rotateEntityByAxis(int x, int y) { m_pTransformDrag->rotateByAxis(x, y); }
    void scaleEntityByAxis(int x, int y) { m_pTransformDrag->scaleByAxis(x, y); }
    bool translateEntityByKeyAndMouseLeftButton(int x, int y, bool bWriteBack)
    {
        return m_pTransformDrag->dragByKeys(x, y, bWriteBack);
    }
    void writePositionToObjectSystem(const QList<quint32>& entityIds)
    {
        m_pTransformDrag->writeBack(entityIds, TransformWrite::POSITION);
    }
    void writeRotationToObjectSystem(const QList<quint32>& entityIds)
    {
        m_pTransformDrag->writeBack(entityIds, TransformWrite::ROTATION);
    }
    void writeScaleToObjectSystem(const QList<quint32>& entityIds)
    {
        m_pTransformDrag->writeBack(entityIds, TransformWrite::SCALE);
    }

    // Deleting entities.
    void deleteSelectEntity() { m_pDeletion->deleteSelected(); }
    void deleteEntityFromEditorByEntityID(quint32 entityId) { m_pDeletion->deleteEntity(entityId); }
    void deleteEntityByResourceID(quint32 resourceId, quint32 resourceType)
    {
        m_pDeletion->deleteByResource(resourceId, resourceType);
    }
    // The entities an entity list asks to delete, in one package; the list removes its
    // items itself.
    void deleteEntitiesInSceneEntityManager(const QList<quint32>& entityIds) { m_pDeletion->deleteListed(entityIds); }

    // The editor camera.
    void rotateCameraByCtrlKeyPressed(int x, int y) { m_pCamera->rotateByCtrlDrag(x, y); }
    void zoomCameraByShiftKeyPressed(int x, int y) { m_pCamera->zoomByShiftDrag(x, y); }
    void shiftCameraByAltKeyPressed(int x, int y) { m_pCamera->shiftByAltDrag(x, y); }
    void moveCameraByRightButton(int x, int y) { m_pCamera->panByRightDrag(x, y); }
    void changeCameraView() { m_pCamera->showSelectedCameraView(); }
    void setCurrentCameraFovParameter(float value) { m_pCamera->setFov(value); }
    void setCurrentCameraMaxFarClip(float value) { m_pCamera->setFarClip(value); }
    void setCurrentCameraMaxNearClip(float value) { m_pCamera->setNearClip(value); }
    void setCurrentCameraMode(int mode) { m_pCamera->setMode(mode); }
    void setCurrentCameraPerspective(int perspective) { m_pCamera->setPerspective(perspective); }
    void save();
    void writeCameraInfoToObjectSystem() { m_pCamera->writeViewToScene(); }

    // Lights, triggers, start points and way points.
    void addDefaultLight(int height, bool record) { m_pAdders->addDefaultLight(height, record); }
    void addLightToObjectBase(quint32 entityId, const QString& name, bool record)
    {
        m_pAdders->writeLight(entityId, name, record);
    }
    void addTriggerToObjectBase(quint32 entityId, quint32 shape) { m_pAdders->writeTrigger(entityId, shape); }
    void addStartPointToObjectBase(quint32 entityId) { m_pAdders->writeStartPoint(entityId); }

    // The context menus. They run modally through the menu runner, QMenu::exec unless
    // one is set (an empty one restores it).
    using MenuRunner = EntityContextMenus::MenuRunner;
    static void setMenuRunner(MenuRunner runner);
    void showEntityContextMenu(const QPoint& globalPos) { m_pMenus->showEntityMenu(globalPos); }
    void showSceneContextMenu(const QPoint& globalPos) { m_pMenus->showSceneMenu(globalPos); }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Copy and paste.
    void copyEntity() { m_pClipboard->copy(); }
    void pasteSelectedEntity() { m_pClipboard->paste(); }

    // Property edits from the panels.
    void setLightAttenuation(unsigned int id, double dRange, double dConstant, double dLinear, double dQuadric)
    {
        m_pPropertyEdits->setLightAttenuation(id, dRange, dConstant, dLinear, dQuadric);
    }
    void setLightDiffuse(unsigned int id, double red, double green, double blue, double alpha, double dIntensity)
    {
        m_pPropertyEdits->setLightDiffuse(id, red, green, blue, alpha, dIntensity);
    }
    void setLightSpecular(unsigned int id, double red, double green, double blue, double alpha, double dIntensity)
    {
        m_pPropertyEdits->setLightSpecular(id, red, green, blue, alpha, dIntensity);
    }
    void setLightSpotParameters(unsigned int id, double dInside, double dOutside, double dAttenuation)
    {
        m_pPropertyEdits->setLightSpotParameters(id, dInside, dOutside, dAttenuation);
    }
    void setEntityName(const QString& sName, unsigned int nEntityId)
    {
        m_pPropertyEdits->setEntityName(sName, nEntityId);
    }

    // Environment light and the information line.
    void changeEnvironmentLight(QVariant* color, bool record);
    void sendEntitiesInfoMessage(unsigned int entityId) { m_pEntities->sendInfoMessage(entityId); }

    // Battle scenes.
    void battleSceneEditTriggered(quint32 battleId, bool enter) { m_pBattle->editTriggered(battleId, enter); }
    void loadBattleScene(quint32 battleId) { m_pBattle->load(battleId); }
    void deleteBattle(uint sceneId, uint battleId) { m_pBattle->deleteBattle(sceneId, battleId); }

    // Trigger related objects.
    void selectTriggerRelatedObject(QAction*) { m_pMenuCommands->fillTriggerRelatedObjects(); }

    // Way-point groups.
    void changeWayPointsName(quint32 objectId, const QString& name) { m_pWayPointGroups->rename(objectId, name); }
    void deleteWayPoints(const QList<quint32>& groupIds) { m_pWayPointGroups->deleteGroups(groupIds); }

    // Undo and redo reaching the view.
    void resetEditorUIRefreshParameters() { m_pEntities->allowEditSphereRefresh(); }
    void addEntityByRedoUndoOperation(const QList<quint32>& objectIds) { m_pLoader->addByUndo(objectIds); }
    void addEntityToBattleByRedoUndoOperation(const QList<quint32>& objectIds) { m_pBattle->addByUndo(objectIds); }
    void deleteEntityByRedoUndoOperation(const QList<quint32>& objectIds) { m_pDeletion->removeByUndo(objectIds); }
    void deleteEntityFromBattleByRedoUndoOperation(const QList<quint32>& objectIds)
    {
        m_pDeletion->removeFromBattleByUndo(objectIds);
    }
    void clearArrayCompleteByRedoUndoOperation(quint32, ENUM_OBJECT_PROPERTY property,
                                               const VeltaneObjectProperty* cleared)
    {
        m_pDeletion->removeClearedWayPoints(property, cleared);
    }
    void insertArrayCompleteByRedoUndoOperation(quint32 objectId, ENUM_OBJECT_PROPERTY property)
    {
        m_pLoader->refillWayPoints(objectId, property);
    }
    // The graphics id of an object of the entity map in use, all bits set when none.
    quint32 getEntityIdByObjectId(quint32 objectId) const;
    void reshowSelectionAxis(quint32 entityId) { m_pSelection->reshowAxis(entityId); }

    // The scene's state, read and written by the view.
    WORLD_EDITOR_TYPE editorType() const { return m_pEntities->editorType(); }
    void setEditorType(WORLD_EDITOR_TYPE type) { m_pEntities->setEditorType(type); }
    bool isCollisionEnabled() const { return m_pEntities->isCollisionEnabled(); }
    void setCollisionEnabled(bool on) { m_pEntities->setCollisionEnabled(on); }
    bool saveOnClose() const { return m_bSaveOnClose; }

    // The helpers, for the view; the context they share, for a test that makes one of its own.
    WorldEditorContext& context() { return m_context; }
    SceneEntities& entities() const { return *m_pEntities; }
    ViewInputState& input() const { return *m_pInput; }
    EntitySelection& selection() const { return *m_pSelection; }
    EditorCamera& camera() const { return *m_pCamera; }
    EntityPlacement& placement() const { return *m_pPlacement; }
    AirWallBuilder& airWalls() const { return *m_pAirWalls; }
    EntityBatch& batch() const { return *m_pBatch; }

    // The maps of SceneEntities, read by the view and tests.
    const EntityObjectMap& entityObjects() const { return m_pEntities->entityObjects(); }
    const EntityObjectMap& battleEntityObjects() const { return m_pEntities->battleEntityObjects(); }
    const QHash<quint32, quint32>& entityResources() const { return m_pEntities->entityResources(); }

    // Read by the view, the panels' forwarders and tests.
    const QList<quint32>& selectedEntities() const { return m_pSelection->entities(); }
    const QList<Vector3>& airWallPoints() const { return m_pAirWalls->points(); }
    quint32 currentCameraId() const { return m_pCamera->currentCameraId(); }
    quint32 dragEntityId() const { return m_pPlacement->dragEntityId(); }
    quint32 airWallId() const { return m_pAirWalls->wallId(); }
    bool isDraggingEntity() const { return m_pPlacement->isDragging(); }
    bool isBuildingAirWall() const { return m_pAirWalls->isBuilding(); }
    bool isBattleEditing() const { return m_pBattle->isEditing(); }
    bool isShiftKeyPressed() const { return m_pInput->m_bShiftKeyPressed; }
    bool isCtrlKeyPressed() const { return m_pInput->m_bCtrlKeyPressed; }
    bool isAltKeyPressed() const { return m_pInput->m_bAltKeyPressed; }
    quint32 axisEntityId() const { return m_pSelection->axisEntityId(); }
    const QString& pickedAxis() const { return m_pSelection->pickedAxis(); }
    quint32 currentBattleId() const { return m_pBattle->currentBattleId(); }
    bool isSelectMode() const { return m_pTransformDrag->mode() == TransformMode::SELECT; }
    bool isMoveMode() const { return m_pTransformDrag->mode() == TransformMode::MOVE; }
    bool isRotateMode() const { return m_pTransformDrag->mode() == TransformMode::ROTATE; }
    bool isScaleMode() const { return m_pTransformDrag->mode() == TransformMode::SCALE; }
    QMenu* entityMenu() const { return m_pMenus->entityMenu(); }
    QActionGroup* operationModeGroup() const { return m_pMenus->operationModeGroup(); }
    TriggerRelatedObjectSelectWidget* triggerRelatedObjectWidget() const
    {
        return m_pMenus->triggerRelatedObjectWidget();
    }

Q_SIGNALS:
    // A script object whose trigger or character entry is deleted with its entity: the
    // scene manager deletes it (nothing happens while nobody listens).
    void deleteScript(unsigned int nScriptObjID);

public Q_SLOTS:
    void selectTriggered(bool on);
    void moveTriggered(bool on) { m_pTransformDrag->modeToggled(TransformMode::MOVE, on); }
    void rotateTriggered(bool on) { m_pTransformDrag->modeToggled(TransformMode::ROTATE, on); }
    void scaleTriggered(bool on) { m_pTransformDrag->modeToggled(TransformMode::SCALE, on); }
    void addCamera() { m_pCamera->addCamera(); }
    void addSceneCamera(unsigned int nCameraID) { m_pCamera->addSceneCamera(nCameraID); }
    void addBattleCamera(uint nCameraID) { m_pBattle->addCamera(nCameraID); }
    void addBattlePosition() { m_pBattle->addPosition(); }
    void setBattleMainCamera() { m_pBattle->setMainCamera(); }
    void addPointLight() { m_pAdders->addLight(SceneMenuAdders::POINT_LIGHT, tr("Point Light")); }
    void addDirectionalLight() { m_pAdders->addLight(SceneMenuAdders::DIRECTIONAL_LIGHT, tr("Directional Light")); }
    void addSpotLight() { m_pAdders->addLight(SceneMenuAdders::SPOT_LIGHT, tr("Spot Light")); }
    void addSphereTrigger() { m_pAdders->addSphereTrigger(); }
    void addStartPoint() { m_pAdders->addStartPoint(); }
    void addWayPoint() { m_pAdders->addWayPoint(); }
    void addWayPointsObject() { m_pWayPointGroups->addGroup(); }
    void showPropertyEditor() { m_pMenuCommands->showPropertyEditor(); }
    void showScenePropertyDialog() { m_pMenuCommands->showScenePropertyDialog(); }
    void showTriggerSettingDialog() { m_pMenuCommands->showTriggerSetting(); }
    void showNpcSettingDialog() { m_pMenuCommands->showNpcSetting(); }
    void setAsDefaultStartPoint() { m_pMenuCommands->setAsDefaultStartPoint(); }
    void switchParticleEmitting() { m_pMenuCommands->switchParticleEmitting(m_pMenus->isParticleEmitChecked()); }
    void setStartPointRelatedCamera();
    void setPositionAndRotationToCamera();
    void setTriggerRelatedObject(uint nTriggerID, uint nRelatedID)
    {
        m_pMenuCommands->setTriggerRelatedObject(nTriggerID, nRelatedID);
    }
    void resetWayPointsData(uint dragParentId, QList<quint32> dragParentChildrenId, uint dropParentId,
                            QList<quint32> dropParentChildrenId)
    {
        m_pWayPointGroups->rewrite(dragParentId, dragParentChildrenId, dropParentId, dropParentChildrenId);
    }
    void startSceneAutoRefresh(bool on) { m_pMenus->startAutoRefresh(on); }
    void autoRefreshTimeout();

private:
    WorldEditor* m_pWorldEditor;
    // Read by WorldEditor::resetEditor; nothing sets it.
    bool m_bSaveOnClose = false;
    // Filled in as the helpers below are made.
    WorldEditorContext m_context;
    std::unique_ptr<ViewInputState> m_pInput;
    std::unique_ptr<EntityBatch> m_pBatch;
    std::unique_ptr<SceneEntities> m_pEntities;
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
