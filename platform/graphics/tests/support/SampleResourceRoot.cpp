// A resource root holding the sample meshes, for the graphics tests.
#include "SampleResourceRoot.h"

#include "CharacterResourceData.h"
#include "GraphicsResourcePlugins.h"
#include "MaterialManager.h"
#include "SampleMeshes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace ns_zarn::test {

namespace {
const char* const RED = R"({ "diffuse" : { "enabled" : true, "colour" : [ 1, 0, 0, 1 ] },
                               "ambient" : { "enabled" : true, "colour" : [ 0.6, 0, 0, 1 ] } })";

const char* const SCRIPT = R"({
   "GroupType" : { "model" : 0, "photo" : 1 },
   "ResourceType" : {
      "Resource_manager_script" : 0, "mesh" : 5, "skeleton" : 6, "material" : 7, "texture/png" : 13,
      "photo" : 14, "particle" : 15, "effect" : 16, "character" : 17, "terrain" : 18, "shader" : 19
   },
   "Resource" : {
      "1024" : { "id" : 1024, "name" : "box", "path" : "mesh/box.mesh", "type" : 5 },
      "1025" : { "id" : 1025, "name" : "ground", "path" : "mesh/ground.mesh", "type" : 5 },
      "1026" : { "id" : 1026, "name" : "character", "path" : "mesh/character.mesh", "type" : 5 },
      "1027" : { "id" : 1027, "name" : "character", "path" : "mesh/character.skeleton", "type" : 6 },
      "1028" : { "id" : 1028, "name" : "red", "path" : "material/1028.material", "type" : 7 },
      "1029" : { "id" : 1029, "name" : "box photo", "path" : "photo/1029.photo", "type" : 14 }
   },
   "Group" : {
      "1" : { "id" : 1, "name" : "temporary", "type" : 2 },
      "1100" : { "id" : 1100, "name" : "Box", "type" : 0, "members" : { "resources" : [ 1024, 1028 ] } },
      "1200" : { "id" : 1200, "name" : "Box", "type" : 1,
                 "members" : { "resources" : [ 1029 ], "child_groups" : [ 1100 ] } },
      "1101" : { "id" : 1101, "name" : "Character", "type" : 0, "members" : { "resources" : [ 1026, 1027 ] } }
   },
   "ResourceFileSystem" : {
      "permanent" : { "mesh" : "mesh", "skeleton" : "mesh", "material" : "material", "texture/png" : "texture/png",
                      "photo" : "photo", "particle" : "particle", "effect" : "effect", "character" : "character",
                      "terrain" : "terrain", "shader" : "shader" },
      "temp" : { "material" : "temp/material", "photo" : "temp/photo" }
   }
})";
} // namespace

SampleResourceRoot::SampleResourceRoot()
{
    for (const char* folder : {"mesh", "material", "photo"})
        ::mkdir((m_Folder / folder).c_str(), 0755);
    EXPECT_TRUE(samples::WriteSampleMeshes(m_Folder / "mesh"));
    WriteWholeFile(m_Folder / "material/1028.material", RED);
    WriteWholeFile(m_Folder / "ResourceScript.script", SCRIPT);
    m_Plugins = MakeGraphicsResourcePlugins();
    for (const auto& plugin : m_Plugins)
        m_Manager.LoadPlugin(plugin.get());
#ifdef VELTANE_RUNTIME_BUILD
    // The runtime build roots the resources below the program's folder.
    m_Manager.Initilize(
        std::filesystem::relative(m_Folder.Path(), std::filesystem::read_symlink("/proc/self/exe").parent_path()));
#else
    m_Manager.Initilize(m_Folder.Path());
#endif
}

SampleResourceRoot::~SampleResourceRoot()
{
    // Materials made from this root's resources go with it.
    MaterialManager::GetSingleton().CleanAllResources();
    m_Manager.Uninitilize(true);
}

bool SampleResourceRoot::DressInSampleBody(CharacterResourceData& data)
{
    CharacterResourceData::Component::Part* part = data.CreateComponent("body")->CreatePart("plain");
    part->mesh = CHARACTER_MESH;
    part->skeleton = CHARACTER_SKELETON;
    return data.GetComponent("body")->UsePart("plain") && data.SetMainComponent("body");
}

} // namespace ns_zarn::test
