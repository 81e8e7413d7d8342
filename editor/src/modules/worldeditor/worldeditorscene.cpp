// The world editor's scenes: loading, creating, clearing and saving them.
#include "worldeditor.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "generalimpliment.h"
#include "indoorsceneimpliment.h"
#include "messagehandler/messagehandler.h"
#include "outdoorsceneimpliment.h"
#include "projectmanager/projectmanager.h"
#include "projectmanager/projectsaving.h"
#include "redoundomanager/dataspheremanager.h"
#include "worldeditorlog.h"

#include <QSettings>

namespace ns_zarn {

namespace {
// The scene record's editor-type string is compared with these to choose indoor or outdoor mode;
// both are built once, when the file's statics are initialised.
const QString INDOOR_EDITOR = QString::fromLatin1(design::INDOOR_EDITOR);
const QString OUTDOOR_EDITOR = QString::fromLatin1(design::OUTDOOR_EDITOR);
// The default light of a new outdoor scene stands this high.
constexpr int OUTDOOR_LIGHT_HEIGHT = 20;

// The engine singleton, whose data recording loadScene switches off while a scene loads.
VeltaneObjectEngine* objectEngine()
{
    return VeltaneObjectEngine::GetSingletonPtr();
}

// The sphere passed here becomes the undo manager's current edit sphere.
void setCurrentEditSphere(unsigned int sphere)
{
    DataSphereManager::getInstance()->setCurrentEditSphere(sphere);
}
} // namespace

// Clears the shown scene, reads the editor type from the scene record, and loads the common config
// and the entities. It then builds the terrain or the walls and floor for that mode, repaints and
// announces the mode on the bus.
void WorldEditor::loadScene(unsigned int sceneId)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    // Asking for the scene already shown does nothing, so picking it again does not reload it.
    if (sceneId == AbstractImpliment::currentSceneID())
        return;
    qCDebug(lcWorldEditor) << "load scene begin" << sceneId;
    // Recording stays off until near the end; no step in between returns early, so it is always
    // switched back on.
    objectEngine()->DisableDataRecording();
    clearScene();
    AbstractImpliment::setCurrentSceneID(sceneId);
    // Read after the new id is set, so this is the new scene's sphere; it is applied again at the
    // end.
    const unsigned int sphere = AbstractImpliment::currentSphereID();
    setCurrentEditSphere(sphere);
    // A missing scene record, a record without the editor-type property, or a type matching
    // neither string keeps the mode left from before.
    if (const IObject* scene = AbstractImpliment::currentSceneObject();
        scene != nullptr && scene->HaveProperty(design::SCENE_EDITOR_TYPE)) {
        const QString editorType = QString::fromStdString((*scene)[design::SCENE_EDITOR_TYPE].AsString());
        if (editorType == INDOOR_EDITOR)
            general->setEditorType(INDOOR_SCENE_MODE);
        else if (editorType == OUTDOOR_EDITOR)
            general->setEditorType(OUTDOOR_SCENE_MODE);
    }
    general->loadCommonConfig();
    qCDebug(lcWorldEditor) << "load common config end!";
    general->loadEntities();
    qCDebug(lcWorldEditor) << "load loadEntity end!";
    // The indoor walls and the outdoor terrain are built by their own implementations.
    if (general->editorType() == INDOOR_SCENE_MODE || general->editorType() == OUTDOOR_SCENE_MODE)
        AbstractImpliment::setCurrentSceneID(sceneId);
    if (general->editorType() == OUTDOOR_SCENE_MODE) {
        qCDebug(lcWorldEditor) << "load outdoor scene begin.";
        m_pOutdoorSceneImpliment->loadOutdoorScene();
        qCDebug(lcWorldEditor) << "load outdoor scene end.";
    }
    if (general->editorType() == INDOOR_SCENE_MODE) {
        IndoorSceneImpliment* indoor = m_pIndoorSceneImpliment.get();
        indoor->getWallConfigFromObjectSystem();
        qCDebug(lcWorldEditor) << "read indoor editor wall config end";
        indoor->buildWallAndFloor(false, true);
        // A view stored looking past the room (saved before the room was built) shows it.
        indoor->frameRoom(true);
        indoor->loadFogAndDepthOfField();
        qCDebug(lcWorldEditor) << "build walland floor end";
    }
    update();
    // Emitted after the repaint, with whichever mode the load left.
    Q_EMIT MessageHandler::getInstance()->changeWorldEditorType(general->editorType(),
                                                                AbstractImpliment::currentSceneID());
    objectEngine()->EnableDataRecording();
    // Re-applies the sphere read at the start, once recording is on again, so the edit sphere is
    // the new scene's after the load's own steps.
    setCurrentEditSphere(sphere);
}

// The mode's parameters are reset by the editor type still set from the scene being cleared. The
// general parameters are reset last.
void WorldEditor::clearScene()
{
    m_pGeneralImpliment->clearScene();
    if (m_pGeneralImpliment->editorType() == OUTDOOR_SCENE_MODE)
        m_pOutdoorSceneImpliment->resetOutdoorParameters();
    if (m_pGeneralImpliment->editorType() == INDOOR_SCENE_MODE)
        m_pIndoorSceneImpliment->resetIndoorParameters();
    m_pGeneralImpliment->resetParameters();
    qCDebug(lcWorldEditor) << "world editor parameters resetting end.";
}

// Only the scene being shown is cleared; deleting any other scene leaves the view as it is.
void WorldEditor::currentSceneDelete(unsigned int sceneId)
{
    if (sceneId == AbstractImpliment::currentSceneID())
        clearScene();
}

// The third argument is ignored. creatingScene stays true for the whole build and is false again
// before the sphere is set.
void WorldEditor::createIndoorSceneComplete(unsigned int nSceneID, unsigned int nSceneLength, unsigned int,
                                            const QStringList& sTemplate, const QVariant& sEnvironmentLight)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    IndoorSceneImpliment* indoor = m_pIndoorSceneImpliment.get();
    indoor->creatingScene = true;
    // clearScene runs before the type is set, so it resets the parameters of the previous scene's
    // kind.
    if (AbstractImpliment::currentSceneObject() != nullptr) {
        clearScene();
        qCDebug(lcWorldEditor) << "clean previous scene";
    }
    general->setEditorType(INDOOR_SCENE_MODE);
    qCDebug(lcWorldEditor) << "create indoor scene" << nSceneID;
    general->initScene(nSceneID);
    indoor->setIndoorSceneSize(nSceneLength);
    // QStringList::value gives an empty string for a missing index, so a list with fewer than two
    // entries passes empty names. Index 1 goes as the first argument and index 0 as the second.
    indoor->createWallAndFloorMaterialByTemplate(sTemplate.value(1), sTemplate.value(0), true);
    indoor->showCreateIndoorEditorWall(true);
    QVariant environmentLight = sEnvironmentLight;
    general->changeEnvironmentLight(&environmentLight, false);
    // The wall height is cut to an int, so a height of 3.7 puts the light at 3.
    general->addDefaultLight(static_cast<int>(indoorSceneWallHeight()), false);
    Q_EMIT MessageHandler::getInstance()->changeWorldEditorType(INDOOR_SCENE_MODE, AbstractImpliment::currentSceneID());
    indoor->creatingScene = false;
    setCurrentEditSphere(AbstractImpliment::currentSphereID());
}

void WorldEditor::createOutdoorSceneComplete(unsigned int nSceneID, unsigned short nTerrianPrecisiousSize,
                                             unsigned int nSceneLength, const QString& sTemplate,
                                             const QVariant& sEnvironmentLight, const QString& sTexture)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    // Here the type is set before the clear, so clearScene resets the outdoor parameters.
    general->setEditorType(OUTDOOR_SCENE_MODE);
    if (AbstractImpliment::currentSceneObject() != nullptr)
        clearScene();
    qCDebug(lcWorldEditor) << "create outdoor scene" << nSceneID;
    general->initScene(nSceneID);
    m_pOutdoorSceneImpliment->createOutdoorSceneComplete(nSceneLength, nTerrianPrecisiousSize, sTemplate, sTexture);
    // Copied because changeEnvironmentLight takes a non-const pointer, while the argument is a
    // const reference.
    QVariant environmentLight = sEnvironmentLight;
    general->changeEnvironmentLight(&environmentLight, false);
    general->addDefaultLight(OUTDOOR_LIGHT_HEIGHT, false);
    Q_EMIT MessageHandler::getInstance()->changeWorldEditorType(OUTDOOR_SCENE_MODE,
                                                                AbstractImpliment::currentSceneID());
    setCurrentEditSphere(AbstractImpliment::currentSphereID());
}

// With no current scene it returns false and writes nothing. Otherwise it stores the scene through
// the general implementation and, when the project has settings, records the id as the last open
// scene.
bool WorldEditor::storeCurrentScene()
{
    const unsigned int sceneId = AbstractImpliment::currentSceneID();
    if (sceneId == design::NONE)
        return false;
    qCDebug(lcWorldEditor) << "save current scene id is" << sceneId;
    m_pGeneralImpliment->save();
    if (QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings())
        settings->setValue(design::LAST_OPEN_SCENE_KEY, sceneId);
    return true;
}

// Terrain is stored only for an outdoor scene that is not being battle-edited.
bool WorldEditor::showsSceneTerrain() const
{
    return m_pGeneralImpliment->editorType() == OUTDOOR_SCENE_MODE && !m_pGeneralImpliment->isBattleEditing();
}

// Runs for the project's save; the terrain is stored only when the scene itself was stored.
void WorldEditor::prepareProjectSave()
{
    // A terrain that could not be written is the save's to name, among its own files.
    if (storeCurrentScene() && showsSceneTerrain())
        m_pOutdoorSceneImpliment->storeTerrain(OutdoorSceneImpliment::UnwrittenSaid::TO_PROJECT_SAVE);
}

// The scene and its terrain are stored before the documents are written; with no current scene
// nothing is stored or written.
void WorldEditor::save()
{
    if (!storeCurrentScene())
        return;
    if (showsSceneTerrain())
        m_pOutdoorSceneImpliment->storeTerrain(OutdoorSceneImpliment::UnwrittenSaid::IN_MESSAGE);
    // A failed write has been named to the designer; the scene stays in the editor.
    if (!ProjectSaving::saveDocuments())
        qCWarning(lcWorldEditor) << "the current scene is written at a later save";
}

void WorldEditor::loadParameters()
{
    m_pOutdoorSceneImpliment->loadParameters();
}

// The sky box and texture go to the outdoor implementation and the light to the general one, then
// the view repaints.
void WorldEditor::updateOutdoorSceneParamComplete(const QString& skyBoxName, const QVariant& environmentLight,
                                                  const QString& texture)
{
    m_pOutdoorSceneImpliment->updateOutdoorSceneParamComplete(skyBoxName, texture);
    QVariant light = environmentLight;
    m_pGeneralImpliment->changeEnvironmentLight(&light, true);
    update();
}

// The selection is cleared before the outdoor operation changes.
void WorldEditor::setOutdoorCurrentOperateType(int operation)
{
    m_pGeneralImpliment->clearSelectedInEntityManager();
    m_pOutdoorSceneImpliment->setOutdoorCurrentOperateType(operation);
    update();
}

// The save runs only when saveOnClose is set; clearScene runs whatever the save did.
void WorldEditor::resetEditor()
{
    if (m_pGeneralImpliment->saveOnClose())
        save();
    clearScene();
}

} // namespace ns_zarn
