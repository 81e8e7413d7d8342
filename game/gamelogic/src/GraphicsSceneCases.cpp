// The graphics handler's scene set-up: cleaning, sky and ambient light, entities,
// lights, cameras, effects, air walls, indoor walls, the environment, physics
// drawing and the window mode.
#include "Compositor.h"
#include "GameCamera.h"
#include "GameLogicLog.h"
#include "GraphicsCaseSupport.h"
#include "GraphicsCases.h"
#include "GraphicsLightObject.h"
#include "GraphicsObject.h"
#include "GraphicsRoot.h"
#include "DesignProperties.h"
#include "ObjectLookups.h"
#include "ResourceManager.h"
#include "TimelineListeners.h"
#include "VeltaneGameLogic.h"

#include <cstdlib>

namespace ns_zarn {

using namespace design_properties;
using namespace graphics_cases;

namespace {

enum : uint32_t {
    PROPERTY_SCALE = 4005,
    PROPERTY_AMBIENT_COLOUR = 2013,
    PROPERTY_SKY_ROTATES = 1525,
    PROPERTY_SHADOW = 4009,
    PROPERTY_LIGHT_TYPE = 2550,
    PROPERTY_LIGHT_POSITION = 2551,
    PROPERTY_ATTENUATION = 2553,
    PROPERTY_LIGHT_SHADOW = 2554,
    PROPERTY_DIFFUSE = 2556,
    PROPERTY_SPECULAR = 2557,
    PROPERTY_SPOT = 2558,
    PROPERTY_AIR_WALL_POINTS = 30000,
    PROPERTY_CAMERA_TYPE = 4505,
    PROPERTY_FOV = 4501,
    PROPERTY_NEAR_CLIP = 4502,
    PROPERTY_FAR_CLIP = 4503,
    PROPERTY_GAME_ROTATE = 4506,
    PROPERTY_EFFECT_NUMBER_FIRST = 5210,
    PROPERTY_WALL_POSITION = 1011,
    PROPERTY_FOG = 1501,
    PROPERTY_SSAO = 2021,
    PROPERTY_BLOOM = 2022,
    PROPERTY_DEPTH_OF_FIELD = 2570,
    PROPERTY_POST_EFFECT = 2020,
    PROPERTY_GAME_SETTINGS = 200001,
    PROPERTY_FULL_SCREEN = 200191,
    PROPERTY_WINDOW_WIDTH = 200194,
    PROPERTY_WINDOW_HEIGHT = 200195,
};

enum : uint32_t { KIND_MESH = 0, KIND_PARTICLES = 2, KIND_LIGHT = 4, KIND_CAMERA = 7, KIND_AIR_WALL = 15 };

constexpr int LIGHT_SPOT = 2;
constexpr int PHYSICS_WALL_GROUP = 4;

void LoadThroughResourceManager(uint32_t resource)
{
    if (ResourceManager* resources = ResourceManager::GetSingletonPtr())
        resources->LoadResource(resource, false, 1);
}

} // namespace

GraphicsObject* GraphicsCases::Object(uint32_t graphicsId) const
{
    return graphicsId == 0 ? nullptr : m_Root.GetGraphicsObject(graphicsId);
}

uint32_t GraphicsCases::TableEntry(uint32_t objectId) const
{
    const auto entry = m_Logic.objectGraphicsTable.find(objectId);
    return entry == m_Logic.objectGraphicsTable.end() ? 0 : entry->second;
}

void GraphicsCases::ApplyPlacement(uint32_t graphicsId, const IObject& source, bool scale)
{
    if (const VeltaneObjectProperty* orientation = Find(source, PROPERTY_ORIENTATION))
        m_Root.SetObjectOritention(graphicsId, ToQuaternion(orientation->AsVector4()));
    if (const VeltaneObjectProperty* position = Find(source, PROPERTY_POSITION))
        m_Root.SetObjectPosition(graphicsId, position->AsVector3());
    if (const VeltaneObjectProperty* scaling = scale ? Find(source, PROPERTY_SCALE) : nullptr)
        m_Root.SetObjectScale(graphicsId, scaling->AsReal());
}

void GraphicsCases::CleanScene()
{
    m_Logic.playerObjectId = 0;
    m_Logic.playerGraphics = nullptr;
    m_Logic.captionTable.clear();
    // The scene goes first: its timelines hold the listeners, which must not be
    // called once deleted.
    m_Root.CleanScene();
    for (auto& [graphicsId, listener] : m_Logic.movementListenerTable)
        delete listener;
    m_Logic.movementListenerTable.clear();
    for (auto& [graphicsId, listener] : m_Logic.cameraListenerTable)
        delete listener;
    m_Logic.cameraListenerTable.clear();
    for (auto& [graphicsId, listeners] : m_Logic.animationListenerTable)
        for (CharacterAnimationListener* listener : listeners)
            delete listener;
    m_Logic.objectGraphicsTable.clear();
    m_Logic.animationListenerTable.clear();
    m_Logic.attachedEffects.clear();
}

void GraphicsCases::LoadTerrain(const GAME_MSG& message)
{
    VELTANE_LOG_INFO(GAME_LOGIC_LOGGER, "Terrain %d: the graphics runtime shows no terrain yet", message.objId);
}

void GraphicsCases::SetSky(const GAME_MSG& message)
{
    const IObject* scene = FindObject(static_cast<uint32_t>(message.objId));
    if (StringHelper::ConvertToInt32(message.info) != -1)
        VELTANE_LOG_INFO(GAME_LOGIC_LOGGER, "Sky box %s: the graphics runtime shows no sky box yet",
                         message.info.c_str());
    if (scene && Has(*scene, PROPERTY_AMBIENT_COLOUR))
        m_Root.SetAmbientColor(ToColor(Vec3(*scene, PROPERTY_AMBIENT_COLOUR)));
}

void GraphicsCases::AddSceneEntity(const GAME_MSG& message)
{
    const IObject* entity = FindObject(static_cast<uint32_t>(message.objId));
    if (!entity) {
        VELTANE_LOG_DEBUG(GAME_LOGIC_LOGGER, "Entity %d: no such object", message.objId);
        return;
    }
    const VeltaneObjectProperty* kindValue = Find(*entity, PROPERTY_OBJECT_KIND);
    if (!kindValue) {
        const uint32_t group = Uint(*entity, PROPERTY_MODEL_GROUP);
        m_Root.LoadResourceGroup(group);
        const uint32_t id = m_Root.AddEntityByGroup(group, MASK_CHARACTER, 0);
        if (id != 0)
            ApplyPlacement(id, *entity, true);
        return;
    }
    switch (const uint32_t kind = kindValue->AsUint32()) {
    case KIND_MESH: {
        const uint32_t group = Uint(*entity, PROPERTY_MODEL_GROUP);
        m_Root.LoadResourceGroup(group);
        ResourceManager* resources = ResourceManager::GetSingletonPtr();
        if (!resources)
            return;
        const bool shadow = BoolOr(*entity, PROPERTY_SHADOW, false);
        const uint32_t id =
            m_Root.AddEntity(resources->GetMeshFromModelGroup(group), shadow, false, MASK_MESH, true, 0);
        if (GraphicsObject* object = Object(id)) {
            m_Root.BindMaterial(id, resources->GetMaterialFromModelGroup(group));
            ApplyPlacement(id, *entity, true);
            object->SetUpdateEnabled(false);
        }
        break;
    }
    case KIND_PARTICLES: {
        const uint32_t resource = Uint(*entity, PROPERTY_RESOURCE);
        m_Root.LoadResource(resource);
        const uint32_t id = m_Root.AddParticleSystem(resource, MASK_PLAIN, 0);
        if (GraphicsObject* object = Object(id)) {
            ApplyPlacement(id, *entity, false);
            object->SetUpdateEnabled(false);
        }
        break;
    }
    case KIND_LIGHT: {
        const Vector3 position = Vec3(*entity, PROPERTY_LIGHT_POSITION);
        const int type = static_cast<int>(Uint(*entity, PROPERTY_LIGHT_TYPE));
        const uint32_t id =
            m_Root.AddLight(position.x, position.y, position.z, MASK_LIGHT, type, Color::WHITE, Color::WHITE);
        auto* light = dynamic_cast<GraphicsLightObject*>(Object(id));
        if (!light)
            return;
        if (Has(*entity, PROPERTY_ORIENTATION))
            light->SetOrientation(ToQuaternion(Vec4(*entity, PROPERTY_ORIENTATION)));
        if (Has(*entity, PROPERTY_DIFFUSE))
            light->SetDiffuseColor(ToColor(Vec3(*entity, PROPERTY_DIFFUSE)));
        if (Has(*entity, PROPERTY_SPECULAR))
            light->SetSpecularColor(ToColor(Vec3(*entity, PROPERTY_SPECULAR)));
        if (Has(*entity, PROPERTY_ATTENUATION))
            light->SetAttenuation(Vec4(*entity, PROPERTY_ATTENUATION));
        if (Has(*entity, PROPERTY_LIGHT_SHADOW))
            light->CastShadow(entity->operator[](PROPERTY_LIGHT_SHADOW).AsBool());
        if (type == LIGHT_SPOT && Has(*entity, PROPERTY_SPOT))
            light->SetSpotlightParam(Vec3(*entity, PROPERTY_SPOT));
        break;
    }
    case KIND_CAMERA:
        AddCamera(*entity);
        break;
    case OBJECT_TYPE_CYLINDER_EFFECT:
    case OBJECT_TYPE_BOARD_EFFECT:
    case OBJECT_TYPE_BILLBOARD_EFFECT: {
        const uint32_t id = AddShapeEffect(kind, *entity, false, MASK_SHAPE_EFFECT);
        if (id == 0)
            return;
        ApplyPlacement(id, *entity, true);
        StartEffectAnimation(id);
        break;
    }
    case KIND_AIR_WALL: {
        if (!Has(*entity, PROPERTY_AIR_WALL_POINTS))
            return;
        const VeltaneObjectProperty& points = (*entity)[PROPERTY_AIR_WALL_POINTS];
        std::vector<Vector3> corners;
        for (unsigned index = 0; index < points.Size(); ++index)
            corners.push_back(points[index].AsVector3());
        if (!corners.empty())
            m_Root.CreateAirWall(corners);
        break;
    }
    default:
        break;
    }
}

void GraphicsCases::AddCamera(const IObject& entity)
{
    const int type = static_cast<int>(UintOr(entity, PROPERTY_CAMERA_TYPE, GameCamera::GAME_CAMERA_PLAIN) & 0xFFFF);
    if (type != GameCamera::GAME_CAMERA_TRACKING && type != GameCamera::GAME_CAMERA_PLAIN) {
        VELTANE_LOG_DEBUG(GAME_LOGIC_LOGGER, "Camera %u: type %d is no game camera", entity.GetId(), type);
        return;
    }
    const uint32_t id = m_Root.AddGameCamera(type);
    auto* camera = dynamic_cast<GameCamera*>(Object(id));
    if (!camera)
        return;
    m_Logic.objectGraphicsTable[entity.GetId()] = id;
    camera->SetClipDistance(RealOr(entity, PROPERTY_NEAR_CLIP, 1.0f), RealOr(entity, PROPERTY_FAR_CLIP, 10000.0f));
    camera->SetFov(RealOr(entity, PROPERTY_FOV, 60.0f));
    camera->SetProjectionType(1);
    m_Root.SetObjectPosition(id, Vec3(entity, PROPERTY_POSITION));
    m_Root.SetObjectOritention(id, ToQuaternion(Vec4(entity, PROPERTY_ORIENTATION)));
    auto listener = std::make_unique<CameraMovingListener>();
    camera->GetMovingController()->AddTimelineListener(listener.get());
    // A camera listed again keeps one listener: the old one leaves with its timeline.
    if (CameraMovingListener*& held = m_Logic.cameraListenerTable[id]) {
        delete held;
        held = nullptr;
    }
    m_Logic.cameraListenerTable[id] = listener.release();
    if (Has(entity, PROPERTY_GAME_ROTATE))
        camera->SetGameRotate(entity[PROPERTY_GAME_ROTATE].AsBool());
}

uint32_t GraphicsCases::AddShapeEffect(uint32_t kind, const IObject& design, bool billboardFlag, uint32_t billboardMask)
{
    const uint32_t resource = Uint(design, PROPERTY_RESOURCE);
    // The numbers are text: sizes (5214, 5215) first, then offset and extent.
    float numbers[6];
    const uint32_t order[6] = {4, 5, 0, 1, 2, 3};
    for (int index = 0; index < 6; ++index)
        numbers[index] = StringHelper::ConvertToFloat32(Text(design, PROPERTY_EFFECT_NUMBER_FIRST + order[index]));
    switch (kind) {
    case OBJECT_TYPE_CYLINDER_EFFECT:
        return m_Root.AddCylinderShapeEffect(resource, numbers[0], numbers[1], numbers[2], numbers[3], numbers[4],
                                             numbers[5], MASK_SHAPE_EFFECT, 0);
    case OBJECT_TYPE_BOARD_EFFECT:
        return m_Root.AddBoardShapeEffect(resource, numbers[0], numbers[1], numbers[2], numbers[3], numbers[4],
                                          numbers[5], MASK_SHAPE_EFFECT, 0);
    case OBJECT_TYPE_BILLBOARD_EFFECT:
        return m_Root.AddBillboardEffect(resource, billboardFlag, numbers[0], numbers[1], numbers[2], numbers[3],
                                         numbers[4], numbers[5], billboardMask, 0);
    default:
        return 0;
    }
}

void GraphicsCases::StartEffectAnimation(uint32_t graphicsId)
{
    GraphicsObject* object = Object(graphicsId);
    GraphicsAnimationController* animations = object ? object->FindAnimationController() : nullptr;
    if (!animations)
        return;
    const std::vector<std::string> names = animations->GetAnimationNames();
    if (!names.empty())
        animations->PlayAnimation(names.front(), false);
}

void GraphicsCases::BuildIndoorWalls(const GAME_MSG& message)
{
    const IObject* indoor = FindObject(static_cast<uint32_t>(message.objId));
    if (!indoor || !Has(*indoor, PROPERTY_WALL_MESHES))
        return;
    const uint32_t materialA = Uint(*indoor, PROPERTY_WALL_MATERIAL_A);
    const uint32_t materialB = Uint(*indoor, PROPERTY_WALL_MATERIAL_B);
    LoadThroughResourceManager(materialA);
    LoadThroughResourceManager(materialB);
    const Vector3 position = Vec3(*indoor, PROPERTY_WALL_POSITION);
    const VeltaneObjectProperty& meshes = (*indoor)[PROPERTY_WALL_MESHES];
    for (unsigned index = 0; index < meshes.Size(); ++index) {
        const uint32_t mesh = meshes[index].AsUint32();
        LoadThroughResourceManager(mesh);
        const uint32_t id = m_Root.AddEntity(mesh, false, false, MASK_PLAIN, true, 0);
        GraphicsObject* wall = Object(id);
        if (!wall)
            continue;
        // The first mesh is the floor with material B; the walls after it stand still.
        if (index > 0)
            wall->SetUpdateEnabled(false);
        wall->CreatePhysicsBody(m_Root.GetDynamicsWorld(), PHYSICS_SHAPE_TRIANGLES, -1.0f, PHYSICS_WALL_GROUP);
        m_Root.BindMaterial(id, index == 0 ? materialB : materialA);
        m_Root.SetObjectPosition(id, position);
    }
}

void GraphicsCases::SwitchPhysicsDebug(const GAME_MSG& message)
{
    if (message.info == "true")
        m_Root.ActivePhysicsDebugDrawing();
    else
        m_Root.DeactivePhysicsDebugDrawing();
}

void GraphicsCases::SetEnvironment(const GAME_MSG& message)
{
    const IObject* scene = FindObject(static_cast<uint32_t>(message.objId));
    if (!scene)
        return;
    if (BoolOr(*scene, PROPERTY_FOG, false))
        VELTANE_LOG_INFO(GAME_LOGIC_LOGGER, "Scene %u: the graphics runtime shows no fog yet", scene->GetId());
    if (CompositorManager* compositor = m_Root.GetCompositorManager()) {
        if (Has(*scene, PROPERTY_SSAO))
            compositor->SetCompositorEffect("SSAO", (*scene)[PROPERTY_SSAO].AsBool());
        if (Has(*scene, PROPERTY_BLOOM))
            compositor->SetCompositorEffect("BLOOM", (*scene)[PROPERTY_BLOOM].AsBool());
    }
    if (BoolOr(*scene, PROPERTY_DEPTH_OF_FIELD, false) || BoolOr(*scene, PROPERTY_POST_EFFECT, false))
        VELTANE_LOG_INFO(GAME_LOGIC_LOGGER, "Scene %u: the graphics runtime shows no depth of field or post effect yet",
                         scene->GetId());
}

void GraphicsCases::ApplyWindowMode(const IObject* rootObject)
{
    const IObject* settings = rootObject ? ReferencedObject(*rootObject, PROPERTY_GAME_SETTINGS) : nullptr;
    if (!settings)
        return;
    // The player's own window takes the mode and the client size from the logic; the
    // render window takes the client size here.
    m_Logic.fullScreen = BoolOr(*settings, PROPERTY_FULL_SCREEN, false);
    m_Logic.clientWidth = static_cast<int32_t>(Uint(*settings, PROPERTY_WINDOW_WIDTH));
    m_Logic.clientHeight = static_cast<int32_t>(Uint(*settings, PROPERTY_WINDOW_HEIGHT));
    if (m_Logic.clientWidth > 0 && m_Logic.clientHeight > 0)
        m_Root.Resize(0, 0, m_Logic.clientWidth, m_Logic.clientHeight);
}

} // namespace ns_zarn
