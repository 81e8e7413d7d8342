// A resource root holding the sample meshes, for the graphics tests.
#include "SampleResourceRoot.h"

#include "CharacterResourceData.h"
#include "GraphicsResourcePlugins.h"
#include "MaterialManager.h"
#include "SampleMeshes.h"
#include "SampleResourceScript.h"
#include "TerrainResource.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace ns_zarn::test {

namespace {
// The resource entries go into the sample script. Their ids match the class's constants, and the
// mesh and the skeleton share the name "character".
const char* const RESOURCES = R"(
      "1024" : { "id" : 1024, "name" : "box", "path" : "mesh/box.mesh", "type" : 5 },
      "1025" : { "id" : 1025, "name" : "ground", "path" : "mesh/ground.mesh", "type" : 5 },
      "1026" : { "id" : 1026, "name" : "character", "path" : "mesh/character.mesh", "type" : 5 },
      "1027" : { "id" : 1027, "name" : "character", "path" : "mesh/character.skeleton", "type" : 6 },
      "1028" : { "id" : 1028, "name" : "red", "path" : "material/1028.material", "type" : 7 },
      "1029" : { "id" : 1029, "name" : "box photo", "path" : "photo/1029.photo", "type" : 14 }
)";

// Box photo group 1200 holds the photo and the box model group 1100 as a child. The model groups
// list their resources by id.
const char* const GROUPS = R"(
      "1" : { "id" : 1, "name" : "temporary", "type" : 2 },
      "1100" : { "id" : 1100, "name" : "Box", "type" : 0, "members" : { "resources" : [ 1024, 1028 ] } },
      "1200" : { "id" : 1200, "name" : "Box", "type" : 1,
                 "members" : { "resources" : [ 1029 ], "child_groups" : [ 1100 ] } },
      "1101" : { "id" : 1101, "name" : "Character", "type" : 0, "members" : { "resources" : [ 1026, 1027 ] } }
)";
} // namespace

// The meshes are written before anything else reads the folder. The plug-ins are loaded into the
// manager before it is initialised on that folder.
SampleResourceRoot::SampleResourceRoot()
{
    // The result of mkdir is not checked; a failure shows up when the files are written.
    for (const char* folder : {"mesh", "material", "photo"})
        ::mkdir((m_Folder / folder).c_str(), 0755);
    EXPECT_TRUE(samples::WriteSampleMeshes(m_Folder / "mesh"));
    WriteWholeFile(m_Folder / "material/1028.material", samples::RED_MATERIAL);
    WriteWholeFile(m_Folder / "ResourceScript.script", samples::SampleResourceScript(RESOURCES, GROUPS));
    // m_Plugins owns the plug-ins, and the manager gets raw pointers to them.
    m_Plugins = MakeGraphicsResourcePlugins();
    for (const auto& plugin : m_Plugins)
        m_Manager.LoadPlugin(plugin.get());
#ifdef VELTANE_RUNTIME_BUILD
    // The runtime build roots the resources below the program's folder.
    m_Manager.Initilize(
        std::filesystem::relative(m_Folder.Path(), std::filesystem::read_symlink("/proc/self/exe").parent_path()));
#else
    // Outside the runtime build the manager is rooted at the folder's path as it stands.
    m_Manager.Initilize(m_Folder.Path());
#endif
}

SampleResourceRoot::~SampleResourceRoot()
{
    // Materials made from this root's resources go with it.
    MaterialManager::GetSingleton().CleanAllResources();
    // The destructor body runs before any member is destroyed, so the plug-ins are still alive
    // here. m_Folder is declared first and so is destroyed last.
    m_Manager.Uninitilize(true);
}

uint32_t SampleResourceRoot::StoreRampTerrain(const std::string& texture, const std::vector<float>& layerScales,
                                              size_t waters, bool byRow)
{
    // Heights rise by 0.5 a step. For example, column 32 (or row 32 with byRow) gives 16.
    return StoreTerrain(texture, layerScales, waters,
                        [byRow](uint32_t column, uint32_t row) { return float(byRow ? row : column) * 0.5f; });
}

uint32_t SampleResourceRoot::StoreShapedTerrain(const std::string& texture,
                                                const std::function<float(uint32_t, uint32_t)>& heightOf)
{
    // The shaped terrain has one layer of scale 3 and no water.
    return StoreTerrain(texture, {3.0f}, 0, heightOf);
}

uint32_t SampleResourceRoot::StoreTerrain(const std::string& texture, const std::vector<float>& layerScales,
                                          size_t waters, const std::function<float(uint32_t, uint32_t)>& heightOf)
{
    // 33 points per side over a worldSize of 64 gives 32 gaps of 2 units each.
    constexpr uint32_t PRECISION = 33;
    constexpr uint32_t BLEND_MAP_SIZE = 16;
    TerrainData terrain;
    terrain.name = "ramp";
    terrain.precision = PRECISION;
    terrain.worldSize = 64.0f;
    terrain.placement = Vector4(0.0f, -0.5f, -0.5f, 0.0f);
    terrain.blendMapSize = BLEND_MAP_SIZE;
    for (float scale : layerScales)
        terrain.layers.push_back({texture, scale});
    // Heights go row by row: i = 34 gives column 1 and row 1, and 33 x 33 gives 1089 heights in
    // all.
    for (uint32_t i = 0; i < PRECISION * PRECISION; ++i)
        terrain.heights.push_back(heightOf(i % PRECISION, i / PRECISION));
    // Each blend map is 16 x 16 = 256 bytes, all set to 255. How many maps there are comes from
    // BlendMapCount.
    terrain.blendMaps.assign(terrain.BlendMapCount(), std::vector<uint8_t>(BLEND_MAP_SIZE * BLEND_MAP_SIZE, 255));
    for (size_t i = 0; i < waters; ++i) {
        terrain.waters.push_back(WaterData());
        terrain.waters.back().texture = texture;
    }
    const uint32_t id = m_Manager.CreateResource(RESOURCE_TYPE_TERRAIN, "ramp", false);
    // SetResourceEntity hands back the entity it held before, and that entity is deleted here.
    delete m_Manager.SetResourceEntity(id, new TerrainResource(terrain));
    // The terrain is written to its file and then unloaded, so the next user loads it from the
    // file.
    EXPECT_TRUE(m_Manager.DumpResource(id, false, 1));
    m_Manager.UnloadResource(id);
    return id;
}

bool SampleResourceRoot::DressInSampleBody(CharacterResourceData& data)
{
    // The component and part that are created are used without a null check.
    CharacterResourceData::Component::Part* part = data.CreateComponent("body")->CreatePart("plain");
    part->mesh = CHARACTER_MESH;
    part->skeleton = CHARACTER_SKELETON;
    // && stops at the first failure, so the component is not made main when UsePart fails.
    return data.GetComponent("body")->UsePart("plain") && data.SetMainComponent("body");
}

} // namespace ns_zarn::test
