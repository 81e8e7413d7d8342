// Battle scenes edited over their related scene: entering and leaving, their cameras and positions, deleting one.
#include "generalimpliment.h"

#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/busmetatypes.h"
#include "messagehandler/messagehandler.h"
#include "recordedit.h"
#include "redoundomanager/dataspheremanager.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

namespace ns_zarn {

namespace {
// Edits a battle scene laid over its scene. Entering a battle loads its camera and position
// objects as graphics entities into m_hashBattleEntityObject, makes the battle's BATTLE_SPHERE the
// edit sphere and views through its main camera. Leaving removes those entities and returns to the
// scene's sphere. Cameras and positions added while editing are recorded into the battle sphere
// and appended to BATTLE_ENTITIES, and the black-and-white view marks battle editing.
VeltaneObjectEngine* objectEngine()
{
    return VeltaneObjectEngine::GetSingletonPtr();
}

QString nameOf(const IObject& object)
{
    return object.HaveProperty(worldobject::ENTITY_NAME)
               ? QString::fromStdString(object[worldobject::ENTITY_NAME].AsString())
               : QString();
}
} // namespace

// Besides dropping the graphics entities and the map, resets m_nCurrentBattleID so a later
// loadBattleScene passes its same-battle guard, even for the same battle.
void GeneralImpliment::removeBattleEntities()
{
    GraphicsRoot* root = graphicsRoot();
    for (quint32 entityId : m_hashBattleEntityObject.entities())
        root->RemoveObject(entityId);
    m_hashBattleEntityObject.clear();
    m_nCurrentBattleID = EntityObjectMap::NONE;
    m_nDragEntityID = EntityObjectMap::NONE;
    m_nCurrentCameraID = EntityObjectMap::NONE;
}

void GeneralImpliment::battleSceneEditTriggered(quint32 battleId, bool enter)
{
    // Entering the battle already loaded does nothing; a battleId of NONE only sets the editing
    // flag and the view colour, without switching spheres.
    if (enter && battleId == m_nCurrentBattleID)
        return;
    m_bBattleEditing = enter;
    quint32 sphere = worldobject::NONE;
    if (battleId != worldobject::NONE) {
        const IObject* battle = objectEngine()->GetIObjectPtr(battleId);
        // Stored as Int32 and cast; a missing battle or property gives NONE.
        const quint32 battleSphereId = battle != nullptr && battle->HaveProperty(worldobject::BATTLE_SPHERE)
                                           ? static_cast<quint32>((*battle)[worldobject::BATTLE_SPHERE].AsInt32())
                                           : worldobject::NONE;
        clearSelection();
        // When leaving, undo returns to the scene's sphere before the battle entities go.
        if (!enter) {
            DataSphereManager::getInstance()->setCurrentEditSphere(currentSphereID());
            removeBattleEntities();
            m_bRefreshEditSphere = true;
            sphere = currentSphereID();
        } else {
            // When entering, the previous battle's entities are removed first; then this battle's
            // objects are loaded and its sphere becomes the edit sphere.
            removeBattleEntities();
            m_bRefreshEditSphere = true;
            loadBattleScene(battleId);
            DataSphereManager::getInstance()->setCurrentEditSphere(battleSphereId);
            sphere = battleSphereId;
            // When the main camera's entity was loaded, it is selected and the view switches to
            // it.
            if (battle != nullptr && battle->HaveProperty(worldobject::BATTLE_MAIN_CAMERA)) {
                const quint32 mainCamera =
                    m_hashBattleEntityObject.entityOf((*battle)[worldobject::BATTLE_MAIN_CAMERA].AsUint32());
                if (mainCamera != EntityObjectMap::NONE) {
                    appendSelectedEntities({mainCamera});
                    changeCameraView();
                }
            }
        }
    }
    m_pWorldEditor->setBlackWhite(m_bBattleEditing);
    m_pWorldEditor->update();
    // The sphere is set again last, after loading and the camera switch; this is skipped when it
    // stayed NONE.
    if (sphere != worldobject::NONE)
        DataSphereManager::getInstance()->setCurrentEditSphere(sphere);
}

void GeneralImpliment::loadBattleScene(quint32 battleId)
{
    if (battleId == m_nCurrentBattleID)
        return;
    // Set before the null check, so an unknown id still counts as loaded.
    m_nCurrentBattleID = battleId;
    IObject* battle = objectEngine()->GetIObjectPtr(battleId);
    if (battle == nullptr)
        return;
    // Loading runs with recording off, so building the graphics and setting a default main camera
    // are not undoable.
    objectEngine()->DisableDataRecording();
    GraphicsRoot* root = graphicsRoot();
    MessageHandler* bus = MessageHandler::getInstance();
    if (battle->HaveProperty(worldobject::BATTLE_ENTITIES)) {
        // Ids are copied out first, so the loop does not walk BATTLE_ENTITIES while SetProperty
        // below changes the same battle object.
        QList<quint32> listed;
        const VeltaneObjectProperty& entities = (*battle)[worldobject::BATTLE_ENTITIES];
        for (auto it = entities.Begin(); it != entities.End(); ++it)
            listed.append(it->AsUint32());
        for (quint32 objectId : listed) {
            const IObject* object = objectEngine()->GetIObjectPtr(objectId);
            if (object == nullptr || !object->HaveProperty(worldobject::ENTITY_KIND))
                continue;
            const quint32 kind = (*object)[worldobject::ENTITY_KIND].AsUint32();
            quint32 entityId = EntityObjectMap::NONE;
            // Only cameras and battle positions get a graphics entity; other kinds keep NONE and
            // are not placed.
            if (kind == OBJECT_TYPE_CAMERA) {
                entityId = root->AddCamera(VISIABLE_MASK_SCENE_MARKER);
                // The first listed camera becomes the main camera when none is set.
                if (!battle->HaveProperty(worldobject::BATTLE_MAIN_CAMERA))
                    battle->SetProperty(worldobject::BATTLE_MAIN_CAMERA, objectId);
            } else if (kind == OBJECT_TYPE_BATTLE_POSITION) {
                entityId = root->AddPositionCircle(VISIABLE_MASK_SCENE_ENTITY);
            }
            if (entityId != EntityObjectMap::NONE)
                placeFromObject(entityId, *object);
            Q_EMIT bus->battleEntityAddToBattleScene(entityId, objectId, nameOf(*object));
            m_hashBattleEntityObject.insert(entityId, objectId);
        }
    }
    objectEngine()->EnableDataRecording();
}

// nCameraID is an existing graphics camera; its orientation, position and current lens become a
// new BATTLE_CAMERA object, created and appended to BATTLE_ENTITIES in one recorded edit on the
// battle sphere.
void GeneralImpliment::addBattleCamera(uint nCameraID)
{
    IObject* battle = currentBattleObject();
    if (battle == nullptr)
        return;
    GraphicsRoot* root = graphicsRoot();
    const quint32 sphere = battleSphere();
    quint32 objectId = worldobject::NONE;
    recordEdit(sphere, [&] {
        IObject& object = objectEngine()->CreateIObject(worldobject::BATTLE_CAMERA, true, OBJECT_PARTY_GAME);
        objectId = object.GetId();
        object.AddProperty(worldobject::ENTITY_ORIENTATION, root->GetObjectOritention(nCameraID));
        object.AddProperty(worldobject::POSITION, root->GetObjectPosition(nCameraID));
        object.AddProperty(worldobject::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_CAMERA));
        object.AddProperty(worldobject::ENTITY_NAME, std::string("Battle Camera"));
        writeCurrentCameraLens(object);
        if (!battle->HaveProperty(worldobject::BATTLE_ENTITIES))
            battle->AddEmptyProperty(worldobject::BATTLE_ENTITIES);
        battle->PushBack(worldobject::BATTLE_ENTITIES, objectId);
    });
    Q_EMIT MessageHandler::getInstance()->battleEntityAddToBattleScene(nCameraID, objectId, tr("Battle Camera"));
    m_hashBattleEntityObject.insert(nCameraID, objectId);
    refreshEditSphere(sphere);
}

// Works like addBattleCamera, except that the position circle is created here and first moved to
// the mouse press.
void GeneralImpliment::addBattlePosition()
{
    IObject* battle = currentBattleObject();
    if (battle == nullptr)
        return;
    GraphicsRoot* root = graphicsRoot();
    const quint32 entityId = root->AddPositionCircle(VISIABLE_MASK_SCENE_ENTITY);
    m_pWorldEditor->update();
    root->MoveObject(entityId, m_ptMousePress.x(), m_ptMousePress.y(), m_pWorldEditor->renderWindowId(),
                     !m_bEnableCollision);
    m_ptMousePress = QPoint(0, 0);
    const quint32 sphere = battleSphere();
    quint32 objectId = worldobject::NONE;
    recordEdit(sphere, [&] {
        IObject& object = objectEngine()->CreateIObject(worldobject::BATTLE_POSITION, true, OBJECT_PARTY_GAME);
        objectId = object.GetId();
        writeEntityTransform(object, entityId);
        object.SetProperty(worldobject::ENTITY_NAME, std::string("Battle Position"));
        object.SetProperty(worldobject::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_BATTLE_POSITION));
        if (!battle->HaveProperty(worldobject::BATTLE_ENTITIES))
            battle->AddEmptyProperty(worldobject::BATTLE_ENTITIES);
        battle->PushBack(worldobject::BATTLE_ENTITIES, objectId);
    });
    m_hashBattleEntityObject.insert(entityId, objectId);
    Q_EMIT MessageHandler::getInstance()->battleEntityAddToBattleScene(entityId, objectId, tr("Battle Position"));
    refreshEditSphere(sphere);
}

// The first selected entity's object becomes the main camera in one recorded edit; an entity
// outside the battle map is ignored.
void GeneralImpliment::setBattleMainCamera()
{
    if (m_lstSelectedEntities.isEmpty())
        return;
    const quint32 objectId = m_hashBattleEntityObject.objectOf(m_lstSelectedEntities.front());
    IObject* battle = currentBattleObject();
    if (objectId == EntityObjectMap::NONE || battle == nullptr)
        return;
    recordEdit(battleSphere(), [&] { battle->SetProperty(worldobject::BATTLE_MAIN_CAMERA, objectId); });
}

void GeneralImpliment::deleteBattle(uint sceneId, uint battleId)
{
    qCDebug(lcWorldEditor) << "delete current battle entity id size is:" << m_hashBattleEntityObject.size() << sceneId
                           << currentSceneID() << battleId << m_nCurrentBattleID;
    // Acts only on the loaded battle of the current scene.
    if (sceneId != currentSceneID() || battleId != m_nCurrentBattleID)
        return;
    clearSelection();
    QHash<unsigned int, ENUM_OBJECT_TYPE> deleted;
    for (quint32 entityId : m_hashBattleEntityObject.entities()) {
        qCDebug(lcWorldEditor) << "delete current battle entity id is:" << entityId;
        const IObject* object = objectEngine()->GetIObjectPtr(m_hashBattleEntityObject.objectOf(entityId));
        // An object that is missing or has no kind is reported as OBJECT_TYPE_MESH.
        const quint32 kind = object != nullptr && object->HaveProperty(worldobject::ENTITY_KIND)
                                 ? (*object)[worldobject::ENTITY_KIND].AsUint32()
                                 : static_cast<quint32>(OBJECT_TYPE_MESH);
        deleted.insert(entityId, static_cast<ENUM_OBJECT_TYPE>(kind));
    }
    // The bus hears of the deletion before the entities are removed.
    if (!deleted.isEmpty())
        Q_EMIT MessageHandler::getInstance()->deleteEntityFromEditor(deleted);
    removeBattleEntities();
    m_lstSelectedEntities.clear();
    m_pWorldEditor->setBlackWhite(false);
    m_pWorldEditor->update();
}

} // namespace ns_zarn
