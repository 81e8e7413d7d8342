// The values a vertex program passes on are those its fragment program receives,
// in every language and whatever the light and split counts; and the comparison
// that checks it.
#include "ExposedWriter.h"
#include "StageInterface.h"

#include <gtest/gtest.h>

#include <memory>

namespace ns_zarn::test {
namespace {

using Language = ShaderManager::ENUM_SHADER_LANGUAGE;

// Any language other than GLSL, GLSL ES and HLSL falls to the default branch, so
// SHADER_LANGUAGE_HLSL10 gets the HLSL 10 writer. Each call returns a new writer, so no writer
// state is shared between passes.
std::unique_ptr<ShaderWriter> WriterFor(Language language)
{
    switch (language) {
    case ShaderManager::SHADER_LANGUAGE_GLSL:
        return std::make_unique<GLSLWriter>();
    case ShaderManager::SHADER_LANGUAGE_GLSLES:
        return std::make_unique<GLSLESWriter>();
    case ShaderManager::SHADER_LANGUAGE_HLSL:
        return std::make_unique<HLSLWriter>();
    default:
        return std::make_unique<HLSL10Writer>();
    }
}

// Each of the four languages is crossed with eight pass settings, thirty-two writer runs in all.
TEST(StageInterfaces, BothStagesDeclareTheSameValuesForEveryLightAndSplitCount)
{
    const Language languages[] = {ShaderManager::SHADER_LANGUAGE_GLSL, ShaderManager::SHADER_LANGUAGE_GLSLES,
                                  ShaderManager::SHADER_LANGUAGE_HLSL, ShaderManager::SHADER_LANGUAGE_HLSL10};
    // The settings reach the edges of the counts: a light count of -1, zero lights with split
    // shadows, split shadows with zero splits, and up to six splits for two lights.
    const struct {
        int32_t lights;
        bool pssm;
        int32_t splits;
    } passes[] = {{-1, false, 0}, {0, false, 0}, {1, false, 0}, {3, false, 0},
                  {0, true, 3},   {1, true, 0},  {2, true, 3},  {2, true, 6}};
    for (Language language : languages) {
        for (const auto& pass : passes) {
            // A new property each pass, so no flag from an earlier setting survives into the next.
            ShaderProperty property;
            // Values before and after the shadow positions, so that a difference
            // in their number shifts the semantics of the later ones.
            property.useTexcoord0 = property.passPosition = property.receiveShadow = true;
            property.useVertexColour = property.passDepth = true;
            property.lightCount = pass.lights;
            property.usePssm = pass.pssm;
            property.splitCount = pass.splits;
            // A new writer per pass. SetProperty comes before both writes, vertex program first,
            // the same order Exposed::WritePass uses.
            std::unique_ptr<ShaderWriter> writer = WriterFor(language);
            writer->SetProperty(&property);
            const std::string vertex = writer->WriteVertexProgram();
            const std::string fragment = writer->WriteFragmentProgram();
            // An empty string is the only passing result. On failure the message names the setting
            // and prints both programs.
            EXPECT_EQ(CompareStageInterfaces(language, vertex, fragment), "")
                << "language " << language << ", " << pass.lights << " lights, pssm " << pass.pssm << ", "
                << pass.splits << " splits\n"
                << vertex << "\n"
                << fragment;
            // Guards against an empty match. If the reader found no fragment inputs in the
            // generated layout and no vertex outputs either, the comparison above would pass on
            // nothing.
            EXPECT_FALSE(StageVaryings(language, fragment, false).empty());
        }
    }
}

// The comparison, on hand-written declarations.
TEST(StageInterfaces, ComparisonFindsEveryKindOfDifference)
{
    // StageVaryings drops the POSITION member, so the fragment structures below need not declare
    // it.
    const std::string hlslVertex = "struct VS_Output { \nfloat4 oProjPosition : POSITION; \n"
                                   "float2 oUv0 : TEXCOORD0; \nfloat4 oColour : TEXCOORD1; \n}; \n";
    const std::string glslVertex = "out vec2 oUv0; \nout vec4 oColour; \n";
    // differences holds the exact expected text. Duplicate keys are reported first, while each
    // stage is keyed; then vertex-side mismatches in key order; then fragment-only inputs. In the
    // renumbered HLSL case, TEXCOORD0 pairs oUv0 with oColour, giving one arrives-as line, and
    // TEXCOORD1 is left without an input. In the doubled-semantic case the first TEXCOORD1 is kept
    // and matches, so only the duplicate is reported. The GLSL fragment output FragColor is not
    // read as an input.
    const struct {
        const char* name;
        Language language;
        std::string vertex;
        std::string fragment;
        std::string differences;
    } cases[] = {
        {"HLSL alike", ShaderManager::SHADER_LANGUAGE_HLSL, hlslVertex,
         "struct FS_Input { \nfloat2 oUv0 : TEXCOORD0; \nfloat4 oColour : TEXCOORD1; \n}; \n", ""},
        {"HLSL 10 alike, clip positions left out", ShaderManager::SHADER_LANGUAGE_HLSL10,
         "struct VS_Output { \nfloat4 oProjPosition : SV_Position; \nfloat2 oUv0 : TEXCOORD0; \n}; \n",
         "struct FS_Input { \nfloat4 oProjPosition : SV_Position; \nfloat2 oUv0 : TEXCOORD0; \n}; \n", ""},
        {"HLSL numbered differently", ShaderManager::SHADER_LANGUAGE_HLSL, hlslVertex,
         "struct FS_Input { \nfloat4 oColour : TEXCOORD0; \n}; \n",
         "vertex output float2 oUv0 : TEXCOORD0 arrives as float4 oColour : TEXCOORD0\n"
         "vertex output float4 oColour : TEXCOORD1 has no fragment input\n"},
        {"HLSL semantic twice", ShaderManager::SHADER_LANGUAGE_HLSL, hlslVertex,
         "struct FS_Input { \nfloat2 oUv0 : TEXCOORD0; \nfloat4 oColour : TEXCOORD1; \nfloat4 oX : TEXCOORD1; \n}; \n",
         "fragment stage declares TEXCOORD1 twice\n"},
        {"GLSL alike", ShaderManager::SHADER_LANGUAGE_GLSL, glslVertex,
         "in vec2 oUv0; \nin vec4 oColour; \nout vec4 FragColor; \n", ""},
        {"GLSL input without output", ShaderManager::SHADER_LANGUAGE_GLSL, glslVertex,
         "in vec2 oUv0; \nin vec4 oColour; \nin vec4 oLightSpacePos0; \n",
         "fragment input vec4 oLightSpacePos0 is no vertex output\n"},
        {"GLSL ES type differs", ShaderManager::SHADER_LANGUAGE_GLSLES, "varying vec2 oUv0; \n",
         "varying vec3 oUv0; \n", "vertex output vec2 oUv0 arrives as vec3 oUv0\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareStageInterfaces(c.language, c.vertex, c.fragment), c.differences) << c.name;
}

} // namespace
} // namespace ns_zarn::test
