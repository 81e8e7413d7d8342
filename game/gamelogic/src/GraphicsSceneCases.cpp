// The graphics handler's scene set-up: cleaning, sky and ambient light, entities,
// lights, cameras, effects, air walls, indoor walls, the environment, physics
// drawing and the window mode.
#include "Compositor.h"
#include "DesignRecordIds.h"
#include "GameCamera.h"
#include "GameLogicLog.h"
#include "GameLogicProperties.h"
#include "GraphicsCaseSupport.h"
#include "GraphicsCases.h"
#include "GraphicsEffect.h"
#include "GraphicsLightObject.h"
#include "GraphicsObject.h"
#include "GraphicsRoot.h"
#include "LookSettings.h"
#include "ObjectLookups.h"
#include "ResourceManager.h"
#include "SceneEntityRecord.h"
#include "TimelineListeners.h"
#include "VeltaneGameLogic.h"

#include <cstdlib>

namespace ns_zarn {

using design::EntityKind;
using design::SceneEntityRecord;
using namespace graphics_cases;

namespace {

// An effect entity's kind is the graphics object type its adder makes.
static_assert(static_cast<uint32_t>(EntityKind::CYLINDER_EFFECT) == OBJECT_TYPE_CYLINDER_EFFECT &&
              static_cast<uint32_t>(EntityKind::BOARD_EFFECT) == OBJECT_TYPE_BOARD_EFFECT &&
              static_cast<uint32_t>(EntityKind::BILLBOARD_EFFECT) == OBJECT_TYPE_BILLBOARD_EFFECT);

// The light type value for which AddLight applies the record's spot parameters; any other type
// ignores them even when the record holds them.
constexpr int LIGHT_SPOT = 2;
// The distance handed to SetSkyBox each time SetSky turns a sky box on.
constexpr float SKY_BOX_DISTANCE = 1000.0f;
// The physics group every indoor wall and floor body is created in by BuildIndoorWalls.
constexpr int PHYSICS_WALL_GROUP = 4;

// Does nothing when no ResourceManager singleton exists, so BuildIndoorWalls goes on and adds its
// entities whether or not the load happened.
void LoadThroughResourceManager(uint32_t resource)
{
    if (ResourceManager* resources = ResourceManager::GetSingletonPtr())
        resources->LoadResource(resource, false, 1);
}

} // namespace

// Returns null when the logic's root object id names no object; ApplyWindowMode then stops early.
const IObject* GraphicsCases::RootObject() const
{
    return FindObject(m_Logic.rootObjectId);
}

// Id 0 is what the adders return on failure, so it maps straight to null without a lookup; a
// nonzero id can still yield null if the root holds no such object.
GraphicsObject* GraphicsCases::Object(uint32_t graphicsId) const
{
    return graphicsId == 0 ? nullptr : m_Root.GetGraphicsObject(graphicsId);
}

// Gives a design object's graphics id from objectGraphicsTable, or 0 when it has none, which
// Object then turns into null.
uint32_t GraphicsCases::TableEntry(uint32_t objectId) const
{
    const auto entry = m_Logic.scene.objectGraphicsTable.find(objectId);
    return entry == m_Logic.scene.objectGraphicsTable.end() ? 0 : entry->second;
}

// Each of orientation, position and scale is set only when the record holds it; passing scale
// false keeps the object's own scale, as particle systems do.
void GraphicsCases::ApplyPlacement(uint32_t graphicsId, const SceneEntityRecord& entity, bool scale)
{
    if (entity.orientation)
        m_Root.SetObjectOritention(graphicsId, ToQuaternion(*entity.orientation));
    if (entity.position)
        m_Root.SetObjectPosition(graphicsId, *entity.position);
    if (scale && entity.scale)
        m_Root.SetObjectScale(graphicsId, *entity.scale);
}

void GraphicsCases::CleanScene(const GAME_MSG&)
{
    // The player references go before the scene so nothing here still points into objects the
    // clean removes.
    m_Logic.playerObjectId = 0;
    m_Logic.playerGraphics = nullptr;
    m_Logic.scene.captionTable.clear();
    // The scene goes first: its timelines hold the listeners, which must not be
    // called once deleted.
    m_Root.CleanScene();
    m_Logic.scene.movementListenerTable.clear();
    m_Logic.scene.cameraListenerTable.clear();
    // Without this, TableEntry would hand out graphics ids from the old scene to triggers built in
    // the next one.
    m_Logic.scene.objectGraphicsTable.clear();
    m_Logic.scene.animationListenerTable.clear();
    // These records hold graphics object pointers, so they must not outlive the scene or
    // AttachEffect would reuse a removed effect.
    m_Logic.scene.attachedEffects.clear();
}

void GraphicsCases::LoadTerrain(const GAME_MSG& message)
{
    m_Root.LoadTerrain(static_cast<uint32_t>(message.objId));
}

void GraphicsCases::SetSky(const GAME_MSG& message)
{
    const IObject* scene = FindObject(static_cast<uint32_t>(message.objId));
    // The message text is the sky box resource; for example "-1" turns the sky box off, while "42"
    // sets resource 42 at distance 1000 and then reads the rotation and second sky box.
    const int32_t sky = StringHelper::ConvertToInt32(message.info);
    if (sky == -1) {
        m_Root.DisableSkyBox();
    } else {
        m_Root.SetSkyBox(static_cast<uint32_t>(sky), SKY_BOX_DISTANCE);
        // Rotation needs both a scene object and its flag set; when it is off, both speeds are
        // passed as 0 whatever the scene holds.
        const bool rotates = scene && BoolOr(*scene, design::OUTDOOR_SKY_ROTATES, false);
        m_Root.SetSkyBoxRotate(rotates, rotates ? RealOr(*scene, design::OUTDOOR_SKY_OUTER_SPEED, 0.0f) : 0.0f,
                               rotates ? RealOr(*scene, design::OUTDOOR_SKY_INNER_SPEED, 0.0f) : 0.0f);
        SetSecondSkybox(scene);
    }
    // Ambient colour is applied whether the sky was turned on or off, but only when the scene
    // holds the property.
    if (scene && Has(*scene, design::SCENE_AMBIENT))
        m_Root.SetAmbientColor(ToColor(Vec3(*scene, design::SCENE_AMBIENT)));
}

void GraphicsCases::SetSecondSkybox(const IObject* scene)
{
    // Six faces; a longer list keeps its first six.
    std::string faces[SKY_BOX_FACES];
    // With no scene or no property, names is null and the second sky box is switched off; a list
    // shorter than six leaves the later faces as empty strings.
    const VeltaneObjectProperty* names = scene ? Find(*scene, design::OUTDOOR_INNER_SKY_MATERIALS) : nullptr;
    if (names)
        for (unsigned index = 0; index < names->Size() && index < SKY_BOX_FACES; ++index)
            faces[index] = (*names)[index].AsString();
    // The flag tracks whether the property exists, so a present but empty list still turns the
    // second sky box on.
    m_Root.SetSecondSkyBox(names != nullptr, faces);
}

// Reads the design object into a record and dispatches on its kind; an unknown id is only logged.
void GraphicsCases::AddSceneEntity(const GAME_MSG& message)
{
    const IObject* record = FindObject(static_cast<uint32_t>(message.objId));
    if (!record) {
        VELTANE_LOG_DEBUG(GAME_LOGIC_LOGGER, "Entity %d: no such object", message.objId);
        return;
    }
    const SceneEntityRecord entity = design::ReadSceneEntity(*record);
    // A record with no kind is added as a model group with the character mask; a missing group
    // reads as 0.
    if (!entity.kind) {
        const uint32_t group = entity.modelGroup.value_or(0);
        m_Root.LoadResourceGroup(group);
        const uint32_t id = m_Root.AddEntityByGroup(group, MASK_CHARACTER, 0);
        // A zero id means the add failed, so there is nothing to place.
        if (id != 0)
            ApplyPlacement(id, entity, true);
        return;
    }
    switch (*entity.kind) {
    case EntityKind::MESH: {
        const uint32_t group = entity.modelGroup.value_or(0);
        m_Root.LoadResourceGroup(group);
        // The mesh and material both come from the manager, so without it the group is loaded but
        // no entity is added.
        ResourceManager* resources = ResourceManager::GetSingletonPtr();
        if (!resources)
            return;
        // The record's runtimePhysics value, false when absent, goes in as the add's second
        // argument.
        const bool shadow = entity.runtimePhysics.value_or(false);
        const uint32_t id =
            m_Root.AddEntity(resources->GetMeshFromModelGroup(group), shadow, false, MASK_MESH, true, 0);
        if (GraphicsObject* object = Object(id)) {
            m_Root.BindMaterial(id, resources->GetMaterialFromModelGroup(group));
            ApplyPlacement(id, entity, true);
            // Updates are switched off only after the material and placement are set.
            object->SetUpdateEnabled(false);
        }
        break;
    }
    case EntityKind::PARTICLE_SYSTEM: {
        const uint32_t resource = entity.resource.value_or(0);
        m_Root.LoadResource(resource);
        const uint32_t id = m_Root.AddParticleSystem(resource, MASK_PLAIN, 0);
        if (GraphicsObject* object = Object(id)) {
            ApplyPlacement(id, entity, false);
            object->SetUpdateEnabled(false);
        }
        break;
    }
    case EntityKind::LIGHT:
        AddLight(entity);
        break;
    case EntityKind::CAMERA:
        AddCamera(entity);
        break;
    case EntityKind::CYLINDER_EFFECT:
    case EntityKind::BOARD_EFFECT:
    case EntityKind::BILLBOARD_EFFECT: {
        // The cast relies on the static_assert above; scene entities never take the billboard flag
        // and always use the shape-effect mask, unlike AttachEffect's billboards.
        const uint32_t id = AddShapeEffect(static_cast<uint32_t>(*entity.kind), entity.resource.value_or(0),
                                           entity.effectNumbers, false, MASK_SHAPE_EFFECT);
        // Zero means the kind was not an effect type or the add failed; nothing is placed or
        // animated.
        if (id == 0)
            return;
        ApplyPlacement(id, entity, true);
        StartEffectAnimation(id);
        break;
    }
    case EntityKind::AIR_WALL:
        // An empty point list makes no wall at all.
        if (!entity.airWallPoints.empty())
            m_Root.CreateAirWall(entity.airWallPoints);
        break;
    default:
        break;
    }
}

void GraphicsCases::AddLight(const SceneEntityRecord& entity)
{
    const SceneEntityRecord::Light& stored = entity.light;
    // A missing position puts the light at the origin and a missing type reads 0; both colours
    // start white until the record overrides them.
    const Vector3 position = stored.position.value_or(Vector3::ZERO);
    const int type = static_cast<int>(stored.type.value_or(0));
    const uint32_t id =
        m_Root.AddLight(position.x, position.y, position.z, MASK_LIGHT, type, Color::WHITE, Color::WHITE);
    // The cast yields null both when the add failed and when the id is not a light, and either way
    // nothing further is set.
    auto* light = dynamic_cast<GraphicsLightObject*>(Object(id));
    if (!light)
        return;
    if (entity.orientation)
        light->SetOrientation(ToQuaternion(*entity.orientation));
    if (stored.diffuse)
        light->SetDiffuseColor(ToColor(*stored.diffuse));
    if (stored.specular)
        light->SetSpecularColor(ToColor(*stored.specular));
    if (stored.attenuation)
        light->SetAttenuation(*stored.attenuation);
    if (stored.castShadow)
        light->CastShadow(*stored.castShadow);
    if (type == LIGHT_SPOT && stored.spot)
        light->SetSpotlightParam(*stored.spot);
}

void GraphicsCases::AddCamera(const SceneEntityRecord& entity)
{
    const SceneEntityRecord::Camera& lens = entity.camera;
    // Only the low 16 bits of the mode count, so higher bits never change the choice; anything but
    // tracking or plain is logged and skipped.
    const int type = static_cast<int>(lens.mode.value_or(GameCamera::GAME_CAMERA_PLAIN) & 0xFFFF);
    if (type != GameCamera::GAME_CAMERA_TRACKING && type != GameCamera::GAME_CAMERA_PLAIN) {
        VELTANE_LOG_DEBUG(GAME_LOGIC_LOGGER, "Camera %u: type %d is no game camera", entity.objectId, type);
        return;
    }
    const uint32_t id = m_Root.AddGameCamera(type);
    auto* camera = dynamic_cast<GameCamera*>(Object(id));
    if (!camera)
        return;
    // The entry is made only once the camera object exists, so TableEntry never returns an id for
    // a camera that failed to be made.
    m_Logic.scene.objectGraphicsTable[entity.objectId] = id;
    // Absent values fall back to near 1, far 10000 and a field of view of 60.
    camera->SetClipDistance(lens.nearClip.value_or(1.0f), lens.farClip.value_or(10000.0f));
    camera->SetFov(lens.fov.value_or(60.0f));
    camera->SetProjectionType(1);
    m_Root.SetObjectPosition(id, entity.position.value_or(Vector3::ZERO));
    // Unlike ApplyPlacement, position and orientation are always set, with zero vectors standing
    // in when the record lacks them.
    m_Root.SetObjectOritention(id, ToQuaternion(entity.orientation.value_or(Vector4::ZERO)));
    // The table owns the listener while the timeline holds only its raw pointer, so the table
    // entry keeps it alive.
    auto listener = std::make_unique<CameraMovingListener>();
    camera->GetMovingController()->AddTimelineListener(listener.get());
    // A camera listed again keeps one listener: the old one leaves with its timeline.
    m_Logic.scene.cameraListenerTable[id] = std::move(listener);
    if (lens.gameRotate)
        camera->SetGameRotate(*lens.gameRotate);
}

uint32_t GraphicsCases::AddShapeEffect(uint32_t objectType, uint32_t resource,
                                       const std::array<std::string, design::EFFECT_NUMBER_COUNT>& numberTexts,
                                       bool billboardFlag, uint32_t billboardMask)
{
    // The texts: texture offset and extent in pixels of the effect's texture, then the
    // shape's two sizes. The effect is made showing its whole texture; the region is
    // set once its texture's size is known. A missing text keeps the whole texture.
    enum { OFFSET_X, OFFSET_Y, EXTENT_X, EXTENT_Y, FIRST_SIZE, SECOND_SIZE };
    // A region is set only when both texts of its pair are non-empty; for example offset texts
    // "16" and "" leave the whole texture showing.
    const auto number = [&](int index) { return StringHelper::ConvertToFloat32(numberTexts[index]); };
    const auto held = [&](int first) { return !numberTexts[first].empty() && !numberTexts[first + 1].empty(); };
    const float first = number(FIRST_SIZE), second = number(SECOND_SIZE);
    uint32_t id = 0;
    switch (objectType) {
    case OBJECT_TYPE_CYLINDER_EFFECT:
        id = m_Root.AddCylinderShapeEffect(resource, first, second, 0, 0, 1, 1, MASK_SHAPE_EFFECT, 0);
        break;
    case OBJECT_TYPE_BOARD_EFFECT:
        id = m_Root.AddBoardShapeEffect(resource, first, second, 0, 0, 1, 1, MASK_SHAPE_EFFECT, 0);
        break;
    case OBJECT_TYPE_BILLBOARD_EFFECT:
        id = m_Root.AddBillboardEffect(resource, billboardFlag, first, second, 0, 0, 1, 1, billboardMask, 0);
        break;
    // Any other type adds nothing and returns 0, which callers read as failure.
    default:
        return 0;
    }
    auto* effect = dynamic_cast<GraphicsEffect*>(Object(id));
    // An object that is not a GraphicsEffect keeps its id but gets no texture region.
    if (effect == nullptr)
        return id;
    if (held(OFFSET_X))
        effect->SetTextureOffsetInPixels(number(OFFSET_X), number(OFFSET_Y));
    if (held(EXTENT_X))
        effect->SetTextureExtentInPixels(number(EXTENT_X), number(EXTENT_Y));
    // Called once after both region setters, so the offset and extent take effect together.
    effect->ApplyChange();
    return id;
}

// Plays the first name the controller lists; objects with no controller or no names are left as
// they are.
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
    // The mesh list is required, but the two material ids and the floor position are read without
    // checking that they exist.
    if (!indoor || !Has(*indoor, design::INDOOR_WALL_MESHES))
        return;
    const uint32_t materialA = Uint(*indoor, design::INDOOR_WALL_MATERIAL);
    const uint32_t materialB = Uint(*indoor, design::INDOOR_FLOOR_MATERIAL);
    // Both materials are loaded before any mesh is added, so each binding below finds its material
    // already requested.
    LoadThroughResourceManager(materialA);
    LoadThroughResourceManager(materialB);
    const Vector3 position = Vec3(*indoor, design::INDOOR_FLOOR_POSITION);
    const VeltaneObjectProperty& meshes = (*indoor)[design::INDOOR_WALL_MESHES];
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
        // Every mesh, the floor included, gets a triangle-shaped physics body in the walls' group.
        wall->CreatePhysicsBody(m_Root.GetDynamicsWorld(), PHYSICS_SHAPE_TRIANGLES, -1.0f, PHYSICS_WALL_GROUP);
        m_Root.BindMaterial(id, index == 0 ? materialB : materialA);
        // All meshes share the one floor position, so the walls' own geometry carries their
        // layout.
        m_Root.SetObjectPosition(id, position);
    }
}

void GraphicsCases::SwitchPhysicsDebug(const GAME_MSG& message)
{
    // Only the exact text "true" turns debug drawing on; "True", "1" or an empty text all turn it
    // off.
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
    // Fog is only ever switched on here, so a scene without the flag leaves the previous fog in
    // place.
    if (BoolOr(*scene, design::SCENE_FOG, false))
        m_Root.SetSceneFog(true, Real(*scene, design::SCENE_FOG_START), Real(*scene, design::SCENE_FOG_RANGE),
                           Vec4(*scene, design::SCENE_FOG_COLOUR));
    // Each compositor effect changes only when its property is present; an absent one keeps its
    // earlier state.
    if (CompositorManager* compositor = m_Root.GetCompositorManager()) {
        if (Has(*scene, design::SCENE_SSAO))
            compositor->SetCompositorEffect("SSAO", (*scene)[design::SCENE_SSAO].AsBool());
        if (Has(*scene, design::SCENE_BLOOM))
            compositor->SetCompositorEffect("BLOOM", (*scene)[design::SCENE_BLOOM].AsBool());
    }
    // Depth of field and the HDR effect are set every time: a scene without them
    // switches them off.
    const bool depthOfField = BoolOr(*scene, design::SCENE_DEPTH_OF_FIELD, false);
    // With depth of field off, all four distances go as 0 and the scene's values are not read.
    const auto dofValue = [&](uint32_t property) { return depthOfField ? RealOr(*scene, property, 0.0f) : 0.0f; };
    m_Root.ToggleSceneDOF(depthOfField, dofValue(design::SCENE_DEPTH_OF_FIELD_NEAR_DEPTH),
                          dofValue(design::SCENE_DEPTH_OF_FIELD_NEAR_RANGE),
                          dofValue(design::SCENE_DEPTH_OF_FIELD_FAR_DEPTH),
                          dofValue(design::SCENE_DEPTH_OF_FIELD_FAR_RANGE));
    // HDR follows the scene's post-effect flag, so a scene without it switches HDR off.
    m_Root.EnablePostRenderingEffect(POST_EFFECT_HDR, BoolOr(*scene, design::SCENE_POST_EFFECT, false));
}

void GraphicsCases::ApplyWindowMode(const GAME_MSG&)
{
    const IObject* rootObject = RootObject();
    // Without the settings object nothing changes: the window fields keep their old values.
    const IObject* settings = rootObject ? ReferencedObject(*rootObject, PROPERTY_GAME_SETTINGS) : nullptr;
    if (!settings)
        return;
    // The player's own window takes the mode and the client size from the logic; the
    // render window takes the client size here.
    m_Logic.window.fullScreen = BoolOr(*settings, PROPERTY_FULL_SCREEN, false);
    m_Logic.window.clientWidth = static_cast<int32_t>(Uint(*settings, PROPERTY_CLIENT_WIDTH));
    m_Logic.window.clientHeight = static_cast<int32_t>(Uint(*settings, PROPERTY_CLIENT_HEIGHT));
    // Both sizes must be positive; for example 1280 by 720 resizes the render window, while a
    // missing width, which gives 0, leaves it as it was.
    if (m_Logic.window.clientWidth > 0 && m_Logic.window.clientHeight > 0)
        m_Root.Resize(0, 0, m_Logic.window.clientWidth, m_Logic.window.clientHeight);
}

} // namespace ns_zarn
