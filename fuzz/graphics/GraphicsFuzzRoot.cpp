// The started graphics root the graphics readers' fuzz targets feed their inputs to.
#include "GraphicsFuzzRoot.h"

#include "GraphicsResourcePlugins.h"
#include "MaterialManager.h"
#include "Resource.h"
#include "SampleMeshes.h"
#include "SampleResourceScript.h"

#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSkeletonManager.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace ns_zarn {

namespace {

// Resource table for the script that Start writes. The mesh/ and material/ entries are fixed
// samples. The input/ paths are the files that Write overwrites with fuzz bytes, except 1046,
// which Start writes from SKINNED.
const char* const RESOURCES = R"(
      "1024" : { "id" : 1024, "name" : "box", "path" : "mesh/box.mesh", "type" : 5 },
      "1026" : { "id" : 1026, "name" : "character", "path" : "mesh/character.mesh", "type" : 5 },
      "1027" : { "id" : 1027, "name" : "character", "path" : "mesh/character.skeleton", "type" : 6 },
      "1028" : { "id" : 1028, "name" : "red", "path" : "material/1028.material", "type" : 7 },
      "1040" : { "id" : 1040, "name" : "input mesh", "path" : "input/1040.mesh", "type" : 5 },
      "1041" : { "id" : 1041, "name" : "input skeleton", "path" : "input/1041.skeleton", "type" : 6 },
      "1042" : { "id" : 1042, "name" : "input material", "path" : "input/1042.material", "type" : 7 },
      "1043" : { "id" : 1043, "name" : "input particles", "path" : "input/1043.particle", "type" : 15 },
      "1044" : { "id" : 1044, "name" : "input character", "path" : "input/1044.character", "type" : 17 },
      "1045" : { "id" : 1045, "name" : "input effect", "path" : "input/1045.effect", "type" : 16 },
      "1046" : { "id" : 1046, "name" : "skinned", "path" : "input/1046.character", "type" : 17 }
)";

// Group 1100 holds the box mesh and the red material.
const char* const GROUPS = R"(
      "1" : { "id" : 1, "name" : "temporary", "type" : 2 },
      "1100" : { "id" : 1100, "name" : "Box", "type" : 0, "members" : { "resources" : [ 1024, 1028 ] } }
)";

// The character of the skeleton target: the character mesh on the input skeleton,
// with its two clips.
const char* const SKINNED = R"({
   "components" : [ { "name" : "body", "parts" : [ { "name" : "plain", "mesh" : 1026, "skeleton" : 1041,
                                                     "material" : 1028 } ], "used" : "plain" } ],
   "main" : "body"
})";

// Unloaded by Reset after each run. The skinned character is listed because it is built on the
// input skeleton.
const uint32_t INPUTS[] = {GraphicsFuzzRoot::INPUT_MESH,       GraphicsFuzzRoot::INPUT_SKELETON,
                           GraphicsFuzzRoot::INPUT_MATERIAL,   GraphicsFuzzRoot::INPUT_PARTICLE,
                           GraphicsFuzzRoot::INPUT_CHARACTER,  GraphicsFuzzRoot::INPUT_EFFECT,
                           GraphicsFuzzRoot::SKINNED_CHARACTER};

// True only when every byte went out and the close succeeded; a size of 0 leaves an empty file.
bool WriteFile(const std::string& path, const void* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

bool WriteFile(const std::string& path, const std::string& text)
{
    return WriteFile(path, text.data(), text.size());
}

// OGRE throws when asked to remove what it does not have.
void Forget(Ogre::ResourceManager& manager, const std::string& name)
{
    if (manager.resourceExists(name, Ogre::RGN_DEFAULT))
        manager.remove(name, Ogre::RGN_DEFAULT);
}

} // namespace

// Function-local statics make Start run once per process; if it fails, every target aborts instead
// of fuzzing without a root.
GraphicsFuzzRoot& GraphicsFuzzRoot::Get()
{
    static GraphicsFuzzRoot root;
    static const bool started = root.Start();
    if (!started) {
        std::fprintf(stderr, "The graphics root does not start: run the target under xvfb-run\n");
        std::abort();
    }
    return root;
}

// Order matters. The files and the resource script must exist before m_Resources.Initilize reads
// the folder, and the plugins must be loaded before it. The result is true only with a window and
// the skinned character known.
bool GraphicsFuzzRoot::Start()
{
    const std::string& folder = m_Folder.Path();
    if (folder.empty() || !m_Root.Init("fuzz", 1, 64, 48, false, false))
        return false;
    m_Window = m_Root.CreateRenderWindow("1", VISIABLE_MASK_WORLD_EDITOR, false, false);
    m_Root.InitialiseResource();
    for (const char* sub : {"mesh", "material", "input"})
        std::filesystem::create_directories(folder + "/" + sub);
    if (!samples::WriteSampleMeshes(folder + "/mesh") ||
        !WriteFile(folder + "/material/1028.material", samples::RED_MATERIAL) ||
        !WriteFile(folder + "/input/1046.character", SKINNED) ||
        !WriteFile(folder + "/ResourceScript.script", samples::SampleResourceScript(RESOURCES, GROUPS)))
        return false;
    m_Plugins = MakeGraphicsResourcePlugins();
    for (const auto& plugin : m_Plugins)
        m_Resources.LoadPlugin(plugin.get());
    m_Resources.Initilize(folder);
    return m_Window != GRAPHICS_NONE_ID && m_Resources.HaveResource(SKINNED_CHARACTER);
}

GraphicsFuzzRoot::~GraphicsFuzzRoot()
{
    // Objects hold OGRE meshes made from the resources: the root goes first.
    m_Root.ShutDown();
    MaterialManager::GetSingleton().CleanAllResources();
    if (m_Resources.IsInitilized())
        m_Resources.Uninitilize(true);
}

// Unloading first makes the next load read the new bytes. An id with no resource entry writes
// nothing.
void GraphicsFuzzRoot::Write(uint32_t resource, const uint8_t* data, size_t size)
{
    m_Resources.UnloadResource(resource);
    if (Resource* entry = m_Resources.GetResource(resource))
        WriteFile(m_Folder.Path() + "/" + entry->GetFileRelativePath(), data, size);
}

void GraphicsFuzzRoot::Frame()
{
    m_Root.RenderOneFrame(m_Window);
}

// Clears the scene first, then drops the loaded inputs and the OGRE meshes, skeletons and
// materials named after them, so the next run builds fresh ones from its own bytes; Forget skips
// names OGRE does not hold.
void GraphicsFuzzRoot::Reset()
{
    m_Root.CleanScene();
    for (uint32_t resource : INPUTS)
        m_Resources.UnloadResource(resource);
    for (uint32_t mesh : {BOX_MESH, CHARACTER_MESH, INPUT_MESH})
        Forget(Ogre::MeshManager::getSingleton(), "zarn/mesh/" + std::to_string(mesh));
    for (uint32_t skeleton : {CHARACTER_SKELETON, INPUT_SKELETON})
        Forget(Ogre::SkeletonManager::getSingleton(), "zarn/skeleton/" + std::to_string(skeleton));
    for (const char* material : {"red", "input material"})
        Forget(Ogre::MaterialManager::getSingleton(), material);
    MaterialManager::GetSingleton().CleanAllResources();
}

} // namespace ns_zarn
