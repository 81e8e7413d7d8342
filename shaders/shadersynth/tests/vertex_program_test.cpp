// The vertex program: uniforms, inputs, outputs and the main steps.
#include "ExposedWriter.h"

#include <gtest/gtest.h>

namespace ns_zarn::test {
namespace {

// Skinning, instancing and UV-space output are all set, and the expectations show only skinning
// taking effect: no instanced world matrix, no viewMatrix uniform and no UV remap.
TEST(VertexProgram, SkinningWinsOverInstancingAndUvSpaceOutput)
{
    ShaderProperty property;
    property.useSkinning = property.useInstancing = property.uvSpaceOutput = property.useTexcoord0 = true;
    property.writeViewNormalDistance = property.useNormal = true;
    GLSLWriter writer;
    const std::string vertex = writer.Vertex(property);
    // The three uniforms must appear in this order, one after another. The dual-quaternion array
    // holds 72 vec4 entries.
    EXPECT_NE(vertex.find("uniform mat4 viewProj; \nuniform vec4 worldScale; \n"
                          "uniform vec4 worldDualQuaternion2x4Array[72]; \n"),
              std::string::npos)
        << vertex;
    EXPECT_EQ(vertex.find("uniform mat4 viewMatrix"), std::string::npos);
    EXPECT_EQ(vertex.find("world_matrix ="), std::string::npos);
    EXPECT_EQ(vertex.find("uv0.x*2.0-1.0"), std::string::npos);
    // Each bone takes two array rows, index*2+0 and index*2+1, which form one mat2x4.
    // blendWeights.x scales the first bone's pair, and the next term starts with blendWeights.y.
    EXPECT_NE(vertex.find("mat2x4 blendDQ =blendWeights.x*mat2x4(worldDualQuaternion2x4Array[int(blendIndices.x)*2+0],"
                          "worldDualQuaternion2x4Array[int(blendIndices.x)*2+1]); \n"
                          "mat2x4 tblendDQ=blendWeights.y*mat2x4("),
              std::string::npos);
    // Exactly three copies of the sign check and accumulation. A quaternion whose dot product with
    // the running sum falls below 0.01 is negated before it is added.
    EXPECT_EQ(Count(vertex, "if (dot(blendDQ[0], tblendDQ[0]) < 0.01) tblendDQ *= -1.0; \nblendDQ += tblendDQ; \n"),
              3u);
    // The blend is divided by the length of its first row.
    EXPECT_NE(vertex.find("float len = length(blendDQ[0]); \nblendDQ /= len; \n"), std::string::npos);
    // The position is projected by viewProj alone, with no world matrix in between.
    EXPECT_NE(vertex.find("gl_Position =viewProj*vec4(blendPosition.xyz,1.0); \n"), std::string::npos);
}

// HLSL with two lights, split shadows and three splits. Light 0 gets one matrix and one output per
// split, suffixed _0 to _2, and light 1 gets a single unsuffixed one. Nothing else takes texture
// coordinates, so the four outputs fill TEXCOORD0 to TEXCOORD3.
TEST(VertexProgram, ShadowSplitsOfLightZeroComeFirstInUniformsOutputsAndMain)
{
    ShaderProperty property;
    property.receiveShadow = property.usePssm = true;
    property.lightCount = 2;
    property.splitCount = 3;
    HLSLWriter writer;
    const std::string vertex = writer.Vertex(property);
    EXPECT_NE(vertex.find("uniform float4x4 texWorldViewProjMatrix0_0; \nuniform float4x4 texWorldViewProjMatrix0_1; \n"
                          "uniform float4x4 texWorldViewProjMatrix0_2; \nuniform float4x4 texWorldViewProjMatrix1; \n"),
              std::string::npos)
        << vertex;
    EXPECT_NE(vertex.find("float4 oLightSpacePos0_0 : TEXCOORD0; \nfloat4 oLightSpacePos0_1 : TEXCOORD1; \n"
                          "float4 oLightSpacePos0_2 : TEXCOORD2; \nfloat4 oLightSpacePos1 : TEXCOORD3; \n"),
              std::string::npos);
    EXPECT_NE(vertex.find("output.oLightSpacePos0_0 = mul(texWorldViewProjMatrix0_0,iposition); \n"
                          "output.oLightSpacePos0_1 = mul(texWorldViewProjMatrix0_1,iposition); \n"
                          "output.oLightSpacePos0_2 = mul(texWorldViewProjMatrix0_2,iposition); \n"
                          "output.oLightSpacePos1 = mul(texWorldViewProjMatrix1,iposition); \n"),
              std::string::npos);
}

// receiveShadow is set but no light count is. Neither pssm setting, even with two splits, may
// produce a shadow matrix or a light-space output.
TEST(VertexProgram, ShadowPassWithoutLightsPassesNoLightSpacePosition)
{
    ShaderProperty property;
    property.receiveShadow = true;
    for (bool pssm : {false, true}) {
        property.usePssm = pssm;
        property.splitCount = 2;
        // A new writer each turn, while the same property is reused with only usePssm changed.
        GLSLWriter writer;
        const std::string vertex = writer.Vertex(property);
        EXPECT_EQ(vertex.find("texWorldViewProjMatrix"), std::string::npos) << vertex;
        EXPECT_EQ(vertex.find("oLightSpacePos"), std::string::npos) << vertex;
    }
}

// Instancing reads the world matrix rows from uv1 to uv3. The expectation pins the order of the
// normal lines: the instanced transform of oNormal comes first, then the plain copy, which is the
// last assignment.
TEST(VertexProgram, InstancedNormalLinesComeBeforeThePlainNormalCopy)
{
    ShaderProperty property;
    property.useInstancing = property.passNormal = property.useNormal = true;
    GLSLWriter writer;
    const std::string vertex = writer.Vertex(property);
    EXPECT_NE(vertex.find("uniform mat4 viewProj; \n"), std::string::npos);
    EXPECT_NE(vertex.find("in vec4 uv1; \nin vec4 uv2; \nin vec4 uv3; \n"), std::string::npos);
    // Each vec4 is one column, taking the matching component from uv1, uv2, uv3 and the constant
    // row (0,0,0,1).
    EXPECT_NE(vertex.find("mat4 world_matrix = mat4(vec4(uv1.x,uv2.x,uv3.x,vec4(0.0,0.0,0.0,1.0).x),"
                          "vec4(uv1.y,uv2.y,uv3.y,vec4(0.0,0.0,0.0,1.0).y),"
                          "vec4(uv1.z,uv2.z,uv3.z,vec4(0.0,0.0,0.0,1.0).z),"
                          "vec4(uv1.w,uv2.w,uv3.w,vec4(0.0,0.0,0.0,1.0).w));\n"
                          "gl_Position =world_matrix*iposition; \ngl_Position =viewProj*gl_Position; \n"
                          "oNormal =world_matrix*inormal; \noNormal =viewProj*oNormal; \noNormal = inormal; \n"),
              std::string::npos)
        << vertex;
}

// Pose animation with normals: three poses are weighted by anim_t.x, y and z, and the third pose's
// normal is read from uv6.
TEST(VertexProgram, PoseAnimationBlendsPositionsAndNormals)
{
    ShaderProperty property;
    property.usePoseAnimation = property.usePoseNormals = property.useNormal = true;
    GLSLWriter writer;
    const std::string vertex = writer.Vertex(property);
    EXPECT_NE(vertex.find("uniform vec4 anim_t; \n"), std::string::npos);
    EXPECT_NE(vertex.find("in vec3 uv6; \nin vec3 normal; \n"), std::string::npos);
    // The blended normal is topped up with the base normal by whatever its length falls short of
    // 1, then normalised. For example, blended normals of length 0.4 take 0.6 of the base normal.
    EXPECT_NE(vertex.find("vec3 pose3norm = uv6; \nvec4 posinterp = vec4(position.xyz + anim_t.x*pose1pos + "
                          "anim_t.y*pose2pos+ anim_t.z*pose3pos, 1.0); \nvec4 iposition = posinterp; \n"
                          "vec3 ninterp = anim_t.x*pose1norm + anim_t.y*pose2norm+ anim_t.z*pose3norm; \n"
                          "float remainder = 1.0 - min(length(ninterp), 1.0); \n"
                          "ninterp = ninterp + (normal * remainder); \nninterp = normalize(ninterp); \n"
                          "vec3 inormal = ninterp; \n"),
              std::string::npos)
        << vertex;
}

TEST(VertexProgram, UvSpaceOutputPlacesTheVertexAtItsTextureCoordinate)
{
    for (bool alternative : {false, true}) {
        // A new property and writer each turn, so only one of the two flags is ever set. Both
        // flags give the same remap from texture space to clip space: uv (0,0) lands at (-1,1) and
        // (1,1) at (1,-1), so v is flipped.
        ShaderProperty property;
        property.useTexcoord0 = true;
        (alternative ? property.uvSpaceOutputAlt : property.uvSpaceOutput) = true;
        HLSLWriter writer;
        EXPECT_NE(writer.Vertex(property).find("output.oProjPosition = float4(input.uv0.x*2.0-1.0,"
                                               "input.uv0.y*-2.0+1.0,0.0,1.0); \n"),
                  std::string::npos);
    }
}

// Member selection binds tighter than multiplication. Without the brackets, .xyz would apply to
// iposition alone and the product would stay a vec4.
TEST(VertexProgram, SwizzledProductsAreBracketedSoTheSwizzleTakesTheProduct)
{
    ShaderProperty property;
    property.writeViewNormalDistance = property.useNormal = true;
    GLSLWriter glsl;
    std::string vertex = glsl.Vertex(property);
    EXPECT_NE(vertex.find("uniform mat4 worldViewProj; \nuniform mat4 worldView; \n"), std::string::npos);
    EXPECT_NE(vertex.find("GPosition = (worldView*iposition).xyz; \n"
                          "GNormal = (worldView*vec4(inormal,1.0)).xyz; \n"),
              std::string::npos)
        << vertex;

    property.useInstancing = true;
    // With instancing, the view-space position is taken from viewMatrix and instancing_pos instead
    // of worldView.
    glsl.Reset();
    vertex = glsl.Vertex(property);
    EXPECT_NE(vertex.find("GPosition = (viewMatrix*instancing_pos).xyz; \n"), std::string::npos) << vertex;

    ShaderProperty world;
    // A world-space pass in HLSL. The normal is widened with w 0.0, so the translation of
    // worldMatrix leaves it unmoved, while the position is transformed whole.
    world.writeWorldPositionNormal = world.passNormal = world.useNormal = world.passPosition = true;
    HLSLWriter hlsl;
    vertex = hlsl.Vertex(world);
    EXPECT_NE(vertex.find("uniform float4x4 worldMatrix; \n"), std::string::npos);
    EXPECT_NE(vertex.find("float4 normal4 = float4(inormal.x,inormal.y,inormal.z,0.0); \n"
                          "output.oNormal = (mul(worldMatrix,normal4)).xyz; \n"),
              std::string::npos)
        << vertex;
    EXPECT_NE(vertex.find("output.oPosition = mul(worldMatrix,iposition); \n"), std::string::npos);
}

// Every optional output is set at once, to pin the order in which the writer declares them.
TEST(VertexProgram, OutputsInTheirFixedOrderAndMainCopies)
{
    ShaderProperty property;
    property.useTexcoord0 = property.passNormal = property.useNormal = property.useTangent = true;
    property.passPosition = property.useVertexColour = property.passProjPosition = property.passDepth = true;
    property.useOutlineExtrude = true;
    GLSLWriter writer;
    const std::string vertex = writer.Vertex(property);
    // Uniforms come first, then inputs, then outputs. The outputs follow the fixed order uv,
    // normal, tangent, position, colour, projected position and depth.
    EXPECT_NE(vertex.find("uniform vec4 toonWidth; \nuniform mat4 worldViewProj; \nin vec4 position; \n"
                          "in vec2 uv0; \nin vec3 normal; \nin vec3 tangent; \nin vec4 colour; \n"
                          "out vec2 oUv0; \nout vec3 oNormal; \nout vec3 oTangent; \nout vec4 oPosition; \n"
                          "out vec4 oColour; \nout vec4 oProjPos; \nout vec2 oDepth; \n"),
              std::string::npos)
        << vertex;
    // The outline extrusion moves the position along the normal by toonWidth.x before projection.
    // So gl_Position, oProjPos and oDepth all come from the extruded position, and oPosition
    // copies it too.
    EXPECT_NE(vertex.find("vec4 iposition = position; \nvec3 inormal = normal; \n"
                          "iposition = iposition + vec4(inormal.xyz*toonWidth.x, 0.0); \n"
                          "gl_Position =worldViewProj*iposition; \noUv0 = uv0; \noNormal = inormal; \n"
                          "oTangent = tangent; \noPosition = iposition; \noColour = colour; \n"
                          "oProjPos = gl_Position; \noDepth = gl_Position.zw; \n}\n"),
              std::string::npos)
        << vertex;
    // Every output and input is counted, also where GLSL discards the semantic.
    EXPECT_EQ(writer.m_TexcoordCounter, 7);
}

} // namespace
} // namespace ns_zarn::test
