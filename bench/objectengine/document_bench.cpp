// Loading and saving a project's object documents against JsonCpp alone on the
// same files, and the cost of the JSON mirror on SetProperty.
#include "IObject.h"
#include "TestFolder.h"
#include "VeltaneObjectEngine.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

// Json::Reader and Json::StyledWriter are what the engine reads and writes with.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

using namespace ns_zarn;
using ns_zarn::test::TestFolder;
using ns_zarn::test::WriteWholeFile;

// Defines ten properties keyed by id and one class, Thing, with id 10001, which lists nine of
// them. Property 8 has no default and is not in the class's list, yet each generated object still
// gets a value for it.
const char* const META_TEXT = R"({
  "Property" : {
    "1" : { "id" : 1, "type" : 19, "default" : "" },
    "2" : { "id" : 2, "type" : 13, "default" : 100 },
    "3" : { "id" : 3, "type" : 17, "default" : 1.5 },
    "4" : { "id" : 4, "type" : 21, "default" : true },
    "5" : { "id" : 5, "type" : 27, "default" : [ 0, 0, 0 ] },
    "6" : { "id" : 6, "type" : 20, "default" : [] },
    "7" : { "id" : 7, "type" : 24, "default" : [] },
    "8" : { "id" : 8, "type" : 23 },
    "9" : { "id" : 9, "type" : 15, "default" : 1 },
    "10" : { "id" : 10, "type" : 29, "default" : [ 1, 1, 1, 1 ] }
  },
  "ObjectClass" : { "Thing" : { "id" : 10001, "properties" : [ 1, 2, 3, 4, 5, 6, 7, 9, 10 ] } }
})";

// Builds a JsonCpp array from a braced list, for the array-valued properties below.
Json::Value Array(std::initializer_list<Json::Value> elements)
{
    Json::Value array(Json::arrayValue);
    for (const Json::Value& element : elements)
        array.append(element);
    return array;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A generated project of count game objects with ten properties each, kept for
// the whole run and removed at exit.
class GeneratedProject {
public:
    // The root document 4.json always names 0.json as its metadata. It names 3.json only when
    // withGameDocument is set, although 3.json is written in both cases.
    GeneratedProject(unsigned int count, bool withGameDocument)
    {
        std::filesystem::create_directory(m_Path + "/json");
        WriteWholeFile(Json("4.json"), withGameDocument
                                           ? R"({ "Root" : { "MetaData" : "0.json", "GameObjectData" : "3.json" } })"
                                           : R"({ "Root" : { "MetaData" : "0.json" } })");
        WriteWholeFile(Json("0.json"), META_TEXT);
        Json::Value game(Json::objectValue);
        for (unsigned int i = 0; i < count; ++i) {
            // Ids start at 100000, the same range that SetPropertyMirror looks up.
            const unsigned int id = 100000 + i;
            Json::Value& record = game[std::to_string(id)];
            record["id"] = id;
            record["name"] = "WorldEditor";
            record["class"] = 10001;
            record["setting"] = i % 3;
            Json::Value& data = record["propertyData"];
            data["1"] = "object " + std::to_string(i);
            // The cast comes before the subtraction so the result stays signed and lies in -500 to
            // 499; for example, i = 3 gives -497.
            data["2"] = static_cast<int>(i % 1000) - 500;
            data["3"] = i * 0.25;
            data["4"] = i % 2 == 0;
            data["5"] = Array({i * 1.0, 2.5, -1.0});
            data["6"] = Array({"tag", "other"});
            // References wrap round the count: with 10000 objects, object 9999 points to 100000
            // and 100001, and property 8 to 100002.
            data["7"] = Array({100000 + (i + 1) % count, 100000 + (i + 2) % count});
            data["8"] = 100000 + (i + 3) % count;
            data["9"] = i;
            data["10"] = Array({0.5, 0.25, 1.0, 1.0});
        }
        m_GameText = Json::StyledWriter().write(game);
        WriteWholeFile(Json("3.json"), m_GameText);
    }
    const std::string& Path() const { return m_Path; }
    std::string Json(const std::string& name) const { return m_Path + "/json/" + name; }

private:
    TestFolder m_Folder;
    // Works only because m_Folder is declared before m_Path and so is built first.
    std::string m_Path = m_Folder.Path();
    std::string m_GameText;
};

// Keeps one project per count, created on first request and held for the whole process, so every
// benchmark at the same argument reads the same files. These projects always include the game
// document.
const GeneratedProject& Project(unsigned int count)
{
    static std::map<unsigned int, std::unique_ptr<GeneratedProject>> projects;
    auto& project = projects[count];
    if (!project)
        project = std::make_unique<GeneratedProject>(count, true);
    return *project;
}

// Only Initialize is timed; Uninitialize runs untimed between loads.
void ProjectLoad_Ours(benchmark::State& state)
{
    const GeneratedProject& project = Project(static_cast<unsigned int>(state.range(0)));
    VeltaneObjectEngine engine;
    for (auto _ : state) {
        engine.Initialize(project.Path());
        state.PauseTiming();
        engine.Uninitialize();
        state.ResumeTiming();
    }
}

// Reads and parses the same three files in the order the engine's root names them, with comments
// allowed and collected. Reading the file is timed together with parsing; freeing the parsed value
// is not.
void ProjectLoad_Baseline(benchmark::State& state)
{
    const GeneratedProject& project = Project(static_cast<unsigned int>(state.range(0)));
    for (auto _ : state) {
        for (const char* name : {"4.json", "0.json", "3.json"}) {
            Json::Value document;
            Json::Reader reader(Json::Features::all());
            reader.parse(ReadFile(project.Json(name)), document, true);
            benchmark::DoNotOptimize(document);
            state.PauseTiming();
            document = Json::Value();
            state.ResumeTiming();
        }
    }
}

// Loads the project once, then times repeated saves of the same unchanged engine.
void ProjectSave_Ours(benchmark::State& state)
{
    const GeneratedProject& project = Project(static_cast<unsigned int>(state.range(0)));
    VeltaneObjectEngine engine;
    engine.Initialize(project.Path());
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.Save());
    engine.Uninitialize();
}

// Writes to 3.baseline, so the project's 3.json stays as generated for the other benchmarks.
// Parsing is done once, untimed.
void ProjectSave_Baseline(benchmark::State& state)
{
    const GeneratedProject& project = Project(static_cast<unsigned int>(state.range(0)));
    Json::Value document;
    Json::Reader reader;
    reader.parse(ReadFile(project.Json("3.json")), document);
    const std::string target = project.Json("3.baseline");
    for (auto _ : state) {
        // Both formatting and writing the file fall inside the timed loop.
        Json::StyledWriter writer;
        const std::string text = writer.write(document);
        std::FILE* file = std::fopen(target.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}

// SetProperty on game objects whose changes are mirrored into the game document,
// against the same objects in a project without documents.
void SetPropertyMirror(benchmark::State& state, bool mirrored)
{
    const unsigned int count = 10000;
    // This benchmark builds its own project rather than taking one from Project(), because the
    // unmirrored case needs a root without the game document.
    GeneratedProject project(count, mirrored);
    VeltaneObjectEngine engine;
    engine.Initialize(project.Path());
    std::vector<IObject*> objects;
    for (unsigned int i = 0; i < count; ++i) {
        const unsigned int id = 100000 + i;
        // When mirrored, the objects loaded from 3.json are fetched. Otherwise objects with the
        // same class and ids are created, since that project loads none.
        objects.push_back(mirrored ? &engine.GetIObject(id)
                                   : &engine.CreateIObject(static_cast<ENUM_OBJECT_CLASS>(10001), id, true));
    }
    int value = 0;
    for (auto _ : state) {
        // Iteration k changes object k % count. The first iteration sets property 2 to 1 and
        // property 3 to 0.5.
        IObject* object = objects[static_cast<unsigned int>(value) % count];
        object->SetProperty(static_cast<ENUM_OBJECT_PROPERTY>(2), ++value);
        object->SetProperty(static_cast<ENUM_OBJECT_PROPERTY>(3), value * 0.5f);
    }
    engine.Uninitialize();
}

void SetPropertyMirror_Ours(benchmark::State& state)
{
    SetPropertyMirror(state, true);
}

void SetPropertyMirror_Baseline(benchmark::State& state)
{
    SetPropertyMirror(state, false);
}

} // namespace

BENCHMARK(ProjectLoad_Ours)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ProjectLoad_Baseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ProjectSave_Ours)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ProjectSave_Baseline)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
// With no argument or iteration count given, the library chooses how many iterations to run.
BENCHMARK(SetPropertyMirror_Ours);
BENCHMARK(SetPropertyMirror_Baseline);
