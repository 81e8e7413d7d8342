// The general scene implementation: the scene's state and life, the recording of edits, the work handed to helpers.
#include "generalimpliment.h"

#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "StringHelper.h"
#include "VeltaneDataLogSystem.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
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
    // qobject_cast gives null when the sender is not a QAction, e.g. a direct call, so NONE is
    // returned then.
    auto* action = qobject_cast<QAction*>(sender);
    return action != nullptr ? action->data().toUInt() : EntityObjectMap::NONE;
}
} // namespace

// Helpers are made in member order with a reference to m_context, whose pointers are set only in
// the body below, so a helper can reach the others through it only after construction; deletion
// gets a callback that emits deleteScript.
GeneralImpliment::GeneralImpliment(WorldEditor* pEditor)
    : QObject(nullptr), m_pWorldEditor(pEditor), m_pInput(std::make_unique<ViewInputState>()),
      m_pBatch(std::make_unique<EntityBatch>()), m_pEntities(std::make_unique<SceneEntities>(m_context)),
      m_pSelection(std::make_unique<EntitySelection>(m_context)),
      m_pTransformDrag(std::make_unique<TransformDrag>(m_context)),
      m_pCamera(std::make_unique<EditorCamera>(m_context)), m_pPlacement(std::make_unique<EntityPlacement>(m_context)),
      m_pAdders(std::make_unique<SceneMenuAdders>(m_context)), m_pAirWalls(std::make_unique<AirWallBuilder>(m_context)),
      m_pLoader(std::make_unique<EntityLoader>(m_context)),
      m_pDeletion(std::make_unique<EntityDeletion>(
          m_context, [this](quint32 scriptObjectId) { Q_EMIT deleteScript(scriptObjectId); })),
      m_pBattle(std::make_unique<BattleEditing>(m_context)),
      m_pWayPointGroups(std::make_unique<WayPointGroups>(m_context)),
      m_pPropertyEdits(std::make_unique<EntityPropertyEdits>(m_context)),
      m_pClipboard(std::make_unique<EntityClipboard>(m_context)),
      m_pMenuCommands(std::make_unique<EntityMenuCommands>(m_context))
{
    m_context.m_pView = pEditor;
    m_context.m_pInput = m_pInput.get();
    m_context.m_pBatch = m_pBatch.get();
    m_context.m_pEntities = m_pEntities.get();
    m_context.m_pSelection = m_pSelection.get();
    m_context.m_pCamera = m_pCamera.get();
    m_context.m_pPlacement = m_pPlacement.get();
    m_context.m_pAirWalls = m_pAirWalls.get();
    m_context.m_pLoader = m_pLoader.get();
    m_context.m_pDeletion = m_pDeletion.get();
    m_context.m_pBattle = m_pBattle.get();
    // resetParameters runs after the context is filled, since it calls into the placement,
    // selection, input, air-wall, battle, entity and camera helpers.
    resetParameters();
    // The menus are made only after the context is complete and the scene reset, then added to the
    // context themselves.
    m_pMenus = std::make_unique<EntityContextMenus>(m_context, *this);
    m_context.m_pMenus = m_pMenus.get();
}

GeneralImpliment::~GeneralImpliment() = default;

QUuid GeneralImpliment::implimentUuid() const
{
    return QUuid(QStringLiteral("generalimpliment"));
}

// The scene's life.

void GeneralImpliment::resetParameters()
{
    // Returns the helpers to an empty scene; the selection is forgotten without graphics calls or
    // signals.
    setCurrentSceneID(design::NONE);
    m_pPlacement->reset();
    m_pSelection->forget();
    m_pInput->reset();
    m_pAirWalls->reset();
    m_pBattle->reset();
    m_pEntities->reset();
    setSceneAmbientColour(*m_pWorldEditor->graphicsRoot(), Color::WHITE);
    m_pCamera->forgetCurrentCamera();
}

// The ambient colour is set to white in the view and, when a scene object exists, in its record,
// the record write with recording off so it is not recorded as an edit.
void GeneralImpliment::initScene(quint32 sceneId)
{
    setCurrentSceneID(sceneId);
    setSceneAmbientColour(*m_pWorldEditor->graphicsRoot(), Color::WHITE);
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
    // The air-wall builder finishes before CleanScene removes the graphics objects.
    m_pAirWalls->finishBeforeClear();
    GraphicsRoot* root = m_pWorldEditor->graphicsRoot();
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

// The camera is moved only when both position and direction are stored; the ambient colour is
// applied only to the view, not written back.
void GeneralImpliment::loadCommonConfig()
{
    const IObject* scene = currentSceneObject();
    if (scene == nullptr)
        return;
    if (scene->HaveProperty(design::SCENE_CAMERA_POSITION) && scene->HaveProperty(design::SCENE_CAMERA_DIRECTION))
        m_pWorldEditor->graphicsRoot()->SetCameraTranform(m_pWorldEditor->renderWindowId(),
                                                          (*scene)[design::SCENE_CAMERA_POSITION].AsVector3(),
                                                          (*scene)[design::SCENE_CAMERA_DIRECTION].AsVector3());
    if (scene->HaveProperty(design::SCENE_AMBIENT)) {
        const Vector3 ambient = (*scene)[design::SCENE_AMBIENT].AsVector3();
        setSceneAmbientColour(*m_pWorldEditor->graphicsRoot(), Color(ambient.x, ambient.y, ambient.z, 1.0f));
        qCDebug(lcWorldEditor) << "loadedc amnient color is" << ambient.x << ambient.y << ambient.z;
    }
}

// Rejects a null variant, one not convertible to QColor, and an invalid colour. Channels are
// scaled to 0..1, e.g. red 255 gives 1.0 and 128 about 0.502; the view gets the colour first, then
// the scene record inside one recorded step when record is set, otherwise with recording off.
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
    setSceneAmbientColour(*m_pWorldEditor->graphicsRoot(), Color(red, green, blue, 1.0f));
    m_pWorldEditor->update();
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    // EndRecord must pair with BeginRecord, so both branches test record the same way.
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

quint32 GeneralImpliment::getEntityIdByObjectId(quint32 objectId) const
{
    return m_pEntities->entityMap().entityOf(objectId);
}

// The operations that do more than hand the request to a helper.

void GeneralImpliment::selectTriggered(bool on)
{
    // Selection mode toggled on or off through the transform drag, like the move, rotate and scale
    // slots.
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::selectTriggered" << on;
    m_pTransformDrag->modeToggled(TransformMode::SELECT, on);
}

// Cycling the operation mode needs a selection; with none the request is dropped.
void GeneralImpliment::switchOperationMode()
{
    if (!m_pSelection->isEmpty())
        m_pMenus->checkNextOperationMode();
}

// Saving here writes only the camera view into the scene.
void GeneralImpliment::save()
{
    writeCameraInfoToObjectSystem();
}

void GeneralImpliment::setMenuRunner(MenuRunner runner)
{
    EntityContextMenus::setMenuRunner(std::move(runner));
}

// The id comes from the sending menu entry's data.
void GeneralImpliment::setStartPointRelatedCamera()
{
    m_pMenuCommands->setStartPointRelatedCamera(senderData(sender()));
}

void GeneralImpliment::setPositionAndRotationToCamera()
{
    m_pMenuCommands->setPositionAndRotationToCamera(senderData(sender()));
}

// Each tick just repaints the view.
void GeneralImpliment::autoRefreshTimeout()
{
    m_pWorldEditor->update();
}

// A status-tip event on the related-object submenu refills the trigger's related objects; the
// event always goes on to QObject's default handling, so it is never consumed.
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
