// The world editor's connections from the outdoor panels on the bus to its outdoor scene.
#include "worldeditormessagehandler.h"

#include "messagehandler/messagehandler.h"
#include "outdoorsceneimpliment.h"
#include "worldeditor.h"

namespace ns_zarn {

namespace {
// Connects a bus signal to the operation of the view's outdoor scene; the arguments
// pass as they come (an int height, for one, reaches a float parameter).
template <typename... SIGNAL_ARGS, typename... ARGS>
void forwardToOutdoor(WorldEditor* editor, void (MessageHandler::*signal)(SIGNAL_ARGS...),
                      void (OutdoorSceneImpliment::*operation)(ARGS...))
{
    // The lambda's parameters have the signal's types, and the call converts them to the
    // operation's types; a pair that cannot convert fails to compile. The outdoor scene is fetched
    // at each emission, not at connect time. With the editor as context object, Qt drops the
    // connection when the editor is destroyed.
    QObject::connect(MessageHandler::getInstance(), signal, editor,
                     [editor, operation](SIGNAL_ARGS... args) { (editor->outdoorImpliment()->*operation)(args...); });
}
} // namespace

// Each call adds new connections, and Qt does not merge duplicates. Calling this twice for one
// editor would run every operation twice per signal.
void WorldEditorMessageHandler::connectOutdoorMessages(WorldEditor* editor)
{
    MessageHandler* bus = MessageHandler::getInstance();
    using Outdoor = OutdoorSceneImpliment;
    // Opening and creating a project both reload the brush parameters through the view.
    connect(bus, &MessageHandler::openProjectComplete, editor, &WorldEditor::loadParameters);
    connect(bus, &MessageHandler::createNewProjectComplete, editor, &WorldEditor::loadParameters);
    // The operation type goes to the view's slot, not straight to the outdoor scene.
    connect(bus, &MessageHandler::setCurrentOutdoorOperatinType, editor, &WorldEditor::setOutdoorCurrentOperateType);
    // The signal carries three ints; updateSceneSize ignores the second and sizes the terrain by
    // the first.
    forwardToOutdoor(editor, &MessageHandler::updateOutdoorSceneSize, &Outdoor::updateSceneSize);
    forwardToOutdoor(editor, &MessageHandler::outdoorMaterialActionTypeSelected, &Outdoor::setMaterialOperationType);
    // The signal carries both the old texture and the new one. The old one picks the layer that
    // the new one replaces.
    forwardToOutdoor(editor, &MessageHandler::outdoorMaterialChoiceChanged, &Outdoor::setMaterialBrushTexture);
    // A texture found on no layer makes layer 0 the paint layer.
    forwardToOutdoor(editor, &MessageHandler::currentMaterialTextureSelected, &Outdoor::currentMaterialMapID);
    forwardToOutdoor(editor, &MessageHandler::outdoorMaterialPenSizeValueChanged, &Outdoor::setMaterialBrushSize);
    forwardToOutdoor(editor, &MessageHandler::outdoorMaterialPenSpeedValueChanged, &Outdoor::setMaterialBrushSpeed);
    forwardToOutdoor(editor, &MessageHandler::outdoorMaterialPenShapeValueChanged, &Outdoor::setMaterialBrushShape);
    forwardToOutdoor(editor, &MessageHandler::outdoorMaterialPenStyleValueChanged, &Outdoor::setMaterialBrushStyle);
    // The panel's action numbers reach setPullMountainOperationType, which maps them to brush
    // operations. Reduce becomes raise with a negative speed.
    forwardToOutdoor(editor, &MessageHandler::outdoorMountainActionTypeSelected,
                     &Outdoor::setPullMountainOperationType);
    forwardToOutdoor(editor, &MessageHandler::outdoorMountainActionSizeValueChanged, &Outdoor::setPullMountainPenSize);
    forwardToOutdoor(editor, &MessageHandler::outdoorMountainActionSpeedValueChanged,
                     &Outdoor::setPullMountainPenSpeed);
    // The height arrives as an int and is stored as a float for the align brush.
    forwardToOutdoor(editor, &MessageHandler::outdoorMountainActionAlignHeightValueChanged,
                     &Outdoor::setPullMountainPenAlignHeight);
    forwardToOutdoor(editor, &MessageHandler::outdoorMountainActionDigDepthValueChanged,
                     &Outdoor::setPullMountainPenDigHeight);
    forwardToOutdoor(editor, &MessageHandler::outdoorMountainActionShapeValueChanged,
                     &Outdoor::setPullMountainPenShape);
    forwardToOutdoor(editor, &MessageHandler::outdoorMountainActionStyleValueChanged,
                     &Outdoor::setPullMountainPenStyle);
    // Water settings, from creating and deleting the water to its look, go to the water setters
    // one signal each.
    forwardToOutdoor(editor, &MessageHandler::outdoorWaterShowDefaultWater, &Outdoor::setWaterSettingDefaultProperty);
    forwardToOutdoor(editor, &MessageHandler::outdoorWaterDeleteWater, &Outdoor::deleteCurrentWater);
    forwardToOutdoor(editor, &MessageHandler::outdoorWaterHeightValueChanged, &Outdoor::setWaterSettingHeight);
    forwardToOutdoor(editor, &MessageHandler::outdoorWaterUVRotationValueChanged, &Outdoor::setWaterSettingUVRotation);
    forwardToOutdoor(editor, &MessageHandler::outdoorWaterFlowSpeedValueChanged, &Outdoor::setWaterSettingSpeed);
    forwardToOutdoor(editor, &MessageHandler::outdoorWaterTransparencyValueChanged,
                     &Outdoor::setWaterSettingTransparency);
    forwardToOutdoor(editor, &MessageHandler::outdoorWaterFlowDirectionValueChanged,
                     &Outdoor::setWaterSettingFlowDirection);
    forwardToOutdoor(editor, &MessageHandler::outdoorWaterColorValueChanged, &Outdoor::setWaterSettingColor);
    forwardToOutdoor(editor, &MessageHandler::outdoorWaterTextureChanged, &Outdoor::setWaterSettingTexture);
    forwardToOutdoor(editor, &MessageHandler::outdoorWaterReflectEnabled, &Outdoor::setWaterSettingReflect);
    // The sky box's texture, rotation, custom material and inner box arrive on separate signals.
    forwardToOutdoor(editor, &MessageHandler::outdoorSkyBoxChanged, &Outdoor::setSkyBoxSetting);
    forwardToOutdoor(editor, &MessageHandler::outdoorSkyBoxRotated, &Outdoor::setSkyBoxRotate);
    forwardToOutdoor(editor, &MessageHandler::outdoorSkyBoxCustomMaterialComplete,
                     &Outdoor::setCustomSkyBoxMaterialComplete);
    forwardToOutdoor(editor, &MessageHandler::setSecondSkyBox, &Outdoor::setSecondSkyBox);
    forwardToOutdoor(editor, &MessageHandler::updateSkyBox, &Outdoor::updateSkyBox);
    // Undo and redo of terrain strokes and layer textures arrive here as bus signals. They carry
    // the snapshot and its kind, or the texture and its layer.
    forwardToOutdoor(editor, &MessageHandler::outdoorTerrainUndoRedoSnapShot, &Outdoor::outdoorTerrainUndoRedoSnapShot);
    forwardToOutdoor(editor, &MessageHandler::outdoorTextureUndoRedoSnapShot, &Outdoor::outdoorTextureUndoRedoSnapShot);
    // The lens flare and its parts are created and edited through these four signals.
    forwardToOutdoor(editor, &MessageHandler::createLensFlare, &Outdoor::createLensFlare);
    forwardToOutdoor(editor, &MessageHandler::addLensPart, &Outdoor::addLensPart);
    forwardToOutdoor(editor, &MessageHandler::editLensPart, &Outdoor::editLensPart);
    forwardToOutdoor(editor, &MessageHandler::removeLensPart, &Outdoor::removeLensPart);
}

} // namespace ns_zarn
