// Time to write one vertex and fragment program pair with each language writer
// (_Ours), against glslangValidator checking the same pair (_Baseline). The
// generator should take a small fraction of the checker's time.
#include "ProgramValidator.h"
#include "ShaderManager.h"
#include "ShaderProperty.h"
#include "ShaderWriterGLSL.h"
#include "ShaderWriterGLSLES.h"
#include "ShaderWriterHLSL.h"
#include "ShaderWriterHLSL10.h"
#include "TestFolder.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using ns_zarn::ShaderManager;
using ns_zarn::ShaderProperty;

ShaderProperty AllSwitchesOff()
{
    return ShaderProperty();
}

// A lit, textured material: ambient, diffuse and specular light from four lights.
ShaderProperty LitTextured()
{
    ShaderProperty p;
    p.useLighting = p.passPosition = p.passNormal = p.useNormal = p.useEyePosition = true;
    p.useAmbient = p.useAmbientLight = p.useDiffuse = p.useSpecular = true;
    p.useTexture = p.useTexcoord0 = true;
    p.textureLayerCount = 1;
    p.lightCount = 4;
    return p;
}

// Eight lights with four shadow splits, skinning, a normal map, eight texture
// layers, fog and bloom.
ShaderProperty Heavy()
{
    ShaderProperty p = LitTextured();
    p.lightCount = 8;
    p.receiveShadow = p.usePssm = p.passProjPosition = true;
    p.splitCount = 4;
    p.useSkinning = p.useNormalMap = p.useTangent = true;
    p.textureLayerCount = 8;
    p.blendMapCount = 2;
    p.useFog = p.useHdrGaussianBloom = true;
    return p;
}

struct Language {
    const char* name;
    ShaderManager::ENUM_SHADER_LANGUAGE value;
};
const Language LANGUAGES[] = {{"GLSL", ShaderManager::SHADER_LANGUAGE_GLSL},
                              {"GLSLES", ShaderManager::SHADER_LANGUAGE_GLSLES},
                              {"HLSL", ShaderManager::SHADER_LANGUAGE_HLSL},
                              {"HLSL10", ShaderManager::SHADER_LANGUAGE_HLSL10}};

// A manager holding the four writers, as the plug-in would leave it.
ShaderManager& Manager()
{
    static ShaderManager* manager = [] {
        auto* created = new ShaderManager();
        created->AddShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSL, new ns_zarn::ShaderWriterGLSL());
        created->AddShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSLES, new ns_zarn::ShaderWriterGLSLES());
        created->AddShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL, new ns_zarn::ShaderWriterHLSL());
        created->AddShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL10, new ns_zarn::ShaderWriterHLSL10());
        return created;
    }();
    return *manager;
}

void WritePair(benchmark::State& state, ShaderManager::ENUM_SHADER_LANGUAGE language, ShaderProperty property)
{
    std::string vertex;
    std::string fragment;
    for (auto _ : state) {
        Manager().WritePrograms(language, property, vertex, fragment);
        benchmark::DoNotOptimize(vertex.data());
        benchmark::DoNotOptimize(fragment.data());
    }
    state.counters["bytes"] = static_cast<double>(vertex.size() + fragment.size());
}

void CheckPair(benchmark::State& state, ShaderManager::ENUM_SHADER_LANGUAGE language, ShaderProperty property)
{
    if (!ns_zarn::test::ProgramValidator::Available()) {
        state.SkipWithError("glslangValidator is not installed");
        return;
    }
    std::string vertex;
    std::string fragment;
    Manager().WritePrograms(language, property, vertex, fragment);
    ns_zarn::test::TestFolder folder;
    for (auto _ : state) {
        const bool vertexAccepted =
            ns_zarn::test::ProgramValidator::Check(language, true, vertex, folder.Path()).accepted;
        const bool fragmentAccepted =
            ns_zarn::test::ProgramValidator::Check(language, false, fragment, folder.Path()).accepted;
        if (!vertexAccepted || !fragmentAccepted) {
            state.SkipWithError("glslangValidator rejected the programs");
            return;
        }
    }
}

const bool REGISTERED = [] {
    const std::pair<const char*, std::function<ShaderProperty()>> sets[] = {
        {"AllSwitchesOff", AllSwitchesOff}, {"LitTextured4Lights", LitTextured}, {"HeavySet", Heavy}};
    for (const auto& set : sets) {
        for (const Language& language : LANGUAGES) {
            const std::string name = std::string(set.first) + "_" + language.name;
            const ShaderProperty property = set.second();
            // The checks run in child processes, which this process's CPU time does
            // not see: real time decides when each pair has run enough.
            benchmark::RegisterBenchmark((name + "_Ours").c_str(), WritePair, language.value, property)
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark((name + "_Baseline").c_str(), CheckPair, language.value, property)
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
        }
    }
    return true;
}();

} // namespace
