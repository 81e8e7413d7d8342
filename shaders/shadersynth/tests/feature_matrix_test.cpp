// Every switch alone (with the switches whose names its text reads) and the
// combinations the generator's documentation names, written in all four languages
// and checked by glslangValidator, each stage alone and the two together: GLSL and
// GLSL ES pairs are linked, and in every language the values the vertex stage
// passes on must be those the fragment stage receives. A few combinations cannot
// be accepted by a language because of the fixed text the generator must write;
// they are listed in KnownRejections with the reason. One of them that becomes
// accepted is reported, so that it can be taken off the list; it does not fail.
#include "ExposedWriter.h"
#include "ProgramValidator.h"
#include "ShaderManager.h"
#include "StageInterface.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <future>
#include <iostream>
#include <map>

namespace ns_zarn::test {
namespace {

using Language = ShaderManager::ENUM_SHADER_LANGUAGE;
constexpr Language GLSL = ShaderManager::SHADER_LANGUAGE_GLSL;
constexpr Language GLSLES = ShaderManager::SHADER_LANGUAGE_GLSLES;
constexpr Language HLSL = ShaderManager::SHADER_LANGUAGE_HLSL;
constexpr Language HLSL10 = ShaderManager::SHADER_LANGUAGE_HLSL10;
// LANGUAGES fixes the order of the checks in the test below: entry i of the checks array is
// written and validated for LANGUAGES[i], and its size sets the array's length.
constexpr Language LANGUAGES[] = {GLSL, GLSLES, HLSL, HLSL10};

// Gives the name shown in failure messages and notes; any value other than the first three, HLSL10
// included, falls through to "HLSL 10".
const char* LanguageName(Language language)
{
    switch (language) {
    case GLSL:
        return "GLSL";
    case GLSLES:
        return "GLSL ES";
    case HLSL:
        return "HLSL";
    default:
        return "HLSL 10";
    }
}

// Supporting switches: what the texts of a feature read.
void Lit(ShaderProperty& p)
{
    // Lighting also turns on the position and normal passes and the normals themselves. A light
    // count below one is raised to one, and a larger count such as 8 is kept. A caller can still
    // lower the count afterwards, as LitDiffuseAndSpecularWithoutLights does by setting it to 0
    // after calling Lit.
    p.useLighting = p.passPosition = p.passNormal = p.useNormal = true;
    if (p.lightCount < 1)
        p.lightCount = 1;
}
void Diffuse(ShaderProperty& p)
{
    // Diffuse and Specular both start from Lit, so calling both sets the lighting switches twice.
    // The assignments only ever set true, so the order of the two calls does not change the
    // result.
    Lit(p);
    p.useDiffuse = true;
}
void Specular(ShaderProperty& p)
{
    Lit(p);
    // Besides the specular switch, the specular text reads the eye position.
    p.useEyePosition = p.useSpecular = true;
}
void Textured(ShaderProperty& p, int32_t layers)
{
    // The layer count is stored as given. Cases pass 0 for a texture without layers and -1 for
    // negative counts, so this must not clamp.
    p.useTexture = p.useTexcoord0 = true;
    p.textureLayerCount = layers;
}
void EyeAndPosition(ShaderProperty& p)
{
    // Used by the cases for cube mapping, fog, toon edge, hemisphere clip and the chained post
    // effects.
    p.useEyePosition = p.passPosition = true;
}
void Normal(ShaderProperty& p)
{
    p.passNormal = p.useNormal = true;
}

// The name serves both as the gtest parameter name and as the key into KnownRejections, so
// renaming a case means renaming its entry there too.
struct FeatureCase {
    const char* name;
    std::function<void(ShaderProperty&)> setup;
};

// The table is a function-local static built on the first call, so the instantiation and every
// test share one vector. The names become gtest parameter names and must therefore be unique and
// made only of letters, digits and underscores.
const std::vector<FeatureCase>& FeatureCases()
{
    static const std::vector<FeatureCase> cases = {
        {"AllSwitchesOff", [](ShaderProperty&) {}},
        // One switch at a time.
        {"useTexcoord0", [](ShaderProperty& p) { p.useTexcoord0 = true; }},
        {"passPosition", [](ShaderProperty& p) { p.passPosition = true; }},
        {"useVertexColour", [](ShaderProperty& p) { p.useVertexColour = true; }},
        {"useCustomColour", [](ShaderProperty& p) { p.useCustomColour = true; }},
        {"passProjPosition", [](ShaderProperty& p) { p.passProjPosition = true; }},
        {"useNormal", [](ShaderProperty& p) { p.useNormal = true; }},
        {"useTangent", [](ShaderProperty& p) { p.useTangent = true; }},
        {"passNormal", [](ShaderProperty& p) { Normal(p); }},
        {"passDepth", [](ShaderProperty& p) { p.passDepth = true; }},
        {"useLighting", [](ShaderProperty& p) { Lit(p); }},
        {"useEyePosition", [](ShaderProperty& p) { p.useEyePosition = true; }},
        {"useAmbient", [](ShaderProperty& p) { p.useAmbient = true; }},
        {"useAmbientLight", [](ShaderProperty& p) { p.useAmbient = p.useAmbientLight = true; }},
        {"useDiffuse", [](ShaderProperty& p) { Diffuse(p); }},
        {"useDiffuseLight",
         [](ShaderProperty& p) {
             // The light switch sits on top of an already lit diffuse property; KnownRejections
             // expects this case to be rejected in all four languages.
             Diffuse(p);
             p.useDiffuseLight = true;
         }},
        {"useSpecular", [](ShaderProperty& p) { Specular(p); }},
        {"useSpecularLight",
         [](ShaderProperty& p) {
             Specular(p);
             p.useSpecularLight = true;
         }},
        {"useLightAttenuation",
         [](ShaderProperty& p) {
             Lit(p);
             p.useLightAttenuation = true;
         }},
        {"useTexture", [](ShaderProperty& p) { Textured(p, 1); }},
        {"useTextureWithoutLayers", [](ShaderProperty& p) { Textured(p, 0); }},
        {"useTextureWithoutLayersOverCubicTexture",
         [](ShaderProperty& p) {
             Textured(p, 0);
             // A texture with no layers combined with a cubic texture; the cubic texture needs the
             // position pass, as in the next case.
             p.useCubicTexture = p.passPosition = true;
         }},
        {"useCubicTexture", [](ShaderProperty& p) { p.useCubicTexture = p.passPosition = true; }},
        {"useCubeMapping",
         [](ShaderProperty& p) {
             EyeAndPosition(p);
             Normal(p);
             p.useCubeMapping = true;
         }},
        {"useReflectMap", [](ShaderProperty& p) { p.useReflectMap = p.passProjPosition = true; }},
        {"useFog",
         [](ShaderProperty& p) {
             EyeAndPosition(p);
             p.useFog = true;
         }},
        {"receiveShadow",
         [](ShaderProperty& p) {
             // The light count is set to exactly one directly, because Lit is not called here.
             p.receiveShadow = true;
             p.lightCount = 1;
         }},
        // A shadow pass without lights, with the outputs after the shadow positions
        // that give away a difference in the numbering of the two stages.
        {"receiveShadowWithoutLights",
         [](ShaderProperty& p) {
             p.receiveShadow = p.useVertexColour = p.passDepth = true;
             p.lightCount = 0;
         }},
        {"usePssmWithoutLights",
         [](ShaderProperty& p) {
             p.receiveShadow = p.usePssm = p.useVertexColour = true;
             p.lightCount = 0;
             // Three splits with no lights at all, unlike the usePssm case below, which has one
             // light.
             p.splitCount = 3;
         }},
        {"usePssm",
         [](ShaderProperty& p) {
             p.receiveShadow = p.usePssm = true;
             p.lightCount = 1;
             p.splitCount = 3;
         }},
        {"useNormalMap",
         [](ShaderProperty& p) {
             Normal(p);
             p.useNormalMap = p.useTangent = p.useTexcoord0 = true;
         }},
        {"useLightingMap", [](ShaderProperty& p) { p.useLightingMap = p.useTexcoord0 = true; }},
        {"useNormalDepthMap", [](ShaderProperty& p) { p.useNormalDepthMap = true; }},
        {"useSimulateDiffuse",
         [](ShaderProperty& p) {
             Normal(p);
             p.useSimulateDiffuse = true;
         }},
        {"useCelShading",
         [](ShaderProperty& p) {
             p.useCelShading = p.useNormalDepthMap = p.useScreenSize = p.passProjPosition = true;
         }},
        {"useOutlineExtrude", [](ShaderProperty& p) { p.useOutlineExtrude = p.useNormal = true; }},
        {"useToonEdge",
         [](ShaderProperty& p) {
             EyeAndPosition(p);
             Normal(p);
             p.useToonEdge = true;
         }},
        {"useScreenSize", [](ShaderProperty& p) { p.useScreenSize = true; }},
        {"useHemisphereClip",
         [](ShaderProperty& p) {
             EyeAndPosition(p);
             p.useHemisphereClip = true;
         }},
        {"useVertexColourTerm", [](ShaderProperty& p) { p.useVertexColourTerm = p.useVertexColour = true; }},
        {"useSkinning", [](ShaderProperty& p) { p.useSkinning = true; }},
        {"usePoseAnimation", [](ShaderProperty& p) { p.usePoseAnimation = true; }},
        {"usePoseNormals", [](ShaderProperty& p) { p.usePoseAnimation = p.usePoseNormals = p.useNormal = true; }},
        {"useInstancing", [](ShaderProperty& p) { p.useInstancing = true; }},
        {"useTexcoordOffset", [](ShaderProperty& p) { p.useTexcoordOffset = p.useTexcoord0 = true; }},
        {"useUvMultiplier",
         [](ShaderProperty& p) {
             // Four layers with one blend map. With three layers, the fragment test finds uv_mul0
             // and uv_mul1 but no uv_mul2.
             Textured(p, 4);
             p.blendMapCount = 1;
             p.useUvMultiplier = true;
         }},
        {"useAlphaTest", [](ShaderProperty& p) { p.useAlphaTest = true; }},
        {"writeNormalDepth",
         [](ShaderProperty& p) {
             Normal(p);
             p.writeNormalDepth = p.passDepth = true;
         }},
        {"writeDepth", [](ShaderProperty& p) { p.writeDepth = p.passDepth = true; }},
        {"writeViewNormalDistance", [](ShaderProperty& p) { p.writeViewNormalDistance = p.useNormal = true; }},
        {"writeWorldPositionNormal",
         [](ShaderProperty& p) {
             Normal(p);
             p.writeWorldPositionNormal = p.uvSpaceOutput = p.useTexcoord0 = p.passPosition = true;
         }},
        {"uvSpaceOutput", [](ShaderProperty& p) { p.uvSpaceOutput = p.useTexcoord0 = true; }},
        {"uvSpaceOutputAlt", [](ShaderProperty& p) { p.uvSpaceOutputAlt = p.useTexcoord0 = true; }},
        {"useBlackAndWhite", [](ShaderProperty& p) { p.useBlackAndWhite = true; }},
        {"useInvert", [](ShaderProperty& p) { p.useInvert = true; }},
        {"useEmbossed",
         [](ShaderProperty& p) {
             Textured(p, 1);
             p.useEmbossed = true;
         }},
        {"useHdrDown2x2",
         [](ShaderProperty& p) {
             Textured(p, 1);
             p.useHdrDown2x2 = true;
         }},
        {"useHdrDown3x3",
         [](ShaderProperty& p) {
             Textured(p, 1);
             p.useHdrDown3x3 = true;
         }},
        {"useHdrDown3x3Bright",
         [](ShaderProperty& p) {
             Textured(p, 2);
             p.useHdrDown3x3Bright = true;
         }},
        {"useHdrGaussianBloom",
         [](ShaderProperty& p) {
             Textured(p, 1);
             p.useHdrGaussianBloom = true;
         }},
        {"useHdrToneMapping",
         [](ShaderProperty& p) {
             Textured(p, 3);
             p.useHdrToneMapping = true;
         }},
        {"useSsao",
         [](ShaderProperty& p) {
             Textured(p, 2);
             p.useSsao = true;
         }},
        {"useSsaoModulate",
         [](ShaderProperty& p) {
             Textured(p, 2);
             p.useSsaoModulate = true;
         }},
        {"writeDofFactor", [](ShaderProperty& p) { p.writeDofFactor = p.passDepth = true; }},
        {"useDofModulate",
         [](ShaderProperty& p) {
             Textured(p, 3);
             p.useDofModulate = true;
         }},
        // Combinations the documentation names.
        {"AmbientDiffuseAndTexture",
         [](ShaderProperty& p) {
             Diffuse(p);
             Textured(p, 1);
             p.useAmbient = p.useAmbientLight = true;
         }},
        {"AmbientDiffuseLightsAndTexture",
         [](ShaderProperty& p) {
             Diffuse(p);
             Textured(p, 1);
             p.useAmbient = p.useAmbientLight = p.useDiffuseLight = true;
         }},
        {"VertexColourTermOverLitColour",
         [](ShaderProperty& p) {
             Diffuse(p);
             p.useAmbient = p.useVertexColourTerm = p.useVertexColour = true;
         }},
        {"DiffuseAndSpecularAttenuated",
         [](ShaderProperty& p) {
             Diffuse(p);
             Specular(p);
             p.useLightAttenuation = true;
             // Set after Lit, which left the count at 1, so these two lights replace it.
             p.lightCount = 2;
         }},
        {"SpecularWithLightingMap",
         [](ShaderProperty& p) {
             Diffuse(p);
             Specular(p);
             p.useLightingMap = p.useTexcoord0 = true;
         }},
        {"LightingMapWithShadow",
         [](ShaderProperty& p) {
             p.useLightingMap = p.useTexcoord0 = p.receiveShadow = true;
             p.lightCount = 1;
         }},
        {"LightingMapWithShadowWithoutLights",
         [](ShaderProperty& p) {
             p.useLightingMap = p.useTexcoord0 = p.receiveShadow = true;
             p.lightCount = 0;
         }},
        {"LightingMapWithSplitShadow",
         [](ShaderProperty& p) {
             p.useLightingMap = p.useTexcoord0 = p.receiveShadow = p.usePssm = true;
             p.lightCount = 1;
             p.splitCount = 2;
         }},
        {"LitDiffuseAndSpecularWithoutLights",
         [](ShaderProperty& p) {
             Diffuse(p);
             Specular(p);
             p.useLightAttenuation = true;
             // Setting 0 last undoes the 1 that Lit set, which is what leaves the lit, attenuated
             // text with no lights.
             p.lightCount = 0;
         }},
        {"ShadowedDiffuseWithoutSplits",
         [](ShaderProperty& p) {
             Diffuse(p);
             p.receiveShadow = p.usePssm = p.passProjPosition = true;
             p.lightCount = 2;
             // PSSM is on while the split count is zero.
             p.splitCount = 0;
         }},
        {"NegativeCounts",
         [](ShaderProperty& p) {
             Diffuse(p);
             // Textured stores -1 as the layer count without checking it.
             Textured(p, -1);
             p.receiveShadow = p.usePssm = p.useUvMultiplier = true;
             // The chained assignment sets all three counts to -1, right to left, and overwrites
             // the 1 that Lit set inside Diffuse.
             p.lightCount = p.splitCount = p.blendMapCount = -1;
         }},
        {"ShadowedDiffuseTwoLightsThreeSplits",
         [](ShaderProperty& p) {
             Diffuse(p);
             p.receiveShadow = p.usePssm = p.passProjPosition = true;
             p.lightCount = 2;
             p.splitCount = 3;
         }},
        {"NormalMapAfterTextureOffset",
         [](ShaderProperty& p) {
             Diffuse(p);
             Specular(p);
             // Textured runs after Diffuse and Specular and adds two layers; it does not touch the
             // lighting switches.
             Textured(p, 2);
             p.useNormalMap = p.useTangent = p.useTexcoordOffset = p.useCubeMapping = true;
         }},
        {"CelShadedLitTexture",
         [](ShaderProperty& p) {
             Diffuse(p);
             Textured(p, 1);
             p.useAmbient = p.useCelShading = p.useNormalDepthMap = p.useScreenSize = p.passProjPosition = true;
         }},
        {"OutlineWithAlphaTest", [](ShaderProperty& p) { p.useOutlineExtrude = p.useNormal = p.useAlphaTest = true; }},
        {"SkinningWinsOverInstancingAndUvSpace",
         [](ShaderProperty& p) {
             Normal(p);
             // Only validation and the interface match are checked here; which transform the text
             // uses is not inspected.
             p.useSkinning = p.useInstancing = p.uvSpaceOutput = p.useTexcoord0 = true;
         }},
        {"InstancingWithNormal",
         [](ShaderProperty& p) {
             Normal(p);
             p.useInstancing = true;
         }},
        {"InstancingWithViewNormalDistance",
         [](ShaderProperty& p) { p.useInstancing = p.writeViewNormalDistance = p.useNormal = true; }},
        {"PoseAnimationWithInstancing", [](ShaderProperty& p) { p.usePoseAnimation = p.useInstancing = true; }},
        {"ChainedPostEffectsWithFog",
         [](ShaderProperty& p) {
             Textured(p, 1);
             EyeAndPosition(p);
             p.useBlackAndWhite = p.useInvert = p.useHdrDown2x2 = p.useFog = true;
         }},
        {"TwoDownSamplesInOnePass",
         [](ShaderProperty& p) {
             Textured(p, 1);
             p.useHdrDown2x2 = p.useHdrDown3x3 = true;
         }},
        {"HeavySet",
         [](ShaderProperty& p) {
             Diffuse(p);
             Specular(p);
             Textured(p, 8);
             // The count is set after Lit, so it stays 8, alongside eight texture layers from
             // Textured.
             p.lightCount = 8;
             p.blendMapCount = 1;
             p.receiveShadow = p.usePssm = p.passProjPosition = true;
             p.splitCount = 4;
             p.useSkinning = p.useNormalMap = p.useTangent = p.useFog = p.useHdrGaussianBloom = true;
             p.useAmbient = true;
         }},
    };
    return cases;
}

// Combinations a language cannot accept because of the text the generator is
// bound to write, with the reason. Keyed by case name, then language.
const std::map<std::string, std::map<Language, const char*>>& KnownRejections()
{
    // The reasons are pointers to string literals, which have static storage. The static map built
    // on the first call therefore keeps valid pointers after the function returns.
    const char* const diffuseLight = "the leaf diffuseLight is read, and no step declares it";
    const char* const specularLight = "the leaf specularLight is read, and no step declares it";
    const char* const esWorldViewProj =
        "the GLSL ES position transform always multiplies by worldViewProj, which this pass does not declare";
    // A language absent from a case's inner map must be accepted for that case. A reason of "as
    // GLSL" refers to the GLSL entry of the same case.
    static const std::map<std::string, std::map<Language, const char*>> rejections = {
        {"useDiffuseLight",
         {{GLSL, diffuseLight}, {GLSLES, diffuseLight}, {HLSL, diffuseLight}, {HLSL10, diffuseLight}}},
        {"AmbientDiffuseLightsAndTexture",
         {{GLSL, diffuseLight}, {GLSLES, diffuseLight}, {HLSL, diffuseLight}, {HLSL10, diffuseLight}}},
        {"useSpecularLight",
         {{GLSL, specularLight}, {GLSLES, specularLight}, {HLSL, specularLight}, {HLSL10, specularLight}}},
        {"SpecularWithLightingMap",
         {{GLSL, "the lighting map replaces the diffuse text, whose tempdiffuseFactor0 the specular text tests"},
          {GLSLES, "as GLSL"},
          {HLSL, "as GLSL"},
          {HLSL10, "as GLSL"}}},
        {"TwoDownSamplesInOnePass",
         {{GLSL, "both down-sample texts declare hdr_accum and hdr_tex_offset in the same main"},
          {GLSLES, "as GLSL"},
          {HLSL, "as GLSL"},
          {HLSL10, "as GLSL"}}},
        {"useInstancing", {{GLSLES, esWorldViewProj}}},
        {"InstancingWithViewNormalDistance", {{GLSLES, esWorldViewProj}}},
        {"InstancingWithNormal",
         {{GLSL, "the instanced normal lines multiply the 4x4 world_matrix and viewProj by the 3-vector normal"},
          {GLSLES, esWorldViewProj}}},
        {"writeWorldPositionNormal",
         {{GLSLES, "GLSL ES 1.00 has a single colour output, so color1 is undeclared; and the transform "
                   "ignores uvSpaceOutput and multiplies by the undeclared worldViewProj"}}},
        {"PoseAnimationWithInstancing",
         {{GLSL, "the instance rows and the pose offsets both declare the inputs uv1 to uv3"}, {GLSLES, "as GLSL"}}},
        {"useSsao",
         {{GLSL, "the fixed text initialises const locals from uniforms, passes a bool to lerp (mix) and "
                 "swizzles a scalar (accessibility.xxx)"},
          {GLSLES, "as GLSL, and the float suffix in 1.0f and int-float arithmetic do not exist in GLSL ES 1.00"}}},
        {"useSsaoModulate",
         {{GLSL, "the fixed text swizzles a scalar (factor.xxx), which GLSL 1.50 does not allow"},
          {GLSLES, "as GLSL, and it multiplies the int loop counters by floats and divides by the int 16"}}},
    };
    return rejections;
}

// gtest calls this overload to print the parameter in messages. Without it, the struct would be
// shown as raw bytes.
void PrintTo(const FeatureCase& featureCase, std::ostream* out)
{
    *out << featureCase.name;
}

class FeatureMatrix : public ::testing::TestWithParam<FeatureCase> {};

TEST_P(FeatureMatrix, ProgramsAreAcceptedUnlessListedAsRejected)
{
    // The test is skipped, not failed, when the validator program is not available.
    if (!ProgramValidator::Available())
        GTEST_SKIP() << "glslangValidator is not installed";
    const FeatureCase& featureCase = GetParam();
    ShaderManager manager;
    // All four writers are registered before the first WritePrograms call.
    manager.AddShaderWriter(GLSL, new ShaderWriterGLSL());
    manager.AddShaderWriter(GLSLES, new ShaderWriterGLSLES());
    manager.AddShaderWriter(HLSL, new ShaderWriterHLSL());
    manager.AddShaderWriter(HLSL10, new ShaderWriterHLSL10());

    // The programs are written first; the validator, a process per run, then checks
    // the four languages at once, each in a folder of its own.
    struct LanguageCheck {
        // Holds everything that one language's background check reads: the two program texts, the
        // folder to work in, and the future that receives the validator's result.
        Language language;
        std::string vertex;
        std::string fragment;
        TestFolder folder;
        std::future<ProgramValidator::Result> verdict;
    };
    // A std::array never reallocates, so the async lambdas can capture its elements by reference
    // while their futures are pending.
    std::array<LanguageCheck, std::size(LANGUAGES)> checks;
    for (size_t i = 0; i < checks.size(); ++i) {
        LanguageCheck& check = checks[i];
        check.language = LANGUAGES[i];
        // Each language gets a fresh property, so the setup always starts from the defaults rather
        // than from what an earlier language's writing left behind.
        ShaderProperty property;
        featureCase.setup(property);
        // On failure, ASSERT_TRUE returns from the test before any validator is started.
        ASSERT_TRUE(manager.WritePrograms(check.language, property, check.vertex, check.fragment));
    }
    // std::launch::async starts a thread for each language, so the four validator runs overlap.
    // They start only after every program has been written.
    for (LanguageCheck& check : checks)
        check.verdict = std::async(std::launch::async, [&check] {
            return ProgramValidator::CheckPair(check.language, check.vertex, check.fragment, check.folder.Path());
        });

    // The case is looked up once. The result is compared with end() before it is dereferenced.
    const auto listed = KnownRejections().find(featureCase.name);
    for (LanguageCheck& check : checks) {
        // get() blocks until this language's run ends. Every future is consumed in LANGUAGES
        // order, even for the languages that are expected to be rejected.
        const ProgramValidator::Result validated = check.verdict.get();
        // An empty result means the vertex outputs and fragment inputs agree; any text describes a
        // difference.
        const std::string interfaceDifferences = CompareStageInterfaces(check.language, check.vertex, check.fragment);
        // A pair counts as accepted only if the validator accepts it and the stage interfaces
        // match.
        const bool accepted = validated.accepted && interfaceDifferences.empty();
        // A rejection is expected only when both the case and the language are listed. For
        // example, useInstancing lists only GLSLES, so GLSL, HLSL and HLSL10 must still pass.
        const bool expectRejection = listed != KnownRejections().end() && listed->second.count(check.language) != 0;
        if (expectRejection) {
            // A listed pair that is now accepted only prints a note; a listed pair that is
            // rejected is passed over silently.
            if (accepted)
                std::cout << "[   NOTE   ] " << featureCase.name << " in " << LanguageName(check.language)
                          << " is accepted now: take it off KnownRejections\n";
            continue;
        }
        // EXPECT rather than ASSERT, so every failing language of a case is reported. Each report
        // carries both programs, the validator log and the interface differences.
        EXPECT_TRUE(accepted) << LanguageName(check.language) << "\n--- vertex program:\n"
                              << check.vertex << "\n--- fragment program:\n"
                              << check.fragment << "\n--- validator:\n"
                              << validated.log << "\n--- stage interfaces:\n"
                              << interfaceDifferences;
    }
}

// The name generator returns the case name, so a test reads as
// ShaderSynth/FeatureMatrix.ProgramsAreAcceptedUnlessListedAsRejected/useFog.
INSTANTIATE_TEST_SUITE_P(ShaderSynth, FeatureMatrix, ::testing::ValuesIn(FeatureCases()),
                         [](const ::testing::TestParamInfo<FeatureCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace ns_zarn::test
