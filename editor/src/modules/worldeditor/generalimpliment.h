// The part of the world editor that every scene has: its entities, their registry and the recording of their edits.
#pragma once

#include "ObjectEngineTypes.h"
#include "Vector3.h"
#include "abstractimpliment.h"
#include "entityobjectmap.h"
#include "worldeditortype.h"

#include <QHash>
#include <QSet>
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

class GraphicsRoot;
class IObject;
class TriggerRelatedObjectSelectWidget;
class VeltaneObjectProperty;
class WorldEditor;
namespace design {
struct SceneEntityRecord;
}

// The kinds of resource item the resource browser drops into the view.
enum DROP_RESOURCE_TYPE : quint32 {
    DROP_PARTICLE_SYSTEM = 7,
    DROP_CYLINDER_EFFECT = 8,
    DROP_BOARD_EFFECT = 9,
    DROP_BILLBOARD_EFFECT = 10,
    DROP_CHARACTER = 11,
    DROP_MODEL = 12,
};

// Every placed entity exists twice: as a graphics object (graphics id) and as a
// scene-entity object of the object engine (object id) listed in the scene object's
// property 2005. The entity map joins the two: the common map for the scene, the
// battle map while a battle is edited. The view (WorldEditor) owns this object,
// forwards its requests here and reads the input state directly. GUI thread only.
class GeneralImpliment : public QObject, public AbstractImpliment {
    Q_OBJECT
    friend class WorldEditor;

    // The kinds of resource item the resource browser drops into the view.
    enum DROP_RESOURCE_TYPE : quint32 {
        DROP_PARTICLE_SYSTEM = 7,
        DROP_CYLINDER_EFFECT = 8,
        DROP_BOARD_EFFECT = 9,
        DROP_BILLBOARD_EFFECT = 10,
        DROP_CHARACTER = 11,
        DROP_MODEL = 12,
    };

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
    // Empties the selection and hides the gizmo; false when nothing was selected.
    bool dropSelection();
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
    using MenuRunner = std::function<void(QMenu& menu, const QPoint& globalPos)>;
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

    // Read by the view, the panels' forwarders and tests.
    WORLD_EDITOR_TYPE editorType() const { return m_eEditorType; }
    const EntityObjectMap& entityObjects() const { return m_hashEntityObject; }
    const EntityObjectMap& battleEntityObjects() const { return m_hashBattleEntityObject; }
    const QHash<quint32, quint32>& entityResources() const { return m_hashResource; }
    const QList<quint32>& selectedEntities() const { return m_lstSelectedEntities; }
    const QList<Vector3>& airWallPoints() const { return m_lstAirWallPoints; }
    quint32 currentCameraId() const { return m_nCurrentCameraID; }
    quint32 dragEntityId() const { return m_nDragEntityID; }
    quint32 airWallId() const { return m_nAirWallID; }
    bool isDraggingEntity() const { return m_bDraggingEntity; }
    bool isBuildingAirWall() const { return m_bBuildingAirWall; }
    bool isBattleEditing() const { return m_bBattleEditing; }
    bool isShiftKeyPressed() const { return m_bShiftKeyPressed; }
    bool isCtrlKeyPressed() const { return m_bCtrlKeyPressed; }
    bool isAltKeyPressed() const { return m_bAltKeyPressed; }
    bool isCollisionEnabled() const { return m_bEnableCollision; }
    quint32 axisEntityId() const { return m_nAxisEntityID; }
    const QString& pickedAxis() const { return m_sPickedAxis; }
    quint32 currentBattleId() const { return m_nCurrentBattleID; }
    bool isSelectMode() const { return m_bSelectMode; }
    bool isMoveMode() const { return m_bMoveMode; }
    bool isRotateMode() const { return m_bRotateMode; }
    bool isScaleMode() const { return m_bScaleMode; }
    QMenu* entityMenu() const { return m_pEntityMenu; }
    QMenu* sceneMenu() const { return m_pSceneMenu; }
    QActionGroup* operationModeGroup() const { return m_pOperationModeGroup; }
    TriggerRelatedObjectSelectWidget* triggerRelatedObjectWidget() const { return m_pTriggerRelatedObjectWidget; }
    QTimer* autoRefreshTimer() const { return m_pAutoRefreshTimer; }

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
    GraphicsRoot* graphicsRoot() const;
    // The object of an entity of the map in use, null when unmapped or gone.
    IObject* entityObject(quint32 entityId) const;
    // The undo sphere edits go to: the battle's while a battle is edited, else the scene's.
    quint32 editSphere() const;
    // The battle scene object being edited, null when none.
    IObject* currentBattleObject() const;
    quint32 battleSphere() const;
    void createContextMenu();
    void fillCameraSubmenu(QMenu* menu, quint32 relatedCamera, bool withNone);
    // A light from the scene menu at the press position.
    void addMenuLight(int type, const QString& name);
    // The three write-backs: what (position, rotation, scale) of every listed entity in
    // one package, then the panels told.
    void writeTransformToObjectSystem(const QList<quint32>& entityIds, int what);
    // Shows the graphics camera's view, hiding the previous current camera's.
    void makeCurrentCamera(quint32 cameraId);
    // Writes one camera parameter to the view and, recorded, to the camera's object.
    void setCurrentCameraParameter(const std::function<void(IObject*)>& apply);
    // Applies a light edit to the graphics light and records the properties.
    void editLight(unsigned int id, const std::function<void(class GraphicsLightObject&)>& view,
                   const std::function<void(IObject&)>& record);
    // Removes the graphics objects of the battle being edited and forgets them.
    void removeBattleEntities();
    // Tells the panels the selection (the object id when exactly one entity is selected).
    void announceSelection();
    // Appends the entities not yet selected to the selection and the view's selection.
    void addToSelection(const QList<quint32>& entityIds);
    // Shared start of the selection paths that replace the selection.
    void replaceSelection(const QList<quint32>& entityIds);
    // Destroys the game-data records of a deleted trigger or character.
    void deleteTriggerRecord(IObject& scene, quint32 objectId);
    void deleteCharacterRecord(IObject& scene, quint32 objectId);
    // The battle map while a battle is edited, the common map otherwise.
    EntityObjectMap& entityMap();
    const EntityObjectMap& entityMap() const;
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
    void writeEntityTransform(IObject& object, quint32 entityId);
    // Adds the current camera's lens (field of view, clip distances, perspective,
    // camera mode) to a new camera object; without a current camera only perspective.
    void writeCurrentCameraLens(IObject& object) const;
    // The object of a dropped particle system, named after its definition; none
    // without a definition.
    void placeParticleSystem(quint32 entityId, quint32 resourceId);
    // Moves and turns a graphics object as an entity object stores it (what the object
    // lacks stays as the graphics library made it).
    void placeFromObject(quint32 entityId, const IObject& object);
    // Takes an entity out of the selection and the graphics selection.
    void unselectEntity(quint32 entityId);
    // The graphics object of one entity object of a loaded scene, all bits set when the
    // kind builds none.
    quint32 buildEntity(IObject& object, const design::SceneEntityRecord& entity);
    quint32 buildMesh(IObject& object, const design::SceneEntityRecord& entity);
    quint32 buildLight(const design::SceneEntityRecord& entity);
    quint32 buildCamera(const design::SceneEntityRecord& entity);
    quint32 buildAirWall(const design::SceneEntityRecord& entity);
    // The graphics objects of a group's way points, announced with loadWayPoints.
    void buildWayPointGroup(quint32 groupId, IObject& group);
    // Loads a mesh's model group, once per batch of entities built together.
    void loadModelGroup(quint32 group);

    // Marks a batch of entities built together (a scene, or the entities one undo step
    // re-created): a model group that many of them share is loaded once, since nothing
    // can unload it while the batch runs.
    class ModelGroupBatch {
    public:
        explicit ModelGroupBatch(GeneralImpliment& owner) : m_Owner(owner), m_Outermost(!owner.m_BatchLoading)
        {
            m_Owner.m_BatchLoading = true;
        }
        ~ModelGroupBatch()
        {
            if (!m_Outermost)
                return;
            m_Owner.m_BatchLoading = false;
            m_Owner.m_BatchModelGroups.clear();
        }
        ModelGroupBatch(const ModelGroupBatch&) = delete;
        ModelGroupBatch& operator=(const ModelGroupBatch&) = delete;

    private:
        GeneralImpliment& m_Owner;
        bool m_Outermost;
    };

    // Marks a deletion of many entities: their entries leave the scene's entity list in
    // one write when the outermost batch ends, since the history keeps a copy of the
    // whole list for every change of it.
    class SceneEntityEraseBatch {
    public:
        explicit SceneEntityEraseBatch(GeneralImpliment& owner) : m_Owner(owner), m_Outermost(!owner.m_bBatchErasing)
        {
            m_Owner.m_bBatchErasing = true;
        }
        ~SceneEntityEraseBatch()
        {
            if (!m_Outermost)
                return;
            m_Owner.m_bBatchErasing = false;
            m_Owner.eraseFromSceneEntities();
        }
        SceneEntityEraseBatch(const SceneEntityEraseBatch&) = delete;
        SceneEntityEraseBatch& operator=(const SceneEntityEraseBatch&) = delete;

    private:
        GeneralImpliment& m_Owner;
        bool m_Outermost;
    };
    // Takes the first occurrence of each pending object id out of the scene's list.
    void eraseFromSceneEntities();

    WorldEditor* m_pWorldEditor;
    WORLD_EDITOR_TYPE m_eEditorType = WORLD_EDITOR;
    quint32 m_nDragEntityID = EntityObjectMap::NONE;
    quint32 m_nAxisEntityID = EntityObjectMap::NONE;
    QList<quint32> m_lstSelectedEntities;
    QString m_sPickedAxis;
    QList<quint32> m_lstCopyEntities;
    int m_nPasteCount = 0;
    int m_nRightDragDeltaX = 0;
    int m_nRightDragDeltaY = 0;
    double m_dCameraShift = 0.0;
    bool m_bMoveMode = false;
    bool m_bRotateMode = false;
    bool m_bScaleMode = false;
    bool m_bSelectMode = false;
    // The context menus, made once as children of the view; the related-object widget
    // belongs to its menu entry.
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
    TriggerRelatedObjectSelectWidget* m_pTriggerRelatedObjectWidget = nullptr;
    QTimer* m_pAutoRefreshTimer = nullptr;
    QPoint m_ptMousePress;
    QPoint m_ptLastMouse;
    quint32 m_nCurrentCameraID = EntityObjectMap::NONE;
    quint32 m_nAirWallID = EntityObjectMap::NONE;
    quint32 m_nCurrentBattleID = EntityObjectMap::NONE;
    quint32 m_nDragResourceType = EntityObjectMap::NONE;
    QHash<quint32, quint32> m_hashResource;
    EntityObjectMap m_hashEntityObject;
    QList<Vector3> m_lstAirWallPoints;
    EntityObjectMap m_hashBattleEntityObject;
    QList<QString> m_lstEffectDropParams;
    bool m_bShiftKeyPressed = false;
    bool m_bCtrlKeyPressed = false;
    bool m_bAltKeyPressed = false;
    bool m_bRightButtonPressed = false;
    bool m_bLeftButtonPressed = false;
    bool m_bBoxSelecting = false;
    bool m_bCtrlSelect = false;
    bool m_bDraggingEntity = false;
    bool m_bEnableCollision = false;
    bool m_bSaveOnClose = false;
    bool m_bBuildingAirWall = false;
    bool m_bBattleEditing = false;
    bool m_bRefreshEditSphere = true;
    // The model groups loaded in the running batch; empty outside one.
    QSet<quint32> m_BatchModelGroups;
    // Object ids (with how many occurrences) waiting to leave the scene's entity list.
    QHash<quint32, int> m_hashPendingSceneErase;
    bool m_bBatchErasing = false;
    bool m_BatchLoading = false;
};

} // namespace ns_zarn
