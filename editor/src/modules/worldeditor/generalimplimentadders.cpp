// The scene menu's adders: lights, sphere triggers, start points, way points and way-point groups.
#include "generalimpliment.h"

#include "CollisionTrigger.h"
#include "GraphicsLightObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "recordedit.h"
#include "redoundomanager/dataspheremanager.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

#include <OgreLight.h>

namespace ns_zarn {

namespace {
// Adds editor entities from the scene menu. Most adders create a graphics entity through
// GraphicsRoot, move it under the point where the mouse was pressed in the render window, clear
// that press point, and then write a matching object into the object engine. Lights go through
// VeltaneDataLogSystem's Begin/EndRecord. Triggers, start points and way points go through
// writeEntityObject or recordEdit on the current sphere. Way points live in the scene's
// unclassified way-point group, which is created on first use with recording off. Lights and way
// points are also announced on the MessageHandler bus.
constexpr int POINT_LIGHT = 0;
constexpr int DIRECTIONAL_LIGHT = 1;
constexpr int SPOT_LIGHT = 2;
// The same shape code goes to AddTrigger and is stored as TRIGGER_SHAPE, so the graphics trigger
// and its saved object agree.
constexpr quint32 SPHERE_TRIGGER = 1;
// Lights of the outdoor scene are placed this high.
constexpr float OUTDOOR_LIGHT_HEIGHT = 10.0f;

VeltaneObjectEngine* objectEngine()
{
    return VeltaneObjectEngine::GetSingletonPtr();
}

IObject& createObject(ENUM_OBJECT_CLASS objectClass)
{
    return objectEngine()->CreateIObject(objectClass, true, OBJECT_PARTY_GAME);
}
} // namespace

void GeneralImpliment::addMenuLight(int type, const QString& name)
{
    // Indoor scenes take the wall height and outdoor scenes OUTDOOR_LIGHT_HEIGHT; any other mode
    // leaves the light at height 0.
    float height = 0.0f;
    if (m_eEditorType == INDOOR_SCENE_MODE)
        height = m_pWorldEditor->indoorSceneWallHeight();
    else if (m_eEditorType == OUTDOOR_SCENE_MODE)
        height = OUTDOOR_LIGHT_HEIGHT;
    GraphicsRoot* root = graphicsRoot();
    m_nDragEntityID = root->AddLight(0.0f, height, 0.0f, VISIABLE_MASK_ALL, type, Color::WHITE, Color::WHITE);
    // Moves the new light under the mouse-press point in the render window; the last argument is
    // the inverse of the collision switch.
    root->MoveObject(m_nDragEntityID, m_ptMousePress.x(), m_ptMousePress.y(), m_pWorldEditor->renderWindowId(),
                     !m_bEnableCollision);
    // Reset so a later adder does not drop its entity on the same stale point.
    m_ptMousePress = QPoint(0, 0);
    // Always recorded, so a menu-added light is one undo step.
    addLightToObjectBase(m_nDragEntityID, name, true);
}

void GeneralImpliment::addPointLight()
{
    addMenuLight(POINT_LIGHT, tr("Point Light"));
}

void GeneralImpliment::addDirectionalLight()
{
    addMenuLight(DIRECTIONAL_LIGHT, tr("Directional Light"));
}

void GeneralImpliment::addSpotLight()
{
    addMenuLight(SPOT_LIGHT, tr("Spot Light"));
}

// Adds the scene's starting light at (0, height, 0) with no mouse placement. Indoor scenes get a
// point light, outdoor scenes a directional light, and other modes get nothing. The name is not
// translated, and record decides whether the add is undoable.
void GeneralImpliment::addDefaultLight(int height, bool record)
{
    int type = POINT_LIGHT;
    QString name = QStringLiteral("Point Light");
    if (m_eEditorType == OUTDOOR_SCENE_MODE) {
        type = DIRECTIONAL_LIGHT;
        name = QStringLiteral("Directional Light");
    } else if (m_eEditorType != INDOOR_SCENE_MODE) {
        return;
    }
    m_nDragEntityID = graphicsRoot()->AddLight(0.0f, static_cast<float>(height), 0.0f, VISIABLE_MASK_ALL, type,
                                               Color::WHITE, Color::WHITE);
    addLightToObjectBase(m_nDragEntityID, name, record);
}

// Looks up the graphics object first; if entityId is not a light, it warns and returns before any
// recording starts, so no object is created and BeginRecord is never left without EndRecord.
void GeneralImpliment::addLightToObjectBase(quint32 entityId, const QString& name, bool record)
{
    GraphicsRoot* root = graphicsRoot();
    auto* light = dynamic_cast<GraphicsLightObject*>(root->GetGraphicsObject(entityId));
    if (light == nullptr) {
        qCWarning(lcWorldEditor) << "no light to record for" << entityId;
        return;
    }
    // With record set, the whole object creation is one history record; without it, object-engine
    // recording is switched off around it, so nothing lands in undo.
    VeltaneDataLogSystem* history = VeltaneDataLogSystem::GetSingletonPtr();
    if (record)
        history->BeginRecord();
    else
        objectEngine()->DisableDataRecording();
    IObject& object = createObject(worldobject::SCENE_ENTITY);
    const quint32 objectId = object.GetId();
    // The type is read back from the Ogre light; with no Ogre light it falls back to POINT_LIGHT
    // (0).
    const int ogreType = light->GetLight() != nullptr ? static_cast<int>(light->GetLight()->getType()) : POINT_LIGHT;
    object.AddProperty(worldobject::ENTITY_SCENE, currentSceneID());
    object.AddProperty(worldobject::ENTITY_OBJECT_ID, objectId);
    object.AddProperty(worldobject::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_LIGHT));
    object.AddProperty(worldobject::ENTITY_NAME, name.toStdString());
    object.AddProperty(worldobject::LIGHT_POSITION, root->GetObjectPosition(entityId));
    object.AddProperty(worldobject::LIGHT_DIRECTION, light->GetDirection());
    object.AddProperty(worldobject::LIGHT_ATTENUATION, light->GetAttenuation());
    object.AddProperty(worldobject::LIGHT_CAST_SHADOW, true);
    object.AddProperty(worldobject::LIGHT_TYPE, ogreType);
    object.AddProperty(worldobject::LIGHT_DIFFUSE, Vector3(1.0f, 1.0f, 1.0f));
    object.AddProperty(worldobject::LIGHT_SPECULAR, Vector3(1.0f, 1.0f, 1.0f));
    // Only spot lights get cone settings; the type is compared with Ogre's LT_SPOTLIGHT.
    if (ogreType == Ogre::Light::LT_SPOTLIGHT)
        object.SetProperty(worldobject::LIGHT_SPOT, Vector3(0.3f, 0.4f, 1.0f));
    object.SetProperty(worldobject::LIGHT_INTENSITY, 1.0f);
    appendToSceneEntities(objectId);
    // EndRecord closes the record under the current sphere, which is then refreshed; the
    // unrecorded path only turns recording back on.
    if (record) {
        history->EndRecord(currentSphereID(), StringHelper::BLANK);
        refreshEditSphere(currentSphereID());
    } else {
        objectEngine()->EnableDataRecording();
    }
    // Keeps the graphics entity paired with its object id for the rest of the editor.
    m_hashEntityObject.insert(entityId, objectId);
    Q_EMIT MessageHandler::getInstance()->dragEntityIntoEditor(name, entityId, objectId);
}

void GeneralImpliment::addSphereTrigger()
{
    GraphicsRoot* root = graphicsRoot();
    const quint32 entityId = root->AddTrigger(SPHERE_TRIGGER, VISIABLE_MASK_SCENE_ENTITY);
    root->MoveObject(entityId, m_ptMousePress.x(), m_ptMousePress.y(), m_pWorldEditor->renderWindowId(),
                     !m_bEnableCollision);
    m_ptMousePress = QPoint(0, 0);
    addTriggerToObjectBase(entityId, SPHERE_TRIGGER);
}

void GeneralImpliment::addTriggerToObjectBase(quint32 entityId, quint32 shape)
{
    GraphicsRoot* root = graphicsRoot();
    // Null when the entity is not a CollisionTrigger; then no TRIGGER_SIZE is written.
    const auto* trigger = dynamic_cast<const CollisionTrigger*>(root->GetGraphicsObject(entityId));
    // The lambda fills the object that writeEntityObject creates; root, trigger and entityId are
    // captured by reference and used before the call returns.
    writeEntityObject(worldobject::SCENE_ENTITY, entityId, tr("Trigger"), [&](IObject& object) {
        object.SetProperty(worldobject::ENTITY_SCENE, currentSceneID());
        object.SetProperty(worldobject::ENTITY_OBJECT_ID, object.GetId());
        object.SetProperty(worldobject::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_TRIGGER));
        object.SetProperty(worldobject::TRIGGER_SHAPE, shape);
        object.SetProperty(worldobject::ENTITY_NAME, std::string("Trigger"));
        object.SetProperty(worldobject::POSITION, root->GetObjectPosition(entityId));
        if (trigger != nullptr)
            object.SetProperty(worldobject::TRIGGER_SIZE, trigger->GetSize());
    });
    refreshEditSphere(currentSphereID());
}

void GeneralImpliment::addStartPoint()
{
    GraphicsRoot* root = graphicsRoot();
    const quint32 entityId = root->AddStartPoint();
    root->MoveObject(entityId, m_ptMousePress.x(), m_ptMousePress.y(), m_pWorldEditor->renderWindowId(),
                     !m_bEnableCollision);
    m_ptMousePress = QPoint(0, 0);
    addStartPointToObjectBase(entityId);
}

// Unlike the trigger, the start point's object id is also appended to the current sphere through
// DataSphereManager before the sphere is refreshed.
void GeneralImpliment::addStartPointToObjectBase(quint32 entityId)
{
    const quint32 objectId =
        writeEntityObject(worldobject::SCENE_ENTITY, entityId, tr("Start Point"), [&](IObject& object) {
            object.SetProperty(worldobject::ENTITY_SCENE, currentSceneID());
            object.SetProperty(worldobject::ENTITY_OBJECT_ID, object.GetId());
            object.SetProperty(worldobject::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_START_POINT));
            object.SetProperty(worldobject::ENTITY_NAME, std::string("Start Point"));
            writeEntityTransform(object, entityId);
        });
    DataSphereManager::getInstance()->appendSphereObject(currentSphereID(), objectId);
    refreshEditSphere(currentSphereID());
}

void GeneralImpliment::addWayPoint()
{
    GraphicsRoot* root = graphicsRoot();
    const quint32 entityId = root->AddWayPoint(VISIABLE_MASK_SCENE_MARKER, 0);
    root->MoveObject(entityId, m_ptMousePress.x(), m_ptMousePress.y(), m_pWorldEditor->renderWindowId(),
                     !m_bEnableCollision);
    m_ptMousePress = QPoint(0, 0);
    // A way point needs a scene object: without one, the marker just placed is removed again and
    // nothing is written.
    IObject* scene = currentSceneObject();
    if (scene == nullptr) {
        root->RemoveObject(entityId);
        return;
    }
    if (!scene->HaveProperty(worldobject::SCENE_UNCLASSIFIED_GROUP)) {
        // The unclassified group is part of the scene from its first way point on.
        objectEngine()->DisableDataRecording();
        IObject& group = createObject(worldobject::WAY_POINT_GROUP);
        scene->SetProperty(worldobject::SCENE_UNCLASSIFIED_GROUP, group.GetId());
        group.AddEmptyProperty(worldobject::GROUP_WAY_POINTS);
        objectEngine()->EnableDataRecording();
        Q_EMIT MessageHandler::getInstance()->addUnclassifidWayPoints(group.GetId());
    }
    const QString name = tr("Way Point");
    quint32 objectId = worldobject::NONE;
    // Creating the point and appending it to the unclassified group form one recorded edit on the
    // current sphere; objectId is set inside the lambda for use after it.
    recordEdit(currentSphereID(), [&] {
        IObject& point = createObject(worldobject::WAY_POINT);
        objectId = point.GetId();
        point.SetProperty(worldobject::ENTITY_SCENE, currentSceneID());
        point.SetProperty(worldobject::ENTITY_OBJECT_ID, objectId);
        point.SetProperty(worldobject::ENTITY_KIND, static_cast<unsigned int>(OBJECT_TYPE_WAY_POINT));
        point.SetProperty(worldobject::ENTITY_NAME, name.toStdString());
        writeEntityTransform(point, entityId);
        IObject* group = objectEngine()->GetIObjectPtr((*scene)[worldobject::SCENE_UNCLASSIFIED_GROUP].AsUint32());
        // If the group id no longer resolves, the point stays created but joins no group.
        if (group == nullptr)
            return;
        // Re-adds the list when the group lacks it, so PushBack has a list to append to.
        if (!group->HaveProperty(worldobject::GROUP_WAY_POINTS))
            group->AddEmptyProperty(worldobject::GROUP_WAY_POINTS);
        group->PushBack(worldobject::GROUP_WAY_POINTS, objectId);
    });
    // Runs even when the group lookup failed, since the point object exists either way.
    m_hashEntityObject.insert(entityId, objectId);
    Q_EMIT MessageHandler::getInstance()->addWayPointInScene(name, entityId, objectId);
    refreshEditSphere(currentSphereID());
}

// Adds a named, empty way-point group to the scene's SCENE_WAY_POINT_GROUPS list with recording
// off, so the group is not undoable; nothing happens without a scene object.
void GeneralImpliment::addWayPointsObject()
{
    IObject* scene = currentSceneObject();
    if (scene == nullptr)
        return;
    objectEngine()->DisableDataRecording();
    IObject& group = createObject(worldobject::WAY_POINT_GROUP);
    group.SetProperty(worldobject::ENTITY_NAME, std::string("Way Points Group"));
    group.AddEmptyProperty(worldobject::GROUP_WAY_POINTS);
    if (!scene->HaveProperty(worldobject::SCENE_WAY_POINT_GROUPS))
        scene->AddEmptyProperty(worldobject::SCENE_WAY_POINT_GROUPS);
    scene->PushBack(worldobject::SCENE_WAY_POINT_GROUPS, group.GetId());
    objectEngine()->EnableDataRecording();
    Q_EMIT MessageHandler::getInstance()->addWayPointsCompleted(group.GetId());
}

} // namespace ns_zarn
