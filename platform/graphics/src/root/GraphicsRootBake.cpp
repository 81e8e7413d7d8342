// The graphics root's light-map bake: geometry and lights handed to the generator.
#include "GraphicsRoot.h"

#include "GraphicsEntity.h"
#include "GraphicsLightObject.h"
#include "GraphicsLog.h"
#include "LightMapBakeJob.h"
#include "LightMapGenerator.h"
#include "MeshGeometry.h"
#include "ObjectRegistry.h"
#include "OgreGuard.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneNode.h>

namespace ns_zarn {

namespace {
// Every light map of a bake is 64 by 64.
constexpr unsigned int MAP_SIZE = 64;
// Tried in this order; the first method the generator has loaded is the one used.
const ENUM_LIGHTMAP_METHOD PREFERRED[] = {LIGHTMAP_METHOD_RTOCTREE, LIGHTMAP_METHOD_RAYTRACING,
                                          LIGHTMAP_METHOD_RADIOSITY};

// A light of the bake with the scene light's kind, place, direction and colours.
GraphicsLightObject* CopyForBake(const GraphicsLightObject& light)
{
    // The copy is named after the scene light's id and carries over kind, place, direction,
    // colours, attenuation and spotlight settings.
    auto* copy = new GraphicsLightObject("bake/" + std::to_string(light.GetId()), light.GetType());
    copy->SetPosition(light.GetPosition());
    copy->SetDirection(light.GetDirection());
    copy->SetDiffuseColor(light.GetDiffuseColor());
    copy->SetSpecularColor(light.GetSpecularColor());
    copy->SetAttenuation(light.GetAttenuation());
    copy->SetSpotlightParam(light.GetSpotlightParam());
    return copy;
}
} // namespace

// Hands the generator every light and the geometry of each entity marked for baking, and returns
// the method to use or LIGHTMAP_METHOD_NONE. Map numbers count only meshes that were read. For
// example, if the second of three marked meshes fails, the other two get maps 0 and 1, each named
// after its object id.
int GraphicsRoot::PrepareLightMapBake(LightMapGenerator& generator)
{
    std::vector<LightMapGenerator::Vertex> vertices;
    std::vector<LightMapGenerator::Triangle> triangles;
    std::vector<std::string> names;
    std::set<uint32_t> need;
    // Lights from an earlier bake are cleared before the new copies are added.
    generator.ClearLights();
    for (const auto& entry : m_Objects->GetAll()) {
        if (auto* light = dynamic_cast<const GraphicsLightObject*>(entry.second.get()))
            generator.AddLight(CopyForBake(*light));
        auto* entity = dynamic_cast<const GraphicsEntity*>(entry.second.get());
        if (entity == nullptr || !entity->GetBakeLightMap())
            continue;
        // The map number is taken before the name is pushed, so it equals the index of this
        // entity's name in names.
        const uint32_t map = static_cast<uint32_t>(names.size());
        const bool read = GuardOgre("Reading a mesh for its light map", false, [&] {
            AppendMeshGeometry(*entity->GetEntity()->getMesh(), entity->GetNode()->_getFullTransform(), map, vertices,
                               triangles);
            return true;
        });
        if (!read)
            continue;
        names.push_back("lightmap " + std::to_string(entry.first));
        need.insert(map);
    }
    // The generator is given the lists even when they are empty, so no earlier bake's geometry or
    // names remain.
    generator.SetGeometry(vertices, triangles);
    generator.SetLightMapNames(names);
    generator.SetNeedLightList(need);
    if (names.empty()) {
        VELTANE_LOG_WARNING(GRAPHICS_LOGGER, "No object is marked for light maps: nothing is baked");
        return LIGHTMAP_METHOD_NONE;
    }
    for (ENUM_LIGHTMAP_METHOD method : PREFERRED)
        if (generator.GetMethod(method) != nullptr)
            return method;
    VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No light-map method is loaded: nothing is baked");
    return LIGHTMAP_METHOD_NONE;
}

// Without a scene, or while a bake still runs, nothing is prepared and the plan keeps its
// defaults. Start is called with the callback either way.
void GraphicsRoot::BakeLightMap(const std::function<void(std::vector<unsigned>)>& callback)
{
    LightMapGenerator& generator = LightMapGenerator::GetSingleton();
    // The job is made on first use and kept, so later calls can tell whether the previous bake
    // still runs.
    if (!m_Bake)
        m_Bake.reset(new LightMapBakeJob());
    LightMapBakeJob::Plan plan;
    if (HasScene() && !m_Bake->IsRunning()) {
        plan.method = static_cast<ENUM_LIGHTMAP_METHOD>(PrepareLightMapBake(generator));
        plan.width = plan.height = MAP_SIZE;
    }
    m_Bake->Start(generator, plan, callback);
}

} // namespace ns_zarn
