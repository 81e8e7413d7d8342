// The writer framework: program assembly, the expression list, the semantic
// counter, Reset, and the smallest programs of every language.
#include "ExposedWriter.h"

#include <gtest/gtest.h>

namespace ns_zarn::test {
namespace {

const std::string BANNER = "//Created by Zarn Shader Generator Version 2.0 \n";

// A default ShaderProperty has every switch off, so each writer must emit its minimal program; the
// comparisons are exact, down to spacing such as "gl_Position =worldViewProj" in GLSL against the
// spaced form in GLSL ES.
TEST(WriterFramework, AllSwitchesOffGivesTheSmallestProgramOfEachLanguage)
{
    ShaderProperty off;
    std::string vertex;
    std::string fragment;

    GLSLWriter glsl;
    // The same vertex and fragment strings are reused for all four writers, so these exact matches
    // also require each WritePass to overwrite its outputs rather than append to them.
    glsl.WritePass(off, vertex, fragment);
    EXPECT_EQ(vertex, BANNER + "#version 150\nuniform mat4 worldViewProj; \nin vec4 position; \nvoid main() {\n"
                               "vec4 iposition = position; \ngl_Position =worldViewProj*iposition; \n}\n");
    EXPECT_EQ(fragment, BANNER + "#version 150\nout vec4 FragColor; \nvoid main() {\nvec4 retColor = vec4(1.0); \n"
                                 "FragColor = retColor; \n}");

    GLSLESWriter es;
    es.WritePass(off, vertex, fragment);
    // GLSL ES puts precision lines after "#version 100", declares no fragment output and writes
    // gl_FragColor instead.
    const std::string esHeader = BANNER + "#version 100\nprecision highp int; \nprecision highp float; \n";
    EXPECT_EQ(vertex, esHeader + "uniform mat4 worldViewProj; \nattribute vec4 position; \nvoid main() {\n"
                                 "vec4 iposition = position; \ngl_Position = worldViewProj * iposition; \n}\n");
    EXPECT_EQ(fragment, esHeader + "void main() {\nvec4 retColor = vec4(1.0); \ngl_FragColor = retColor; \n}");

    const std::string hlslVertex = BANNER + "uniform float4x4 worldViewProj; \nstruct VS_Input { \n"
                                            "float4 position : POSITION; \n}; \nstruct VS_Output { \n"
                                            "float4 oProjPosition : POSITION; \n}; \n"
                                            "VS_Output main(VS_Input input) {\nVS_Output output;\n"
                                            "float4 iposition = input.position; \n"
                                            "output.oProjPosition =mul(worldViewProj,iposition); \n"
                                            "return output;\n}\n";
    // Both HLSL writers share this main body; their fragment programs differ only in the structs
    // and sampler written before it.
    const std::string hlslMain = "FS_Output main(FS_Input input) {\nFS_Output output;\n"
                                 "float4 retColor = float4(1.0,1.0,1.0,1.0); \noutput.color = retColor; \n"
                                 "return output; \n}";
    HLSLWriter hlsl;
    hlsl.WritePass(off, vertex, fragment);
    EXPECT_EQ(vertex, hlslVertex);
    EXPECT_EQ(fragment,
              BANNER + "struct FS_Input { \n}; \nstruct FS_Output { \nfloat4 color : COLOR0; \n}; \n" + hlslMain);

    HLSL10Writer hlsl10;
    hlsl10.WritePass(off, vertex, fragment);
    std::string hlsl10Vertex = hlslVertex;
    // HLSL10's vertex program differs from HLSL's only in this semantic; 24 is the length of
    // "oProjPosition : POSITION" (13 + 3 + 8).
    hlsl10Vertex.replace(hlsl10Vertex.find("oProjPosition : POSITION"), 24, "oProjPosition : SV_Position");
    EXPECT_EQ(vertex, hlsl10Vertex);
    EXPECT_EQ(fragment, BANNER +
                            "uniform SamplerState g_sampler2D;\nstruct FS_Input { \n"
                            "float4 oProjPosition : SV_Position; \n}; \nstruct FS_Output { \n"
                            "float4 color : SV_Target0; \n}; \n" +
                            hlslMain);
}

// A program written after Reset must carry nothing from the previous one: it has exactly one
// banner and no uv0 input that the first property added.
TEST(WriterFramework, EachProgramStartsFromAnEmptyStream)
{
    GLSLWriter writer;
    ShaderProperty first;
    first.useTexcoord0 = first.useVertexColour = true;
    ShaderProperty second;
    const std::string firstVertex = writer.Vertex(first);
    writer.Reset();
    const std::string secondVertex = writer.Vertex(second);
    EXPECT_EQ(Count(secondVertex, BANNER), 1u);
    EXPECT_EQ(secondVertex.find("uv0"), std::string::npos);
    EXPECT_NE(firstVertex.find("in vec2 uv0; \n"), std::string::npos);
    // Writing the same fragment twice without Reset must give equal text, so Fragment cannot keep
    // output from an earlier call.
    EXPECT_EQ(writer.Fragment(second), writer.Fragment(second));
}

TEST(WriterFramework, ExpressionListsOfTheLanguages)
{
    GLSLWriter glsl;
    GLSLESWriter es;
    HLSLWriter hlsl;
    HLSL10Writer hlsl10;
    // Each row maps a placeholder to its expression per language; GLSL and GLSL ES share one
    // column. HLSL10 differs from HLSL only in fpos, focolor and focolor1, where it drops the
    // input. or output. prefix.
    const struct {
        const char* placeholder;
        const char* glsl;
        const char* hlsl;
        const char* hlsl10;
    } cases[] = {
        {"vuv0", "uv0", "input.uv0", "input.uv0"},
        {"vuv7", "uv7", "input.uv7", "input.uv7"},
        {"vosspos", "gl_Position", "output.oProjPosition", "output.oProjPosition"},
        // GLSL writes the projected position into the output it declares.
        {"voprojpos", "oProjPos", "output.oProjPos", "output.oProjPos"},
        {"volspos", "oLightSpacePos", "output.oLightSpacePos", "output.oLightSpacePos"},
        {"fuv", "oUv0", "oUv0", "oUv0"},
        {"fprojpos", "oProjPosition", "input.oProjPosition", "input.oProjPosition"},
        {"fpos", "oPosition", "input.oPosition", "oPosition"},
        {"fgnorm", "GNormal", "input.GNormal", "input.GNormal"},
        {"focolor", "color", "output.color", "color"},
        {"focolor1", "color1", "output.color1", "color1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(glsl.LEXP(c.placeholder), c.glsl) << c.placeholder;
        EXPECT_EQ(es.LEXP(c.placeholder), c.glsl) << c.placeholder;
        EXPECT_EQ(hlsl.LEXP(c.placeholder), c.hlsl) << c.placeholder;
        EXPECT_EQ(hlsl10.LEXP(c.placeholder), c.hlsl10) << c.placeholder;
    }
    // A placeholder the list lacks reads as empty text.
    EXPECT_EQ(glsl.LEXP("vnothing"), "");
    // Reset leaves the expression list's entries in place, which the next expectation checks on an
    // HLSL10 entry.
    hlsl10.Reset();
    EXPECT_EQ(hlsl10.LEXP("focolor1"), "color1") << "kept across Reset";
}

// Each GetTexcoordIndex call hands out the next semantic. The Vertex call consumes some indices
// first, so the expectations show that Reset sets the counter back to 0 and that counting restarts
// at TEXCOORD0.
TEST(WriterFramework, TexcoordIndexCountsFromZeroAfterReset)
{
    HLSLWriter writer;
    ShaderProperty property;
    property.useTexcoord0 = property.passNormal = true;
    writer.Vertex(property);
    writer.Reset();
    EXPECT_EQ(writer.GetTexcoordIndex(), "TEXCOORD0");
    EXPECT_EQ(writer.GetTexcoordIndex(), "TEXCOORD1");
    EXPECT_EQ(writer.GetTexcoordIndex(), "TEXCOORD2");
    writer.Reset();
    EXPECT_EQ(writer.m_TexcoordCounter, 0);
}

// With texcoord offset and normal map on, Fragment rewrites the fuv and fnormal placeholders and
// builds a logic tree. Reset must restore the defaults and drop the tree, or the next program
// would read the rewritten names.
TEST(WriterFramework, ResetRestoresPlaceholdersChangedByTheSnippets)
{
    GLSLWriter writer;
    ShaderProperty property;
    property.useTexcoord0 = property.useTexcoordOffset = property.useNormalMap = property.useTangent = true;
    property.passNormal = property.useNormal = true;
    writer.Fragment(property);
    EXPECT_EQ(writer.LEXP("fuv"), "uvwithoffset");
    EXPECT_EQ(writer.LEXP("fnormal"), "mapped_normal");
    EXPECT_NE(writer.m_LogicTreeRoot, nullptr);
    writer.Reset();
    EXPECT_EQ(writer.LEXP("fuv"), "oUv0");
    EXPECT_EQ(writer.LEXP("fnormal"), "oNormal");
    EXPECT_EQ(writer.m_LogicTreeRoot, nullptr);
}

// The alpha-test line is identical text for GLSL and HLSL10, so it needs no per-language
// expression.
TEST(WriterFramework, AlphaTestIsTheSameInEveryLanguage)
{
    GLSLWriter glsl;
    HLSL10Writer hlsl10;
    EXPECT_EQ(glsl.WriteAlphaTest(), "if(retColor.a<=0.8) discard; \n");
    EXPECT_EQ(hlsl10.WriteAlphaTest(), glsl.WriteAlphaTest());
}

} // namespace
} // namespace ns_zarn::test
