// Battle scenes edited over their related scene: entering and leaving, their cameras and positions, deleting one.
#include "battleediting.h"

#include "CameraObject.h"
#include "DesignRecordIds.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "editorcamera.h"
#include "entityplacement.h"
#include "entityselection.h"
#include "generalimpliment.h"
#include "messagehandler/busmetatypes.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "recordedit.h"
#include "redoundomanager/dataspheremanager.h"
#include "sceneentities.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"
#include "worldeditorlog.h"

namespace ns_zarn {

namespace {
// A battle scene object's undo sphere, all bits set when it has none.
quint32 sphereOf(const IObject* battle)
{
    // A null object and a battle without the sphere property both give NONE.
    if (battle == nullptr || !battle->HaveProperty(design::BATTLE_SPHERE))
        return design::NONE;
    // Stored as a signed 32-bit value and read back as unsigned, so a stored -1 has all bits set.
    return static_cast<quint32>((*battle)[design::BATTLE_SPHERE].AsInt32());
}

void setCurrentEditSphere(quint32 sphere)
{
    DataSphereManager::getInstance()->setCurrentEditSphere(sphere);
}
} // namespace

BattleEditing::BattleEditing(WorldEditorContext& context) : m_pContext(&context) {}

IObject* BattleEditing::battleObject() const
{
    // With no current battle no lookup is made; objectById may still give null for an id the
    // engine no longer knows.
    if (m_nCurrentBattleID == EntityObjectMap::NONE)
        return nullptr;
    return objectById(m_nCurrentBattleID);
}

quint32 BattleEditing::sphere() const
{
    // NONE when there is no current battle or it has no sphere.
    return sphereOf(battleObject());
}

void BattleEditing::reset()
{
    // Only forgets the battle; its graphics objects and the battle map are left as they are,
    // unlike removeEntities.
    m_bBattleEditing = false;
    m_nCurrentBattleID = EntityObjectMap::NONE;
}

void BattleEditing::removeEntities()
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    EntityObjectMap& battleMap = m_pContext->entities().battleEntityObjects();
    // Every graphics object in the battle map is removed from the root before the map is cleared.
    for (quint32 entityId : battleMap.entities())
        root->RemoveObject(entityId);
    battleMap.clear();
    // The current battle is forgotten as well, so a later load of the same battle is not skipped.
    m_nCurrentBattleID = EntityObjectMap::NONE;
    // The drag target and the current camera may be entities just removed, so both are forgotten.
    m_pContext->placement().setDragEntityId(EntityObjectMap::NONE);
    m_pContext->camera().forgetCurrentCamera();
}

void BattleEditing::editTriggered(quint32 battleId, bool enter)
{
    // Entering the battle that is already current does nothing; leaving always runs, whatever the
    // id.
    if (enter && battleId == m_nCurrentBattleID)
        return;
    m_bBattleEditing = enter;
    quint32 sphere = design::NONE;
    // A NONE battle id skips both branches: the black-and-white mode still follows enter and the
    // view is redrawn.
    if (battleId != design::NONE) {
        const IObject* battle = objectById(battleId);
        const quint32 battleSphere = sphereOf(battle);
        EntitySelection& selection = m_pContext->selection();
        selection.clear();
        if (!enter) {
            // On leaving, the scene's sphere is made current before the battle's entities are
            // removed.
            setCurrentEditSphere(AbstractImpliment::currentSphereID());
            removeEntities();
            m_pContext->entities().allowEditSphereRefresh();
            sphere = AbstractImpliment::currentSphereID();
        } else {
            // The previous battle's entities go first. removeEntities also clears
            // m_nCurrentBattleID, so load below never returns early for this non-NONE id.
            removeEntities();
            m_pContext->entities().allowEditSphereRefresh();
            load(battleId);
            setCurrentEditSphere(battleSphere);
            sphere = battleSphere;
            // When the battle names a main camera, its entity is selected and its view shown; a
            // camera object missing from the map (entityOf gives NONE) selects nothing.
            if (battle != nullptr && battle->HaveProperty(design::BATTLE_MAIN_CAMERA)) {
                const quint32 mainCamera = m_pContext->entities().battleEntityObjects().entityOf(
                    (*battle)[design::BATTLE_MAIN_CAMERA].AsUint32());
                if (mainCamera != EntityObjectMap::NONE) {
                    selection.append({mainCamera});
                    m_pContext->camera().showSelectedCameraView();
                }
            }
        }
    }
    WorldEditor& view = m_pContext->view();
    view.setBlackWhite(m_bBattleEditing);
    view.update();
    // The sphere is set once more after the view is redrawn; with a NONE battle id it stays
    // unchanged.
    if (sphere != design::NONE)
        setCurrentEditSphere(sphere);
}

void BattleEditing::load(quint32 battleId)
{
    // Reloading the current battle does nothing. An unknown id is still made current, with no
    // entities loaded.
    if (battleId == m_nCurrentBattleID)
        return;
    m_nCurrentBattleID = battleId;
    IObject* battle = objectById(battleId);
    if (battle == nullptr)
        return;
    // Recording is off while the battle's entities are made, so loading is not undoable. It is
    // switched on again at the end, whatever it was before.
    objectEngine()->DisableDataRecording();
    GraphicsRoot* root = m_pContext->graphicsRoot();
    MessageHandler* bus = MessageHandler::getInstance();
    // Objects in the battle's entity list that are missing or have no kind are skipped.
    for (quint32 objectId : listedIds(*battle, design::BATTLE_ENTITIES)) {
        const IObject* object = objectById(objectId);
        if (object == nullptr || !object->HaveProperty(design::ENTITY_KIND))
            continue;
        const quint32 kind = (*object)[design::ENTITY_KIND].AsUint32();
        quint32 entityId = EntityObjectMap::NONE;
        if (kind == OBJECT_TYPE_CAMERA) {
            entityId = root->AddCamera(VISIABLE_MASK_SCENE_MARKER);
            // The first camera becomes the main camera when the battle names none, and this write
            // happens with recording off.
            if (!battle->HaveProperty(design::BATTLE_MAIN_CAMERA))
                battle->SetProperty(design::BATTLE_MAIN_CAMERA, objectId);
        } else if (kind == OBJECT_TYPE_BATTLE_POSITION) {
            entityId = root->AddPositionCircle(VISIABLE_MASK_SCENE_ENTITY);
        }
        // Kinds other than camera and position get no graphics object, yet they are still
        // announced and mapped, with NONE as their entity id.
        if (entityId != EntityObjectMap::NONE)
            m_pContext->entities().placeFromObject(entityId, *object);
        Q_EMIT bus->battleEntityAddToBattleScene(entityId, objectId, entityName(*object));
        m_pContext->entities().battleEntityObjects().insert(entityId, objectId);
    }
    objectEngine()->EnableDataRecording();
}

void BattleEditing::addCamera(quint32 cameraId)
{
    IObject* battle = battleObject();
    if (battle == nullptr)
        return;
    GraphicsRoot* root = m_pContext->graphicsRoot();
    // The sphere is read before the edit, so the camera's object is created in the battle's undo
    // sphere.
    const quint32 battleSphere = sphere();
    quint32 objectId = design::NONE;
    // Creating the object, copying the graphics camera's orientation, position and lens, and
    // adding it to the battle's list form one undoable edit.
    recordEdit(battleSphere, [&] {
        IObject& object = objectEngine()->CreateIObject(design::BATTLE_CAMERA, true, OBJECT_PARTY_GAME);
        objectId = object.GetId();
        object.AddProperty(design::ENTITY_ORIENTATION, root->GetObjectOritention(cameraId));
        object.AddProperty(design::POSITION, root->GetObjectPosition(cameraId));
        object.AddProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_CAMERA));
        object.AddProperty(design::ENTITY_NAME, std::string("Battle Camera"));
        m_pContext->camera().writeCurrentLens(object);
        appendId(*battle, design::BATTLE_ENTITIES, objectId);
    });
    // Announced after the edit, with the object id the callback set.
    Q_EMIT MessageHandler::getInstance()->battleEntityAddToBattleScene(cameraId, objectId,
                                                                       GeneralImpliment::tr("Battle Camera"));
    m_pContext->entities().battleEntityObjects().insert(cameraId, objectId);
    m_pContext->entities().refreshEditSphere(battleSphere);
}

void BattleEditing::addPosition()
{
    IObject* battle = battleObject();
    if (battle == nullptr)
        return;
    // The circle is made and moved to the last press position before its object is written, so
    // writeEntityTransform reads the placed transform.
    const quint32 entityId = m_pContext->graphicsRoot()->AddPositionCircle(VISIABLE_MASK_SCENE_ENTITY);
    m_pContext->view().update();
    m_pContext->entities().moveToPressPosition(entityId);
    const quint32 battleSphere = sphere();
    quint32 objectId = design::NONE;
    recordEdit(battleSphere, [&] {
        IObject& object = objectEngine()->CreateIObject(design::BATTLE_POSITION, true, OBJECT_PARTY_GAME);
        objectId = object.GetId();
        m_pContext->entities().writeEntityTransform(object, entityId);
        object.SetProperty(design::ENTITY_NAME, std::string("Battle Position"));
        object.SetProperty(design::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_BATTLE_POSITION));
        appendId(*battle, design::BATTLE_ENTITIES, objectId);
    });
    m_pContext->entities().battleEntityObjects().insert(entityId, objectId);
    Q_EMIT MessageHandler::getInstance()->battleEntityAddToBattleScene(entityId, objectId,
                                                                       GeneralImpliment::tr("Battle Position"));
    m_pContext->entities().refreshEditSphere(battleSphere);
}

void BattleEditing::setMainCamera()
{
    const EntitySelection& selection = m_pContext->selection();
    if (selection.isEmpty())
        return;
    // Only the first selected entity counts; one outside the battle map gives NONE and nothing
    // changes.
    const quint32 objectId = m_pContext->entities().battleEntityObjects().objectOf(selection.entities().front());
    IObject* battle = battleObject();
    if (objectId == EntityObjectMap::NONE || battle == nullptr)
        return;
    // Recorded in the battle's sphere, so choosing the main camera can be undone.
    recordEdit(sphere(), [&] { battle->SetProperty(design::BATTLE_MAIN_CAMERA, objectId); });
}

void BattleEditing::deleteBattle(quint32 sceneId, quint32 battleId)
{
    const EntityObjectMap& battleMap = m_pContext->entities().battleEntityObjects();
    qCDebug(lcWorldEditor) << "delete current battle entity id size is:" << battleMap.size() << sceneId
                           << AbstractImpliment::currentSceneID() << battleId << m_nCurrentBattleID;
    // Only the battle being edited in the current scene is torn down; any other pair of ids is
    // ignored.
    if (sceneId != AbstractImpliment::currentSceneID() || battleId != m_nCurrentBattleID)
        return;
    m_pContext->selection().clear();
    QHash<unsigned int, ENUM_OBJECT_TYPE> deleted;
    for (quint32 entityId : battleMap.entities()) {
        qCDebug(lcWorldEditor) << "delete current battle entity id is:" << entityId;
        const IObject* object = objectById(battleMap.objectOf(entityId));
        // An entity whose object is gone is reported as OBJECT_TYPE_MESH, and the same kind is the
        // fallback handed to entityKind.
        const quint32 kind = object != nullptr ? entityKind(*object, OBJECT_TYPE_MESH) : quint32(OBJECT_TYPE_MESH);
        deleted.insert(entityId, static_cast<ENUM_OBJECT_TYPE>(kind));
    }
    // The deletion is announced only when the battle had entities, and before removeEntities
    // empties the map.
    if (!deleted.isEmpty())
        Q_EMIT MessageHandler::getInstance()->deleteEntityFromEditor(deleted);
    removeEntities();
    WorldEditor& view = m_pContext->view();
    // The view leaves black-and-white mode, since the battle it showed is gone.
    view.setBlackWhite(false);
    view.update();
}

void BattleEditing::addByUndo(const QList<quint32>& objectIds)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    MessageHandler* bus = MessageHandler::getInstance();
    for (quint32 objectId : objectIds) {
        const IObject* object = objectById(objectId);
        if (object == nullptr || !object->HaveProperty(design::ENTITY_KIND))
            continue;
        const quint32 kind = (*object)[design::ENTITY_KIND].AsUint32();
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::loadEntityByObjectID:entity Type is" << kind;
        quint32 entityId = EntityObjectMap::NONE;
        if (kind == OBJECT_TYPE_CAMERA) {
            entityId = root->AddCamera(VISIABLE_MASK_SCENE_MARKER);
            // View, placement and lens are applied only when the graphics object is a
            // CameraObject; otherwise the camera is still mapped and announced.
            if (auto* camera = dynamic_cast<CameraObject*>(root->GetGraphicsObject(entityId))) {
                camera->ShowCameraView(true);
                m_pContext->entities().placeFromObject(entityId, *object);
                // Each lens value is applied only when the object has it; the others keep the
                // camera's own value.
                if (object->HaveProperty(design::CAMERA_FOV))
                    camera->SetFov((*object)[design::CAMERA_FOV].AsReal());
                if (object->HaveProperty(design::CAMERA_NEAR_CLIP))
                    camera->SetNearClipDistance((*object)[design::CAMERA_NEAR_CLIP].AsReal());
                if (object->HaveProperty(design::CAMERA_FAR_CLIP))
                    camera->SetFarClipDistance((*object)[design::CAMERA_FAR_CLIP].AsReal());
                if (object->HaveProperty(design::CAMERA_MODE))
                    camera->m_CameraMode = static_cast<uint16_t>((*object)[design::CAMERA_MODE].AsUint32() & 0xFFFFu);
            }
        } else if (kind == OBJECT_TYPE_BATTLE_POSITION) {
            entityId = root->AddPositionCircle(VISIABLE_MASK_SCENE_ENTITY);
            m_pContext->entities().placeFromObject(entityId, *object);
        }
        // Unlike load, this switches no recording off and chooses no main camera.
        m_pContext->entities().battleEntityObjects().insert(entityId, objectId);
        Q_EMIT bus->battleEntityAddToBattleScene(entityId, objectId, entityName(*object));
    }
    // One redraw covers every entity added.
    m_pContext->view().update();
}

} // namespace ns_zarn
