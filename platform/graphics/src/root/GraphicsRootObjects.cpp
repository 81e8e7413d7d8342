// The graphics root's scene objects: adders, copies, removal and lookup.
#include "GraphicsRoot.h"

#include "LensFlareSet.h"
#include "TerrainSystem.h"

#include "AirWall.h"
#include "AxisGizmo.h"
#include "CameraObject.h"
#include "CollisionTrigger.h"
#include "FiniteValues.h"
#include "GraphicsEntity.h"
#include "GraphicsLightObject.h"
#include "GraphicsLog.h"
#include "GraphicsScene.h"
#include "MarkerObject.h"
#include "OgreGuard.h"
#include "ObjectRegistry.h"
#include "OgreResourceLoader.h"
#include "RenderWindow.h"
#include "RenderWindowSet.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "SelectionSet.h"
#include "StartPoint.h"

namespace ns_zarn {

namespace {
// Direction given to spot and directional lights when they are added.
const Vector3 DOWN(0.0f, -1.0f, 0.0f);
// Starting position of new cameras, 2 units up the Y axis.
const Vector3 CAMERA_START(0.0f, 2.0f, 0.0f);

// Maps an int onto a light type. Any value that is neither directional nor spot becomes a point
// light; for example, 99 gives TYPE_POINT.
GraphicsLightObject::ENUM_TYPE LightType(int type)
{
    switch (type) {
    case GraphicsLightObject::TYPE_DIRECTIONAL:
        return GraphicsLightObject::TYPE_DIRECTIONAL;
    case GraphicsLightObject::TYPE_SPOT:
        return GraphicsLightObject::TYPE_SPOT;
    default:
        return GraphicsLightObject::TYPE_POINT;
    }
}
} // namespace

// Central path for putting any object into the scene. With no scene it returns GRAPHICS_NONE_ID.
// Otherwise a fresh id is taken from the registry and passed to make. A null result gives
// GRAPHICS_NONE_ID; a real object is added and the id the registry reports is returned. The whole
// step runs under GuardOgre, with GRAPHICS_NONE_ID as its fallback result.
uint32_t GraphicsRoot::AddMade(const char* what,
                               const std::function<std::unique_ptr<GraphicsObject>(uint32_t id)>& make)
{
    if (!HasScene())
        return GRAPHICS_NONE_ID;
    return GuardOgre(what, GRAPHICS_NONE_ID, [&] {
        std::unique_ptr<GraphicsObject> object = make(m_Objects->MakeId());
        return object ? m_Objects->Add(std::move(object))->GetId() : GRAPHICS_NONE_ID;
    });
}

// Keeps a render-window id only when that window exists; any other id becomes GRAPHICS_NONE_ID.
uint32_t GraphicsRoot::OwnerOf(uint32_t renderWindow) const
{
    return m_Windows->Find(renderWindow) != nullptr ? renderWindow : GRAPHICS_NONE_ID;
}

// Builds a GraphicsEntity for a named mesh and stores info on it. meshName must already be known
// to the loader.
uint32_t GraphicsRoot::AddMesh(const std::string& meshName, uint32_t resourceId, const std::string& info, uint32_t mask,
                               uint32_t renderWindow)
{
    return AddMade("Adding a mesh", [&](uint32_t id) {
        auto entity = std::make_unique<GraphicsEntity>(*m_Scene, id, mask, OwnerOf(renderWindow), resourceId, meshName);
        entity->SetInfo(info);
        return entity;
    });
}

// Looks the mesh up by name; the loader also fills in resourceId. The entity's info is the name
// that was asked for. The unnamed string argument is not used.
uint32_t GraphicsRoot::AddObject(const std::string& name, int x, int y, uint32_t renderWindow, uint32_t mask,
                                 const std::string&)
{
    if (!HasScene())
        return GRAPHICS_NONE_ID;
    uint32_t resourceId = GRAPHICS_NONE_ID;
    Ogre::MeshPtr mesh = m_Loader->GetMeshByName(name, resourceId);
    if (!mesh)
        return GRAPHICS_NONE_ID;
    const uint32_t id = AddMesh(mesh->getName(), resourceId, name, mask, renderWindow);
    // The object is only placed under pixel (x, y) when the window exists; otherwise it stays
    // where it was made.
    if (id != GRAPHICS_NONE_ID && m_Windows->Find(renderWindow) != nullptr)
        PlaceOnGround(*m_Objects->Find(id), renderWindow, x, y);
    return id;
}

uint32_t GraphicsRoot::AddObject(const std::string& name, int x, int y, uint32_t renderWindow, bool, uint32_t mask,
                                 const std::string& group)
{
    // The unnamed bool is dropped; the call is the same as the overload without it.
    return AddObject(name, x, y, renderWindow, mask, group);
}

// Adds the mesh of a model group, loaded with the group's skeleton. The group id is passed as the
// entity's resource id and the group name as its info. The group's material is bound afterwards
// when that resource exists, and a failed bind does not undo the add.
uint32_t GraphicsRoot::AddModelGroup(uint32_t modelGroup, uint32_t mask, uint32_t renderWindow)
{
    ResourceManager* resources = ResourceManager::GetSingletonPtr();
    if (!HasScene() || resources == nullptr)
        return GRAPHICS_NONE_ID;
    const uint32_t meshResource = resources->GetMeshFromModelGroup(modelGroup);
    Ogre::MeshPtr mesh = m_Loader->GetMesh(meshResource, resources->GetSkeletonFromModelGroup(modelGroup));
    if (!mesh) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Model group %u has no usable mesh", modelGroup);
        return GRAPHICS_NONE_ID;
    }
    const uint32_t id = AddMesh(mesh->getName(), modelGroup, resources->GetGroupName(modelGroup), mask, renderWindow);
    const uint32_t material = resources->GetMaterialFromModelGroup(modelGroup);
    if (id != GRAPHICS_NONE_ID && resources->HaveResource(material))
        BindMaterial(id, material);
    return id;
}

uint32_t GraphicsRoot::AddEntityByGroup(uint32_t modelGroup, uint32_t mask, uint32_t renderWindow)
{
    return AddModelGroup(modelGroup, mask, renderWindow);
}

// Same as the overload without a position, then places the new object on the ground under pixel
// (x, y) of the given window.
uint32_t GraphicsRoot::AddEntityByGroup(uint32_t modelGroup, int x, int y, uint32_t renderWindow, bool, uint32_t mask)
{
    const uint32_t id = AddModelGroup(modelGroup, mask, renderWindow);
    if (id != GRAPHICS_NONE_ID)
        PlaceOnGround(*m_Objects->Find(id), renderWindow, x, y);
    return id;
}

// Adds a mesh resource with no skeleton. The entity's info is the resource name, or empty when
// there is no resource entry. Only castShadow is applied; the two unnamed bools are ignored.
uint32_t GraphicsRoot::AddEntity(uint32_t meshResource, bool castShadow, bool, uint32_t mask, bool,
                                 uint32_t renderWindow)
{
    if (!HasScene())
        return GRAPHICS_NONE_ID;
    Ogre::MeshPtr mesh = m_Loader->GetMesh(meshResource, GRAPHICS_NONE_ID);
    if (!mesh)
        return GRAPHICS_NONE_ID;
    Resource* resource = ResourceManager::GetSingleton().GetResource(meshResource);
    const uint32_t id =
        AddMesh(mesh->getName(), meshResource, resource != nullptr ? resource->GetName() : "", mask, renderWindow);
    // Shadow casting is set after the add, on the object the registry now holds.
    if (id != GRAPHICS_NONE_ID)
        m_Objects->Find(id)->SetCastShadow(castShadow);
    return id;
}

// All coordinates and both colours must be finite. The int type is mapped by LightType, so an
// unknown type gives a point light at (x, y, z).
uint32_t GraphicsRoot::AddLight(float x, float y, float z, uint32_t mask, int type, const Color& diffuse,
                                const Color& specular)
{
    if (!AcceptFiniteArguments("Adding a light", x, y, z, diffuse, specular))
        return GRAPHICS_NONE_ID;
    return AddMade("Adding a light", [&](uint32_t id) {
        const GraphicsLightObject::ENUM_TYPE kind = LightType(type);
        auto light = std::make_unique<GraphicsLightObject>(*m_Scene, id, mask, kind, diffuse, specular);
        light->SetPosition(Vector3(x, y, z));
        // Point lights get no direction; the other kinds are aimed straight down.
        if (kind != GraphicsLightObject::TYPE_POINT)
            light->SetDirection(DOWN);
        return light;
    });
}

uint32_t GraphicsRoot::AddCamera(uint32_t mask)
{
    return AddMade("Adding a camera", [&](uint32_t id) {
        // Cameras belong to no render window and start at CAMERA_START.
        auto camera = std::make_unique<CameraObject>(*m_Scene, id, mask, GRAPHICS_NONE_ID);
        camera->SetPosition(CAMERA_START);
        return camera;
    });
}

uint32_t GraphicsRoot::AddTrigger(uint32_t shape, uint32_t mask)
{
    return AddMade("Adding a trigger", [&](uint32_t id) {
        // The trigger is unowned and is built from the given shape id.
        return std::make_unique<CollisionTrigger>(*m_Scene, id, mask, GRAPHICS_NONE_ID, shape);
    });
}

uint32_t GraphicsRoot::AddStartPoint()
{
    return AddMade("Adding a start point", [&](uint32_t id) {
        // A start point always uses the scene-entity mask, with no owner window.
        return std::make_unique<StartPoint>(*m_Scene, id, VISIABLE_MASK_SCENE_ENTITY, GRAPHICS_NONE_ID);
    });
}

uint32_t GraphicsRoot::AddWayPoint(uint32_t mask, uint32_t renderWindow)
{
    // A way point is owned by the render window when that window exists.
    return AddMade("Adding a way point", [&](uint32_t id) {
        return std::make_unique<MarkerObject>(*m_Scene, id, OBJECT_TYPE_WAY_POINT, mask, OwnerOf(renderWindow),
                                              MarkerMeshes::WAY_POINT);
    });
}

uint32_t GraphicsRoot::AddPositionCircle(uint32_t mask)
{
    return AddMade("Adding a position circle", [&](uint32_t id) {
        // A position circle uses the battle-position type and is never owned by a window.
        return std::make_unique<MarkerObject>(*m_Scene, id, OBJECT_TYPE_BATTLE_POSITION, mask, GRAPHICS_NONE_ID,
                                              MarkerMeshes::POSITION_CIRCLE);
    });
}

// Builds a finished air wall from at least one corner, each of which must be finite. For a wall
// drawn corner by corner, the order is StartAirWallBuild, then AddAirWall or RemoveAirWall any
// number of times, then CompleteAirWallBuild.
uint32_t GraphicsRoot::CreateAirWall(const std::vector<Vector3>& points)
{
    if (points.empty()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "An air wall needs corners");
        return GRAPHICS_NONE_ID;
    }
    for (const Vector3& point : points)
        if (!AcceptFiniteArguments("Adding an air wall", point))
            return GRAPHICS_NONE_ID;
    return AddMade("Adding an air wall", [&](uint32_t id) {
        return std::make_unique<AirWall>(*m_Scene, id, VISIABLE_MASK_SCENE_ENTITY, points, false);
    });
}

uint32_t GraphicsRoot::StartAirWallBuild()
{
    return AddMade("Starting an air wall", [&](uint32_t id) {
        // Starts with no corners and the building flag true, which AddAirWall, RemoveAirWall and
        // CompleteAirWallBuild require.
        return std::make_unique<AirWall>(*m_Scene, id, VISIABLE_MASK_SCENE_ENTITY, std::vector<Vector3>(), true);
    });
}

// Adds the ground point under pixel (x, y) as the next corner of a wall that is still being built,
// and returns that point. Every failure returns the zero vector and adds nothing.
Vector3 GraphicsRoot::AddAirWall(uint32_t wall, int x, int y, uint32_t renderWindow)
{
    AirWall* building = HasScene() ? m_Objects->FindAs<AirWall>(wall) : nullptr;
    Vector3 corner(0.0f, 0.0f, 0.0f);
    if (building == nullptr || !building->IsBuilding()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Object %u is no air wall under construction", wall);
        return corner;
    }
    if (!GroundUnderPixel(renderWindow, x, y, corner))
        return Vector3(0.0f, 0.0f, 0.0f);
    building->AddPoint(corner);
    return corner;
}

bool GraphicsRoot::RemoveAirWall(uint32_t wall)
{
    AirWall* building = HasScene() ? m_Objects->FindAs<AirWall>(wall) : nullptr;
    // Refuses walls that are not under construction; otherwise the result of RemoveLastPoint is
    // passed on.
    return building != nullptr && building->IsBuilding() && building->RemoveLastPoint();
}

// Ends construction of a wall that is being built; it returns false for an unknown id, an object
// that is no air wall, or a wall that is not being built.
bool GraphicsRoot::CompleteAirWallBuild(uint32_t wall)
{
    AirWall* building = HasScene() ? m_Objects->FindAs<AirWall>(wall) : nullptr;
    if (building == nullptr || !building->IsBuilding())
        return false;
    building->Complete();
    return true;
}

std::vector<Vector3> GraphicsRoot::GetAirWallPoints(uint32_t wall) const
{
    AirWall* found = HasScene() ? m_Objects->FindAs<AirWall>(wall) : nullptr;
    // An unknown id, or an object that is no air wall, gives an empty list.
    return found != nullptr ? found->GetPoints() : std::vector<Vector3>();
}

// Clones each found object through AddMade and moves the clone by pasteCount along X and Z; for
// example, pasteCount 2 shifts it by (2, 0, 2). Unknown ids and failed clones are skipped, so the
// result can be shorter than ids and need not line up with it by index.
std::vector<uint32_t> GraphicsRoot::CopyObjects(const std::vector<uint32_t>& ids, int pasteCount)
{
    std::vector<uint32_t> copies;
    if (!HasScene())
        return copies;
    const Vector3 offset(float(pasteCount), 0.0f, float(pasteCount));
    for (uint32_t id : ids) {
        GraphicsObject* original = m_Objects->Find(id);
        if (original == nullptr)
            continue;
        const uint32_t copy = AddMade("Copying an object", [&](uint32_t copyId) {
            std::unique_ptr<GraphicsObject> made = original->Clone(copyId);
            if (made)
                made->SetPosition(original->GetPosition() + offset);
            return made;
        });
        if (copy != GRAPHICS_NONE_ID)
            copies.push_back(copy);
    }
    return copies;
}

// Drops the id from the selection and hides the axis gizmo when it is attached to that object.
void GraphicsRoot::ForgetObject(uint32_t id)
{
    m_Selection->Remove(id);
    if (m_Gizmo->GetHost() == id)
        m_Gizmo->Hide();
}

bool GraphicsRoot::RemoveObject(uint32_t id)
{
    GraphicsObject* object = HasScene() ? m_Objects->Find(id) : nullptr;
    // Axis objects cannot be removed here.
    if (object == nullptr || object->GetType() == OBJECT_TYPE_AXIS)
        return false;
    // Selection and gizmo are cleared before the registry removes the object.
    ForgetObject(id);
    return m_Objects->Remove(id);
}

// Removes every object except axis objects and objects owned by a preview window; objects with no
// owner, or an unknown one, are removed. Ids are collected first so that the registry is not
// changed while it is being iterated. Then way-point lines, terrain, sky box and lens flares are
// cleared.
void GraphicsRoot::CleanScene()
{
    if (!HasScene())
        return;
    std::vector<uint32_t> doomed;
    for (const auto& entry : m_Objects->GetAll()) {
        const RenderWindow* owner = m_Windows->Find(entry.second->GetOwnerWindow());
        if (entry.second->GetType() != OBJECT_TYPE_AXIS && (owner == nullptr || !owner->IsPreview()))
            doomed.push_back(entry.first);
    }
    for (uint32_t id : doomed)
        RemoveObject(id);
    DropWaypointLines();
    m_Terrain->Clean();
    DisableSkyBox();
    m_Flares->Clear();
}

GraphicsObject* GraphicsRoot::GetGraphicsObject(uint32_t id) const
{
    return HasScene() ? m_Objects->Find(id) : nullptr;
}

int GraphicsRoot::GetObjectType(uint32_t id) const
{
    // Reports -1 when there is no scene.
    return HasScene() ? m_Objects->FindType(id) : -1;
}

} // namespace ns_zarn
