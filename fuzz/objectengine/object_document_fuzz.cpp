// Feeds arbitrary text to the object engine as one of a project's documents:
// the first byte chooses which (root, metadata, world-editor objects or game
// objects); the rest is that document's text. Loading, the rule controller's
// cascades over whatever was loaded, the JSON mirrors and saving must neither
// crash nor throw.
#include "FuzzScratchFolder.h"
#include "IObject.h"
#include "VeltaneObjectEngine.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The root document, written as 4.json, pointing at the metadata and both object documents.
const char* const ROOT_TEXT =
    R"({ "Root" : { "MetaData" : "0.json", "WorldEditObjectData" : "1.json", "GameObjectData" : "3.json" } })";

// Six properties, class 10001 and two property sets that inherit from each other, so the engine
// meets a cycle even before any input.
const char* const META_TEXT = R"({
  "Property" : {
    "1" : { "id" : 1, "type" : 19, "default" : "" },
    "2" : { "id" : 2, "type" : 24, "own" : true, "default" : [] },
    "3" : { "id" : 3, "type" : 23 },
    "4" : { "id" : 4, "type" : 26, "default" : [] },
    "5" : { "id" : 5, "type" : 14 },
    "6" : { "id" : 6, "type" : 12 }
  },
  "PropertySet" : { "S" : { "id" : 1, "inherit" : 2, "properties" : [ 1 ] }, "T" : { "id" : 2, "inherit" : 1, "properties" : [ 4 ] } },
  "ObjectClass" : { "A" : { "id" : 10001, "properties" : [ 1, 2 ], "propertySet" : 1 } }
})";

// Objects that refer to each other and to ids with nulls; the same text fills both object
// documents, so their ids repeat across them.
const char* const OBJECTS_TEXT = R"({
  "100001" : { "id" : 100001, "class" : 10001, "setting" : 2, "propertyData" : { "1" : "a", "2" : [ 100002 ], "3" : 200001, "5" : [ 1, 2 ] } },
  "100002" : { "id" : 100002, "class" : 10001, "setting" : null, "propertyData" : { "2" : null, "3" : 100001, "6" : [ 100001, null ] } },
  "200001" : { "id" : 200001, "class" : 10001, "propertyData" : { "3" : 100001, "4" : [ [ 1, 2 ] ] } }
})";

class FuzzProject {
public:
    FuzzProject()
    {
        // With no scratch folder Path is empty and nothing is made; every input then returns at
        // once.
        if (!Path().empty())
            std::filesystem::create_directory(Path() + "/json");
    }
    const std::string& Path() const { return m_Folder.Path(); }

    void Write(const std::string& name, const char* data, size_t size) const
    {
        // A file that cannot be opened is skipped without notice; size 0 leaves an empty file.
        if (FILE* file = std::fopen((Path() + "/json/" + name).c_str(), "wb")) {
            if (size > 0)
                std::fwrite(data, 1, size, file);
            std::fclose(file);
        }
    }
    void Write(const std::string& name, const std::string& text) const { Write(name, text.data(), text.size()); }

private:
    ns_zarn::FuzzScratchFolder m_Folder{"object-document-fuzz"};
};

// One project per process; each input rewrites all four files first, so no document of an earlier
// input carries over.
const FuzzProject PROJECT;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (PROJECT.Path().empty() || size == 0)
        return 0;
    static const char* const NAMES[] = {"4.json", "0.json", "1.json", "3.json"};
    PROJECT.Write("4.json", ROOT_TEXT);
    PROJECT.Write("0.json", META_TEXT);
    PROJECT.Write("1.json", OBJECTS_TEXT);
    PROJECT.Write("3.json", OBJECTS_TEXT);
    // The first byte picks the document the rest replaces: 6 gives 6 % 4 = 2, so 1.json, the
    // world-editor objects.
    PROJECT.Write(NAMES[data[0] % 4], reinterpret_cast<const char*>(data + 1), size - 1);

    ns_zarn::VeltaneObjectEngine engine;
    engine.Initialize(PROJECT.Path());
    std::vector<unsigned int> ids;
    engine.GetAllObjects(ids);
    // Edits the first object and destroys the last, which is the same object when only one loaded.
    if (!ids.empty()) {
        ns_zarn::IObject& first = engine.GetIObject(ids.front());
        first.SetSetting(2);
        first.SetProperty(static_cast<ns_zarn::ENUM_OBJECT_PROPERTY>(1), "changed");
        first.PushBack(static_cast<ns_zarn::ENUM_OBJECT_PROPERTY>(5), 3);
        engine.DestoryIObject(ids.back());
    }
    // Made whatever loaded, so the rule controller runs on a new object even when every document
    // was refused.
    engine.CreateIObject(static_cast<ns_zarn::ENUM_OBJECT_CLASS>(10001), true, ns_zarn::OBJECT_PARTY_GAME);
    // A save that fails says which document it did not write.
    if (!engine.Save() && engine.GetUnsavedDocuments().empty())
        __builtin_trap();
    engine.Uninitialize();
    return 0;
}
