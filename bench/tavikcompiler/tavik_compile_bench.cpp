// Compile latency of the Tavik compiler, cold (a new compiler: node files read
// and every node parsed) and with the parse cache, per language and stage, for
// the sample library and a generated library of 200 nodes. The baseline is the
// reference front end (glslangValidator) checking the GLSL of the same programs,
// one process per program: our whole compile should cost no more than that check.
#include "TavikCompiler.h"
#include "TavikSampleLibrary.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace ns_zarn;

namespace {

const int NODES_PER_STAGE = 100;

struct Library {
    std::string folder;                  // the working folder holding "tavik/"
    std::vector<PassProperty> stages[2]; // vertex and fragment requests per language
};

std::string ChangeFolder(const std::string& folder)
{
    char previous[4096];
    if (!getcwd(previous, sizeof(previous)) || chdir(folder.c_str()) != 0)
        std::abort();
    return previous;
}

// Node files of a generated library: a chain of nodes per stage, each adding a
// uniform and a few statements, some under a macro condition.
std::string GenerateLibrary()
{
    std::string folder = (std::filesystem::temp_directory_path() / "tavik-bench-library").string();
    std::filesystem::create_directories(folder + "/tavik");
    const char* files[] = {"vertex_shader", "fragment_shader"};
    for (int stage = 0; stage < 2; ++stage) {
        std::string prefix = stage == 0 ? "V" : "F";
        std::string json = "[\n";
        for (int i = 0; i < NODES_PER_STAGE; ++i) {
            std::string n = std::to_string(i);
            std::string content;
            if (i == 0)
                content = stage == 0 ? "in float4 position : POSITION;\\nout float4 oPos : SV_Position;\\n"
                                       "out float4 oColor : TEXAUTO;\\nvoid main(){ float4 acc = position; }"
                                     : "in float4 oColor : TEXAUTO;\\nout float4 color : COLOR0;\\n"
                                       "void main(){ float4 acc = oColor; }";
            else if (i == NODES_PER_STAGE - 1)
                content = stage == 0 ? "void main(){ oPos = acc; oColor = acc; }" : "void main(){ color = acc; }";
            else
                content = "uniform float4 u" + n + ";\\nvoid main(){\\n\\tacc = acc + u" + n +
                          " * float4(0.5, 0.5, 0.5, 0.5);\\n#if F" + std::to_string(i % 4) +
                          "\\n\\tacc.x += dot(acc.xyz, u" + n + ".xyz);\\n#endif\\n}";
            json += std::string(i ? ",\n" : "") + "{ \"name\": \"" + prefix + n + "\", \"content\": \"" + content +
                    "\"" + (i ? ", \"ref\": [\"" + prefix + std::to_string(i - 1) + "\"]" : std::string()) + " }";
        }
        std::ofstream(folder + "/tavik/" + files[stage] + ".tavik") << json << "\n]\n";
    }
    return folder;
}

Library& Sample()
{
    static Library library = [] {
        Library made{TAVIK_SAMPLES_DIR, {}};
        for (const char* language : test::TAVIK_LANGUAGES)
            for (test::SampleProgram& program : test::SamplePrograms(language)) {
                made.stages[0].push_back(program.vertex);
                made.stages[1].push_back(program.fragment);
            }
        return made;
    }();
    return library;
}

Library& Generated()
{
    static Library library = [] {
        Library made{GenerateLibrary(), {}};
        for (const char* language : test::TAVIK_LANGUAGES)
            for (int stage = 0; stage < 2; ++stage) {
                PassProperty pass;
                pass.language = language;
                pass.programType = stage;
                for (int i = 0; i < NODES_PER_STAGE; ++i)
                    pass.nodeNames.push_back((stage == 0 ? "V" : "F") + std::to_string(i));
                pass.macros = {{"F0", 1}, {"F2", 1}};
                made.stages[stage].push_back(pass);
            }
        return made;
    }();
    return library;
}

// The requests of one language and stage; fragment requests carry the registers
// their vertex programs chose.
std::vector<PassProperty> Requests(Library& library, const std::string& language, int stage)
{
    std::string previous = ChangeFolder(library.folder);
    TavikCompiler compiler;
    std::vector<PassProperty> requests;
    for (size_t i = 0; i < library.stages[stage].size(); ++i) {
        PassProperty pass = library.stages[stage][i];
        if (pass.language != language)
            continue;
        if (stage == 1) {
            ShaderOutput vertex;
            compiler.Compile(library.stages[0][i], vertex);
            pass.texAutoRegisters = vertex.texAutoRegisters;
        }
        requests.push_back(pass);
    }
    ChangeFolder(previous);
    return requests;
}

void CompileOurs(benchmark::State& state, Library* library, std::string language, int stage, bool cold)
{
    std::vector<PassProperty> requests = Requests(*library, language, stage);
    std::string previous = ChangeFolder(library->folder);
    auto compiler = std::make_unique<TavikCompiler>();
    for (auto _ : state) {
        if (cold)
            compiler = std::make_unique<TavikCompiler>();
        for (const PassProperty& pass : requests) {
            ShaderOutput output;
            compiler->Compile(pass, output);
            benchmark::DoNotOptimize(output.source.data());
        }
    }
    ChangeFolder(previous);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(requests.size()));
}

// glslangValidator checking the GLSL text of the same programs, one process each.
void CheckGlslBaseline(benchmark::State& state, Library* library, int stage)
{
    std::vector<PassProperty> requests = Requests(*library, "glsl", stage);
    std::string previous = ChangeFolder(library->folder);
    TavikCompiler compiler;
    std::string folder = (std::filesystem::temp_directory_path() / "tavik-bench-glsl").string();
    std::filesystem::create_directories(folder);
    std::vector<std::string> commands;
    for (size_t i = 0; i < requests.size(); ++i) {
        ShaderOutput output;
        compiler.Compile(requests[i], output);
        std::string file = folder + "/program" + std::to_string(i) + (stage == 0 ? ".vert" : ".frag");
        std::ofstream(file) << output.source;
        commands.push_back("glslangValidator " + file + " > /dev/null 2>&1");
    }
    ChangeFolder(previous);
    for (auto _ : state)
        for (const std::string& command : commands)
            if (std::system(command.c_str()) != 0)
                state.SkipWithError("glslangValidator rejected a program");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(commands.size()));
}

void RegisterAll()
{
    const std::pair<const char*, Library* (*)()> libraries[] = {{"Sample", [] { return &Sample(); }},
                                                                {"Generated", [] { return &Generated(); }}};
    for (const auto& [libraryName, library] : libraries)
        for (const char* language : test::TAVIK_LANGUAGES)
            for (int stage = 0; stage < 2; ++stage)
                for (bool cold : {true, false}) {
                    std::string name =
                        std::string(libraryName) + (stage == 0 ? "Vertex" : "Fragment") + (cold ? "Cold" : "Cached");
                    std::string tail = std::string("/") + language;
                    // The baseline's work is in child processes, which this process's CPU
                    // time does not see: real time decides when each pair has run enough.
                    benchmark::RegisterBenchmark((name + "_Ours" + tail).c_str(), CompileOurs, library(), language,
                                                 stage, cold)
                        ->Unit(benchmark::kMillisecond)
                        ->UseRealTime();
                    benchmark::RegisterBenchmark((name + "_Baseline" + tail).c_str(), CheckGlslBaseline, library(),
                                                 stage)
                        ->Unit(benchmark::kMillisecond)
                        ->UseRealTime();
                }
}

} // namespace

int main(int argc, char** argv)
{
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
