// Loading a scene's entities: one graphics object per entity object the scene lists, and its way points.
#include "entityloader.h"

#include "CameraObject.h"
#include "CollisionTrigger.h"
#include "DesignRecordIds.h"
#include "GraphicsLightObject.h"
#include "GraphicsRoot.h"
#include "IObject.h"
#include "SceneEntityRecord.h"
#include "StartPoint.h"
#include "abstractimpliment.h"
#include "editorcamera.h"
#include "entitybatch.h"
#include "entityplacement.h"
#include "messagehandler/messagehandler.h"
#include "objectaccess.h"
#include "recordedit.h"
#include "sceneentities.h"
#include "worldeditor.h"
#include "worldeditorcontext.h"
#include "worldeditorlog.h"

#include <vector>

namespace ns_zarn {

namespace {

// An effect entity's kind is the graphics object type its adder makes.
static_assert(static_cast<quint32>(design::EntityKind::CYLINDER_EFFECT) == OBJECT_TYPE_CYLINDER_EFFECT &&
              static_cast<quint32>(design::EntityKind::BOARD_EFFECT) == OBJECT_TYPE_BOARD_EFFECT &&
              static_cast<quint32>(design::EntityKind::BILLBOARD_EFFECT) == OBJECT_TYPE_BILLBOARD_EFFECT);

// Moves and turns a graphics object as its entity's record places it (what the record
// lacks stays as the graphics library made it); with the scale too.
void place(GraphicsRoot& root, quint32 entityId, const design::SceneEntityRecord& entity)
{
    // Only the fields the record holds are applied; a missing position or orientation leaves the
    // graphics object as it was made.
    if (entity.position)
        root.SetObjectPosition(entityId, *entity.position);
    if (entity.orientation)
        root.SetObjectOritention(entityId, *entity.orientation);
}

// The same as place, with the record's scale applied after position and orientation when present.
void placeAndScale(GraphicsRoot& root, quint32 entityId, const design::SceneEntityRecord& entity)
{
    place(root, entityId, entity);
    if (entity.scale)
        root.SetObjectScale(entityId, *entity.scale);
}

} // namespace

EntityLoader::EntityLoader(WorldEditorContext& context) : m_pContext(&context) {}

void EntityLoader::loadEntities()
{
    // Without a current scene nothing is loaded, not even way points.
    const IObject* scene = AbstractImpliment::currentSceneObject();
    if (scene == nullptr)
        return;
    // The whole load, way points included, runs inside one EntityBatch scope that ends when this
    // function returns.
    EntityBatch::Scope batch(m_pContext->batch());
    if (scene->HaveProperty(design::SCENE_ENTITIES)) {
        const VeltaneObjectProperty& entities = (*scene)[design::SCENE_ENTITIES];
        EntityObjectMap& common = m_pContext->entities().entityObjects();
        QHash<quint32, quint32>& resources = m_pContext->entities().entityResources();
        // Both maps get room for one more entry per listed entity on top of what they already
        // hold.
        common.reserve(common.size() + static_cast<int>(entities.Size()));
        resources.reserve(resources.size() + static_cast<int>(entities.Size()));
        for (auto it = entities.Begin(); it != entities.End(); ++it)
            loadEntity(it->AsUint32());
    }
    // The default start point is resolved only after every listed entity is loaded and mapped,
    // because entityOf reads the map that loadEntity fills. If the stored object's entity is not a
    // StartPoint, nothing is marked.
    if (scene->HaveProperty(design::SCENE_DEFAULT_START_POINT)) {
        const quint32 entityId =
            m_pContext->entities().entityObjects().entityOf((*scene)[design::SCENE_DEFAULT_START_POINT].AsUint32());
        if (auto* startPoint = dynamic_cast<StartPoint*>(m_pContext->graphicsRoot()->GetGraphicsObject(entityId)))
            startPoint->SetAsDefault(true);
    }
    // Way points come last. Until then, a way-point entry in the scene's list finds no entity in
    // build and is skipped.
    loadWayPoints();
}

void EntityLoader::loadEntity(quint32 objectId)
{
    IObject* object = objectById(objectId);
    const design::SceneEntityRecord entity =
        object != nullptr ? design::ReadSceneEntity(*object) : design::SceneEntityRecord();
    // An object that cannot be found, or whose record has no kind, is skipped with a warning and
    // gets no graphics object.
    if (!entity.kind) {
        qCWarning(lcWorldEditor) << "GeneralImpliment::loadEntityByObjectID: no entity kind for" << objectId;
        return;
    }
    qCDebug(lcWorldEditor) << "WorldEditorPrivate::loadEntityByObjectID:entity Type is"
                           << static_cast<quint32>(*entity.kind);
    const quint32 entityId = build(*object, entity);
    // When build makes nothing, the entity is neither announced nor mapped.
    if (entityId == EntityObjectMap::NONE)
        return;
    // The drag id is set before the announcement. The entity and object pair is mapped only after
    // the signal is emitted.
    m_pContext->placement().setDragEntityId(entityId);
    Q_EMIT MessageHandler::getInstance()->dragEntityIntoEditor(QString::fromStdString(entity.name), entityId, objectId);
    m_pContext->entities().entityObjects().insert(entityId, objectId);
    qCDebug(lcWorldEditor) << "GeneralImpliment:loadEntityByObjectID is" << objectId;
}

quint32 EntityLoader::build(IObject& object, const design::SceneEntityRecord& entity)
{
    using design::EntityKind;
    GraphicsRoot* root = m_pContext->graphicsRoot();
    EntityPlacement& placement = m_pContext->placement();
    quint32 entityId = EntityObjectMap::NONE;
    switch (*entity.kind) {
    case EntityKind::MESH:
        return buildMesh(object, entity);
    case EntityKind::PARTICLE_SYSTEM:
        if (!entity.resource)
            return EntityObjectMap::NONE;
        // Particle systems need a resource, never cast shadows and are moved and turned but not
        // scaled.
        entityId = placement.addParticleSystem(*entity.resource);
        root->SetCastShadow(false, entityId);
        place(*root, entityId, entity);
        return entityId;
    case EntityKind::LIGHT:
        return buildLight(entity);
    case EntityKind::CHARACTER:
        if (!entity.resource)
            return EntityObjectMap::NONE;
        entityId = placement.addCharacter(*entity.resource);
        placeAndScale(*root, entityId, entity);
        return entityId;
    case EntityKind::CAMERA:
        return buildCamera(entity);
    case EntityKind::TRIGGER: {
        // A trigger record without a shape builds shape 0.
        const quint32 shape = entity.trigger.shape.value_or(0);
        qCDebug(lcWorldEditor) << "WorldEditorPrivate::loadEntityByObjectID:trigger Type is" << shape;
        entityId = root->AddTrigger(shape, VISIABLE_MASK_SCENE_ENTITY);
        place(*root, entityId, entity);
        auto* trigger = dynamic_cast<CollisionTrigger*>(root->GetGraphicsObject(entityId));
        // The size is applied only when the graphics object is a CollisionTrigger and the record
        // holds a size.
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
        // The effect kind goes through ResourceKindPlacedAs. The static_assert above keeps the
        // three effect kind values equal to their graphics object types.
        entityId = placement.add2DEffect(*entity.resource, ResourceKindPlacedAs(*entity.kind), true);
        placeAndScale(*root, entityId, entity);
        return entityId;
    case EntityKind::AIR_WALL:
        return buildAirWall(entity);
    case EntityKind::WAY_POINT:
        // Way points are built with their groups; an entry of the scene's list only
        // names one that exists already.
        return m_pContext->entities().entityObjects().entityOf(entity.objectId);
    default:
        // Any other kind builds nothing.
        return EntityObjectMap::NONE;
    }
}

quint32 EntityLoader::buildMesh(IObject& object, const design::SceneEntityRecord& entity)
{
    if (!entity.modelGroup)
        return EntityObjectMap::NONE;
    GraphicsRoot* root = m_pContext->graphicsRoot();
    const quint32 group = *entity.modelGroup;
    // The model group is loaded through the batch before an entity is added from it.
    m_pContext->batch().loadModelGroup(group);
    const quint32 entityId = root->AddEntityByGroup(group, VISIABLE_MASK_SCENE_ENTITY, 0);
    if (entityId == EntityObjectMap::NONE)
        return EntityObjectMap::NONE;
    // The entity is mapped to its model group as its resource; a failed add above leaves this map
    // untouched.
    m_pContext->entities().entityResources().insert(entityId, group);
    placeAndScale(*root, entityId, entity);
    if (entity.bakeLightMap)
        root->SetBakeLightMap(*entity.bakeLightMap, entityId);
    if (!entity.runtimePhysics) {
        // Older entities lack the switch: it is written once, off.
        recordEdit(AbstractImpliment::currentSphereID(),
                   [&object] { object.SetProperty(design::ENTITY_RUNTIME_PHYSICS, false); });
    }
    // A missing switch reads as off, the same value just written into the object.
    root->SetRuntimePhysics(entity.runtimePhysics.value_or(false), entityId);
    return entityId;
}

quint32 EntityLoader::buildLight(const design::SceneEntityRecord& entity)
{
    const design::SceneEntityRecord::Light& stored = entity.light;
    if (!stored.type)
        return EntityObjectMap::NONE;
    GraphicsRoot* root = m_pContext->graphicsRoot();
    // A stored type above TYPE_SPOT falls back to a point light; for example, TYPE_SPOT + 1 gives
    // TYPE_POINT.
    const int type = *stored.type <= GraphicsLightObject::TYPE_SPOT ? static_cast<int>(*stored.type)
                                                                    : GraphicsLightObject::TYPE_POINT;
    // Missing position and colours become zero. Both colours get alpha 1.
    const Vector3 position = stored.position.value_or(Vector3::ZERO);
    const Vector3 diffuse = stored.diffuse.value_or(Vector3::ZERO);
    const Vector3 specular = stored.specular.value_or(Vector3::ZERO);
    const quint32 entityId =
        root->AddLight(position.x, position.y, position.z, VISIABLE_MASK_ALL, type,
                       Color(diffuse.x, diffuse.y, diffuse.z, 1.0f), Color(specular.x, specular.y, specular.z, 1.0f));
    auto* light = dynamic_cast<GraphicsLightObject*>(root->GetGraphicsObject(entityId));
    // If the graphics object is not a GraphicsLightObject, its id is still returned, without
    // attenuation, orientation, shadow or spot settings.
    if (light == nullptr)
        return entityId;
    if (stored.attenuation)
        light->SetAttenuation(*stored.attenuation);
    if (entity.orientation) {
        const Vector4& q = *entity.orientation;
        // The stored Vector4 holds x, y, z and w, while this Quaternion constructor takes w first.
        light->SetOrientation(Quaternion(q.w, q.x, q.y, q.z));
    }
    if (stored.castShadow)
        light->CastShadow(*stored.castShadow);
    if (stored.spot)
        light->SetSpotlightParam(*stored.spot);
    return entityId;
}

quint32 EntityLoader::buildCamera(const design::SceneEntityRecord& entity)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    EditorCamera& editorCamera = m_pContext->camera();
    // The camera that was current stops showing its view before the new camera is made current.
    if (auto* previous = dynamic_cast<CameraObject*>(root->GetGraphicsObject(editorCamera.currentCameraId())))
        previous->ShowCameraView(false);
    const quint32 entityId = root->AddCamera(VISIABLE_MASK_SCENE_MARKER);
    auto* camera = dynamic_cast<CameraObject*>(root->GetGraphicsObject(entityId));
    // If the new object is not a CameraObject, NONE is returned and the editor camera is left
    // unchanged.
    if (camera == nullptr)
        return EntityObjectMap::NONE;
    editorCamera.makeCurrent(entityId);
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
    // Only the low 16 bits of the stored mode are kept; for example, 0x10002 gives mode 2.
    if (lens.mode)
        camera->m_CameraMode = static_cast<uint16_t>(*lens.mode & 0xFFFFu);
    return entityId;
}

quint32 EntityLoader::buildAirWall(const design::SceneEntityRecord& entity)
{
    // An air wall is created only from a non-empty point list.
    return entity.airWallPoints.empty() ? EntityObjectMap::NONE
                                        : m_pContext->graphicsRoot()->CreateAirWall(entity.airWallPoints);
}

void EntityLoader::loadWayPoints()
{
    const IObject* scene = AbstractImpliment::currentSceneObject();
    // A scene without an unclassified group loads no way points at all, not even those of its
    // further groups.
    if (scene == nullptr || !scene->HaveProperty(design::SCENE_UNCLASSIFIED_GROUP))
        return;
    // The unclassified group is built first, then the groups the scene lists, in their order.
    QList<quint32> groups{(*scene)[design::SCENE_UNCLASSIFIED_GROUP].AsUint32()};
    groups += listedIds(*scene, design::SCENE_WAY_POINT_GROUPS);
    for (quint32 groupId : groups) {
        if (IObject* group = objectById(groupId))
            buildWayPointGroup(groupId, *group);
        else
            qCWarning(lcWorldEditor) << "GeneralImpliment::loadWayPoints: no way-point group" << groupId;
    }
}

void EntityLoader::buildWayPointGroup(quint32 groupId, IObject& group)
{
    GraphicsRoot* root = m_pContext->graphicsRoot();
    EntityObjectMap& common = m_pContext->entities().entityObjects();
    // A group lacking a way-point list gets an empty one, which refillWayPoints requires before it
    // rebuilds the group.
    if (!group.HaveProperty(design::GROUP_WAY_POINTS))
        group.AddEmptyProperty(design::GROUP_WAY_POINTS);
    QList<quint32> entityIds;
    QList<quint32> objectIds;
    QList<QString> names;
    // Listed ids without an object are skipped and left out of the announcement.
    for (quint32 objectId : listedIds(group, design::GROUP_WAY_POINTS)) {
        const IObject* wayPoint = objectById(objectId);
        if (wayPoint == nullptr)
            continue;
        // A way point that is shown already (a group refilled by undo) keeps its object.
        quint32 entityId = common.entityOf(objectId);
        if (entityId == EntityObjectMap::NONE) {
            entityId = root->AddWayPoint(VISIABLE_MASK_SCENE_MARKER, 0);
            // A way point whose graphics object cannot be added is skipped and not announced.
            if (entityId == EntityObjectMap::NONE)
                continue;
            m_pContext->entities().placeFromObject(entityId, *wayPoint);
            common.insert(entityId, objectId);
        }
        // The drag id moves to each way point in turn, so it ends on the group's last one.
        m_pContext->placement().setDragEntityId(entityId);
        entityIds.append(entityId);
        objectIds.append(objectId);
        names.append(entityName(*wayPoint));
    }
    // Each group is announced once, even when its lists are empty.
    Q_EMIT MessageHandler::getInstance()->loadWayPoints(groupId, entityIds, objectIds, names);
}

void EntityLoader::addByUndo(const QList<quint32>& objectIds)
{
    // All re-created entities share one batch scope, and the view is updated once at the end.
    EntityBatch::Scope batch(m_pContext->batch());
    for (quint32 objectId : objectIds) {
        const IObject* object = objectById(objectId);
        // A way-point group comes back with its list of way points.
        if (object == nullptr || object->GetClass() == design::WAY_POINT_GROUP)
            continue;
        loadEntity(objectId);
    }
    m_pContext->view().update();
}

void EntityLoader::refillWayPoints(quint32 groupId, ENUM_OBJECT_PROPERTY property)
{
    IObject* group = objectById(groupId);
    // Only a change to a group's way-point list refills it. Way points that are already shown keep
    // their entities, and only unshown ones are added.
    if (property != design::GROUP_WAY_POINTS || group == nullptr || !group->HaveProperty(design::GROUP_WAY_POINTS))
        return;
    buildWayPointGroup(groupId, *group);
    m_pContext->view().update();
}

} // namespace ns_zarn
