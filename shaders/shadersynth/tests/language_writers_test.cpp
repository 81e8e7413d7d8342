// What differs between the four language writers.
#include "ExposedWriter.h"

#include <gtest/gtest.h>

namespace ns_zarn::test {
namespace {

// Builds one pass with the first texture coordinate and vertex colour in both GLSL dialects. The
// desktop writer declares in/out and the ES writer declares attribute/varying. The vertex outputs
// oUv0 and oColour come back as fragment inputs of the same name.
TEST(GLSLWriters, InterfaceKeywordsOfTheTwoDialects)
{
    ShaderProperty property;
    property.useTexcoord0 = property.useVertexColour = true;
    GLSLWriter glsl;
    GLSLESWriter es;
    std::string vertex;
    std::string fragment;
    glsl.WritePass(property, vertex, fragment);
    EXPECT_NE(vertex.find("in vec4 position; \nin vec2 uv0; \nin vec4 colour; \nout vec2 oUv0; \nout vec4 oColour; \n"),
              std::string::npos)
        << vertex;
    EXPECT_NE(fragment.find("in vec2 oUv0; \nin vec4 oColour; \nout vec4 FragColor; \n"), std::string::npos);
    // The same two strings go to the ES writer, and the checks after it look only for ES keywords.
    es.WritePass(property, vertex, fragment);
    EXPECT_NE(vertex.find("attribute vec4 position; \nattribute vec2 uv0; \nattribute vec4 colour; \n"
                          "varying vec2 oUv0; \nvarying vec4 oColour; \n"),
              std::string::npos)
        << vertex;
    EXPECT_NE(fragment.find("varying vec2 oUv0; \nvarying vec4 oColour; \nvoid main() {\n"), std::string::npos);
    // GLSL dialects link the stages by name, so no HLSL TEXCOORD semantic may appear in the ES
    // vertex text.
    EXPECT_EQ(vertex.find("TEXCOORD"), std::string::npos);
}

// With skinning, the ES vertex program keeps each dual quaternion as two vec4 entries in a row
// rather than as a mat2x4, a type GLSL ES 1.00 does not offer.
TEST(GLSLWriters, GLSLESSkinsWithPairsOfVectors)
{
    ShaderProperty property;
    property.useSkinning = property.passNormal = property.useNormal = true;
    GLSLESWriter writer;
    const std::string vertex = writer.Vertex(property);
    EXPECT_EQ(vertex.find("mat2x4"), std::string::npos);
    // World scale is applied before blending. Index*2+0 picks the first half of a bone's pair:
    // bone index 3 reads entries 6 and 7.
    EXPECT_NE(vertex.find("iposition = worldScale * iposition; \n"
                          "vec4 blendDQ0 = blendWeights.x*worldDualQuaternion2x4Array[int(blendIndices.x)*2+0]; \n"),
              std::string::npos)
        << vertex;
    // The test expects the sign check three times. Each check negates both halves of a quaternion
    // whose dot with the first lies below zero, so every blended rotation sits on the same
    // hemisphere as blendDQ0.
    EXPECT_EQ(Count(vertex, "if (dot(blendDQ0, tempDQ0) < 0.0){ tempDQ0 *= vec4(-1.0);tempDQ1*=vec4(-1.0);} \n"), 3u);
    // The blended translation is added before viewProj projects the position. The normal is
    // rotated with the cross-product form, using the vector part and real part of the first blend
    // quaternion.
    EXPECT_NE(vertex.find("blendPosition += trans; \ngl_Position = viewProj * vec4(blendPosition.xyz,1.0); \n"
                          "vec3 blendNormal = inormal +2.0*cross(blendDQ0.yzw, cross(blendDQ0.yzw, inormal) + "
                          "blendDQ0.x*inormal); \noNormal = blendNormal; \n"),
              std::string::npos);
}

// Instancing adds the uv1 to uv3 attributes in ES. Even so, the position still goes through
// worldViewProj, and no world_matrix is built from them.
TEST(GLSLWriters, GLSLESInstancingStillTransformsByWorldViewProj)
{
    ShaderProperty property;
    property.useInstancing = true;
    GLSLESWriter writer;
    const std::string vertex = writer.Vertex(property);
    EXPECT_NE(vertex.find("attribute vec4 uv1; \nattribute vec4 uv2; \nattribute vec4 uv3; \n"), std::string::npos);
    EXPECT_NE(vertex.find("gl_Position = worldViewProj * iposition; \n"), std::string::npos);
    EXPECT_EQ(vertex.find("world_matrix"), std::string::npos);
}

TEST(HLSLWriters, SamplerRegistersComeFromThePropertyAndMissingNamesAreAdded)
{
    ShaderProperty property;
    property.useTexture = property.useNormalMap = true;
    property.textureLayerCount = 1;
    // texMap0 takes its register from the preset entry (s2). normalMap has no entry, so it gets
    // s0, and the assertions show that Fragment records this in the property it was given.
    property.samplerIndices["texMap0"] = 2;
    HLSLWriter hlsl;
    std::string fragment = hlsl.Fragment(property);
    EXPECT_NE(fragment.find("uniform sampler2D texMap0 :register(s2);\n"), std::string::npos) << fragment;
    EXPECT_NE(fragment.find("uniform sampler2D normalMap :register(s0);\n"), std::string::npos);
    ASSERT_EQ(property.samplerIndices.count("normalMap"), 1u);
    EXPECT_EQ(property.samplerIndices["normalMap"], 0);

    // The property now holds both entries. HLSL10 declares Texture2D with t registers and samples
    // through the shared g_sampler2D state.
    HLSL10Writer hlsl10;
    fragment = hlsl10.Fragment(property);
    EXPECT_NE(fragment.find("uniform Texture2D texMap0 :register(t2);\n"), std::string::npos) << fragment;
    EXPECT_NE(fragment.find("texMap0.Sample(g_sampler2D,oUv0)"), std::string::npos);
}

TEST(HLSLWriters, VertexOutputsAndFragmentInputsShareTheirTexcoordNumbers)
{
    ShaderProperty property;
    property.useTexcoord0 = property.passNormal = property.useNormal = property.useTangent = true;
    property.passPosition = property.receiveShadow = property.useVertexColour = true;
    property.passProjPosition = property.passDepth = property.writeViewNormalDistance = true;
    property.lightCount = 2;
    // The expected members are listed in the order they are written, each with the next TEXCOORD
    // number. Two lights give two light-space positions, and writeViewNormalDistance appends
    // GPosition and GNormal.
    const char* const members[] = {"float2 oUv0 : TEXCOORD0; \n",
                                   "float3 oNormal : TEXCOORD1; \n",
                                   "float3 oTangent : TEXCOORD2; \n",
                                   "float4 oPosition : TEXCOORD3; \n",
                                   "float4 oLightSpacePos0 : TEXCOORD4; \n",
                                   "float4 oLightSpacePos1 : TEXCOORD5; \n",
                                   "float4 oColour : TEXCOORD6; \n",
                                   "float4 oProjPos : TEXCOORD7; \n",
                                   "float2 oDepth : TEXCOORD8; \n",
                                   "float3 GPosition : TEXCOORD9; \n",
                                   "float3 GNormal : TEXCOORD10; \n"};
    std::string expected;
    for (const char* member : members)
        expected += member;
    HLSLWriter hlsl;
    std::string vertex;
    std::string fragment;
    hlsl.WritePass(property, vertex, fragment);
    // The vertex struct puts the POSITION member first, and the HLSL fragment input struct leaves
    // it out.
    EXPECT_NE(vertex.find("struct VS_Output { \nfloat4 oProjPosition : POSITION; \n" + expected + "}; \n"),
              std::string::npos)
        << vertex;
    EXPECT_NE(fragment.find("struct FS_Input { \n" + expected + "}; \n"), std::string::npos) << fragment;

    HLSL10Writer hlsl10;
    hlsl10.WritePass(property, vertex, fragment);
    // HLSL10's fragment input keeps the projected position as SV_Position ahead of the same
    // members, just after the sampler-state declaration.
    EXPECT_NE(fragment.find("uniform SamplerState g_sampler2D;\nstruct FS_Input { \n"
                            "float4 oProjPosition : SV_Position; \n" +
                            expected + "}; \n"),
              std::string::npos)
        << fragment;
}

// Fragment main starts retColor at white, then copies each input member into a local with its GLSL
// name, so snippets shared with GLSL read the same identifiers. With PSSM and two splits, light 0
// gets one position per split (_0 and _1) while light 1 keeps a single one.
TEST(HLSLWriters, FragmentMainCopiesTheInputsToGLSLNames)
{
    ShaderProperty property;
    property.passProjPosition = property.useTexcoord0 = property.passNormal = property.passPosition = true;
    property.useTangent = property.passDepth = property.receiveShadow = property.usePssm = true;
    property.useVertexColour = true;
    property.lightCount = 2;
    property.splitCount = 2;
    HLSLWriter writer;
    const std::string fragment = writer.Fragment(property);
    EXPECT_NE(fragment.find("float4 retColor = float4(1.0,1.0,1.0,1.0); \n"
                            "float4 oProjPosition = input.oProjPos;float2 oUv0 = input.oUv0; \n"
                            "float3 oNormal = input.oNormal; \nfloat4 oPosition = input.oPosition; \n"
                            "float3 oTangent = input.oTangent; \nfloat2 oDepth = input.oDepth; \n"
                            "float4 oLightSpacePos0_0 = input.oLightSpacePos0_0; \n"
                            "float4 oLightSpacePos0_1 = input.oLightSpacePos0_1; \n"
                            "float4 oLightSpacePos1 = input.oLightSpacePos1; \n"
                            "float4 oColour = input.oColour; \noutput.color = retColor; \nreturn output; \n}"),
              std::string::npos)
        << fragment;
}

TEST(HLSLWriters, WorldPositionAndNormalWriteTwoTargets)
{
    ShaderProperty property;
    property.writeWorldPositionNormal = property.passPosition = property.passNormal = true;
    HLSLWriter hlsl;
    // HLSL9 writes the normal straight into output.color1 and declares the two targets COLOR0 and
    // COLOR1.
    std::string fragment = hlsl.Fragment(property);
    EXPECT_NE(fragment.find("struct FS_Output { \nfloat4 color : COLOR0; \nfloat4 color1 : COLOR1; \n}; \n"),
              std::string::npos)
        << fragment;
    EXPECT_NE(fragment.find("output.color1 = float4(oNormal.x,oNormal.y,oNormal.z, 1.0); \n"), std::string::npos);

    // HLSL 10 declares the second target as SV_Target1; the body writes the local
    // color1, which goes to the output at the end.
    HLSL10Writer hlsl10;
    fragment = hlsl10.Fragment(property);
    EXPECT_NE(fragment.find("struct FS_Output { \nfloat4 color : SV_Target0; \nfloat4 color1 : SV_Target1; \n}; \n"),
              std::string::npos)
        << fragment;
    EXPECT_NE(fragment.find("float4 color1 = float4(0.0,0.0,0.0,0.0); \n"), std::string::npos);
    EXPECT_NE(fragment.find("color1 = float4(oNormal.x,oNormal.y,oNormal.z, 1.0); \n"
                            "output.color1 = color1; \noutput.color = retColor; \n"),
              std::string::npos);
}

// HLSL10 declares the blend indices as uint4 in the input but copies them into a float4 local. The
// blending text that follows therefore matches HLSL9, whose input already declares float4 indices.
TEST(HLSLWriters, HLSL10SkinningTakesUintIndicesIntoAFloatLocal)
{
    ShaderProperty property;
    property.useSkinning = true;
    HLSL10Writer hlsl10;
    std::string vertex = hlsl10.Vertex(property);
    EXPECT_NE(vertex.find("float4 blendWeights : BLENDWEIGHT; \nuint4 blendIndices : BLENDINDICES; \n"),
              std::string::npos)
        << vertex;
    EXPECT_NE(vertex.find("float4 blendWeights = input.blendWeights; \nfloat4 blendIndices = input.blendIndices; \n"
                          "iposition = worldScale * iposition; \n"
                          "float2x4 blendDQ =blendWeights.x*float2x4("),
              std::string::npos);
    // mul(viewProj, v) keeps the matrix on the left, the same order as GLSL's viewProj * v.
    EXPECT_NE(vertex.find("output.oProjPosition =mul(viewProj,float4(blendPosition.xyz,1.0)); \n"), std::string::npos);
    HLSLWriter hlsl;
    vertex = hlsl.Vertex(property);
    EXPECT_NE(vertex.find("float4 blendIndices : BLENDINDICES; \n"), std::string::npos);
}

TEST(HLSLWriters, MatricesAreBuiltFromColumnsLikeGLSL)
{
    ShaderProperty property;
    property.useInstancing = true;
    HLSLWriter writer;
    const std::string vertex = writer.Vertex(property);
    // Instancing builds world_matrix from uv1, uv2 and uv3 plus a fixed (0,0,0,1). It applies
    // world_matrix first and viewProj second, in two separate mul calls.
    EXPECT_NE(vertex.find("float4x4 world_matrix = float4x4(input.uv1,input.uv2, input.uv3, "
                          "float4(0.0,0.0,0.0,1.0));\n"
                          "output.oProjPosition =mul(world_matrix,iposition); \n"
                          "output.oProjPosition =mul(viewProj,output.oProjPosition); \n"),
              std::string::npos)
        << vertex;
}

} // namespace
} // namespace ns_zarn::test
