// Tests of translating Tavik programs into each language.
#include "TavikTestSupport.h"
#include "TavikTranslatorGLSLES.h"
#include "TavikTranslatorHLSL10.h"

#include <gtest/gtest.h>
#include <memory>

using namespace ns_zarn;
using ns_zarn::test::TavikParserTest;

namespace {

// Maps a language name to its translator. Any name other than the three listed, including
// "hlsl10", gets TavikTranslatorHLSL10.
std::unique_ptr<TavikTranslator> Translator(const std::string& language)
{
    if (language == "glsl")
        return std::make_unique<TavikTranslatorGLSL>();
    if (language == "glsles")
        return std::make_unique<TavikTranslatorGLSLES>();
    if (language == "hlsl")
        return std::make_unique<TavikTranslatorHLSL>();
    return std::make_unique<TavikTranslatorHLSL10>();
}

// Fixture that parses and writes whole programs. m_Output is shared by every Write in a test, so
// its tables carry over from one write to the next.
class TavikTranslatorTest : public TavikParserTest {
protected:
    // Parses the text as one program and writes it; the program's own main is the linked one.
    std::string Write(const std::string& language, int32_t programType, const std::string& text,
                      const TavikRegisterTexts& texAuto = {}, const TavikSamplerIndices& samplers = {})
    {
        TavikProgram program;
        m_Parser.Parse(text, program);
        // Tests use 0 for the vertex stage and 1 for the fragment stage; other values take neither
        // path, as the HLSL type-7 case shows.
        program.programType = programType;
        // Texts with only declarations get an empty main, so every write has one.
        if (!program.mainFunction)
            program.mainFunction = new TavikFunction();
        Translator(language)->WriteProgram(&program, texAuto, samplers, m_Output);
        return m_Output.source;
    }
    // The statements of main alone, written by the GLSL target.
    std::string Body(const std::string& body) { return Write("glsl", 0, "void main(){\n" + body + "\n}"); }

    ShaderOutput m_Output;
};

// The GLSL version line followed by main's header; with no declarations nothing lies between them.
const std::string GLSL_MAIN = "#version 150\nvoid main(){ \n";

} // namespace

// Each statement's text must sit between GLSL_MAIN and the closing "}\n". A chained else-if is
// written inside an else block, but a lone else sentence is written as "else if". "i++" is written
// as "++i", and a step that is no assignment leaves the step slot empty.
TEST_F(TavikTranslatorTest, StatementTexts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"if (a) b = 1;", "\tif(a ) {\n\t\tb = 1;\n\t} \n"},
        {"if (a) b = 1; else { b = 2; }", "\tif(a ) {\n\t\tb = 1;\n\t} \n\telse { \n\t\tb = 2;\n\t} \n"},
        {"if (a) b = 1; else if (c) b = 2;",
         "\tif(a ) {\n\t\tb = 1;\n\t} \n\telse { \n\t\tif(c ) {\n\t\t\tb = 2;\n\t\t} \n\t} \n"},
        {"// c\nelse if (c) b = 2;", "\t// c\n\telse if(c ) {\n\t\tb = 2;\n\t} \n"},
        {"for (int i = 0; i < 4; i += 1) x = i;", "\tfor(int i = 0;i<4;i += 1 ) {\n\t\tx = i;\n\t} \n"},
        {"for (; i < 4; i++) x = i;", "\tfor(; i<4;++i   ) {\n\t\tx = i;\n\t} \n"},
        {"for (; i < 4; i + 1) x = i;", "\tfor(; i<4; ) {\n\t\tx = i;\n\t} \n"},
        {"i++;", "\t++i  ;\n"},
        {"float4 lights[4];", "\tvec4 lights[4];\n"},
        {"x = max(a, b);", "\tx = max(a,b);\n"},
        {"x = a[i + 1];", "\tx = a[i+1];\n"},
        {"x = -a.x;", "\tx = -a.x;\n"},
        {"x = a % 4;", "\tx = a%4;\n"},
        {"/* block */ discard; ;", "\t/* block */\n\tdiscard; \n\t; \n"},
        {"#if A\nx = 1;\n#endif\ny = 2;", "\ty = 2;\n"}, // an unexpanded macro form writes nothing
    };
    for (const auto& [body, statements] : cases)
        EXPECT_EQ(Body(body), GLSL_MAIN + statements + "}\n") << body;
}

// Each row gives a language, a Tavik expression and its written form. Only the line "\tx = …;" is
// searched, so surrounding declarations do not matter.
TEST_F(TavikTranslatorTest, IntrinsicRewritesByLanguage)
{
    const struct {
        const char* language;
        const char* expression;
        const char* text;
    } cases[] = {
        {"glsl", "saturate(x, y)", "clamp(x,0.0,1.0)"},
        {"glsl", "lerp(a, b, t)", "mix(a,b,t)"},
        {"glsl", "reflect(a, b)", "reflect(a,b)"},
        {"glsl", "tex2D(s, uv)", "texture(s,uv)"},
        {"glsl", "mul(m, a + b).xyz", "((m)*(a+b)).xyz"},
        {"glsl", "int2(1, 2)", "ivec2(1,2)"},
        {"glsl", "float3x3construct(a, b, c)", "mat3(a,b,c)"},
        {"glsl", "float4x4tranpose(a)",
         "mat4(vec4(a.x,.x,.x,.x),vec4(a.y,.y,.y,.y),vec4(a.z,.z,.z,.z),vec4(a.w,.w,.w,.w))"},
        {"glsles", "tex2D(s, uv)", "texture2D(s,uv)"},
        {"glsles", "texCUBE(c, d)", "textureCube(c,d)"},
        {"glsles", "int3(1, 2, 3)", "ivec3(1,2,3)"},
        {"hlsl", "mul(m, v)", "mul(m,v)"},
        {"hlsl", "saturate(x)", "saturate(x)"},
        {"hlsl", "lerp(a, b, t)", "lerp(a,b,t)"},
        {"hlsl", "float3x3construct(a, b)", "float3x3(float3(a.x,b.x,.x),float3(a.y,b.y,.y),float3(a.z,b.z,.z))"},
        {"hlsl", "float4x4tranpose(a, b, c, d)", "float4x4(a,b,c,d)"},
        {"hlsl10", "tex2D(diffuse, uv, depth)", "diffuse.Sample(sampler_diffuse,uv)"},
        {"hlsl10", "tex2D(ShadowMapSun, uv, depth)", "ShadowMapSun.SampleCmpLevelZero(sampler_ShadowMapSun,uv,depth)"},
        {"hlsl10", "tex2D(shadowMap0, uv)", "shadowMap0.SampleCmpLevelZero(sampler_shadowMap0,uv,)"},
        {"hlsl10", "int4(1, 2, 3, 4)", "int4(1,2,3,4)"},
    };
    // Every case is a single assignment in main, so only the expression text differs between rows.
    for (const auto& rewrite : cases) {
        std::string text = Write(rewrite.language, 0, std::string("void main(){ x = ") + rewrite.expression + "; }");
        EXPECT_NE(text.find(std::string("\tx = ") + rewrite.text + ";\n"), std::string::npos)
            << rewrite.language << ": " << rewrite.expression << "\n"
            << text;
    }
}

// Inputs are copied into "i"-prefixed locals and outputs into zeroed "ret" locals. Only oPos is
// written to gl_Position, and the TEXAUTO output uv is declared "out" and copied at the end.
// retsecond is declared but never written out.
TEST_F(TavikTranslatorTest, GlslProgramLayout)
{
    std::string text =
        Write("glsl", 0,
              "uniform float4 colors[4];\nin float4 position : POSITION;\n"
              "out float4 oPos : SV_Position;\nout float2 uv : TEXAUTO;\nout float4 second : SV_Position;\n"
              "void main(){ oPos = position; }");
    EXPECT_EQ(text, "#version 150\n"
                    "uniform vec4 colors[4];\n"
                    "in vec4 position;\n"
                    "out vec2 uv;\n"
                    "void main(){ \n"
                    "\tvec4 iposition = position;\n"
                    "\tvec4 retoPos = vec4(0.0);\n"
                    "\tvec2 retuv = vec2(0.0);\n"
                    "\tvec4 retsecond = vec4(0.0);\n"
                    "\tretoPos = iposition;\n"
                    "\tgl_Position = retoPos; \n"
                    "\tuv = retuv; \n"
                    "}\n");
    // Uniform names are recorded in m_Output as well as written.
    EXPECT_EQ(m_Output.uniformNames, std::vector<std::string>{"colors"});
}

// Vertex varyings come out as n, t, uv and other, not in declaration order. The SV_Position output
// is no varying and goes to gl_Position instead.
TEST_F(TavikTranslatorTest, GlslEsOrdersVaryingsByRegister)
{
    std::string vertex =
        Write("glsles", 0,
              "in float4 position : POSITION;\nout float4 other : POSITION;\nout float2 uv : TEXAUTO;\n"
              "out float3 n : NORMAL;\nout float4 oProjPos : SV_Position;\nout float3 t : TANGENT;\n");
    EXPECT_NE(vertex.find("attribute vec4 position;\nvarying vec3 n;\nvarying vec3 t;\nvarying vec2 uv;\n"
                          "varying vec4 other;\nvoid main(){ \n"),
              std::string::npos)
        << vertex;
    EXPECT_NE(vertex.find("\tgl_Position = retoProjPos; \n"), std::string::npos);

    // Fragment inputs follow the registers the vertex stage chose, whatever their
    // number; an input without a chosen register counts as TEXCOORD0 (a ties with d).
    std::string fragment = Write("glsles", 1,
                                 "in float2 c : TEXAUTO;\nin float2 b : TEXAUTO;\nin float2 a : TEXAUTO;\n"
                                 "in float2 d : TEXAUTO;\nout float4 color : COLOR0;\n",
                                 {{"a", "TEXCOORD0"}, {"b", "TEXCOORD1"}, {"c", "TEXCOORD99999999999"}});
    EXPECT_NE(fragment.find("varying vec2 a;\nvarying vec2 d;\nvarying vec2 b;\nvarying vec2 c;\nvoid main"),
              std::string::npos)
        << fragment;
    // A GLSL ES fragment output starts at vec4(1.0) and is written to gl_FragColor.
    EXPECT_NE(fragment.find("\tvec4 retcolor = vec4(1.0);\n"), std::string::npos);
    EXPECT_NE(fragment.find("\tgl_FragColor = retcolor; \n"), std::string::npos);
}

// The SAUTO sampler takes its register from the sampler indices, so diffuse with index 2 gets s2.
// TEXAUTO outputs are numbered TEXCOORD0, 1, 2 in declaration order and recorded in
// texAutoRegisters.
TEST_F(TavikTranslatorTest, HlslNumbersTexAutoRegistersAndNamesSamplers)
{
    std::string vertex = Write("hlsl", 0,
                               "uniform sampler2D diffuse : SAUTO;\nout float4 oPos : SV_Position;\n"
                               "out float2 a : TEXAUTO;\nout float2 b : TEXAUTO;\nout float2 c : TEXAUTO;\n",
                               {}, {{"diffuse", 2}});
    EXPECT_NE(vertex.find("uniform sampler2D diffuse : register(s2);\n"), std::string::npos) << vertex;
    EXPECT_NE(vertex.find("struct VS_OUTPUT{\n\tfloat4 oPos : POSITION;\n\tfloat2 a : TEXCOORD0;\n"
                          "\tfloat2 b : TEXCOORD1;\n\tfloat2 c : TEXCOORD2;\n};\n"),
              std::string::npos)
        << vertex;
    EXPECT_EQ(m_Output.texAutoRegisters,
              (TavikRegisterTexts{{"a", "TEXCOORD0"}, {"b", "TEXCOORD1"}, {"c", "TEXCOORD2"}}));

    // The fragment stage is given the vertex stage's table. b finds TEXCOORD1, while x has no
    // entry and is written with an empty semantic.
    std::string fragment =
        Write("hlsl", 1, "in float2 b : TEXAUTO;\nin float2 x : TEXAUTO;\n", m_Output.texAutoRegisters);
    EXPECT_NE(fragment.find("\tfloat2 b : TEXCOORD1;\n\tfloat2 x : ;\n"), std::string::npos) << fragment;

    // Program type 7 is neither stage, so the struct goes unnamed and main is written without
    // types.
    std::string other = Write("hlsl", 7, "out float4 o : COLOR0;\n");
    EXPECT_NE(other.find("struct {\n"), std::string::npos) << other;
    EXPECT_NE(other.find(" main( input){ \n\treturn output;\n}\n"), std::string::npos) << other;
}

// Each SAUTO sampler becomes a Texture2D plus a sampler on the same index. shadowMapSun gets a
// comparison sampler. plain, without SAUTO, gets neither a register nor a sampler.
TEST_F(TavikTranslatorTest, Hlsl10SemanticsSamplersAndOrder)
{
    std::string fragment =
        Write("hlsl10", 1,
              "uniform sampler2D diffuse : SAUTO;\nuniform sampler2D shadowMapSun : SAUTO;\n"
              "uniform sampler2D plain;\nin auto idx : BLENDINDICES;\nin float2 late : TEXAUTO;\n"
              "in float2 early : TEXAUTO;\nout float4 c1 : COLOR1;\nout float4 c : COLOR;\n",
              {{"late", "TEXCOORD5"}, {"early", "TEXCOORD2"}}, {{"diffuse", 2}, {"shadowMapSun", 3}});
    EXPECT_NE(fragment.find("uniform Texture2D diffuse : register(t2);\n"
                            "uniform SamplerState sampler_diffuse:register(s2);\n"
                            "uniform Texture2D shadowMapSun : register(t3);\n"
                            "uniform SamplerComparisonState sampler_shadowMapSun:register(s3);\n"
                            "uniform Texture2D plain;\n"),
              std::string::npos)
        << fragment;
    // The fragment input struct starts with a dummy SV_Position. early (TEXCOORD2) comes before
    // late (TEXCOORD5), then idx, whose auto type is written as uint4.
    EXPECT_NE(fragment.find("struct FS_INPUT{\nfloat4 oDummyProj : SV_Position; \n\tfloat2 early : TEXCOORD2;\n"
                            "\tfloat2 late : TEXCOORD5;\n\tuint4 idx : BLENDINDICES;\n};\n"),
              std::string::npos)
        << fragment;
    // COLOR1 is written as SV_Target1, while a plain COLOR keeps its name.
    EXPECT_NE(fragment.find("\tfloat4 c1 : SV_Target1;\n\tfloat4 c : COLOR;\n"), std::string::npos) << fragment;
}

// Two writes share m_Output. Uniform names from both are appended and the TEXAUTO register stays,
// while source holds only the last write.
TEST_F(TavikTranslatorTest, ResultTablesAccumulate)
{
    Write("glsl", 0, "uniform float4 a;\n");
    Write("hlsl", 0, "uniform float4 b;\nout float2 t : TEXAUTO;\n");
    EXPECT_EQ(m_Output.uniformNames, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(m_Output.source.find("uniform float4 a"), std::string::npos); // source is replaced
    EXPECT_EQ(m_Output.texAutoRegisters.at("t"), "TEXCOORD0");
}
