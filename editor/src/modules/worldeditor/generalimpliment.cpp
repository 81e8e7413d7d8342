// The general scene implementation: the scene's state and life, the recording of edits, the work handed to helpers.
#include "generalimpliment.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "airwallbuilder.h"
#include "battleediting.h"
#include "editorcamera.h"
#include "entitybatch.h"
#include "entityclipboard.h"
#include "entitycontextmenus.h"
#include "entitydeletion.h"
#include "entityinfoline.h"
#include "entityloader.h"
#include "entitymenucommands.h"
#include "entityplacement.h"
#include "entitypropertyedits.h"
#include "entityselection.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "recordedit.h"
#include "redoundomanager/dataspheremanager.h"
#include "sceneambientcolour.h"
#include "scenemenuadders.h"
#include "transformdrag.h"
#include "viewinputstate.h"
#include "waypointgroups.h"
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

// Loading.

void GeneralImpliment::loadEntities()
{
    m_pLoader->loadEntities();
}

void GeneralImpliment::loadEntityByObjectID(quint32 objectId)
{
    m_pLoader->loadEntity(objectId);
}

void GeneralImpliment::loadWayPoints()
{
    m_pLoader->loadWayPoints();
}

// Placing.

void GeneralImpliment::dropEntityToEditorByResourceID(quint32 photoGroupId, int x, int y)
{
    m_pPlacement->dropModel(photoGroupId, x, y);
}

void GeneralImpliment::addMeshEntityByGroup(quint32 groupId, const QString&, int x, int y)
{
    m_pPlacement->addMeshByGroup(groupId, x, y);
}

quint32 GeneralImpliment::addCharacter(quint32 resourceId)
{
    return m_pPlacement->addCharacter(resourceId);
}

quint32 GeneralImpliment::add2DEffect(quint32 resourceId, quint32 resourceType, bool loading)
{
    return m_pPlacement->add2DEffect(resourceId, resourceType, loading);
}

quint32 GeneralImpliment::addParticleSystem(quint32 resourceId, bool)
{
    return m_pPlacement->addParticleSystem(resourceId);
}

void GeneralImpliment::placeDraggedEntity(quint32 entityId, quint32 resourceType)
{
    m_pPlacement->writeDragged(entityId, resourceType);
}

void GeneralImpliment::addEntityToObjectBase(quint32 resourceId, quint32 entityId, const QString& name)
{
    m_pPlacement->writeMesh(resourceId, entityId, name);
}

void GeneralImpliment::addCharacterToObjectBase(quint32 entityId, quint32 resourceId)
{
    m_pPlacement->writeCharacter(entityId, resourceId);
}

void GeneralImpliment::add2DEffectToObjectBase(quint32 entityId, quint32 resourceId, const QString& name,
                                               quint32 resourceType, QList<QString>* params)
{
    m_pPlacement->write2DEffect(entityId, resourceId, name, resourceType, params);
}

void GeneralImpliment::addParticleSystemToObjectBase(quint32 entityId, quint32 resourceId, const QString& name)
{
    m_pPlacement->writeParticleSystem(entityId, resourceId, name);
}

// Air walls.

void GeneralImpliment::setBuildAirWallStatus(bool build)
{
    m_pAirWalls->setBuilding(build);
}

void GeneralImpliment::addAirWallToObjectBase()
{
    m_pAirWalls->writeObject();
}

void GeneralImpliment::recordRedoUndoData(int x, int y)
{
    m_pAirWalls->recordCorner(x, y);
}

void GeneralImpliment::undoAirWallPoint()
{
    m_pAirWalls->undoCorner();
}

void GeneralImpliment::redoAirWallPoint(QVariant* data)
{
    m_pAirWalls->redoCorner(data);
}

// The selection.

bool GeneralImpliment::checkCanBeSelect(int x, int y)
{
    return m_pSelection->checkCanBeSelect(x, y);
}

void GeneralImpliment::pickAxis(const QPoint& position)
{
    m_pSelection->pickAxis(position);
}

void GeneralImpliment::singleSelectionEntity(const QPoint& position)
{
    m_pSelection->singleSelection(position);
}

void GeneralImpliment::multiSelectionEntity(const QPoint& position)
{
    m_pSelection->multiSelection(position);
}

void GeneralImpliment::selectEntity(const QPoint& position)
{
    m_pSelection->selectAt(position);
}

void GeneralImpliment::appendSelectedEntities(const QList<quint32>& entityIds)
{
    m_pSelection->append(entityIds);
}

void GeneralImpliment::clearSelection()
{
    m_pSelection->clear();
}

void GeneralImpliment::selectEntitiesInSceneEntityManager(const QList<quint32>& entityIds)
{
    m_pSelection->replaceFromEntityList(entityIds);
}

void GeneralImpliment::selectAllEntity()
{
    m_pSelection->selectAll();
}

void GeneralImpliment::resetKeyAndMouseState()
{
    m_pInput->releaseKeysAndButtons();
}

void GeneralImpliment::reshowSelectionAxis(quint32 entityId)
{
    m_pSelection->reshowAxis(entityId);
}

// Moving, rotating and scaling.

void GeneralImpliment::selectTriggered(bool on)
{
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::selectTriggered" << on;
    m_pTransformDrag->modeToggled(TransformMode::SELECT, on);
}

void GeneralImpliment::moveTriggered(bool on)
{
    m_pTransformDrag->modeToggled(TransformMode::MOVE, on);
}

void GeneralImpliment::rotateTriggered(bool on)
{
    m_pTransformDrag->modeToggled(TransformMode::ROTATE, on);
}

void GeneralImpliment::scaleTriggered(bool on)
{
    m_pTransformDrag->modeToggled(TransformMode::SCALE, on);
}

void GeneralImpliment::resetOperationMode()
{
    m_pTransformDrag->resetMode();
}

void GeneralImpliment::switchOperationMode()
{
    if (!m_pSelection->isEmpty())
        m_pMenus->checkNextOperationMode();
}

bool GeneralImpliment::translateEntityByAxis(int x, int y, bool bWriteBack)
{
    return m_pTransformDrag->dragByAxis(x, y, bWriteBack);
}

void GeneralImpliment::moveEntityByAxis(int x, int y)
{
    m_pTransformDrag->moveByAxis(x, y);
}

void GeneralImpliment::rotateEntityByAxis(int x, int y)
{
    m_pTransformDrag->rotateByAxis(x, y);
}

void GeneralImpliment::scaleEntityByAxis(int x, int y)
{
    m_pTransformDrag->scaleByAxis(x, y);
}

bool GeneralImpliment::translateEntityByKeyAndMouseLeftButton(int x, int y, bool bWriteBack)
{
    return m_pTransformDrag->dragByKeys(x, y, bWriteBack);
}

void GeneralImpliment::writePositionToObjectSystem(const QList<quint32>& entityIds)
{
    m_pTransformDrag->writeBack(entityIds, TransformWrite::POSITION);
}

void GeneralImpliment::writeRotationToObjectSystem(const QList<quint32>& entityIds)
{
    m_pTransformDrag->writeBack(entityIds, TransformWrite::ROTATION);
}

void GeneralImpliment::writeScaleToObjectSystem(const QList<quint32>& entityIds)
{
    m_pTransformDrag->writeBack(entityIds, TransformWrite::SCALE);
}

// Deleting.

void GeneralImpliment::deleteSelectEntity()
{
    m_pDeletion->deleteSelected();
}

void GeneralImpliment::deleteEntityFromEditorByEntityID(quint32 entityId)
{
    m_pDeletion->deleteEntity(entityId);
}

void GeneralImpliment::deleteEntityByResourceID(quint32 resourceId, quint32 resourceType)
{
    m_pDeletion->deleteByResource(resourceId, resourceType);
}

void GeneralImpliment::deleteEntitiesInSceneEntityManager(const QList<quint32>& entityIds)
{
    m_pDeletion->deleteListed(entityIds);
}

// The camera.

void GeneralImpliment::rotateCameraByCtrlKeyPressed(int x, int y)
{
    m_pCamera->rotateByCtrlDrag(x, y);
}

void GeneralImpliment::zoomCameraByShiftKeyPressed(int x, int y)
{
    m_pCamera->zoomByShiftDrag(x, y);
}

void GeneralImpliment::shiftCameraByAltKeyPressed(int x, int y)
{
    m_pCamera->shiftByAltDrag(x, y);
}

void GeneralImpliment::moveCameraByRightButton(int x, int y)
{
    m_pCamera->panByRightDrag(x, y);
}

void GeneralImpliment::changeCameraView()
{
    m_pCamera->showSelectedCameraView();
}

void GeneralImpliment::addCamera()
{
    m_pCamera->addCamera();
}

void GeneralImpliment::addSceneCamera(unsigned int nCameraID)
{
    m_pCamera->addSceneCamera(nCameraID);
}

void GeneralImpliment::setCurrentCameraFovParameter(float value)
{
    m_pCamera->setFov(value);
}

void GeneralImpliment::setCurrentCameraMaxFarClip(float value)
{
    m_pCamera->setFarClip(value);
}

void GeneralImpliment::setCurrentCameraMaxNearClip(float value)
{
    m_pCamera->setNearClip(value);
}

void GeneralImpliment::setCurrentCameraMode(int mode)
{
    m_pCamera->setMode(mode);
}

void GeneralImpliment::setCurrentCameraPerspective(int perspective)
{
    m_pCamera->setPerspective(perspective);
}

void GeneralImpliment::save()
{
    writeCameraInfoToObjectSystem();
}

void GeneralImpliment::writeCameraInfoToObjectSystem()
{
    m_pCamera->writeViewToScene();
}

// Lights, triggers, start points and way points.

void GeneralImpliment::addPointLight()
{
    m_pAdders->addLight(SceneMenuAdders::POINT_LIGHT, tr("Point Light"));
}

void GeneralImpliment::addDirectionalLight()
{
    m_pAdders->addLight(SceneMenuAdders::DIRECTIONAL_LIGHT, tr("Directional Light"));
}

void GeneralImpliment::addSpotLight()
{
    m_pAdders->addLight(SceneMenuAdders::SPOT_LIGHT, tr("Spot Light"));
}

void GeneralImpliment::addDefaultLight(int height, bool record)
{
    m_pAdders->addDefaultLight(height, record);
}

void GeneralImpliment::addLightToObjectBase(quint32 entityId, const QString& name, bool record)
{
    m_pAdders->writeLight(entityId, name, record);
}

void GeneralImpliment::addSphereTrigger()
{
    m_pAdders->addSphereTrigger();
}

void GeneralImpliment::addTriggerToObjectBase(quint32 entityId, quint32 shape)
{
    m_pAdders->writeTrigger(entityId, shape);
}

void GeneralImpliment::addStartPoint()
{
    m_pAdders->addStartPoint();
}

void GeneralImpliment::addStartPointToObjectBase(quint32 entityId)
{
    m_pAdders->writeStartPoint(entityId);
}

void GeneralImpliment::addWayPoint()
{
    m_pAdders->addWayPoint();
}

// The menus and their commands.

void GeneralImpliment::setMenuRunner(MenuRunner runner)
{
    EntityContextMenus::setMenuRunner(std::move(runner));
}

void GeneralImpliment::showEntityContextMenu(const QPoint& globalPos)
{
    m_pMenus->showEntityMenu(globalPos);
}

void GeneralImpliment::showSceneContextMenu(const QPoint& globalPos)
{
    m_pMenus->showSceneMenu(globalPos);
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

void GeneralImpliment::startSceneAutoRefresh(bool on)
{
    m_pMenus->startAutoRefresh(on);
}

void GeneralImpliment::autoRefreshTimeout()
{
    m_pWorldEditor->update();
}

void GeneralImpliment::showPropertyEditor()
{
    m_pMenuCommands->showPropertyEditor();
}

void GeneralImpliment::showScenePropertyDialog()
{
    m_pMenuCommands->showScenePropertyDialog();
}

void GeneralImpliment::showTriggerSettingDialog()
{
    m_pMenuCommands->showTriggerSetting();
}

void GeneralImpliment::showNpcSettingDialog()
{
    m_pMenuCommands->showNpcSetting();
}

void GeneralImpliment::setAsDefaultStartPoint()
{
    m_pMenuCommands->setAsDefaultStartPoint();
}

void GeneralImpliment::switchParticleEmitting()
{
    m_pMenuCommands->switchParticleEmitting(m_pMenus->isParticleEmitChecked());
}

void GeneralImpliment::setStartPointRelatedCamera()
{
    m_pMenuCommands->setStartPointRelatedCamera(senderData(sender()));
}

void GeneralImpliment::setPositionAndRotationToCamera()
{
    m_pMenuCommands->setPositionAndRotationToCamera(senderData(sender()));
}

void GeneralImpliment::selectTriggerRelatedObject(QAction*)
{
    m_pMenuCommands->fillTriggerRelatedObjects();
}

void GeneralImpliment::setTriggerRelatedObject(uint nTriggerID, uint nRelatedID)
{
    m_pMenuCommands->setTriggerRelatedObject(nTriggerID, nRelatedID);
}

// Copy and paste.

void GeneralImpliment::copyEntity()
{
    m_pClipboard->copy();
}

void GeneralImpliment::pasteSelectedEntity()
{
    m_pClipboard->paste();
}

// Property edits.

void GeneralImpliment::setLightAttenuation(unsigned int id, double dRange, double dConstant, double dLinear,
                                           double dQuadric)
{
    m_pPropertyEdits->setLightAttenuation(id, dRange, dConstant, dLinear, dQuadric);
}

void GeneralImpliment::setLightDiffuse(unsigned int id, double red, double green, double blue, double alpha,
                                       double dIntensity)
{
    m_pPropertyEdits->setLightDiffuse(id, red, green, blue, alpha, dIntensity);
}

void GeneralImpliment::setLightSpecular(unsigned int id, double red, double green, double blue, double alpha,
                                        double dIntensity)
{
    m_pPropertyEdits->setLightSpecular(id, red, green, blue, alpha, dIntensity);
}

void GeneralImpliment::setLightSpotParameters(unsigned int id, double dInside, double dOutside, double dAttenuation)
{
    m_pPropertyEdits->setLightSpotParameters(id, dInside, dOutside, dAttenuation);
}

void GeneralImpliment::setEntityName(const QString& sName, unsigned int nEntityId)
{
    m_pPropertyEdits->setEntityName(sName, nEntityId);
}

// Battle scenes.

void GeneralImpliment::battleSceneEditTriggered(quint32 battleId, bool enter)
{
    m_pBattle->editTriggered(battleId, enter);
}

void GeneralImpliment::loadBattleScene(quint32 battleId)
{
    m_pBattle->load(battleId);
}

void GeneralImpliment::deleteBattle(uint sceneId, uint battleId)
{
    m_pBattle->deleteBattle(sceneId, battleId);
}

void GeneralImpliment::addBattleCamera(uint nCameraID)
{
    m_pBattle->addCamera(nCameraID);
}

void GeneralImpliment::addBattlePosition()
{
    m_pBattle->addPosition();
}

void GeneralImpliment::setBattleMainCamera()
{
    m_pBattle->setMainCamera();
}

// Way-point groups.

void GeneralImpliment::addWayPointsObject()
{
    m_pWayPointGroups->addGroup();
}

void GeneralImpliment::changeWayPointsName(quint32 objectId, const QString& name)
{
    m_pWayPointGroups->rename(objectId, name);
}

void GeneralImpliment::resetWayPointsData(uint dragParentId, QList<quint32> dragParentChildrenId, uint dropParentId,
                                          QList<quint32> dropParentChildrenId)
{
    m_pWayPointGroups->rewrite(dragParentId, dragParentChildrenId, dropParentId, dropParentChildrenId);
}

void GeneralImpliment::deleteWayPoints(const QList<quint32>& groupIds)
{
    m_pWayPointGroups->deleteGroups(groupIds);
}

// Undo and redo reaching the view.

void GeneralImpliment::addEntityByRedoUndoOperation(const QList<quint32>& objectIds)
{
    m_pLoader->addByUndo(objectIds);
}

void GeneralImpliment::addEntityToBattleByRedoUndoOperation(const QList<quint32>& objectIds)
{
    m_pBattle->addByUndo(objectIds);
}

void GeneralImpliment::deleteEntityByRedoUndoOperation(const QList<quint32>& objectIds)
{
    m_pDeletion->removeByUndo(objectIds);
}

void GeneralImpliment::deleteEntityFromBattleByRedoUndoOperation(const QList<quint32>& objectIds)
{
    m_pDeletion->removeFromBattleByUndo(objectIds);
}

void GeneralImpliment::clearArrayCompleteByRedoUndoOperation(quint32, ENUM_OBJECT_PROPERTY property,
                                                             const VeltaneObjectProperty* cleared)
{
    m_pDeletion->removeClearedWayPoints(property, cleared);
}

void GeneralImpliment::insertArrayCompleteByRedoUndoOperation(quint32 objectId, ENUM_OBJECT_PROPERTY property)
{
    m_pLoader->refillWayPoints(objectId, property);
}

// Read by the view, the panels' forwarders and tests.

const QList<quint32>& GeneralImpliment::selectedEntities() const
{
    return m_pSelection->entities();
}

const QList<Vector3>& GeneralImpliment::airWallPoints() const
{
    return m_pAirWalls->points();
}

quint32 GeneralImpliment::currentCameraId() const
{
    return m_pCamera->currentCameraId();
}

quint32 GeneralImpliment::dragEntityId() const
{
    return m_pPlacement->dragEntityId();
}

quint32 GeneralImpliment::airWallId() const
{
    return m_pAirWalls->wallId();
}

bool GeneralImpliment::isDraggingEntity() const
{
    return m_pPlacement->isDragging();
}

bool GeneralImpliment::isBuildingAirWall() const
{
    return m_pAirWalls->isBuilding();
}

bool GeneralImpliment::isBattleEditing() const
{
    return m_pBattle->isEditing();
}

bool GeneralImpliment::isShiftKeyPressed() const
{
    return m_pInput->m_bShiftKeyPressed;
}

bool GeneralImpliment::isCtrlKeyPressed() const
{
    return m_pInput->m_bCtrlKeyPressed;
}

bool GeneralImpliment::isAltKeyPressed() const
{
    return m_pInput->m_bAltKeyPressed;
}

quint32 GeneralImpliment::axisEntityId() const
{
    return m_pSelection->axisEntityId();
}

const QString& GeneralImpliment::pickedAxis() const
{
    return m_pSelection->pickedAxis();
}

quint32 GeneralImpliment::currentBattleId() const
{
    return m_pBattle->currentBattleId();
}

bool GeneralImpliment::isSelectMode() const
{
    return m_pTransformDrag->mode() == TransformMode::SELECT;
}

bool GeneralImpliment::isMoveMode() const
{
    return m_pTransformDrag->mode() == TransformMode::MOVE;
}

bool GeneralImpliment::isRotateMode() const
{
    return m_pTransformDrag->mode() == TransformMode::ROTATE;
}

bool GeneralImpliment::isScaleMode() const
{
    return m_pTransformDrag->mode() == TransformMode::SCALE;
}

QMenu* GeneralImpliment::entityMenu() const
{
    return m_pMenus->entityMenu();
}

QMenu* GeneralImpliment::sceneMenu() const
{
    return m_pMenus->sceneMenu();
}

QActionGroup* GeneralImpliment::operationModeGroup() const
{
    return m_pMenus->operationModeGroup();
}

TriggerRelatedObjectSelectWidget* GeneralImpliment::triggerRelatedObjectWidget() const
{
    return m_pMenus->triggerRelatedObjectWidget();
}

QTimer* GeneralImpliment::autoRefreshTimer() const
{
    return m_pMenus->autoRefreshTimer();
}

} // namespace ns_zarn
