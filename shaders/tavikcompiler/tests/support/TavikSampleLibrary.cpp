// Test helper: the sample node library's programs in every language.
#include "TavikSampleLibrary.h"

namespace ns_zarn::test {

namespace {

PassProperty Pass(const std::string& language, int32_t programType, std::vector<std::string> nodes,
                  std::unordered_map<std::string, int32_t> macros)
{
    PassProperty pass;
    pass.language = language;
    pass.programType = programType;
    pass.nodeNames = std::move(nodes);
    pass.macros = std::move(macros);
    pass.samplerRegisters = {{"diffuseMap", 0}, {"shadowMap", 1}, {"envMap", 2}, {"sceneMap", 0}};
    return pass;
}

} // namespace

std::vector<SampleProgram> SamplePrograms(const std::string& language)
{
    std::unordered_map<std::string, int32_t> allFeatures = {{"SKINNING", 1}, {"WEIGHTS", 4}, {"LIGHTS", 3},
                                                            {"SPECULAR", 1}, {"SHADOW", 1},  {"ALPHA_TEST", 1}};
    // What a language cannot express: Direct3D 9 HLSL has no compared shadow-map
    // sample (its tex2D takes no comparison value), so "hlsl" gets the plain sample.
    if (language != "hlsl")
        allFeatures["SHADOW_COMPARE"] = 1;
    return {
        {"Unlit", Pass(language, 0, {"VertexInput", "Transform"}, {}),
         Pass(language, 1, {"FragmentInput", "FragmentOutput"}, {})},
        {"Lit", Pass(language, 0, {"Transform", "VertexInput"}, {}),
         Pass(language, 1, {"FragmentOutput", "Lighting", "Specular", "FragmentInput"}, {{"LIGHTS", 2}})},
        {"SkinnedShadowed", Pass(language, 0, {"VertexInput", "Skinning", "Transform", "ShadowCoord"}, allFeatures),
         Pass(language, 1,
              {"FragmentInput", "Lighting", "Specular", "ShadowMap", "EnvironmentReflection", "FragmentOutput"},
              allFeatures)},
        {"Blur", Pass(language, 0, {"FullScreenQuad"}, {}), Pass(language, 1, {"Blur"}, {{"TAPS", 4}})},
        {"Depth", Pass(language, 0, {"VertexInput", "Transform"}, {}), Pass(language, 1, {"DepthOutput"}, {})},
    };
}

} // namespace ns_zarn::test
