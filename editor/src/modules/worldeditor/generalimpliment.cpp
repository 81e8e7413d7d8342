// The general scene implementation: the scene's state and life, the recording of edits, the work handed to helpers.
#include "generalimpliment.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "entityinfoline.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "recordedit.h"
#include "redoundomanager/dataspheremanager.h"
#include "sceneambientcolour.h"
#include "worldeditor.h"
#include "worldeditorlog.h"

#include <QAction>
#include <QColor>
#include <QEvent>

namespace ns_zarn {

namespace {
// The data of the menu entry that sent the signal, all bits set when none.
quint32 senderData(QObject* sender)
{
    auto* action = qobject_cast<QAction*>(sender);
    return action != nullptr ? action->data().toUInt() : EntityObjectMap::NONE;
}
} // namespace

GeneralImpliment::GeneralImpliment(WorldEditor* pEditor)
    : QObject(nullptr), m_pWorldEditor(pEditor), m_pInput(std::make_unique<ViewInputState>()),
      m_pBatch(std::make_unique<EntityBatch>()), m_pSelection(std::make_unique<EntitySelection>(*this)),
      m_pTransformDrag(std::make_unique<TransformDrag>(*this)), m_pCamera(std::make_unique<EditorCamera>(*this)),
      m_pPlacement(std::make_unique<EntityPlacement>(*this)), m_pAdders(std::make_unique<SceneMenuAdders>(*this)),
      m_pAirWalls(std::make_unique<AirWallBuilder>(*this)), m_pLoader(std::make_unique<EntityLoader>(*this)),
      m_pDeletion(std::make_unique<EntityDeletion>(*this)), m_pBattle(std::make_unique<BattleEditing>(*this)),
      m_pWayPointGroups(std::make_unique<WayPointGroups>(*this)),
      m_pPropertyEdits(std::make_unique<EntityPropertyEdits>(*this)),
      m_pClipboard(std::make_unique<EntityClipboard>(*this)),
      m_pMenuCommands(std::make_unique<EntityMenuCommands>(*this))
{
    resetParameters();
    m_pMenus = std::make_unique<EntityContextMenus>(*this);
}

GeneralImpliment::~GeneralImpliment() = default;

QUuid GeneralImpliment::implimentUuid() const
{
    return QUuid(QStringLiteral("generalimpliment"));
}

// The state shared with the helpers.

GraphicsRoot* GeneralImpliment::graphicsRoot() const
{
    return m_pWorldEditor->graphicsRoot();
}

EntityObjectMap& GeneralImpliment::entityMap()
{
    return isBattleEditing() ? m_hashBattleEntityObject : m_hashEntityObject;
}

const EntityObjectMap& GeneralImpliment::entityMap() const
{
    return isBattleEditing() ? m_hashBattleEntityObject : m_hashEntityObject;
}

IObject* GeneralImpliment::entityObject(quint32 entityId) const
{
    const quint32 objectId = entityMap().objectOf(entityId);
    if (objectId == EntityObjectMap::NONE)
        return nullptr;
    return objectById(objectId);
}

quint32 GeneralImpliment::editSphere() const
{
    return isBattleEditing() ? m_pBattle->sphere() : currentSphereID();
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
    if (IObject* scene = currentSceneObject())
        appendId(*scene, design::SCENE_ENTITIES, objectId);
}

quint32 GeneralImpliment::writeEntityObject(ENUM_OBJECT_CLASS objectClass, quint32 entityId, const QString& name,
                                            const std::function<void(IObject&)>& write)
{
    quint32 objectId = design::NONE;
    recordEdit(currentSphereID(), [&] {
        IObject& object = objectEngine()->CreateIObject(objectClass, true, OBJECT_PARTY_GAME);
        objectId = object.GetId();
        write(object);
        appendToSceneEntities(objectId);
    });
    m_hashEntityObject.insert(entityId, objectId);
    Q_EMIT MessageHandler::getInstance()->dragEntityIntoEditor(name, entityId, objectId);
    return objectId;
}

void GeneralImpliment::writeEntityTransform(IObject& object, quint32 entityId) const
{
    GraphicsRoot* root = graphicsRoot();
    object.SetProperty(design::POSITION, root->GetObjectPosition(entityId));
    object.SetProperty(design::ENTITY_ORIENTATION, root->GetObjectOritention(entityId));
}

void GeneralImpliment::placeFromObject(quint32 entityId, const IObject& object) const
{
    GraphicsRoot* root = graphicsRoot();
    if (object.HaveProperty(design::POSITION))
        root->SetObjectPosition(entityId, object[design::POSITION].AsVector3());
    if (object.HaveProperty(design::ENTITY_ORIENTATION))
        root->SetObjectOritention(entityId, object[design::ENTITY_ORIENTATION].AsVector4());
}

void GeneralImpliment::moveUnderCursor(quint32 entityId, const QPoint& position) const
{
    graphicsRoot()->MoveObject(entityId, position.x(), position.y(), m_pWorldEditor->renderWindowId(),
                               !m_bEnableCollision);
}

void GeneralImpliment::moveToPressPosition(quint32 entityId) const
{
    moveUnderCursor(entityId, m_pInput->m_ptMousePress);
    m_pInput->m_ptMousePress = QPoint(0, 0);
}

// The scene's life.

void GeneralImpliment::resetParameters()
{
    setCurrentSceneID(design::NONE);
    m_pPlacement->reset();
    m_pSelection->forget();
    m_pInput->reset();
    m_bEnableCollision = false;
    m_pAirWalls->reset();
    m_pBattle->reset();
    m_bRefreshEditSphere = true;
    m_hashResource.clear();
    m_hashEntityObject.clear();
    m_hashBattleEntityObject.clear();
    setSceneAmbientColour(*graphicsRoot(), Color::WHITE);
    m_pCamera->forgetCurrentCamera();
}

void GeneralImpliment::initScene(quint32 sceneId)
{
    setCurrentSceneID(sceneId);
    setSceneAmbientColour(*graphicsRoot(), Color::WHITE);
    IObject* scene = currentSceneObject();
    if (scene == nullptr)
        return;
    objectEngine()->DisableDataRecording();
    scene->SetProperty(design::SCENE_AMBIENT, Vector3(1.0f, 1.0f, 1.0f));
    qCDebug(lcWorldEditor) << "SceneID and dataLogSystemSphereID is:" << sceneId << currentSphereID();
    objectEngine()->EnableDataRecording();
}

void GeneralImpliment::clearScene()
{
    m_pAirWalls->finishBeforeClear();
    GraphicsRoot* root = graphicsRoot();
    root->HideObjectAxis();
    root->CleanScene();
    MessageHandler* bus = MessageHandler::getInstance();
    Q_EMIT bus->clearEntityManagerTreeWidget();
    Q_EMIT bus->clearContentInProperty();
    m_pWorldEditor->update();
}

void GeneralImpliment::clearSelectedInEntityManager()
{
    // The entity manager cleared its own selection: it is not told again.
    m_pSelection->clearWithoutSignal();
}

void GeneralImpliment::loadCommonConfig()
{
    const IObject* scene = currentSceneObject();
    if (scene == nullptr)
        return;
    if (scene->HaveProperty(design::SCENE_CAMERA_POSITION) && scene->HaveProperty(design::SCENE_CAMERA_DIRECTION))
        graphicsRoot()->SetCameraTranform(m_pWorldEditor->renderWindowId(),
                                          (*scene)[design::SCENE_CAMERA_POSITION].AsVector3(),
                                          (*scene)[design::SCENE_CAMERA_DIRECTION].AsVector3());
    if (scene->HaveProperty(design::SCENE_AMBIENT)) {
        const Vector3 ambient = (*scene)[design::SCENE_AMBIENT].AsVector3();
        setSceneAmbientColour(*graphicsRoot(), Color(ambient.x, ambient.y, ambient.z, 1.0f));
        qCDebug(lcWorldEditor) << "loadedc amnient color is" << ambient.x << ambient.y << ambient.z;
    }
}

void GeneralImpliment::changeEnvironmentLight(QVariant* color, bool record)
{
    if (color == nullptr || !color->canConvert<QColor>())
        return;
    const QColor colour = color->value<QColor>();
    if (!colour.isValid())
        return;
    qCDebug(lcWorldEditor) << "the environment color is" << colour << *color;
    const float red = static_cast<float>(colour.red() / 255.0);
    const float green = static_cast<float>(colour.green() / 255.0);
    const float blue = static_cast<float>(colour.blue() / 255.0);
    setSceneAmbientColour(*graphicsRoot(), Color(red, green, blue, 1.0f));
    m_pWorldEditor->update();
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    if (record)
        history->BeginRecord();
    else
        objectEngine()->DisableDataRecording();
    if (IObject* scene = currentSceneObject())
        scene->SetProperty(design::SCENE_AMBIENT, Vector3(red, green, blue));
    qCDebug(lcWorldEditor) << "setting amnient color" << red << green << blue;
    if (record)
        history->EndRecord(currentSphereID(), StringHelper::BLANK);
    else
        objectEngine()->EnableDataRecording();
}

void GeneralImpliment::sendEntitiesInfoMessage(unsigned int entityId)
{
    Q_EMIT MessageHandler::getInstance()->updateStatusBar(
        entityInfoLine(*graphicsRoot(), m_hashEntityObject, m_pSelection->entities(), entityId));
}

void GeneralImpliment::resetEditorUIRefreshParameters()
{
    m_bRefreshEditSphere = true;
}

quint32 GeneralImpliment::getEntityIdByObjectId(quint32 objectId) const
{
    return entityMap().entityOf(objectId);
}

// The operations that do more than hand the request to a helper.

void GeneralImpliment::selectTriggered(bool on)
{
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::selectTriggered" << on;
    m_pTransformDrag->modeToggled(TransformMode::SELECT, on);
}

void GeneralImpliment::switchOperationMode()
{
    if (!m_pSelection->isEmpty())
        m_pMenus->checkNextOperationMode();
}

void GeneralImpliment::save()
{
    writeCameraInfoToObjectSystem();
}

void GeneralImpliment::setMenuRunner(MenuRunner runner)
{
    EntityContextMenus::setMenuRunner(std::move(runner));
}

void GeneralImpliment::setStartPointRelatedCamera()
{
    m_pMenuCommands->setStartPointRelatedCamera(senderData(sender()));
}

void GeneralImpliment::setPositionAndRotationToCamera()
{
    m_pMenuCommands->setPositionAndRotationToCamera(senderData(sender()));
}

void GeneralImpliment::autoRefreshTimeout()
{
    m_pWorldEditor->update();
}

bool GeneralImpliment::eventFilter(QObject* watched, QEvent* event)
{
    // The menus install the filter while they are made, and their submenu outlives them.
    if (m_pMenus != nullptr && m_pMenus->isRelatedObjectMenu(watched)) {
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::eventFilter m_pSelRelateObjectMenu event" << event->type();
        if (event->type() == QEvent::StatusTip)
            selectTriggerRelatedObject(nullptr);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ns_zarn
