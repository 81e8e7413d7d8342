// The editor's signal bus: every module announces and asks through its signals.
#pragma once

#include "DesignRecordIds.h"
#include "busmetatypes.h"
#include "singletontemplate.h"

#include <QObject>

namespace ns_zarn {

// A pure switchboard: modules never call each other for notifications; they emit a
// signal here and every interested module has connected a slot of its own. Every
// emitter but the FBX conversion job (showProgress, from a pool thread) lives on the
// GUI thread and connections use the automatic type, so every receiver has run when
// an emit returns. The bus holds no state: a signal nobody has connected yet is lost.
// Signals with default arguments also exist in each shortened form.
class MessageHandler : public QObject {
    Q_OBJECT

public:
    // The bus, made on first use.
    static MessageHandler* getInstance();
    // Deletes the bus with every connection to it; nothing may emit afterwards.
    static void destroyInstance();
    ~MessageHandler() override;

Q_SIGNALS:
    // Project lifecycle and main window (16)
    // Asks to refresh a runtime texture in the graphics library.
    void refreshRuntimeTexture(const QString& sMaterialResName);
    // Reports progress of a long job, shown in the main window progress bar.
    void showProgress(float fRate);
    // Asks the engine to (re)initialise on a project folder: clear undo log, restart object engine, add the object
    // listener.
    void initializeResource(const QString& sProjectPath);
    // Announces that the project resources are being released on close.
    void unInitializeResource();
    // Asks the main window to show a status-bar message.
    void updateStatusBar(const QString& sStatusMessage);
    // Asks the main window to show a title text.
    void setWindowTitleName(const QString& sTitleName);
    // Announces that light baking finished.
    void bakeLightComplete();
    // Asks the main window to open the trigger database editor for the one selected trigger entity: the current scene
    // id and the entity's object id.
    void showTriggerSetting(unsigned int nSceneID, unsigned int nTriggerID);
    // Asks the main window to open the NPC database editor for the one selected non-player character: the current scene
    // id and the entity's object id (the parameter keeps the name nTriggerID).
    void showNpcSetting(unsigned int nSceneID, unsigned int nTriggerID);
    // Announces that a new project was created and opened.
    void createNewProjectComplete();
    // Announces that a project was opened.
    void openProjectComplete();
    // Announces that the project is being saved: views write their state.
    void saveProject();
    // Reports, while saveProject is announced, a file a view could not write (its path, and why as the end of a
    // sentence): the project's save names it with the files it could not write itself, and counts as failed.
    void projectFileNotSaved(const QString& sFile, const QString& sReason);
    // Announces that the open project is being closed: every panel clears itself.
    void closeProject();
    // Announces that Escape was pressed in the main window.
    void keyEscapeEventTriggered();
    // Asks the panels to write their game data before a test run.
    void setGameDataBeforeRunTest();

    // Workspace panel docking (4)
    // Announces that a panel drag started or ended.
    void changeDraggingWidgetStatus(bool bDragging);
    // Announces that a dragged panel was dropped at globalPoint.
    void draggingWidgetDropped(const QPoint& globalPoint);
    // Announces that a dragged panel moved to globalPoint.
    void draggingWidgetMoved(const QPoint& globalPoint);
    // Announces that the last tab of a tab widget was dragged out.
    void lastWidgetDragged(QWidget* pWidget);

    // Resources and materials (9)
    // Asks the preview to render a thumbnail for a resource.
    void takeResourcePicture(unsigned int modResId, unsigned int matResId);
    // Asks the resource view to take a new thumbnail of the current resource.
    void takeResourceNewPicture();
    // Asks to play an audio resource.
    void playAudio(unsigned int nAudioResID);
    // Asks the resource material panel to edit a resource.
    void editResource(unsigned int nResObjID);
    // Announces an imported character.
    void confirmImportCharacter(const QString& sCharacterName, unsigned int nCharacterResID, unsigned int nPhotoPrefix);
    // Asks the world editor to rebind a changed material.
    void rebindEditorMaterial(unsigned int nMaterialID);
    // Tells the preview the material cartoon value changed.
    void materialCartoonValueChanged(unsigned int nMaterialID);
    // Announces the resource chosen in the resource tree.
    void resourceItemSelectChanged(unsigned int nResGroupID, unsigned int nType, unsigned int nResObjectID);
    // Announces the material id of the chosen resource.
    void resourceMaterialIDChanged(unsigned int nMaterialID);

    // Scenes (18)
    // Announces that the scene being edited was deleted.
    void currentEditSceneDelete(unsigned int nSceneObjID);
    // Switches HDR rendering.
    void enableHDRRendering(bool bOpened);
    // Switches collision display.
    void enableCollision(bool bOpenedCollision);
    // Announces the editor kind of the loaded scene.
    void changeWorldEditorType(WORLD_EDITOR_TYPE editorType, unsigned int nCurrentSceneID = design::NONE);
    // Announces the scene chosen in the scene manager (scene id): the world editor loads it.
    void signalSceneManagerCurrentItemSceneID(unsigned int nSceneID);
    // Asks the world editor to build a new indoor scene.
    void createIndoorSceneComplete(unsigned int nSceneID, unsigned int nSceneLength, unsigned int nSceneWidth,
                                   const QStringList& sTemplate, const QVariant& sEnvironmentLight);
    // Asks the world editor to apply edited indoor-scene parameters.
    void updateIndoorSceneParamComplete(unsigned int nSceneLength, unsigned int nSceneWidth,
                                        const QStringList& sSceneTemplate, const QVariant& sSceneEnvironment);
    // Asks the world editor to build a new outdoor scene.
    void createOutdoorSceneComplete(unsigned int nSceneID, unsigned short nTerrianPrecisiousSize,
                                    unsigned int nSceneLength, const QString& sTemplate,
                                    const QVariant& sEnvironmentLight, const QString& sTexture);
    // Asks the world editor to resize the outdoor terrain.
    void updateOutdoorSceneSize(int nWidth, int nHeight, int nPrecisious);
    // Announces that no scene is open any more: the world editor clears, scene actions are disabled.
    void clearedScene();
    // Announces that a scene exists and is selected: scene actions are enabled.
    void sceneTobeExist();
    // Switches shadows.
    void enableShadowing(bool bShadowed);
    // Asks the world editor to save the current scene.
    void saveCurrentScene();
    // Enables or disables the outdoor editing tools.
    void editorToolStatusDisabled(bool bToolDisabled);
    // The tool-bar action for a new indoor scene, forwarded to the scene manager.
    void toolBarNewIndoorSceneActionTriggered();
    // The tool-bar action for a new outdoor scene, forwarded to the scene manager.
    void toolBarNewOutdoorSceneActionTriggered();
    // Announces the object id of the current indoor scene to the indoor tool panel.
    void setCurrentIndoorSceneObjectID(unsigned int nIndoorSceneObjID);
    // Asks the scene manager to open the scene parameter dialog (scene id, position).
    void openSceneParameterEditorDialog(unsigned int nSceneObjID, const QPoint& pos);

    // Battle scenes (6)
    // Announces an entity added to the battle scene.
    void battleEntityAddToBattleScene(unsigned int nEntityID, unsigned int nEntityObjID, const QString& sName);
    // Asks the world editor to enter or leave battle editing.
    void battleSceneEditTriggered(unsigned int nRelatedSceneID, unsigned int nBattleSceneID, bool bEnterBattle = true);
    // Asks the world editor to delete a battle scene (scene id, battle id).
    void deleteBattleScene(unsigned int nRelatedSceneID, unsigned int nBattleSceneID);
    // Announces the battle entities selected in the view (ids, object id).
    void battleEntitySelectedInSceneEditor(const QList<unsigned int>& nEntityIDList, unsigned int nObjectId = 0);
    // Switches the entity panels between common and battle mode.
    void switchToBattleSceneEntityMode(int index);
    // Asks the battle entity list to clear.
    void clearBattleEntityList();

    // Entities (placement, selection, transform, properties) (43)
    // Switches air-wall building on or off.
    void setBuildAirWallStatus(bool bBuildWallStatus);
    // Asks the main window to set the air-wall action check state.
    void changeBuildAirWallMenuStatus(bool bChecked);
    // Asks the world editor to reset the game camera.
    void cameraReset();
    // Asks the world editor to add a camera entity.
    void addCameraToEditor();
    // Announces that entities were changed in the view (ids, object id): the property editor refreshes.
    void entityPropertyChangedInEditor(const QList<unsigned int>& nEntityIDList, unsigned int nObjectId = 0);
    // Ctrl+C forwarded to the world editor (copy selected entities).
    void copyEntity();
    // Ctrl+V forwarded to the world editor (paste entities).
    void pasteEntity();
    // Asks the world editor to select all entities.
    void selectAllEntity();
    // Switches the world editor to move mode.
    void showMoveEntityMode();
    // Switches the world editor to rotate mode.
    void showRotateEntityMode();
    // Switches the world editor to scale mode.
    void showScaleEntityMode();
    // Switches the world editor to select mode.
    void showSelectEntityMode();
    // Asks the world editor to focus the camera on the selection.
    void focusSelectEntity();
    // Drag of a resource icon moved over the screen: the world editor places a preview entity.
    void dropResourceIntoEditor(unsigned int nResourceId, unsigned int nResType = 12, int x = 0, int y = 0);
    // Asks the world editor to delete all entities of a deleted resource.
    void deleteEntityByResourceID(unsigned int nModelID, unsigned int nResType);
    // Asks the resource view to hide its drag icon window.
    void hideDraggingDialog();
    // Announces an entity added to the scene: entity list adds an item.
    void dragEntityIntoEditor(const QString& sName, unsigned int nEntityModelId, unsigned int nObjectSystemID);
    // Asks the world editor to delete the entities chosen in the entity list (ids).
    void deleteCurrentItemSceneEntity(const QList<unsigned int>& nEntityID);
    // Announces entities deleted in the world editor (graphics id, the panels' entity id -> ENUM_OBJECT_TYPE): lists
    // remove them.
    void deleteEntityFromEditor(const QHash<unsigned int, ENUM_OBJECT_TYPE>& delEntityIDTypeHash);
    // Sets the selected entity position.
    void sceneEntityPositionChanged(double nPos_X, double nPos_Y, double nPos_Z);
    // Sets the selected entity rotation.
    void sceneEntityRotationChanged(double nRotation_X, double nRotation_Y, double nRotation_Z);
    // Sets the selected entity uniform scale.
    void sceneEntityScaleValueChange(double nScale);
    // Sets shadow casting of the selected entity.
    void entityShadowStateChanged(bool bShadow);
    // Sets the surround flag of the selected entity.
    void entitySurroundStateChanged(bool bSurround);
    // Asks the world editor to select and focus the double-clicked entity (object id).
    void focusOnDoubleClickedSceneEntity(unsigned int nEntityID);
    // Announces entities selected in the view (ids, object id).
    void entitySelectedInSceneEditor(const QList<unsigned int>& nEntityIDList, unsigned int nObjectId = 0);
    // Announces entities selected in an entity list (ids, object id): the view selects them.
    void selectedInEntityList(const QList<unsigned int>& nEntityIDList, unsigned int nObjectId);
    // Announces that the entity selection was cleared.
    void clearEntitySeletion();
    // Asks the scene entity lists to clear.
    void clearEntityManagerTreeWidget();
    // The tool-bar action that deletes the selected entities, forwarded to the world editor.
    void toolBarDeleteSelectedEntityTriggered();
    // Sets camera field of view.
    void setCameraFovParameter(float fFovValue);
    // Sets camera far clip.
    void setCameraMaxFarClip(float fMaxFar);
    // Sets camera near clip.
    void setCameraMaxNearClip(float fMaxNear);
    // Sets camera perspective kind.
    void setCameraPerspective(int nPerspective);
    // Sets camera mode.
    void setCameraMode(int nMode);
    // Asks to show the entity property editor for an object at a screen position.
    void showEntityPropertyEditor(unsigned int nEntityID, const QPoint& pos);
    // Announces an entity rename.
    void entityNameChanged(const QString& sName, unsigned int nEntityId);
    // Sets light diffuse colour and intensity.
    void sceneEntityDiffuseChanged(double dDiffRed, double dDiffGreen, double dDiffBlue, double dDiffAlpha,
                                   double dIntensity);
    // Sets light specular colour.
    void sceneEntitySpecularChanged(double dSpecRed, double dSpecGreen, double dSpecBlue, double dSpecAlpha,
                                    double dIntensity);
    // Sets light attenuation.
    void sceneEntityAttenuationChanged(double dRange, double dConstant, double dLinear, double dQuadric);
    // Sets spot light parameters.
    void sceneEntitySpotParaChanged(double dInside, double dOutside, double dAttenuation);
    // Asks the world editor to clear its selection.
    void clearSelectedInScene();
    // Asks the property editor to clear.
    void clearContentInProperty();

    // Way points (11)
    // Announces the unclassified way-point group.
    void addUnclassifidWayPoints(unsigned int nUnclassifyId);
    // Announces a way point placed in the scene.
    void addWayPointInScene(const QString& sName, unsigned int nEntityId, unsigned int nObjId);
    // Asks the world editor to start placing way points.
    void addWayPointsInEntityManager();
    // Announces that way-point placement finished.
    void addWayPointsCompleted(unsigned int nWayPointsId);
    // Announces a drag-and-drop reorder of way points.
    void resetWayPointsData(unsigned int dragParentId, const QList<unsigned int>& dragParentChildrenId,
                            unsigned int dropParentId, const QList<unsigned int>& dropParentChildrenId);
    // Asks the world editor to redraw way-point lines.
    void updateWaypointLines(const QVariant& drawer, const std::vector<unsigned int>& points);
    // Asks the world editor to redraw way-point lines after a scene-mode switch.
    void updateWaypointLinesAfterSwitchSceneMode(int nMode, const QVariant& drawer);
    // Announces the way points of a loaded scene.
    void loadWayPoints(unsigned int wPtsId, const QList<unsigned int>& entityId, const QList<unsigned int>& objectId,
                       const QList<QString>& name);
    // Announces the new name of a way-point group (id, name).
    void changeWayPointsName(unsigned int nObjId, const QString& sName);
    // Asks the world editor to delete way points.
    void deleteWaypointsInEntityManager(const QList<unsigned int>& deleteList);
    // Announces that a way point moved (object id).
    void waypointPosChanged(unsigned int nEntityId);

    // Indoor scene (walls, floor, light) (8)
    // Asks the world editor to open the wall blueprint editor.
    void showBlueprintEditor();
    // Sets the environment light from a preset (pointer to QVariant photo path).
    void signalEnvironmentLightButtonGroupClicked(QVariant* pEnvironmentLightPhotoPath);
    // Sets the wall texture.
    void wallTextureChanged(const QString& wallPhotoName);
    // Sets the floor texture.
    void floorTextureChanged(const QString& floorPhotoName);
    // Sets the wall height.
    void wallHeightReset(float nWallHeight, bool bSceneCreate = false);
    // Sets the wall tile size.
    void wallTitleSizeReset(float nWallTitleSize, bool bSceneCreate = false);
    // Sets the floor tile size.
    void signalFloorMaterialAdjustSize(float floorsize, bool bSceneCreate = false);
    // Sets the indoor environment light colour (r, g, b) on the indoor tool panel.
    void editIndoorSceneEnvironmentLight(float fRed, float fGreen, float fBlue);

    // Outdoor terrain, sky, water, lens flare (41)
    // Updates the sky box material.
    void updateSkyBox(const QString& sSkyBox, const std::string* sSkyboxMaterial);
    // Selects the current outdoor operation of the world editor.
    void setCurrentOutdoorOperatinType(int nOperate);
    // Selects the terrain paint action.
    void outdoorMaterialActionTypeSelected(int nActionType);
    // Changes the paint brush texture.
    void outdoorMaterialChoiceChanged(const QString& sOldTexture, const QString& sNewTexture);
    // Selects the terrain material texture.
    void currentMaterialTextureSelected(const QString& sMaterialName);
    // Sets the paint brush size.
    void outdoorMaterialPenSizeValueChanged(int nPenSize);
    // Sets the paint brush speed.
    void outdoorMaterialPenSpeedValueChanged(int nPenSpeed);
    // Sets the paint brush shape.
    void outdoorMaterialPenShapeValueChanged(int nPenShape);
    // Sets the paint brush style.
    void outdoorMaterialPenStyleValueChanged(int nPenStyle);
    // Selects the sculpt action (relay of the panel button group).
    void outdoorMountainActionTypeSelected(int nActionType);
    // Sets the sculpt brush size.
    void outdoorMountainActionSizeValueChanged(int nActionSize);
    // Sets the sculpt brush speed.
    void outdoorMountainActionSpeedValueChanged(int nActionSpeed);
    // Sets the sculpt align height.
    void outdoorMountainActionAlignHeightValueChanged(int nActionHeight);
    // Sets the sculpt dig depth.
    void outdoorMountainActionDigDepthValueChanged(float fActionDepth);
    // Sets the sculpt brush shape.
    void outdoorMountainActionShapeValueChanged(int nActionShape);
    // Sets the sculpt brush style.
    void outdoorMountainActionStyleValueChanged(int nActionStyle);
    // Asks to create the default water.
    void outdoorWaterShowDefaultWater();
    // Asks to delete the water.
    void outdoorWaterDeleteWater();
    // Disables the default-water button.
    void outdoorWaterDefaultBtnDisabled(bool bCreateDisabled);
    // Sets water height.
    void outdoorWaterHeightValueChanged(float fHeight);
    // Sets water UV rotation.
    void outdoorWaterUVRotationValueChanged(int nUVRotation);
    // Sets water flow direction.
    void outdoorWaterFlowDirectionValueChanged(int nFlowUDirection, int nFlowVDirection);
    // Sets water flow speed.
    void outdoorWaterFlowSpeedValueChanged(int nFlowSpeed);
    // Sets water colour.
    void outdoorWaterColorValueChanged(int nRed, int nGreen, int nBlue);
    // Sets water transparency.
    void outdoorWaterTransparencyValueChanged(int nTransparency);
    // Sets water texture.
    void outdoorWaterTextureChanged(const QString& sNewWaterTexture);
    // Sets sky box rotation.
    void outdoorSkyBoxRotated(bool bEnableRotate, float fSpeed0, float fSpeed1 = 0.0f);
    // Changes the outer sky box.
    void outdoorSkyBoxChanged(const QString& sSkyName, int nSkyHeight);
    // Hands the loaded water parameters to the water panel.
    void outdoorLoadedWaterParam(const QVariant& vParam);
    // Hands the loaded sky box settings to the sky panel.
    void outdoorLoadSkyBoxComplete(const QString& sSkyBoxName = QStringLiteral("NONE"), float fHeight = 0.0f,
                                   bool bRotateEnabled = false, float fOuterRotateSpeed = 0.0f,
                                   float fInnerRotateSpeed = 0.0f, const QString& sSecondName = QStringLiteral("NONE"));
    // Hands the loaded environment light to the sky panel.
    void outdoorLoadedEnvironmentLight(float fRed, float fGreen, float fBlue);
    // Tells the paint panel that terrain textures were loaded.
    void outdoorLoadedMaterialTexture(bool bLoadTerrain);
    // Hands one loaded terrain texture to the paint panel.
    void outdoorLoadedMaterialTextureList(const QString& sItem, int nRow);
    // Updates one terrain texture entry in the paint panel.
    void outdoorUpdateMaterialTextureList(const QString& sItem, int nRow);
    // Switches water reflection.
    void outdoorWaterReflectEnabled(bool bReflected);
    // Reports a custom sky box material (name, material name string, value).
    void outdoorSkyBoxCustomMaterialComplete(const QString& sSkyBoxName, const std::string* sMaterialName,
                                             float fHeight);
    // Creates or removes the inner (second) sky box.
    void setSecondSkyBox(bool bCreate, const std::string* sMaterialName, const QString& sInnerSkyBoxName = QString());
    // Asks the world editor to create the lens flare.
    void createLensFlare();
    // Adds a lens flare part.
    void addLensPart(const QString& name = QStringLiteral("2117.png"), float fPos = 0.5f, float width = 0.5f,
                     float height = 0.5f);
    // Edits a lens flare part.
    void editLensPart(unsigned int index, const QString& name = QStringLiteral("2117.png"), float fPos = 0.5f,
                      float width = 0.5f, float height = 0.5f);
    // Removes a lens flare part.
    void removeLensPart(unsigned int index);

    // Particle systems (19)
    // Asks the particle editor to delete an emitter.
    void deleteEmitterByName(const QString& sEmitterName);
    // Asks the particle preview to clear.
    void clearParticlePreviewWidget();
    // Emitter added.
    void addEmitterComplete(const QString& sEmitterName, const QString& sEmitterType);
    // Announces an affector added to the edited particle system.
    void addAffectorComplete(const QString& sAffectorType);
    // Sets a particle system parameter.
    void setParticleBasicParameter(const QString& sPropertyName, const QString& sPropertyValue);
    // Sets an emitter parameter (emitter name, property name, value).
    void setParticleEmitterParameter(const QString& sEmitterName, const QString& sPropertyName,
                                     const QString& sPropertyValue);
    // Sets an affector parameter.
    void setParticleAffectorParameter(const QString& sAffectorName, const QString& sPropertyName,
                                      const QString& sPropertyValue);
    // Sets the particle texture.
    void setTexture(const QString& sTextureName);
    // Announces an emitter removed (name).
    void removeEmitterComplete(const QString& sEmitterName);
    // Announces an affector removed (name).
    void removeAffectorComplete(const QString& sAffectorName);
    // Restore basic parameters.
    void restoreParticleBasicParameter();
    // Restore emitter parameters.
    void restoreParticleEmitterParameter(const QString& sEmitterName);
    // Restore affector parameters.
    void restoreParticleAffectorParameter(const QString& sAffectorName);
    // Asks the preview to save the edited particle system as template resource.
    void saveCurrentParticleTemplate(unsigned int nParticleResourceID);
    // Reports the system index of a new affector.
    void setCurrentAffectorSystemID(const QString& sName, unsigned int nSystemIndex);
    // Reports a loaded particle template.
    void loadParticleTemplateComplete(unsigned int nParticleResID, unsigned int nParticleSystemID);
    // Show a particle template in the preview.
    void addParticleSystemPreview(unsigned int nParticleResID, bool bNewParticle = true);
    // Announces a new particle resource.
    void addParticleResourceComplete(const QString& sParticleName, unsigned int nParticleResourceID);
    // Reports a deleted particle template (resource id).
    void removeParticleResourceComplete(unsigned int nParticleResourceID);

    // 2D effects (11)
    // Asks the effect preview to show an effect.
    void add2DEffectByType(unsigned int nEffectResourceID, unsigned int nEffectType, const QString& sEffectName);
    // Sets the effect texture.
    void set2DEffectTexture(const QString& sName);
    // Sets the texture offset.
    void setEffectOffsetValue(float fOffset_U, float fOffset_V);
    // Sets the texture extent.
    void setEffectExtentValue(float fExtent_U, float fExtent_V);
    // Sets the animation time.
    void setEffectTimeValue(float fTime);
    // Sets the sprite-sheet frames.
    void setEffectSubImageValue(unsigned int fPixX, unsigned int fPixY, unsigned int fDivX, unsigned int fDivY,
                                unsigned int fNumPics);
    // Sets cylinder effect size.
    void setCylinderEffectValue(float fRadius, float fHeight);
    // Sets board effect size.
    void setBoardEffectValue(float fWidth, float fHeight);
    // Sets billboard effect size (width, height).
    void setBillBoardEffectValue(float fWidth, float fHeight);
    // Announces a new 2D effect resource.
    void add2DEffectResourceComplete(const QString& sEffectName, unsigned int nEffectResourceID,
                                     unsigned int nEffectTypeID = 0);
    // Asks the effect preview to clear.
    void clear2DEffectPreviewWidget();

    // Undo/redo back-channel (14)
    // Asks the world editor to reset its refresh parameters for a sphere whose undo list became empty.
    void resetEditorUIRefreshParameters(unsigned int nCurSphereID);
    // Announces that the current undo sphere changed: undo/redo actions are re-evaluated.
    void undoRedoSphereIDChanged(unsigned int nSphereID);
    // Announces that a sequence data record was undone.
    void sequenceDatarecordUndoComplete(unsigned int nRecordCommandID, const QString& sRecordName, QVariant variant);
    // Announces that a sequence data record was redone.
    void sequecenDatarecordRedoComplete(unsigned int nRecordCommandID, const QString& sRecordName, QVariant variant);
    // Announces that undo/redo changed a property of an object.
    void entityObjectValueChanged(unsigned int nObjectID, ENUM_OBJECT_PROPERTY obj_property, QVariant oldValue,
                                  QVariant newValue);
    // Announces that undo/redo re-created entities (sphere, object ids): rebuild their graphics.
    void entityCreateByRedoUndoOperation(unsigned int nSphereID, const QList<unsigned int>& entityObjIDList);
    // Announces that undo/redo re-created a scene (scene id).
    void sceneCreateByUndoRedoOperation(unsigned int nSphereID);
    // Announces that undo/redo deleted entities (sphere, object ids): remove their graphics and list items.
    void entityDeleteByRedoUndoOperation(unsigned int nSphereID, const QList<unsigned int>& entityObjIDList);
    // Announces that undo/redo deleted a scene (scene id).
    void sceneDeleteByRedoUndoOperation(unsigned int nSceneID);
    // Asks to restore a terrain height snapshot on undo/redo (terrain resource id, snapshot).
    void outdoorTerrainUndoRedoSnapShot(unsigned int nResourceID, unsigned int nType);
    // Asks to restore a terrain texture-layer snapshot on undo/redo.
    void outdoorTextureUndoRedoSnapShot(const QString& sTextureName, int layerID);
    // Announces that undo/redo cleared an array property (sphere, object id, property, cleared property).
    void clearArrayCompleteByRedoUndoOperation(unsigned int nSphereID, unsigned int nObjectID,
                                               ENUM_OBJECT_PROPERTY object_property,
                                               const VeltaneObjectProperty* cleared_property);
    // Announces that undo/redo inserted into an array property (sphere, object id, property).
    void insertArrayCompleteByRedoUndoOperation(unsigned int nSphereID, unsigned int nObjectID,
                                                ENUM_OBJECT_PROPERTY object_property);
    // Announces that undo/redo applied one whole package of the sphere, after the signals above:
    // the property pages show the records as they now are.
    void redoUndoPackageComplete(unsigned int nSphereID);

    // Declared, neither emitted nor received by any module (12)
    void closeProjectComplete();
    void resourceMaterialWidgetShow();
    void enableCartoonRendering(bool bOpened);
    void updateOutdoorSceneParamComplete(const QString& sSceneTemplate, const QVariant& sSceneEnvironment,
                                         const QString& sSceneTexture);
    void dropEntityIntoEditor(const QString& sEntityName, int x = 0, int y = 0,
                              WORLD_EDITOR_TYPE editorType = WORLD_EDITOR);
    void signalPointLightAdjustSize(unsigned int pointlightsize);
    void addEntityObjectIDtoSceneArray(unsigned int nEntityObjectID);
    void signalWallAdjustSize(int wallsize);
    void outdoorLoadedSkyBoxRotate(float fSkySpeed, float fSpeed1 = 0.0f);
    void outdoorLoadedLensFlare();
    void setCurrentEmitterSystemID(const QString& sName, unsigned int nSystemIndex);
    void deleteParticleTemplateFromMaterial(unsigned int nParticleResourceId);

private:
    friend class SingletonTemplate<MessageHandler>;
    MessageHandler();
};

} // namespace ns_zarn
