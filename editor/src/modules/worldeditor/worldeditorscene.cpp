// The world editor's scenes: loading, creating, clearing and saving them.
#include "worldeditor.h"

#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "generalimpliment.h"
#include "messagehandler/messagehandler.h"
#include "projectmanager/projectmanager.h"
#include "redoundomanager/dataspheremanager.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

#include <QSettings>

namespace ns_zarn {

namespace {
const QString INDOOR_EDITOR = QStringLiteral("IndoorEditor");
const QString OUTDOOR_EDITOR = QStringLiteral("OutdoorEditor");
// The default light of a new outdoor scene stands this high.
constexpr int OUTDOOR_LIGHT_HEIGHT = 20;
const QString LAST_OPEN_SCENE_KEY = QStringLiteral("Project/Scene/LastOpenEditSceneID");

VeltaneObjectEngine* objectEngine()
{
    return VeltaneObjectEngine::GetSingletonPtr();
}

void setCurrentEditSphere(unsigned int sphere)
{
    DataSphereManager::getInstance()->setCurrentEditSphere(sphere);
}
} // namespace

void WorldEditor::loadScene(unsigned int sceneId)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    if (sceneId == AbstractImpliment::currentSceneID())
        return;
    qCDebug(lcWorldEditor) << "load scene begin" << sceneId;
    objectEngine()->DisableDataRecording();
    clearScene();
    AbstractImpliment::setCurrentSceneID(sceneId);
    const unsigned int sphere = AbstractImpliment::currentSphereID();
    setCurrentEditSphere(sphere);
    if (const IObject* scene = AbstractImpliment::currentSceneObject();
        scene != nullptr && scene->HaveProperty(worldobject::SCENE_EDITOR_TYPE)) {
        const QString editorType = QString::fromStdString((*scene)[worldobject::SCENE_EDITOR_TYPE].AsString());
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
    update();
    Q_EMIT MessageHandler::getInstance()->changeWorldEditorType(general->editorType(),
                                                                AbstractImpliment::currentSceneID());
    objectEngine()->EnableDataRecording();
    setCurrentEditSphere(sphere);
}

void WorldEditor::clearScene()
{
    m_pGeneralImpliment->clearScene();
    m_pGeneralImpliment->resetParameters();
    qCDebug(lcWorldEditor) << "world editor parameters resetting end.";
}

void WorldEditor::currentSceneDelete(unsigned int sceneId)
{
    if (sceneId == AbstractImpliment::currentSceneID())
        clearScene();
}

void WorldEditor::createIndoorSceneComplete(unsigned int nSceneID, unsigned int, unsigned int, const QStringList&,
                                            const QVariant& sEnvironmentLight)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    if (AbstractImpliment::currentSceneObject() != nullptr) {
        clearScene();
        qCDebug(lcWorldEditor) << "clean previous scene";
    }
    general->setEditorType(INDOOR_SCENE_MODE);
    qCDebug(lcWorldEditor) << "create indoor scene" << nSceneID;
    general->initScene(nSceneID);
    QVariant environmentLight = sEnvironmentLight;
    general->changeEnvironmentLight(&environmentLight, false);
    general->addDefaultLight(static_cast<int>(indoorSceneWallHeight()), false);
    Q_EMIT MessageHandler::getInstance()->changeWorldEditorType(INDOOR_SCENE_MODE, AbstractImpliment::currentSceneID());
    setCurrentEditSphere(AbstractImpliment::currentSphereID());
}

void WorldEditor::createOutdoorSceneComplete(unsigned int nSceneID, unsigned short, unsigned int, const QString&,
                                             const QVariant& sEnvironmentLight, const QString&)
{
    GeneralImpliment* general = m_pGeneralImpliment.get();
    general->setEditorType(OUTDOOR_SCENE_MODE);
    if (AbstractImpliment::currentSceneObject() != nullptr)
        clearScene();
    qCDebug(lcWorldEditor) << "create outdoor scene" << nSceneID;
    general->initScene(nSceneID);
    QVariant environmentLight = sEnvironmentLight;
    general->changeEnvironmentLight(&environmentLight, false);
    general->addDefaultLight(OUTDOOR_LIGHT_HEIGHT, false);
    Q_EMIT MessageHandler::getInstance()->changeWorldEditorType(OUTDOOR_SCENE_MODE,
                                                                AbstractImpliment::currentSceneID());
    setCurrentEditSphere(AbstractImpliment::currentSphereID());
}

void WorldEditor::save()
{
    const unsigned int sceneId = AbstractImpliment::currentSceneID();
    if (sceneId == worldobject::NONE)
        return;
    qCDebug(lcWorldEditor) << "save current scene id is" << sceneId;
    m_pGeneralImpliment->save();
    objectEngine()->Save();
    if (QSettings* settings = ProjectManager::getInstance(nullptr)->projectSettings())
        settings->setValue(LAST_OPEN_SCENE_KEY, sceneId);
}

void WorldEditor::resetEditor()
{
    if (m_pGeneralImpliment->saveOnClose())
        save();
    clearScene();
}

} // namespace ns_zarn
