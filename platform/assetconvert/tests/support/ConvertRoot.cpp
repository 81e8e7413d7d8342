// A resource root for the conversion tests.
#include "ConvertRoot.h"

#include "CharacterResourcePlugin.h"
#include "ImageResourcePlugin.h"
#include "MaterialManager.h"
#include "MaterialResourcePlugin.h"
#include "MeshResourcePlugin.h"
#include "SkeletonSerializerPlugin.h"

#include <algorithm>
#include <filesystem>

namespace ns_zarn::test {

namespace {
// Script numbers these types from 5 in this order: mesh 5, skeleton 6, material 7, photo 8,
// character 9, texture/png 10. Snapshot walks the same list.
const char* const TYPES[] = {"mesh", "skeleton", "material", "photo", "character", "texture/png"};
// The groups a snapshot lists: by group type (model, photo, unclassified).
const uint16_t GROUP_TYPES[] = {0, 1, 4};

// Builds the resource script as JSON text. A left-out type is dropped, but its id is still
// counted, so the other types keep their ids; with SKELETON_TYPE missing, material is still 7.
std::string Script(ConvertRoot::Missing missing)
{
    // NOTHING and SKELETON_SERIALIZER leave the name empty, which no type matches, so every type
    // is written.
    const char* left = missing == ConvertRoot::Missing::SKELETON_TYPE  ? "skeleton"
                       : missing == ConvertRoot::Missing::TEXTURE_TYPE ? "texture/png"
                                                                       : "";
    std::string types;
    int id = 5;
    for (const char* type : TYPES) {
        if (std::string(type) != left)
            types += std::string(", \"") + type + "\" : " + std::to_string(id);
        ++id;
    }
    // The script declares a single group, "temporary" with id 1 and type 2. Skeletons share the
    // "mesh" folder, and only materials and photos have temporary folders.
    return R"({ "GroupType" : { "model" : 0, "photo" : 1, "temporary" : 2, "unclassified" : 4 },
  "ResourceType" : { "Resource_manager_script" : 0)" +
           types + R"( },
  "Resource" : {},
  "Group" : { "1" : { "id" : 1, "name" : "temporary", "type" : 2 } },
  "ResourceFileSystem" : {
    "permanent" : { "mesh" : "mesh", "skeleton" : "mesh", "material" : "material", "photo" : "photo",
                    "character" : "character", "texture/png" : "texture/png" },
    "temp" : { "material" : "temp/material", "photo" : "temp/photo" } } })";
}
} // namespace

ConvertRoot::ConvertRoot(Missing missing)
{
    // The script is written into the folder that Initilize is later given.
    WriteWholeFile(m_Folder / "ResourceScript.script", Script(missing));
    // m_Plugins owns the plug-ins and the manager is given raw pointers. m_Manager is declared
    // after m_Plugins, so it is destroyed first.
    m_Plugins.emplace_back(new MaterialResourcePlugin());
    m_Plugins.emplace_back(new MeshResourcePlugin());
    // With SKELETON_SERIALIZER the skeleton type is still declared, but no plug-in for it is
    // installed.
    if (missing != Missing::SKELETON_SERIALIZER)
        m_Plugins.emplace_back(new SkeletonSerializerPlugin());
    m_Plugins.emplace_back(new ImageResourcePlugin());
    m_Plugins.emplace_back(new CharacterResourcePlugin());
    m_Manager = std::make_unique<ResourceManager>();
    for (const auto& plugin : m_Plugins)
        m_Manager->LoadPlugin(plugin.get());
    m_Manager->Initilize(m_Folder.Path());
}

ConvertRoot::~ConvertRoot()
{
    // Materials made from this root's resources go with it.
    MaterialManager::GetSingleton().CleanAllResources();
    // The manager is reset here, before m_Plugins releases the plug-ins it uses.
    m_Manager->Uninitilize(true);
    m_Manager.reset();
}

std::string ConvertRoot::Snapshot()
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder.Path()))
        if (entry.is_regular_file())
            files.push_back(entry.path().string() + " " + std::to_string(entry.file_size()));
    // Sorted, so the text does not depend on the order of directory iteration; files are compared
    // by size, not content.
    std::sort(files.begin(), files.end());
    std::string text;
    for (const std::string& file : files)
        text += file + "\n";
    text += ReadWholeFile(m_Folder / "ResourceScript.script") + "\n";
    for (const char* type : TYPES) {
        std::vector<uint32_t> resources;
        m_Manager->GetResourcesOfGroup(m_Manager->GetResourceTypeId(type), false, resources);
        text += std::string(type) + ":";
        for (uint32_t id : resources)
            text += " " + std::to_string(id);
        text += "\n";
    }
    for (uint16_t groupType : GROUP_TYPES) {
        // Each group is listed as "id(number of child groups)".
        text += "groups of type " + std::to_string(groupType) + ":";
        for (uint32_t id : m_Manager->GetGroupByType(groupType)) {
            std::vector<uint32_t> children;
            m_Manager->GetChildGroupOfGroup(id, false, children);
            text += " " + std::to_string(id) + "(" + std::to_string(children.size()) + ")";
        }
        text += "\n";
    }
    return text;
}

std::vector<std::string> ConvertRoot::FilesIn(const std::string& folder) const
{
    std::vector<std::string> names;
    std::error_code ignored;
    // The error_code overload means a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder / folder, ignored))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace ns_zarn::test
