// The general scene implementation: its life, the scene's common settings and the recording helpers.
#include "generalimpliment.h"

#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "redoundomanager/dataspheremanager.h"
#include "sceneambientcolour.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

namespace ns_zarn {

GeneralImpliment::GeneralImpliment(WorldEditor* pEditor) : QObject(nullptr), m_pWorldEditor(pEditor)
{
    resetParameters();
    createContextMenu();
}

GeneralImpliment::~GeneralImpliment() = default;

QUuid GeneralImpliment::implimentUuid() const
{
    return QUuid(QStringLiteral("generalimpliment"));
}

GraphicsRoot* GeneralImpliment::graphicsRoot() const
{
    return m_pWorldEditor->graphicsRoot();
}

EntityObjectMap& GeneralImpliment::entityMap()
{
    return m_bBattleEditing ? m_hashBattleEntityObject : m_hashEntityObject;
}

const EntityObjectMap& GeneralImpliment::entityMap() const
{
    return m_bBattleEditing ? m_hashBattleEntityObject : m_hashEntityObject;
}

IObject* GeneralImpliment::currentBattleObject() const
{
    if (m_nCurrentBattleID == EntityObjectMap::NONE)
        return nullptr;
    return VeltaneObjectEngine::GetSingletonPtr()->GetIObjectPtr(m_nCurrentBattleID);
}

quint32 GeneralImpliment::battleSphere() const
{
    const IObject* battle = currentBattleObject();
    if (battle == nullptr || !battle->HaveProperty(worldobject::BATTLE_SPHERE))
        return worldobject::NONE;
    return static_cast<quint32>((*battle)[worldobject::BATTLE_SPHERE].AsInt32());
}

quint32 GeneralImpliment::editSphere() const
{
    return m_bBattleEditing ? battleSphere() : currentSphereID();
}

void GeneralImpliment::refreshEditSphere(quint32 sphere)
{
    if (!m_bRefreshEditSphere)
        return;
    DataSphereManager::getInstance()->setCurrentEditSphere(sphere);
    m_bRefreshEditSphere = false;
}

void GeneralImpliment::appendToSceneEntities(quint32 objectId)
{
    IObject* scene = currentSceneObject();
    if (scene == nullptr)
        return;
    if (!scene->HaveProperty(worldobject::SCENE_ENTITIES))
        scene->AddEmptyProperty(worldobject::SCENE_ENTITIES);
    scene->PushBack(worldobject::SCENE_ENTITIES, objectId);
}

void GeneralImpliment::resetParameters()
{
    setCurrentSceneID(worldobject::NONE);
    m_nDragEntityID = EntityObjectMap::NONE;
    m_nAxisEntityID = EntityObjectMap::NONE;
    m_lstSelectedEntities.clear();
    m_bShiftKeyPressed = m_bCtrlKeyPressed = m_bAltKeyPressed = false;
    m_bRightButtonPressed = m_bLeftButtonPressed = m_bBoxSelecting = m_bCtrlSelect = false;
    m_bDraggingEntity = m_bEnableCollision = m_bBuildingAirWall = m_bBattleEditing = false;
    m_bRefreshEditSphere = true;
    m_hashResource.clear();
    m_hashEntityObject.clear();
    setSceneAmbientColour(*graphicsRoot(), Color::WHITE);
    m_nCurrentCameraID = EntityObjectMap::NONE;
    m_nAirWallID = EntityObjectMap::NONE;
    m_nCurrentBattleID = EntityObjectMap::NONE;
    m_nDragResourceType = EntityObjectMap::NONE;
    m_ptMousePress = QPoint(0, 0);
    m_ptLastMouse = QPoint(0, 0);
    m_lstAirWallPoints.clear();
    m_hashBattleEntityObject.clear();
}

void GeneralImpliment::initScene(quint32 sceneId)
{
    setCurrentSceneID(sceneId);
    setSceneAmbientColour(*graphicsRoot(), Color::WHITE);
    IObject* scene = currentSceneObject();
    if (scene == nullptr)
        return;
    VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
    engine->DisableDataRecording();
    scene->SetProperty(worldobject::SCENE_AMBIENT, Vector3(1.0f, 1.0f, 1.0f));
    qCDebug(lcWorldEditor) << "SceneID and dataLogSystemSphereID is:" << sceneId << currentSphereID();
    engine->EnableDataRecording();
}

void GeneralImpliment::clearScene()
{
    MessageHandler* bus = MessageHandler::getInstance();
    if (m_bBuildingAirWall) {
        // The wall built so far is kept as an entity, recorded like a finished one.
        VeltaneObjectEngine* engine = VeltaneObjectEngine::GetSingletonPtr();
        engine->EnableDataRecording();
        setBuildAirWallStatus(false);
        engine->DisableDataRecording();
        Q_EMIT bus->changeBuildAirWallMenuStatus(false);
        m_bBuildingAirWall = false;
    }
    GraphicsRoot* root = graphicsRoot();
    root->HideObjectAxis();
    root->CleanScene();
    Q_EMIT bus->clearEntityManagerTreeWidget();
    Q_EMIT bus->clearContentInProperty();
    m_pWorldEditor->update();
}

void GeneralImpliment::loadCommonConfig()
{
    const IObject* scene = currentSceneObject();
    if (scene == nullptr)
        return;
    if (scene->HaveProperty(worldobject::SCENE_CAMERA_POSITION) &&
        scene->HaveProperty(worldobject::SCENE_CAMERA_DIRECTION))
        graphicsRoot()->SetCameraTranform(m_pWorldEditor->renderWindowId(),
                                          (*scene)[worldobject::SCENE_CAMERA_POSITION].AsVector3(),
                                          (*scene)[worldobject::SCENE_CAMERA_DIRECTION].AsVector3());
    if (scene->HaveProperty(worldobject::SCENE_AMBIENT)) {
        const Vector3 ambient = (*scene)[worldobject::SCENE_AMBIENT].AsVector3();
        setSceneAmbientColour(*graphicsRoot(), Color(ambient.x, ambient.y, ambient.z, 1.0f));
        qCDebug(lcWorldEditor) << "loadedc amnient color is" << ambient.x << ambient.y << ambient.z;
    }
}

void GeneralImpliment::placeFromObject(quint32 entityId, const IObject& object)
{
    GraphicsRoot* root = graphicsRoot();
    if (object.HaveProperty(worldobject::POSITION))
        root->SetObjectPosition(entityId, object[worldobject::POSITION].AsVector3());
    if (object.HaveProperty(worldobject::ENTITY_ORIENTATION))
        root->SetObjectOritention(entityId, object[worldobject::ENTITY_ORIENTATION].AsVector4());
}

void GeneralImpliment::unselectEntity(quint32 entityId)
{
    const int index = m_lstSelectedEntities.indexOf(entityId);
    if (index < 0)
        return;
    graphicsRoot()->ToggleObjectFromSelection(entityId);
    m_lstSelectedEntities.removeAt(index);
}

} // namespace ns_zarn
