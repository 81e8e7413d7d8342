// The world editor's connections to the signal bus.
#include "worldeditormessagehandler.h"

#include "messagehandler/messagehandler.h"
#include "worldeditor.h"

#include <QList>
#include <QPointer>

namespace ns_zarn {

// Private state kept behind the handler's unique_ptr, so the header needs only a forward
// declaration of this struct.
struct WorldEditorMessageHandlerPrivate {
    // A view deleted by its parent widget first is skipped.
    QList<QPointer<AbstractEditor>> m_lstEditors;
    // The view taken for the world editor by registerEditor. It is a plain pointer, and
    // connectWorldEditorMessages reads it right after it has been set to a non-null value.
    WorldEditor* m_pWorldEditor = nullptr;
};

// The private state is made here and lives as long as the handler; the QObject parent deletes the
// handler with itself in the usual Qt way.
WorldEditorMessageHandler::WorldEditorMessageHandler(QObject* parent)
    : QObject(parent), m_pPrivate(std::make_unique<WorldEditorMessageHandlerPrivate>())
{
}

WorldEditorMessageHandler::~WorldEditorMessageHandler()
{
    // QPointer::data() yields null for a view already deleted, and delete on null does nothing, so
    // each view is deleted at most once here, in the order it was registered.
    for (const QPointer<AbstractEditor>& view : qAsConst(m_pPrivate->m_lstEditors))
        delete view.data();
}

// Precondition: view must not be null, since its editorUuid is read straight after it is stored.
void WorldEditorMessageHandler::registerEditor(AbstractEditor* view)
{
    // Every view is kept, whether it is the world editor or not, so the destructor deletes all of
    // them.
    m_pPrivate->m_lstEditors.append(view);
    // A view whose editorUuid differs from this fixed QUuid is only kept: nothing is connected for
    // it and m_pWorldEditor is left as it was.
    if (view->editorUuid() != QUuid(QStringLiteral("worldeditoruuid")))
        return;
    // qobject_cast yields null for a view that is not a WorldEditor, which leaves m_pWorldEditor
    // null and skips the connections.
    m_pPrivate->m_pWorldEditor = qobject_cast<WorldEditor*>(view);
    // Each call that gets here connects again, and Qt adds a new connection each time, so a view
    // is registered only once; a second registration would make every slot run twice per signal.
    if (m_pPrivate->m_pWorldEditor != nullptr)
        connectWorldEditorMessages();
}

// Every connection names the view as its receiver, so Qt drops it when the view is deleted. With
// both ends in the GUI thread, each slot runs directly inside the bus's emit. Call this only with
// m_pWorldEditor set, as registerEditor does.
void WorldEditorMessageHandler::connectWorldEditorMessages()
{
    MessageHandler* bus = MessageHandler::getInstance();
    WorldEditor* editor = m_pPrivate->m_pWorldEditor;
    // A slot may take fewer arguments than its signal; the member-function pointers let the
    // compiler check that each signal's arguments fit its slot.
    connect(bus, &MessageHandler::deleteBattleScene, editor, &WorldEditor::deleteBattle);
    connect(bus, &MessageHandler::resetEditorUIRefreshParameters, editor, &WorldEditor::resetEditorUIRefreshParameters);
    connect(bus, &MessageHandler::clearedScene, editor, &WorldEditor::clearScene);
    // currentSceneDelete clears the view only when the deleted id is the scene shown; deleting
    // other scenes passes through.
    connect(bus, &MessageHandler::currentEditSceneDelete, editor, &WorldEditor::currentSceneDelete);
    connect(bus, &MessageHandler::battleSceneEditTriggered, editor, &WorldEditor::battleSceneEditTriggered);
    // Both sequence slots act only on the air-wall sequence and ignore records of any other name.
    connect(bus, &MessageHandler::sequenceDatarecordUndoComplete, editor, &WorldEditor::sequenceDatarecordUndoComplete);
    connect(bus, &MessageHandler::sequecenDatarecordRedoComplete, editor, &WorldEditor::sequecenDatarecordRedoComplete);
    connect(bus, &MessageHandler::setBuildAirWallStatus, editor, &WorldEditor::setBuildAirWllStatus);
    connect(bus, &MessageHandler::showBlueprintEditor, editor, &WorldEditor::showCreateIndoorEditorWall);
    connect(bus, &MessageHandler::signalEnvironmentLightButtonGroupClicked, editor,
            &WorldEditor::changeEnvironmentLight);
    connect(bus, &MessageHandler::cameraReset, editor, &WorldEditor::resetCamera);
    connect(bus, &MessageHandler::addCameraToEditor, editor, &WorldEditor::addCamera);
    connect(bus, &MessageHandler::wallTextureChanged, editor, &WorldEditor::changeWallMapping);
    connect(bus, &MessageHandler::floorTextureChanged, editor, &WorldEditor::changeFloorMapping);
    connect(bus, &MessageHandler::sceneEntityPositionChanged, editor, &WorldEditor::entityPosititonChanged);
    connect(bus, &MessageHandler::sceneEntityRotationChanged, editor, &WorldEditor::entityRotationChanged);
    connect(bus, &MessageHandler::sceneEntityDiffuseChanged, editor, &WorldEditor::entityDiffuseChanged);
    connect(bus, &MessageHandler::sceneEntitySpecularChanged, editor, &WorldEditor::entitySpecularChanged);
    connect(bus, &MessageHandler::sceneEntityAttenuationChanged, editor, &WorldEditor::entityAttenuationChanged);
    connect(bus, &MessageHandler::sceneEntitySpotParaChanged, editor, &WorldEditor::entitySpotParaChanged);
    connect(bus, &MessageHandler::sceneEntityScaleValueChange, editor, &WorldEditor::entityScaleValueChanged);
    // These undo and redo results changed objects behind the view's back. Their slots check for a
    // scene and, outside battle editing, for the scene's sphere before showing them.
    connect(bus, &MessageHandler::entityObjectValueChanged, editor, &WorldEditor::entityObjectValueChangedByRedoUndo);
    connect(bus, &MessageHandler::entityCreateByRedoUndoOperation, editor, &WorldEditor::addEntityByRedoUndoOperation);
    connect(bus, &MessageHandler::entityDeleteByRedoUndoOperation, editor,
            &WorldEditor::deleteEntityByRedoUndoOperation);
    connect(bus, &MessageHandler::clearArrayCompleteByRedoUndoOperation, editor,
            &WorldEditor::clearArrayCompleteByRedoUndoOperation);
    connect(bus, &MessageHandler::insertArrayCompleteByRedoUndoOperation, editor,
            &WorldEditor::insertArrayCompleteByRedoUndoOperation);
    connect(bus, &MessageHandler::redoUndoPackageComplete, editor, &WorldEditor::redoUndoPackageComplete);
    // The slot takes the undo sphere back only while the view has focus.
    connect(bus, &MessageHandler::undoRedoSphereIDChanged, editor, &WorldEditor::undoRedoSphereIDChanged);
    connect(bus, &MessageHandler::rebindEditorMaterial, editor, &WorldEditor::rebindMaterial);
    connect(bus, &MessageHandler::copyEntity, editor, &WorldEditor::copyEntity);
    connect(bus, &MessageHandler::pasteEntity, editor, &WorldEditor::pasteEntity);
    connect(bus, &MessageHandler::toolBarDeleteSelectedEntityTriggered, editor,
            &WorldEditor::toolBarDeleteSelectedEntityTriggered);
    connect(bus, &MessageHandler::selectAllEntity, editor, &WorldEditor::selectAllEntity);
    connect(bus, &MessageHandler::dropResourceIntoEditor, editor, &WorldEditor::dropEntityToEditorByResourceID);
    connect(bus, &MessageHandler::focusOnDoubleClickedSceneEntity, editor, &WorldEditor::selectAndFocusEntity);
    connect(bus, &MessageHandler::selectedInEntityList, editor, &WorldEditor::selectEntitiesInSceneEntityManager);
    connect(bus, &MessageHandler::deleteCurrentItemSceneEntity, editor,
            &WorldEditor::deleteEntitiesInSceneEntityManager);
    connect(bus, &MessageHandler::entityNameChanged, editor, &WorldEditor::setEntityName);
    connect(bus, &MessageHandler::entityShadowStateChanged, editor, &WorldEditor::entityShadowStateChanged);
    connect(bus, &MessageHandler::entitySurroundStateChanged, editor, &WorldEditor::entitySurroundStateChanged);
    connect(bus, &MessageHandler::updateWaypointLines, editor, &WorldEditor::updateWaypointLines);
    connect(bus, &MessageHandler::updateWaypointLinesAfterSwitchSceneMode, editor,
            &WorldEditor::updateWaypointLinesAfterSwitchSceneMode);
    connect(bus, &MessageHandler::wallHeightReset, editor, &WorldEditor::resetWallHeight);
    connect(bus, &MessageHandler::wallTitleSizeReset, editor, &WorldEditor::resetWallTitle);
    connect(bus, &MessageHandler::signalFloorMaterialAdjustSize, editor, &WorldEditor::resetFloorTitle);
    connect(bus, &MessageHandler::deleteEntityByResourceID, editor, &WorldEditor::deleteEntityByResourceID);
    connect(bus, &MessageHandler::changeWayPointsName, editor, &WorldEditor::changeWayPointsName);
    connect(bus, &MessageHandler::resetWayPointsData, editor, &WorldEditor::resetWayPointsData);
    connect(bus, &MessageHandler::addWayPointsInEntityManager, editor, &WorldEditor::addWayPointsObject);
    connect(bus, &MessageHandler::clearSelectedInScene, editor, &WorldEditor::clearSelectedInEntityManager);
    connect(bus, &MessageHandler::deleteWaypointsInEntityManager, editor, &WorldEditor::deleteWaypointsInEntityManager);
    connect(bus, &MessageHandler::showMoveEntityMode, editor, &WorldEditor::switchToMoveMode);
    connect(bus, &MessageHandler::showRotateEntityMode, editor, &WorldEditor::switchToRotateMode);
    connect(bus, &MessageHandler::showScaleEntityMode, editor, &WorldEditor::switchToScaleMode);
    connect(bus, &MessageHandler::showSelectEntityMode, editor, &WorldEditor::switchToSelectMode);
    connect(bus, &MessageHandler::focusSelectEntity, editor, &WorldEditor::focusSelectEntity);
    connect(bus, &MessageHandler::createIndoorSceneComplete, editor, &WorldEditor::createIndoorSceneComplete);
    connect(bus, &MessageHandler::updateIndoorSceneParamComplete, editor, &WorldEditor::updateIndoorSceneConfig);
    // Picking a scene in the scene manager loads it; loadScene returns at once when the id is the
    // one already shown.
    connect(bus, &MessageHandler::signalSceneManagerCurrentItemSceneID, editor, &WorldEditor::loadScene);
    // saveProject stores the scene and its terrain as part of the project's save, while
    // saveCurrentScene below also writes the documents itself.
    connect(bus, &MessageHandler::saveProject, editor, &WorldEditor::prepareProjectSave);
    // Closing the project saves first when saveOnClose is set, then clears the view.
    connect(bus, &MessageHandler::closeProject, editor, &WorldEditor::resetEditor);
    connect(bus, &MessageHandler::enableCollision, editor, &WorldEditor::enableCollision);
    connect(bus, &MessageHandler::enableShadowing, editor, &WorldEditor::enableShadowing);
    connect(bus, &MessageHandler::enableHDRRendering, editor, &WorldEditor::enableHDRRendering);
    connect(bus, &MessageHandler::saveCurrentScene, editor, &WorldEditor::save);
    connect(bus, &MessageHandler::createOutdoorSceneComplete, editor, &WorldEditor::createOutdoorSceneComplete);
    connect(bus, &MessageHandler::setCameraFovParameter, editor, &WorldEditor::setCurrentCameraFovParameter);
    connect(bus, &MessageHandler::setCameraMaxFarClip, editor, &WorldEditor::setCurrentCameraMaxFarClip);
    connect(bus, &MessageHandler::setCameraMaxNearClip, editor, &WorldEditor::setCurrentCameraMaxNearClip);
    connect(bus, &MessageHandler::setCameraPerspective, editor, &WorldEditor::setCurrentCameraPerspective);
    connect(bus, &MessageHandler::setCameraMode, editor, &WorldEditor::setCurrentCameraMode);
    connect(bus, &MessageHandler::keyEscapeEventTriggered, editor, &WorldEditor::keyEscapeEventTriggered);
    // The outdoor panels' connections are made last, to the same view.
    connectOutdoorMessages(editor);
}

} // namespace ns_zarn
