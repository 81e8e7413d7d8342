// The test player's tests' resource root and object engine.
#include "TestPlayerFixture.h"

#include <filesystem>

namespace ns_zarn::testplayer::test {

void WriteResourceRoot(const std::string& folder, const std::map<uint32_t, std::string>& scripts,
                       const std::vector<FixtureModelGroup>& groups)
{
    std::filesystem::create_directories(folder + "/scripts");
    std::string resources;
    // Appends one entry to resources, with ",\n" before every entry but the first so the list
    // stays comma-separated; id 7 named s7 gives "7" : { "id" : 7, "name" : "s7", "path" :
    // "scripts/7.js", "type" : 4 }.
    const auto declare = [&](uint32_t id, const std::string& name, const std::string& path, int type) {
        const std::string number = std::to_string(id);
        resources += std::string(resources.empty() ? "" : ",\n") + "      \"" + number + "\" : { \"id\" : " + number +
                     ", \"name\" : \"" + name + "\", \"path\" : \"" + path + "\", \"type\" : " + std::to_string(type) +
                     " }";
    };
    // The map yields scripts in ascending id order, so their entries are written sorted by id.
    for (const auto& [id, text] : scripts) {
        const std::string path = "scripts/" + std::to_string(id) + ".js";
        ns_zarn::test::WriteWholeFile(folder + "/" + path, text);
        // Type 4 is "text" in the ResourceType table written below, as 5 is "mesh" and 7
        // "material".
        declare(id, "s" + std::to_string(id), path, 4);
    }
    std::string modelGroups;
    for (const FixtureModelGroup& group : groups) {
        declare(group.mesh, std::string(group.name) + "_mesh", "mesh/" + std::to_string(group.mesh) + ".mesh", 5);
        declare(group.material, std::string(group.name) + "_material",
                "material/" + std::to_string(group.material) + ".material", 7);
        // A group entry has type 0, "model" in the GroupType table, and lists its mesh id and then
        // its material id as members.
        const std::string number = std::to_string(group.group);
        modelGroups += std::string(modelGroups.empty() ? "" : ",\n") + "      \"" + number +
                       "\" : { \"id\" : " + number + ", \"name\" : \"" + group.name +
                       "\", \"type\" : 0, \"members\" : { \"resources\" : [ " + std::to_string(group.mesh) + ", " +
                       std::to_string(group.material) + " ] } }";
    }
    // The permanent "text" file system is mapped to "scripts", the folder the script texts were
    // written into.
    ns_zarn::test::WriteWholeFile(
        folder + "/ResourceScript.script",
        "{\n"
        "   \"GroupType\" : { \"model\" : 0 },\n"
        "   \"ResourceType\" : { \"Resource_manager_script\" : 0, \"json\" : 3, \"text\" : 4, \"mesh\" : 5, "
        "\"material\" : 7 },\n"
        "   \"Resource\" : {\n" +
            resources + "\n   },\n   \"Group\" : {\n" + modelGroups +
            "\n   },\n"
            "   \"ResourceFileSystem\" : { \"permanent\" : { \"json\" : \"json\", \"text\" : \"scripts\" } }\n"
            "}\n");
}

std::string RootBelowProgram(const std::string& folder)
{
    // Reads the link /proc/self/exe, so this works only where that exists, as on Linux; its parent
    // is the running test program's folder.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // With the program in /a/b and the root in /a/c this gives "../c".
    return std::filesystem::relative(folder, programFolder).string();
}

// The root is written before Initilize is given the folder, and the json and text plug-ins are
// loaded before it.
TestPlayerFixture::TestPlayerFixture(const std::map<uint32_t, std::string>& scripts)
{
    WriteResourceRoot(m_Root.Path(), scripts, {{MODEL_GROUP, "Crate", MODEL_MESH, MODEL_MATERIAL}});
    m_Resources.LoadPlugin(&m_Json);
    m_Resources.LoadPlugin(&m_Text);
    m_Resources.Initilize(RootBelowProgram(m_Root.Path()));
    m_Engine.Initialize(std::string("unused-project"));
    DefineTestPlayerProperties(m_Engine);
}

// Takes things down in reverse order: the engine first, then the resource manager.
TestPlayerFixture::~TestPlayerFixture()
{
    m_Engine.Uninitialize();
    m_Resources.Uninitilize(true);
}

void TestPlayerFixture::DefineProperties(
    const std::vector<std::pair<uint32_t, ENUM_VELTANE_OBJECT_PROPERTY_TYPE>>& properties)
{
    // Qualified so lookup reaches the namespace function and not this member of the same name.
    test::DefineProperties(m_Engine, properties);
}

void DefineProperties(VeltaneObjectEngine& engine,
                      const std::vector<std::pair<uint32_t, ENUM_VELTANE_OBJECT_PROPERTY_TYPE>>& properties)
{
    // Each pair is declared through InsertProperyMetaData with metadata built from its type alone.
    for (const auto& [id, type] : properties)
        engine.GetObjectPropertyFactory()->InsertProperyMetaData(id, ObjectPropertyFactory::PROPERTY_META_DATA{type});
}

void DefineTestPlayerProperties(VeltaneObjectEngine& engine)
{
    DefineProperties(
        engine, {
                    {91015, PROPERTY_TYPE_UINT},    {91014, PROPERTY_TYPE_UINT},       {91006, PROPERTY_TYPE_REAL},
                    {91007, PROPERTY_TYPE_REAL},    {91008, PROPERTY_TYPE_REAL},       {91009, PROPERTY_TYPE_REAL},
                    {91010, PROPERTY_TYPE_REAL},    {91011, PROPERTY_TYPE_REAL},       {91012, PROPERTY_TYPE_REAL},
                    {91013, PROPERTY_TYPE_REAL},    {910021, PROPERTY_TYPE_BOOL},      {12001, PROPERTY_TYPE_VECTOR3},
                    {12002, PROPERTY_TYPE_VECTOR4}, {80101, PROPERTY_TYPE_VECTOR3},    {80205, PROPERTY_TYPE_VECTOR3},
                    {80300, PROPERTY_TYPE_UINT},    {90007, PROPERTY_TYPE_UINT_ARRAY}, {90025, PROPERTY_TYPE_UINT},
                    {90026, PROPERTY_TYPE_UINT},    {90040, PROPERTY_TYPE_UINT_ARRAY}, {90041, PROPERTY_TYPE_REAL},
                    {90042, PROPERTY_TYPE_REAL},    {90043, PROPERTY_TYPE_REAL},       {11004, PROPERTY_TYPE_VECTOR3},
                    {90055, PROPERTY_TYPE_REAL},
                });
}

} // namespace ns_zarn::testplayer::test
