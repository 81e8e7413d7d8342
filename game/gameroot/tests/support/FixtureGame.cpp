// The player tests' fixture game.
#include "FixtureGame.h"

#include "TestFolder.h"

#include <filesystem>

namespace ns_zarn::test {

// The three folders are made before any file is written into them; "Log" is where the player's
// LogConfig.json goes.
void WriteFixtureGame(const std::string& folder, const std::map<uint32_t, std::string>& scripts)
{
    std::filesystem::create_directories(folder + "/json");
    std::filesystem::create_directories(folder + "/scripts");
    std::filesystem::create_directories(folder + "/Log");
    // The root index names 0.json as the meta data, 1.json as the world edit object data and
    // 3.json as the game object data; the three files below are those.
    WriteWholeFile(folder + "/json/4.json", R"({ "Root" : { "MetaData" : "0.json",
        "WorldEditObjectData" : "1.json", "GameObjectData" : "3.json" } })");
    // Declares properties 1 and 2 and the class 10001 ("Hero") that has both; the saved object in
    // 3.json is of this class and fills both properties.
    WriteWholeFile(folder + "/json/0.json", R"({
   "Property" : {
      "1" : { "id" : 1, "type" : 19, "default" : "", "text" : "Name" },
      "2" : { "id" : 2, "type" : 13, "default" : 0, "text" : "Counter" }
   },
   "PropertySet" : {},
   "ObjectClass" : { "Hero" : { "id" : 10001, "properties" : [ 1, 2 ] } }
})");
    WriteWholeFile(folder + "/json/1.json", "{}");
    // The one saved object is FIXTURE_HERO (100001), with property 1 set to "hero" and property
    // FIXTURE_COUNTER (2) starting at 0.
    WriteWholeFile(folder + "/json/3.json", R"({
   "100001" : { "class" : 10001, "id" : 100001, "name" : "Hero",
                "propertyData" : { "1" : "hero", "2" : 0 }, "setting" : 2 }
})");
    std::string resources;
    // std::map walks the ids in ascending order, and ",\n" goes only before the second and later
    // entries. For example {100003: text} writes scripts/100003.js and the one entry "100003" : {
    // "id" : 100003, "name" : "s100003", "path" : "scripts/100003.js", "type" : 4 }; an empty map
    // leaves "Resource" empty.
    for (const auto& [id, text] : scripts) {
        const std::string name = std::to_string(id);
        WriteWholeFile(folder + "/scripts/" + name + ".js", text);
        resources += std::string(resources.empty() ? "" : ",\n") + "      \"" + name + "\" : { \"id\" : " + name +
                     ", \"name\" : \"s" + name + "\", \"path\" : \"scripts/" + name + ".js\", \"type\" : 4 }";
    }
    // Each entry's "type" : 4 is the "text" resource type declared here, and the file system maps
    // "text" to the "scripts" folder the .js files were written into.
    WriteWholeFile(folder + "/ResourceScript.script", "{\n"
                                                      "   \"GroupType\" : { \"model\" : 0 },\n"
                                                      "   \"ResourceType\" : { \"Resource_manager_script\" : 0, "
                                                      "\"json\" : 3, \"text\" : 4 },\n"
                                                      "   \"Resource\" : {\n" +
                                                          resources +
                                                          "\n   },\n"
                                                          "   \"Group\" : {},\n"
                                                          "   \"ResourceFileSystem\" : { \"permanent\" : { \"json\" : "
                                                          "\"json\", \"text\" : \"scripts\" } }\n"
                                                          "}\n");
    WriteWholeFile(folder + "/Log/LogConfig.json", R"({ "VeltaneGameRoot" : "logs/VeltaneGameRoot.log" })");
}

} // namespace ns_zarn::test
