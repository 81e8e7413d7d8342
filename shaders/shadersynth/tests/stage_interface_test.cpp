// The comparison of the values a vertex program passes on with those its fragment
// program receives.
#include "StageInterface.h"

#include <gtest/gtest.h>

namespace ns_zarn::test {
namespace {

using Language = ShaderManager::ENUM_SHADER_LANGUAGE;

// On hand-written declarations.
TEST(StageInterfaces, ComparisonFindsEveryKindOfDifference)
{
    const std::string hlslVertex = "struct VS_Output { \nfloat4 oProjPosition : POSITION; \n"
                                   "float2 oUv0 : TEXCOORD0; \nfloat4 oColour : TEXCOORD1; \n}; \n";
    const std::string glslVertex = "out vec2 oUv0; \nout vec4 oColour; \n";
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
