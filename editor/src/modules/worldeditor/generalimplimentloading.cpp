// Loading a scene's entities: one graphics object per entity object the scene lists, and its way points.
#include "generalimpliment.h"

#include "CameraObject.h"
#include "CollisionTrigger.h"
#include "DesignRecordIds.h"
#include "GraphicsLightObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "ResourceManager.h"
#include "SceneEntityRecord.h"
#include "StartPoint.h"
#include "VeltaneObjectEngine.h"
#include "messagehandler/messagehandler.h"
#include "recordedit.h"
#include "worldeditor.h"
#include "worldeditorlog.h"

#include <vector>

namespace ns_zarn {

namespace {
QString nameOf(const IObject& object)
{
    return object.HaveProperty(design::ENTITY_NAME) ? QString::fromStdString(object[design::ENTITY_NAME].AsString())
                                                    : QString();
}

// Moves and turns a graphics object as its entity's record places it (what the record
// lacks stays as the graphics library made it); with the scale too.
void place(GraphicsRoot& root, quint32 entityId, const design::SceneEntityRecord& entity)
{
    if (entity.position)
        root.SetObjectPosition(entityId, *entity.position);
    if (entity.orientation)
        root.SetObjectOritention(entityId, *entity.orientation);
}

void placeAndScale(GraphicsRoot& root, quint32 entityId, const design::SceneEntityRecord& entity)
{
    place(root, entityId, entity);
    if (entity.scale)
        root.SetObjectScale(entityId, *entity.scale);
}

IObject* objectOf(quint32 objectId)
{
    return VeltaneObjectEngine::GetSingletonPtr()->GetIObjectPtr(objectId);
}

// The graphics kind of an effect entity to the resource type its adder takes.
constexpr quint32 EFFECT_KIND_TO_RESOURCE_TYPE =
    static_cast<quint32>(design::EntityKind::CYLINDER_EFFECT) - DROP_CYLINDER_EFFECT;
} // namespace

void GeneralImpliment::loadModelGroup(quint32 group)
{
    if (m_BatchLoading && m_BatchModelGroups.contains(group))
        return;
    ResourceManager::GetSingletonPtr()->LoadResourceByGroup(group, true, false, 1);
    if (m_BatchLoading)
        m_BatchModelGroups.insert(group);
}

void GeneralImpliment::loadEntities()
{
    const IObject* scene = currentSceneObject();
    if (scene == nullptr)
        return;
    ModelGroupBatch batch(*this);
    if (scene->HaveProperty(design::SCENE_ENTITIES)) {
        const VeltaneObjectProperty& entities = (*scene)[design::SCENE_ENTITIES];
        m_hashEntityObject.reserve(m_hashEntityObject.size() + static_cast<int>(entities.Size()));
        m_hashResource.reserve(m_hashResource.size() + static_cast<int>(entities.Size()));
        for (auto it = entities.Begin(); it != entities.End(); ++it)
            loadEntityByObjectID(it->AsUint32());
    }
    if (scene->HaveProperty(design::SCENE_DEFAULT_START_POINT)) {
        const quint32 entityId = m_hashEntityObject.entityOf((*scene)[design::SCENE_DEFAULT_START_POINT].AsUint32());
        if (auto* startPoint = dynamic_cast<StartPoint*>(graphicsRoot()->GetGraphicsObject(entityId)))
            startPoint->SetAsDefault(true);
    }
    loadWayPoints();
}

void GeneralImpliment::loadEntityByObjectID(quint32 objectId)
{
    IObject* object = objectOf(objectId);
    const design::SceneEntityRecord entity =
        object != nullptr ? design::ReadSceneEntity(*object) : design::SceneEntityRecord();
    if (!entity.kind) {
        qCDebug(lcWorldEditor) << "GeneralImpliment::loadEntityByObjectID: no entity kind for" << objectId;
        return;
    }
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::loadEntityByObjectID:entity Type is"
                           << static_cast<quint32>(*entity.kind);
    const quint32 entityId = buildEntity(*object, entity);
    if (entityId == EntityObjectMap::NONE)
        return;
    m_nDragEntityID = entityId;
    Q_EMIT MessageHandler::getInstance()->dragEntityIntoEditor(QString::fromStdString(entity.name), entityId, objectId);
    m_hashEntityObject.insert(entityId, objectId);
    qCDebug(lcWorldEditor) << "GeneralImpliment:loadEntityByObjectID is" << objectId;
}

quint32 GeneralImpliment::buildEntity(IObject& object, const design::SceneEntityRecord& entity)
{
    using design::EntityKind;
    GraphicsRoot* root = graphicsRoot();
    quint32 entityId = EntityObjectMap::NONE;
    switch (*entity.kind) {
    case EntityKind::MESH:
        return buildMesh(object, entity);
    case EntityKind::PARTICLE_SYSTEM:
        if (!entity.resource)
            return EntityObjectMap::NONE;
        entityId = addParticleSystem(*entity.resource, true);
        root->SetCastShadow(false, entityId);
        place(*root, entityId, entity);
        return entityId;
    case EntityKind::LIGHT:
        return buildLight(entity);
    case EntityKind::CHARACTER:
        if (!entity.resource)
            return EntityObjectMap::NONE;
        entityId = addCharacter(*entity.resource);
        placeAndScale(*root, entityId, entity);
        return entityId;
    case EntityKind::CAMERA:
        return buildCamera(entity);
    case EntityKind::TRIGGER: {
        const quint32 shape = entity.trigger.shape.value_or(0);
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::loadEntityByObjectID:trigger Type is" << shape;
        entityId = root->AddTrigger(shape, VISIABLE_MASK_SCENE_ENTITY);
        place(*root, entityId, entity);
        auto* trigger = dynamic_cast<CollisionTrigger*>(root->GetGraphicsObject(entityId));
        if (trigger != nullptr && entity.trigger.size)
            trigger->SetSize(*entity.trigger.size);
        return entityId;
    }
    case EntityKind::START_POINT:
        entityId = root->AddStartPoint();
        place(*root, entityId, entity);
        return entityId;
    case EntityKind::CYLINDER_EFFECT:
    case EntityKind::BOARD_EFFECT:
    case EntityKind::BILLBOARD_EFFECT:
        if (!entity.resource)
            return EntityObjectMap::NONE;
        entityId =
            add2DEffect(*entity.resource, static_cast<quint32>(*entity.kind) - EFFECT_KIND_TO_RESOURCE_TYPE, true);
        placeAndScale(*root, entityId, entity);
        return entityId;
    case EntityKind::AIR_WALL:
        return buildAirWall(entity);
    case EntityKind::WAY_POINT:
        // Way points are built with their groups; an entry of the scene's list only
        // names one that exists already.
        return m_hashEntityObject.entityOf(entity.objectId);
    default:
        return EntityObjectMap::NONE;
    }
}

quint32 GeneralImpliment::buildMesh(IObject& object, const design::SceneEntityRecord& entity)
{
    if (!entity.modelGroup)
        return EntityObjectMap::NONE;
    GraphicsRoot* root = graphicsRoot();
    const quint32 group = *entity.modelGroup;
    loadModelGroup(group);
    const quint32 entityId = root->AddEntityByGroup(group, VISIABLE_MASK_SCENE_ENTITY, 0);
    if (entityId == EntityObjectMap::NONE)
        return EntityObjectMap::NONE;
    m_hashResource.insert(entityId, group);
    placeAndScale(*root, entityId, entity);
    if (entity.bakeLightMap)
        root->SetBakeLightMap(*entity.bakeLightMap, entityId);
    if (!entity.runtimePhysics) {
        // Older entities lack the switch: it is written once, off.
        recordEdit(currentSphereID(), [&object] { object.SetProperty(design::ENTITY_RUNTIME_PHYSICS, false); });
    }
    root->SetRuntimePhysics(entity.runtimePhysics.value_or(false), entityId);
    return entityId;
}

quint32 GeneralImpliment::buildLight(const design::SceneEntityRecord& entity)
{
    const design::SceneEntityRecord::Light& stored = entity.light;
    if (!stored.type)
        return EntityObjectMap::NONE;
    GraphicsRoot* root = graphicsRoot();
    const int type = *stored.type <= GraphicsLightObject::TYPE_SPOT ? static_cast<int>(*stored.type)
                                                                    : GraphicsLightObject::TYPE_POINT;
    const Vector3 position = stored.position.value_or(Vector3::ZERO);
    const Vector3 diffuse = stored.diffuse.value_or(Vector3::ZERO);
    const Vector3 specular = stored.specular.value_or(Vector3::ZERO);
    const quint32 entityId =
        root->AddLight(position.x, position.y, position.z, VISIABLE_MASK_ALL, type,
                       Color(diffuse.x, diffuse.y, diffuse.z, 1.0f), Color(specular.x, specular.y, specular.z, 1.0f));
    auto* light = dynamic_cast<GraphicsLightObject*>(root->GetGraphicsObject(entityId));
    if (light == nullptr)
        return entityId;
    if (stored.attenuation)
        light->SetAttenuation(*stored.attenuation);
    if (entity.orientation) {
        const Vector4& q = *entity.orientation;
        light->SetOrientation(Quaternion(q.w, q.x, q.y, q.z));
    }
    if (stored.castShadow)
        light->CastShadow(*stored.castShadow);
    if (stored.spot)
        light->SetSpotlightParam(*stored.spot);
    return entityId;
}

quint32 GeneralImpliment::buildCamera(const design::SceneEntityRecord& entity)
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
    place(*root, entityId, entity);
    const design::SceneEntityRecord::Camera& lens = entity.camera;
    if (lens.nearClip)
        camera->SetNearClipDistance(*lens.nearClip);
    if (lens.farClip)
        camera->SetFarClipDistance(*lens.farClip);
    if (lens.fov)
        camera->SetFov(*lens.fov);
    if (lens.perspective)
        camera->SetProjectionType(*lens.perspective ? Ogre::PT_PERSPECTIVE : Ogre::PT_ORTHOGRAPHIC);
    if (lens.mode)
        camera->m_CameraMode = static_cast<uint16_t>(*lens.mode & 0xFFFFu);
    return entityId;
}

quint32 GeneralImpliment::buildAirWall(const design::SceneEntityRecord& entity)
{
    return entity.airWallPoints.empty() ? EntityObjectMap::NONE : graphicsRoot()->CreateAirWall(entity.airWallPoints);
}

void GeneralImpliment::loadWayPoints()
{
    const IObject* scene = currentSceneObject();
    if (scene == nullptr || !scene->HaveProperty(design::SCENE_UNCLASSIFIED_GROUP))
        return;
    QList<quint32> groups{(*scene)[design::SCENE_UNCLASSIFIED_GROUP].AsUint32()};
    if (scene->HaveProperty(design::SCENE_WAY_POINT_GROUPS)) {
        const VeltaneObjectProperty& further = (*scene)[design::SCENE_WAY_POINT_GROUPS];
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

void GeneralImpliment::buildWayPointGroup(quint32 groupId, IObject& group)
{
    GraphicsRoot* root = graphicsRoot();
    if (!group.HaveProperty(design::GROUP_WAY_POINTS))
        group.AddEmptyProperty(design::GROUP_WAY_POINTS);
    QList<quint32> entityIds;
    QList<quint32> objectIds;
    QList<QString> names;
    const VeltaneObjectProperty& wayPoints = group[design::GROUP_WAY_POINTS];
    for (auto it = wayPoints.Begin(); it != wayPoints.End(); ++it) {
        const quint32 objectId = it->AsUint32();
        const IObject* wayPoint = objectOf(objectId);
        if (wayPoint == nullptr)
            continue;
        // A way point that is shown already (a group refilled by undo) keeps its object.
        quint32 entityId = m_hashEntityObject.entityOf(objectId);
        if (entityId == EntityObjectMap::NONE) {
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
    Q_EMIT MessageHandler::getInstance()->loadWayPoints(groupId, entityIds, objectIds, names);
}

} // namespace ns_zarn
