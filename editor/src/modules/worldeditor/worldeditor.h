// The world editor view: the 3D scene being edited, a facade over its scene implementations.
#pragma once

#include "ObjectEngineTypes.h"
#include "abstracteditor.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace ns_zarn {

class GeneralImpliment;
class OutdoorSceneImpliment;
class IndoorSceneImpliment;
class VeltaneObjectProperty;

// Loads, creates, clears and saves scenes, routes keyboard, mouse and drops to the
// scene implementations, and rebuilds the view when undo or redo changed objects
// behind its back. It never connects itself to the bus: WorldEditorMessageHandler
// does. GUI thread only.
class WorldEditor : public AbstractEditor {
    Q_OBJECT

public:
    explicit WorldEditor(QWidget* parent);
    ~WorldEditor() override;

    QUuid editorUuid() const override;
    void initEditor() override;
    // Starts placing the mesh of that name under the cursor.
    virtual void addEntity(const QString& name, int x, int y);

    GeneralImpliment* generalImpliment() const { return m_pGeneralImpliment.get(); }
    // The outdoor scene: terrain, brush strokes, sky boxes, water, lens flare. The
    // message handler forwards the outdoor panels' requests to it.
    OutdoorSceneImpliment* outdoorImpliment() const { return m_pOutdoorSceneImpliment.get(); }
    // Chooses the outdoor tool (0 painting, 1 sculpting, 2 water, 3 sky and light):
    // the selection is cancelled first.
    void setOutdoorCurrentOperateType(int operation);
    // Reads the brush sizes and speeds of the opened project.
    void loadParameters();
    // The edited scene parameters of an outdoor scene: sky box, base texture, light.
    void updateOutdoorSceneParamComplete(const QString& skyBoxName, const QVariant& environmentLight,
                                         const QString& texture);
    IndoorSceneImpliment* indoorSceneImpliment() const { return m_pIndoorSceneImpliment.get(); }

    // Scenes.
    void loadScene(unsigned int sceneId);
    void clearScene();
    void currentSceneDelete(unsigned int sceneId);
    void createIndoorSceneComplete(unsigned int nSceneID, unsigned int nSceneLength, unsigned int nSceneWidth,
                                   const QStringList& sTemplate, const QVariant& sEnvironmentLight);
    void createOutdoorSceneComplete(unsigned int nSceneID, unsigned short nTerrianPrecisiousSize,
                                    unsigned int nSceneLength, const QString& sTemplate,
                                    const QVariant& sEnvironmentLight, const QString& sTexture);
    // New extents and template textures of the indoor scene, then a rebuild.
    void updateIndoorSceneConfig(unsigned int nSceneLength, unsigned int nSceneWidth, const QStringList& sSceneTemplate,
                                 const QVariant& sSceneEnvironment);
    // Stores the current scene (its camera, an outdoor scene's terrain) in its records
    // and remembers it as the last one edited; the project's save writes the
    // documents right after, and names a terrain that could not be written.
    void prepareProjectSave();
    // The same, then writes the documents; a terrain that could not be written is
    // said in a message of its own.
    void save();
    void resetEditor();

    // The indoor scene's walls and floor: the design dialog, textures, the wall height
    // and the tile sizes, each written into the scene (bSceneCreate: while a new scene
    // is built, not recorded for undo). Sizes that are no positive number change nothing.
    void showCreateIndoorEditorWall();
    void changeWallMapping(const QString& wallTexture);
    void changeFloorMapping(const QString& floorTexture);
    void resetWallHeight(float height, bool bSceneCreate);
    void resetWallTitle(float size, bool bSceneCreate);
    void resetFloorTitle(float size, bool bSceneCreate);

    // Undo and redo reaching the view.
    void resetEditorUIRefreshParameters(unsigned int nCurSphereID);
    void addEntityByRedoUndoOperation(unsigned int nSphereID, const QList<unsigned int>& objectIds);
    void deleteEntityByRedoUndoOperation(unsigned int nSphereID, const QList<unsigned int>& objectIds);
    void clearArrayCompleteByRedoUndoOperation(unsigned int nSphereID, unsigned int nObjectID,
                                               ENUM_OBJECT_PROPERTY property, const VeltaneObjectProperty* cleared);
    void insertArrayCompleteByRedoUndoOperation(unsigned int nSphereID, unsigned int nObjectID,
                                                ENUM_OBJECT_PROPERTY property);
    void entityObjectValueChangedByRedoUndo(unsigned int nObjectID, ENUM_OBJECT_PROPERTY property,
                                            const QVariant& oldValue, const QVariant& newValue);
    void sequenceDatarecordUndoComplete(unsigned int nRecordCommandID, const QString& sRecordName, QVariant variant);
    void sequecenDatarecordRedoComplete(unsigned int nRecordCommandID, const QString& sRecordName, QVariant variant);
    // After a whole package of the view's sphere: the property pages show the
    // selected entity as its record now is.
    void redoUndoPackageComplete(unsigned int nSphereID);
    // Another sphere made current while the view has the focus: Ctrl+Z and Ctrl+Y
    // stay on the view's.
    void undoRedoSphereIDChanged(unsigned int nSphereID);

    // Entities and the view.
    void setBuildAirWllStatus(bool bBuild);
    void selectAndFocusEntity(unsigned int id);
    void focusSelectEntity();
    void rebindMaterial(unsigned int materialId);
    void enableCollision(bool on);
    void enableShadowing(bool);
    // Switches the HDR post-rendering effect and redraws.
    void enableHDRRendering(bool on);
    // The light-map bake's completion.
    void WriteLightBuffer(std::vector<unsigned int> lightMaps);
    void resetCamera();

    // Battle scenes edited over their related scene.
    void battleSceneEditTriggered(unsigned int nRelatedSceneID, unsigned int nBattleSceneID, bool bEnterBattle);
    void deleteBattle(unsigned int nRelatedSceneID, unsigned int nBattleSceneID);
    // While set, the view shows its frames in black and white.
    void setBlackWhite(bool on);
    bool isBlackWhite() const { return m_bBlackWhite; }

    // Editing entities from the panels, menus and tool bar.
    void changeEnvironmentLight(QVariant* color);
    void addCamera();
    void entityPosititonChanged(float x, float y, float z);
    void entityRotationChanged(float x, float y, float z);
    void entityScaleValueChanged(float scale);
    void entityDiffuseChanged(double red, double green, double blue, double alpha, double intensity);
    void entitySpecularChanged(double red, double green, double blue, double alpha, double intensity);
    void entityAttenuationChanged(double range, double constant, double linear, double quadric);
    void entitySpotParaChanged(double inside, double outside, double attenuation);
    void copyEntity();
    void pasteEntity();
    void toolBarDeleteSelectedEntityTriggered();
    void selectAllEntity();
    void selectEntitiesInSceneEntityManager(const QList<unsigned int>& ids);
    void deleteEntitiesInSceneEntityManager(const QList<unsigned int>& entityIds);
    void switchToMoveMode();
    void switchToRotateMode();
    void switchToScaleMode();
    void switchToSelectMode();
    void setCurrentCameraFovParameter(float value);
    void setCurrentCameraMaxFarClip(float value);
    void setCurrentCameraMaxNearClip(float value);
    void setCurrentCameraMode(int mode);
    void setCurrentCameraPerspective(int perspective);
    // The wall height of the indoor scene.
    float indoorSceneWallHeight() const;

    // Input reaching the view through the bus: x and y are screen coordinates.
    void dropEntityToEditorByResourceID(unsigned int nResourceId, unsigned int nResType, int x, int y);
    void keyEscapeEventTriggered();

public Q_SLOTS:
    // One brush step at the point where the left button went down (the brush's
    // repeat while the mouse stands still).
    void pullMountain();
    void clearSelectedInEntityManager();
    void deleteEntityByResourceID(unsigned int nResID, unsigned int nResType);
    void setEntityName(const QString& sName, unsigned int nEntityId);
    // The bake-light-map and runtime-physics switches of the one selected entity.
    void entityShadowStateChanged(bool bShadow);
    void entitySurroundStateChanged(bool bSurround);
    // The drawer (a GraphicsRoot::WaypointLinesDrawer pointer in the variant) draws
    // through the points of the common scene, or shows its lines for mode 0 only.
    void updateWaypointLines(const QVariant& drawer, const std::vector<unsigned int>& points);
    void updateWaypointLinesAfterSwitchSceneMode(int nMode, const QVariant& drawer);
    void resetWayPointsData(unsigned int dragParentId, const QList<unsigned int>& dragParentChildrenId,
                            unsigned int dropParentId, const QList<unsigned int>& dropParentChildrenId);
    void addWayPointsObject();
    void deleteWaypointsInEntityManager(const QList<unsigned int>& deleteList);
    void changeWayPointsName(unsigned int nObjId, const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    bool ctrlKeyPressed() const;
    bool altKeyPressed() const;
    bool shiftKeyPressed() const;

private:
    // Stores the current scene's camera in its records and remembers it as the last one
    // edited; false when no scene is being edited.
    bool storeCurrentScene();
    // Whether the scene edited shows a terrain of its own (an outdoor scene, not one of
    // its battles), which a save writes too.
    bool showsSceneTerrain() const;
    // Refuses a drop while something else owns the mouse; true when refused.
    bool refuseDrop(const QString& reason);
    // A right drag's camera step, chosen by the keys held.
    void moveCameraByRightDrag(const QPoint& position);
    // A left release that moved nothing: key drags, gizmo drags, then selection.
    void releaseSelection(const QPoint& position);
    // The outdoor brush's share of the mouse; true when it took the event.
    bool outdoorBrushPress(const QMouseEvent& event);
    bool outdoorBrushMove(const QMouseEvent& event);
    bool outdoorBrushRelease(const QMouseEvent& event);
    // Whether the undo step of a sphere concerns the scene shown; writes why not.
    bool undoStepShown(unsigned int sphere, const char* what) const;
    // Makes the sphere the view records in current (the air wall's sequence while one
    // is built, the battle's, the scene's); nothing without a scene.
    void claimUndoSphere();

    // The one selected entity, all bits set unless exactly one is selected.
    unsigned int singleSelectedEntity() const;

    std::unique_ptr<GeneralImpliment> m_pGeneralImpliment;
    std::unique_ptr<OutdoorSceneImpliment> m_pOutdoorSceneImpliment;
    std::unique_ptr<IndoorSceneImpliment> m_pIndoorSceneImpliment;
    bool m_bBlackWhite = false;
};

} // namespace ns_zarn
