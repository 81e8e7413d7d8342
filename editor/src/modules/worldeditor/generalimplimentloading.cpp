// Loading a scene's entities: one graphics object per entity object the scene lists, and its way points.
#include "generalimpliment.h"

#include "CameraObject.h"
#include "CollisionTrigger.h"
#include "GraphicsLightObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "StartPoint.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "recordedit.h"
#include "worldeditor.h"
#include "worldeditorlog.h"
#include "worldeditorobjectids.h"

#include <vector>

namespace ns_zarn {

namespace {
Vector3 vector3Of(const IObject& object, ENUM_OBJECT_PROPERTY property)
{
    return object.HaveProperty(property) ? object[property].AsVector3() : Vector3::ZERO;
}

QString nameOf(const IObject& object)
{
    return object.HaveProperty(worldobject::ENTITY_NAME)
               ? QString::fromStdString(object[worldobject::ENTITY_NAME].AsString())
               : QString();
}

IObject* objectOf(quint32 objectId)
{
    return VeltaneObjectEngine::GetSingletonPtr()->GetIObjectPtr(objectId);
}

// The graphics kind of an effect entity to the resource type its adder takes.
constexpr quint32 EFFECT_KIND_TO_RESOURCE_TYPE = OBJECT_TYPE_CYLINDER_EFFECT - DROP_CYLINDER_EFFECT;
} // namespace

// While batch loading, each model group is loaded only once; outside a batch, every call loads
// again.
void GeneralImpliment::loadModelGroup(quint32 group)
{
    if (m_BatchLoading && m_BatchModelGroups.contains(group))
        return;
    ResourceManager::GetSingletonPtr()->LoadResourceByGroup(group, true, false, 1);
    if (m_BatchLoading)
        m_BatchModelGroups.insert(group);
}

// Entities are built in the scene's list order. The default start point is marked only after all
// of them exist, since its object id must map to an entity. Way points come last.
void GeneralImpliment::loadEntities()
{
    const IObject* scene = currentSceneObject();
    if (scene == nullptr)
        return;
    ModelGroupBatch batch(*this);
    if (scene->HaveProperty(worldobject::SCENE_ENTITIES)) {
        const VeltaneObjectProperty& entities = (*scene)[worldobject::SCENE_ENTITIES];
        // The maps grow by the number of listed entities, ahead of the insertions.
        m_hashEntityObject.reserve(m_hashEntityObject.size() + static_cast<int>(entities.Size()));
        m_hashResource.reserve(m_hashResource.size() + static_cast<int>(entities.Size()));
        for (auto it = entities.Begin(); it != entities.End(); ++it)
            loadEntityByObjectID(it->AsUint32());
    }
    if (scene->HaveProperty(worldobject::SCENE_DEFAULT_START_POINT)) {
        const quint32 entityId =
            m_hashEntityObject.entityOf((*scene)[worldobject::SCENE_DEFAULT_START_POINT].AsUint32());
        if (auto* startPoint = dynamic_cast<StartPoint*>(graphicsRoot()->GetGraphicsObject(entityId)))
            startPoint->SetAsDefault(true);
    }
    loadWayPoints();
}

// Objects without a kind, and kinds that build nothing, are skipped without mapping. The last
// entity built is left in m_nDragEntityID.
void GeneralImpliment::loadEntityByObjectID(quint32 objectId)
{
    IObject* object = objectOf(objectId);
    if (object == nullptr || !object->HaveProperty(worldobject::ENTITY_KIND)) {
        qCDebug(lcWorldEditor) << "GeneralImpliment::loadEntityByObjectID: no entity kind for" << objectId;
        return;
    }
    const quint32 kind = (*object)[worldobject::ENTITY_KIND].AsUint32();
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::loadEntityByObjectID:entity Type is" << kind;
    const quint32 entityId = buildEntity(*object, kind);
    if (entityId == EntityObjectMap::NONE)
        return;
    m_nDragEntityID = entityId;
    Q_EMIT MessageHandler::getInstance()->dragEntityIntoEditor(nameOf(*object), entityId, objectId);
    m_hashEntityObject.insert(entityId, objectId);
    qCDebug(lcWorldEditor) << "GeneralImpliment:loadEntityByObjectID is" << objectId;
}

// Returns the new entity id, or NONE when the object lacks a field the kind needs or the kind is
// unknown.
quint32 GeneralImpliment::buildEntity(IObject& object, quint32 kind)
{
    GraphicsRoot* root = graphicsRoot();
    quint32 entityId = EntityObjectMap::NONE;
    switch (kind) {
    case OBJECT_TYPE_MESH:
        return buildMesh(object);
    case OBJECT_TYPE_PARTICLE_SYSTEM:
        if (!object.HaveProperty(worldobject::RESOURCE_ID))
            return EntityObjectMap::NONE;
        entityId = addParticleSystem(object[worldobject::RESOURCE_ID].AsUint32(), true);
        // Particle systems never cast shadows here.
        root->SetCastShadow(false, entityId);
        placeFromObject(entityId, object);
        return entityId;
    case OBJECT_TYPE_LIGHT:
        return buildLight(object);
    case OBJECT_TYPE_CHARACTER:
        if (!object.HaveProperty(worldobject::RESOURCE_ID))
            return EntityObjectMap::NONE;
        entityId = addCharacter(object[worldobject::RESOURCE_ID].AsUint32());
        placeFromObject(entityId, object);
        if (object.HaveProperty(worldobject::ENTITY_SCALE))
            root->SetObjectScale(entityId, object[worldobject::ENTITY_SCALE].AsReal());
        return entityId;
    case OBJECT_TYPE_CAMERA:
        return buildCamera(object);
    case OBJECT_TYPE_TRIGGER: {
        const quint32 shape =
            object.HaveProperty(worldobject::TRIGGER_SHAPE) ? object[worldobject::TRIGGER_SHAPE].AsUint32() : 0;
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::loadEntityByObjectID:trigger Type is" << shape;
        entityId = root->AddTrigger(shape, VISIABLE_MASK_SCENE_ENTITY);
        placeFromObject(entityId, object);
        auto* trigger = dynamic_cast<CollisionTrigger*>(root->GetGraphicsObject(entityId));
        if (trigger != nullptr && object.HaveProperty(worldobject::TRIGGER_SIZE))
            trigger->SetSize(object[worldobject::TRIGGER_SIZE].AsVector3());
        return entityId;
    }
    case OBJECT_TYPE_START_POINT:
        entityId = root->AddStartPoint();
        placeFromObject(entityId, object);
        return entityId;
    case OBJECT_TYPE_CYLINDER_EFFECT:
    case OBJECT_TYPE_BOARD_EFFECT:
    case OBJECT_TYPE_BILLBOARD_EFFECT:
        if (!object.HaveProperty(worldobject::RESOURCE_ID))
            return EntityObjectMap::NONE;
        // The offset maps the cylinder kind to DROP_CYLINDER_EFFECT, and each effect kind after it
        // to the value that lies the same distance past DROP_CYLINDER_EFFECT.
        entityId = add2DEffect(object[worldobject::RESOURCE_ID].AsUint32(), kind - EFFECT_KIND_TO_RESOURCE_TYPE, true);
        placeFromObject(entityId, object);
        if (object.HaveProperty(worldobject::ENTITY_SCALE))
            root->SetObjectScale(entityId, object[worldobject::ENTITY_SCALE].AsReal());
        return entityId;
    case OBJECT_TYPE_AIR_WALL:
        return buildAirWall(object);
    // At first load the way points are not mapped yet, so this gives NONE and they are built later
    // by loadWayPoints.
    case OBJECT_TYPE_WAY_POINT:
        // Way points are built with their groups; an entry of the scene's list only
        // names one that exists already.
        return m_hashEntityObject.entityOf(object.GetId());
    default:
        return EntityObjectMap::NONE;
    }
}

// The model group is loaded before the entity is added from it. The entity is then filed under
// that group, so paste and deletion by resource can find it.
quint32 GeneralImpliment::buildMesh(IObject& object)
{
    if (!object.HaveProperty(worldobject::ENTITY_MODEL_GROUP))
        return EntityObjectMap::NONE;
    GraphicsRoot* root = graphicsRoot();
    const quint32 group = object[worldobject::ENTITY_MODEL_GROUP].AsUint32();
    loadModelGroup(group);
    const quint32 entityId = root->AddEntityByGroup(group, VISIABLE_MASK_SCENE_ENTITY, 0);
    if (entityId == EntityObjectMap::NONE)
        return EntityObjectMap::NONE;
    m_hashResource.insert(entityId, group);
    placeFromObject(entityId, object);
    if (object.HaveProperty(worldobject::ENTITY_SCALE))
        root->SetObjectScale(entityId, object[worldobject::ENTITY_SCALE].AsReal());
    if (object.HaveProperty(worldobject::ENTITY_BAKE_LIGHT_MAP))
        root->SetBakeLightMap(object[worldobject::ENTITY_BAKE_LIGHT_MAP].AsBool(), entityId);
    // The default is written as a recorded edit, so it reaches the object's history like any other
    // change.
    if (!object.HaveProperty(worldobject::ENTITY_RUNTIME_PHYSICS)) {
        // Older entities lack the switch: it is written once, off.
        recordEdit(currentSphereID(), [&object] { object.SetProperty(worldobject::ENTITY_RUNTIME_PHYSICS, false); });
    }
    root->SetRuntimePhysics(object[worldobject::ENTITY_RUNTIME_PHYSICS].AsBool(), entityId);
    return entityId;
}

// Stored light types above spot fall back to point. Missing position or colour vectors are zero,
// and both colours get alpha 1.
quint32 GeneralImpliment::buildLight(const IObject& object)
{
    if (!object.HaveProperty(worldobject::LIGHT_TYPE))
        return EntityObjectMap::NONE;
    GraphicsRoot* root = graphicsRoot();
    const quint32 storedType = object[worldobject::LIGHT_TYPE].AsUint32();
    const int type =
        storedType <= GraphicsLightObject::TYPE_SPOT ? static_cast<int>(storedType) : GraphicsLightObject::TYPE_POINT;
    const Vector3 position = vector3Of(object, worldobject::LIGHT_POSITION);
    const Vector3 diffuse = vector3Of(object, worldobject::LIGHT_DIFFUSE);
    const Vector3 specular = vector3Of(object, worldobject::LIGHT_SPECULAR);
    const quint32 entityId =
        root->AddLight(position.x, position.y, position.z, VISIABLE_MASK_ALL, type,
                       Color(diffuse.x, diffuse.y, diffuse.z, 1.0f), Color(specular.x, specular.y, specular.z, 1.0f));
    auto* light = dynamic_cast<GraphicsLightObject*>(root->GetGraphicsObject(entityId));
    // When the added object is not a light, its id is still returned, just without the optional
    // settings.
    if (light == nullptr)
        return entityId;
    if (object.HaveProperty(worldobject::LIGHT_ATTENUATION))
        light->SetAttenuation(object[worldobject::LIGHT_ATTENUATION].AsVector4());
    if (object.HaveProperty(worldobject::ENTITY_ORIENTATION)) {
        const Vector4 q = object[worldobject::ENTITY_ORIENTATION].AsVector4();
        light->SetOrientation(Quaternion(q.w, q.x, q.y, q.z));
    }
    if (object.HaveProperty(worldobject::LIGHT_CAST_SHADOW))
        light->CastShadow(object[worldobject::LIGHT_CAST_SHADOW].AsBool());
    if (object.HaveProperty(worldobject::LIGHT_SPOT))
        light->SetSpotlightParam(object[worldobject::LIGHT_SPOT].AsVector3());
    return entityId;
}

// Each loaded camera becomes current and hides the one before it, so the last camera in the
// scene's list ends up current.
quint32 GeneralImpliment::buildCamera(const IObject& object)
{
    GraphicsRoot* root = graphicsRoot();
    if (auto* previous = dynamic_cast<CameraObject*>(root->GetGraphicsObject(m_nCurrentCameraID)))
        previous->ShowCameraView(false);
    const quint32 entityId = root->AddCamera(VISIABLE_MASK_SCENE_MARKER);
    auto* camera = dynamic_cast<CameraObject*>(root->GetGraphicsObject(entityId));
    if (camera == nullptr)
        return EntityObjectMap::NONE;
    m_nCurrentCameraID = entityId;
    camera->ShowCameraView(true);
    placeFromObject(entityId, object);
    if (object.HaveProperty(worldobject::CAMERA_NEAR_CLIP))
        camera->SetNearClipDistance(object[worldobject::CAMERA_NEAR_CLIP].AsReal());
    if (object.HaveProperty(worldobject::CAMERA_FAR_CLIP))
        camera->SetFarClipDistance(object[worldobject::CAMERA_FAR_CLIP].AsReal());
    if (object.HaveProperty(worldobject::CAMERA_FOV))
        camera->SetFov(object[worldobject::CAMERA_FOV].AsReal());
    if (object.HaveProperty(worldobject::CAMERA_PERSPECTIVE))
        camera->SetProjectionType(object[worldobject::CAMERA_PERSPECTIVE].AsBool() ? Ogre::PT_PERSPECTIVE
                                                                                   : Ogre::PT_ORTHOGRAPHIC);
    if (object.HaveProperty(worldobject::CAMERA_MODE))
        camera->m_CameraMode = static_cast<uint16_t>(object[worldobject::CAMERA_MODE].AsUint32() & 0xFFFFu);
    return entityId;
}

// Points keep their stored order. An empty list builds no wall.
quint32 GeneralImpliment::buildAirWall(const IObject& object)
{
    if (!object.HaveProperty(worldobject::AIR_WALL_POINTS))
        return EntityObjectMap::NONE;
    std::vector<Vector3> points;
    const VeltaneObjectProperty& stored = object[worldobject::AIR_WALL_POINTS];
    for (auto it = stored.Begin(); it != stored.End(); ++it)
        points.push_back(it->AsVector3());
    return points.empty() ? EntityObjectMap::NONE : graphicsRoot()->CreateAirWall(points);
}

// The unclassified group is built first, followed by each way point group the scene lists. Groups
// whose object is missing are only logged.
void GeneralImpliment::loadWayPoints()
{
    const IObject* scene = currentSceneObject();
    if (scene == nullptr || !scene->HaveProperty(worldobject::SCENE_UNCLASSIFIED_GROUP))
        return;
    QList<quint32> groups{(*scene)[worldobject::SCENE_UNCLASSIFIED_GROUP].AsUint32()};
    if (scene->HaveProperty(worldobject::SCENE_WAY_POINT_GROUPS)) {
        const VeltaneObjectProperty& further = (*scene)[worldobject::SCENE_WAY_POINT_GROUPS];
        for (auto it = further.Begin(); it != further.End(); ++it)
            groups.append(it->AsUint32());
    }
    for (quint32 groupId : groups) {
        if (IObject* group = objectOf(groupId))
            buildWayPointGroup(groupId, *group);
        else
            qCDebug(lcWorldEditor) << "GeneralImpliment::loadWayPoints: no way-point group" << groupId;
    }
}

// A group without a way point list gets an empty one, so it always has the list afterwards.
// Missing way point objects are skipped, and one that is already shown is reused rather than built
// twice.
void GeneralImpliment::buildWayPointGroup(quint32 groupId, IObject& group)
{
    GraphicsRoot* root = graphicsRoot();
    if (!group.HaveProperty(worldobject::GROUP_WAY_POINTS))
        group.AddEmptyProperty(worldobject::GROUP_WAY_POINTS);
    QList<quint32> entityIds;
    QList<quint32> objectIds;
    QList<QString> names;
    const VeltaneObjectProperty& wayPoints = group[worldobject::GROUP_WAY_POINTS];
    for (auto it = wayPoints.Begin(); it != wayPoints.End(); ++it) {
        const quint32 objectId = it->AsUint32();
        const IObject* wayPoint = objectOf(objectId);
        if (wayPoint == nullptr)
            continue;
        // A way point that is shown already (a group refilled by undo) keeps its object.
        quint32 entityId = m_hashEntityObject.entityOf(objectId);
        if (entityId == EntityObjectMap::NONE) {
            // A way point the root cannot add is left out of the lists sent to listeners.
            entityId = root->AddWayPoint(VISIABLE_MASK_SCENE_MARKER, 0);
            if (entityId == EntityObjectMap::NONE)
                continue;
            placeFromObject(entityId, *wayPoint);
            m_hashEntityObject.insert(entityId, objectId);
        }
        m_nDragEntityID = entityId;
        entityIds.append(entityId);
        objectIds.append(objectId);
        names.append(nameOf(*wayPoint));
    }
    // The three lists match index by index: entity, object and name of each way point shown.
    Q_EMIT MessageHandler::getInstance()->loadWayPoints(groupId, entityIds, objectIds, names);
}

} // namespace ns_zarn
