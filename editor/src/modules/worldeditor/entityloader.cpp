// Loading a scene's entities: one graphics object per entity object the scene lists, and its way points.
#include "entityloader.h"

#include "CameraObject.h"
#include "CollisionTrigger.h"
#include "GraphicsLightObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "StartPoint.h"
#include "editorcamera.h"
#include "entitybatch.h"
#include "entityplacement.h"
#include "generalimpliment.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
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
} // namespace

EntityLoader::EntityLoader(GeneralImpliment& general) : m_pGeneral(&general) {}

void EntityLoader::loadEntities()
{
    const IObject* scene = AbstractImpliment::currentSceneObject();
    if (scene == nullptr)
        return;
    EntityBatch::Scope batch(m_pGeneral->batch());
    if (scene->HaveProperty(worldobject::SCENE_ENTITIES)) {
        const VeltaneObjectProperty& entities = (*scene)[worldobject::SCENE_ENTITIES];
        EntityObjectMap& common = m_pGeneral->entityObjects();
        QHash<quint32, quint32>& resources = m_pGeneral->entityResources();
        common.reserve(common.size() + static_cast<int>(entities.Size()));
        resources.reserve(resources.size() + static_cast<int>(entities.Size()));
        for (auto it = entities.Begin(); it != entities.End(); ++it)
            loadEntity(it->AsUint32());
    }
    if (scene->HaveProperty(worldobject::SCENE_DEFAULT_START_POINT)) {
        const quint32 entityId =
            m_pGeneral->entityObjects().entityOf((*scene)[worldobject::SCENE_DEFAULT_START_POINT].AsUint32());
        if (auto* startPoint = dynamic_cast<StartPoint*>(m_pGeneral->graphicsRoot()->GetGraphicsObject(entityId)))
            startPoint->SetAsDefault(true);
    }
    loadWayPoints();
}

void EntityLoader::loadEntity(quint32 objectId)
{
    IObject* object = objectById(objectId);
    if (object == nullptr || !object->HaveProperty(worldobject::ENTITY_KIND)) {
        qCDebug(lcWorldEditor) << "GeneralImpliment::loadEntityByObjectID: no entity kind for" << objectId;
        return;
    }
    const quint32 kind = (*object)[worldobject::ENTITY_KIND].AsUint32();
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::loadEntityByObjectID:entity Type is" << kind;
    const quint32 entityId = build(*object, kind);
    if (entityId == EntityObjectMap::NONE)
        return;
    m_pGeneral->placement().setDragEntityId(entityId);
    Q_EMIT MessageHandler::getInstance()->dragEntityIntoEditor(entityName(*object), entityId, objectId);
    m_pGeneral->entityObjects().insert(entityId, objectId);
    qCDebug(lcWorldEditor) << "GeneralImpliment:loadEntityByObjectID is" << objectId;
}

quint32 EntityLoader::build(IObject& object, quint32 kind)
{
    GraphicsRoot* root = m_pGeneral->graphicsRoot();
    EntityPlacement& placement = m_pGeneral->placement();
    quint32 entityId = EntityObjectMap::NONE;
    switch (kind) {
    case OBJECT_TYPE_MESH:
        return buildMesh(object);
    case OBJECT_TYPE_PARTICLE_SYSTEM:
        if (!object.HaveProperty(worldobject::RESOURCE_ID))
            return EntityObjectMap::NONE;
        entityId = placement.addParticleSystem(object[worldobject::RESOURCE_ID].AsUint32());
        root->SetCastShadow(false, entityId);
        m_pGeneral->placeFromObject(entityId, object);
        return entityId;
    case OBJECT_TYPE_LIGHT:
        return buildLight(object);
    case OBJECT_TYPE_CHARACTER:
        if (!object.HaveProperty(worldobject::RESOURCE_ID))
            return EntityObjectMap::NONE;
        entityId = placement.addCharacter(object[worldobject::RESOURCE_ID].AsUint32());
        m_pGeneral->placeFromObject(entityId, object);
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
        m_pGeneral->placeFromObject(entityId, object);
        auto* trigger = dynamic_cast<CollisionTrigger*>(root->GetGraphicsObject(entityId));
        if (trigger != nullptr && object.HaveProperty(worldobject::TRIGGER_SIZE))
            trigger->SetSize(object[worldobject::TRIGGER_SIZE].AsVector3());
        return entityId;
    }
    case OBJECT_TYPE_START_POINT:
        entityId = root->AddStartPoint();
        m_pGeneral->placeFromObject(entityId, object);
        return entityId;
    case OBJECT_TYPE_CYLINDER_EFFECT:
    case OBJECT_TYPE_BOARD_EFFECT:
    case OBJECT_TYPE_BILLBOARD_EFFECT:
        if (!object.HaveProperty(worldobject::RESOURCE_ID))
            return EntityObjectMap::NONE;
        entityId = placement.add2DEffect(object[worldobject::RESOURCE_ID].AsUint32(), dropTypeOfEffectKind(kind), true);
        m_pGeneral->placeFromObject(entityId, object);
        if (object.HaveProperty(worldobject::ENTITY_SCALE))
            root->SetObjectScale(entityId, object[worldobject::ENTITY_SCALE].AsReal());
        return entityId;
    case OBJECT_TYPE_AIR_WALL:
        return buildAirWall(object);
    case OBJECT_TYPE_WAY_POINT:
        // Way points are built with their groups; an entry of the scene's list only
        // names one that exists already.
        return m_pGeneral->entityObjects().entityOf(object.GetId());
    default:
        return EntityObjectMap::NONE;
    }
}

quint32 EntityLoader::buildMesh(IObject& object)
{
    if (!object.HaveProperty(worldobject::ENTITY_MODEL_GROUP))
        return EntityObjectMap::NONE;
    GraphicsRoot* root = m_pGeneral->graphicsRoot();
    const quint32 group = object[worldobject::ENTITY_MODEL_GROUP].AsUint32();
    m_pGeneral->batch().loadModelGroup(group);
    const quint32 entityId = root->AddEntityByGroup(group, VISIABLE_MASK_SCENE_ENTITY, 0);
    if (entityId == EntityObjectMap::NONE)
        return EntityObjectMap::NONE;
    m_pGeneral->entityResources().insert(entityId, group);
    m_pGeneral->placeFromObject(entityId, object);
    if (object.HaveProperty(worldobject::ENTITY_SCALE))
        root->SetObjectScale(entityId, object[worldobject::ENTITY_SCALE].AsReal());
    if (object.HaveProperty(worldobject::ENTITY_BAKE_LIGHT_MAP))
        root->SetBakeLightMap(object[worldobject::ENTITY_BAKE_LIGHT_MAP].AsBool(), entityId);
    if (!object.HaveProperty(worldobject::ENTITY_RUNTIME_PHYSICS)) {
        // Older entities lack the switch: it is written once, off.
        recordEdit(AbstractImpliment::currentSphereID(),
                   [&object] { object.SetProperty(worldobject::ENTITY_RUNTIME_PHYSICS, false); });
    }
    root->SetRuntimePhysics(object[worldobject::ENTITY_RUNTIME_PHYSICS].AsBool(), entityId);
    return entityId;
}

quint32 EntityLoader::buildLight(const IObject& object)
{
    if (!object.HaveProperty(worldobject::LIGHT_TYPE))
        return EntityObjectMap::NONE;
    GraphicsRoot* root = m_pGeneral->graphicsRoot();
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

quint32 EntityLoader::buildCamera(const IObject& object)
{
    GraphicsRoot* root = m_pGeneral->graphicsRoot();
    EditorCamera& editorCamera = m_pGeneral->camera();
    if (auto* previous = dynamic_cast<CameraObject*>(root->GetGraphicsObject(editorCamera.currentCameraId())))
        previous->ShowCameraView(false);
    const quint32 entityId = root->AddCamera(VISIABLE_MASK_SCENE_MARKER);
    auto* camera = dynamic_cast<CameraObject*>(root->GetGraphicsObject(entityId));
    if (camera == nullptr)
        return EntityObjectMap::NONE;
    editorCamera.makeCurrent(entityId);
    m_pGeneral->placeFromObject(entityId, object);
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

quint32 EntityLoader::buildAirWall(const IObject& object)
{
    if (!object.HaveProperty(worldobject::AIR_WALL_POINTS))
        return EntityObjectMap::NONE;
    std::vector<Vector3> points;
    const VeltaneObjectProperty& stored = object[worldobject::AIR_WALL_POINTS];
    for (auto it = stored.Begin(); it != stored.End(); ++it)
        points.push_back(it->AsVector3());
    return points.empty() ? EntityObjectMap::NONE : m_pGeneral->graphicsRoot()->CreateAirWall(points);
}

void EntityLoader::loadWayPoints()
{
    const IObject* scene = AbstractImpliment::currentSceneObject();
    if (scene == nullptr || !scene->HaveProperty(worldobject::SCENE_UNCLASSIFIED_GROUP))
        return;
    QList<quint32> groups{(*scene)[worldobject::SCENE_UNCLASSIFIED_GROUP].AsUint32()};
    groups += listedIds(*scene, worldobject::SCENE_WAY_POINT_GROUPS);
    for (quint32 groupId : groups) {
        if (IObject* group = objectById(groupId))
            buildWayPointGroup(groupId, *group);
        else
            qCDebug(lcWorldEditor) << "GeneralImpliment::loadWayPoints: no way-point group" << groupId;
    }
}

void EntityLoader::buildWayPointGroup(quint32 groupId, IObject& group)
{
    GraphicsRoot* root = m_pGeneral->graphicsRoot();
    EntityObjectMap& common = m_pGeneral->entityObjects();
    if (!group.HaveProperty(worldobject::GROUP_WAY_POINTS))
        group.AddEmptyProperty(worldobject::GROUP_WAY_POINTS);
    QList<quint32> entityIds;
    QList<quint32> objectIds;
    QList<QString> names;
    for (quint32 objectId : listedIds(group, worldobject::GROUP_WAY_POINTS)) {
        const IObject* wayPoint = objectById(objectId);
        if (wayPoint == nullptr)
            continue;
        // A way point that is shown already (a group refilled by undo) keeps its object.
        quint32 entityId = common.entityOf(objectId);
        if (entityId == EntityObjectMap::NONE) {
            entityId = root->AddWayPoint(VISIABLE_MASK_SCENE_MARKER, 0);
            if (entityId == EntityObjectMap::NONE)
                continue;
            m_pGeneral->placeFromObject(entityId, *wayPoint);
            common.insert(entityId, objectId);
        }
        m_pGeneral->placement().setDragEntityId(entityId);
        entityIds.append(entityId);
        objectIds.append(objectId);
        names.append(entityName(*wayPoint));
    }
    Q_EMIT MessageHandler::getInstance()->loadWayPoints(groupId, entityIds, objectIds, names);
}

void EntityLoader::addByUndo(const QList<quint32>& objectIds)
{
    EntityBatch::Scope batch(m_pGeneral->batch());
    for (quint32 objectId : objectIds) {
        const IObject* object = objectById(objectId);
        // A way-point group comes back with its list of way points.
        if (object == nullptr || object->GetClass() == worldobject::WAY_POINT_GROUP)
            continue;
        loadEntity(objectId);
    }
    m_pGeneral->view().update();
}

void EntityLoader::refillWayPoints(quint32 groupId, ENUM_OBJECT_PROPERTY property)
{
    IObject* group = objectById(groupId);
    if (property != worldobject::GROUP_WAY_POINTS || group == nullptr ||
        !group->HaveProperty(worldobject::GROUP_WAY_POINTS))
        return;
    buildWayPointGroup(groupId, *group);
    m_pGeneral->view().update();
}

} // namespace ns_zarn
