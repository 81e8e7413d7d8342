// The fragment program: its uniforms, its inputs and the logic tree of colour terms.
#include "ExposedWriter.h"

#include <gtest/gtest.h>

namespace ns_zarn::test {
namespace {

// The statements of a GLSL fragment main between the retColor declaration and the
// output assignment.
std::string MainBody(const std::string& fragment)
{
    // The markers are GLSL text: vec4 and FragColor, with the spacing and newline as the writer
    // prints them.
    const std::string begin = "vec4 retColor = vec4(1.0); \n";
    const size_t from = fragment.find(begin);
    const size_t to = fragment.find("FragColor = retColor; \n");
    if (from == std::string::npos || to == std::string::npos)
        return "<no main>";
    // The slice starts just past the newline of the retColor declaration and ends before the
    // output assignment. A main with no colour statements therefore gives "", as in the first
    // TermCombinations case.
    return fragment.substr(from + begin.size(), to - from - begin.size());
}

// Positions of the parts in text, which must appear in this order.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts)
{
    // at moves past each match, so parts must follow one another without overlapping. For example,
    // searching for "a" then "b" in "ba" fails, because the search for "b" starts after the "a".
    size_t at = 0;
    for (const std::string& part : parts) {
        const size_t found = text.find(part, at);
        // ASSERT_NE in a void helper returns only from the helper; the calling test goes on, with
        // the failure recorded.
        ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << part << "\nin:\n" << text;
        at = found + part.size();
    }
}

TEST(FragmentLogicTree, LitTexturedColourIsAChainOfTemporaries)
{
    ShaderProperty property;
    // Ambient and diffuse, each with its light term, one light and one texture layer: the
    // four-temporary case.
    property.useAmbient = property.useAmbientLight = property.useDiffuse = property.useDiffuseLight = true;
    property.useTexture = true;
    property.textureLayerCount = 1;
    property.lightCount = 1;
    GLSLWriter writer;
    const std::string body = MainBody(writer.Fragment(property));
    // temp_0 is ambient times ambient light, temp_1 is diffuse times diffuse light, temp_2 is
    // their sum, and temp_3 multiplies that sum by the texture colour before it becomes retColor.
    ExpectInOrder(body, {"vec4 temp_0 = surface_ambient_color*ambientLight; \n",
                         "vec4 diffuseColor = vec4(0.0,0.0,0.0,0.0); \n", "diffuseColor += tempDiffuseColor; \n",
                         "vec4 temp_1 = diffuseColor*diffuseLight; \n", "vec4 temp_2 = temp_0+temp_1; \n",
                         "vec4 texture_color = texture(texMap0,oUv0); \n", "vec4 temp_3 = temp_2*texture_color; \n",
                         "retColor = temp_3; \n"});
    // Four temporaries, 0 to 3, and no fifth.
    EXPECT_EQ(body.find("temp_4"), std::string::npos);
    // The temporaries restart with every fragment program.
    writer.Reset();
    // After Reset, the same writer produces an identical body, numbered from temp_0 again.
    EXPECT_EQ(MainBody(writer.Fragment(property)), body);
}

TEST(FragmentLogicTree, TermCombinations)
{
    // Each case gives the exact expected body. In it, @CEL@ stands where the cel-shading block is
    // cut out before the comparison.
    const struct {
        const char* name;
        std::function<void(ShaderProperty&)> setup;
        std::string body;
    } cases[] = {
        {"no colour term: retColor keeps its white", [](ShaderProperty&) {}, ""},
        {"only a texture: no temporary",
         [](ShaderProperty& p) {
             p.useTexture = true;
             p.textureLayerCount = 1;
         },
         "vec4 texture_color = texture(texMap0,oUv0); \nretColor = texture_color; \n"},
        {"vertex colour replaces the lit colour, the diffuse text is not written",
         [](ShaderProperty& p) {
             p.useVertexColourTerm = p.useAmbient = p.useDiffuse = true;
             p.lightCount = 1;
         },
         "retColor = oColour; \n"},
        {"the last plain term names the colour",
         [](ShaderProperty& p) { p.useVertexColourTerm = p.useCustomColour = true; }, "retColor = custom_color; \n"},
        {"ambient times texture plus specular",
         [](ShaderProperty& p) {
             p.useAmbient = p.useTexture = p.useSpecularLight = true;
             p.textureLayerCount = 1;
         },
         "vec4 texture_color = texture(texMap0,oUv0); \n"
         "vec4 temp_0 = surface_ambient_color*texture_color; \nvec4 temp_1 = temp_0+specularLight; \n"
         "retColor = temp_1; \n"},
        {"cel shading scales the lit colour before the texture",
         [](ShaderProperty& p) { p.useAmbient = p.useAmbientLight = p.useCelShading = true; },
         "vec4 temp_0 = surface_ambient_color*ambientLight; \n@CEL@vec4 temp_1 = temp_0*celshadingfactor; \n"
         "retColor = temp_1; \n"},
    };
    for (const auto& c : cases) {
        ShaderProperty property;
        c.setup(property);
        GLSLWriter writer;
        std::string body = MainBody(writer.Fragment(property));
        // The block is found with Between, and its first occurrence is replaced by the
        // placeholder, so only the statements around it are compared here.
        if (c.body.find("@CEL@") != std::string::npos) {
            // The cel-shading block itself is checked with the snippets.
            const std::string cel = Between(body, "vec4 celshadingfactor", "} \n");
            ASSERT_FALSE(cel.empty()) << body;
            body.replace(body.find(cel), cel.size(), "@CEL@");
        }
        EXPECT_EQ(body, c.body) << c.name;
    }
}

TEST(FragmentLogicTree, LightingMapTakesThePlaceOfTheLitColourWithItsCode)
{
    ShaderProperty property;
    // A lighting map with ambient on: the expected body has only the lighting map lines, and no
    // ambient term.
    property.useLightingMap = property.useAmbient = property.useTexcoord0 = true;
    GLSLWriter writer;
    const std::string body = MainBody(writer.Fragment(property));
    EXPECT_EQ(body,
              "vec4 lightingMapColor = texture(lightingMap,oUv0); \nfloat lightingMapFactor = lightingMapColor.r; \n"
              "vec4 lightingColor = vec4(lightingMapFactor,lightingMapFactor,lightingMapFactor,1.0); \n"
              "retColor = lightingColor; \n");
}

TEST(FragmentProgram, AlphaTestFollowsTheOutlineAndToonColours)
{
    ShaderProperty property;
    property.useOutlineExtrude = property.useAlphaTest = property.useToonEdge = true;
    GLSLWriter writer;
    // The discard comes after the toon check, so the alpha test sees the colour that the outline
    // and toon lines set.
    ExpectInOrder(MainBody(writer.Fragment(property)),
                  {"retColor = vec4(0.0,0.0,0.0,1.0); \n",
                   "float toon_factor = dot(tieye_dir,oNormal); \n"
                   "if(toon_factor<toonWidth.x) retColor = vec4(0.0,0.0,0.0,1.0); \n",
                   "if(retColor.a<=0.8) discard; \n"});
}

TEST(FragmentProgram, OutputStepsInTheirOrder)
{
    ShaderProperty property;
    // HLSL text, so the checks run on the whole program; MainBody's markers are GLSL.
    property.writeNormalDepth = property.writeDepth = property.writeDofFactor = property.useHemisphereClip = true;
    property.useReflectMap = property.useFog = property.writeViewNormalDistance = true;
    HLSLWriter writer;
    const std::string fragment = writer.Fragment(property);
    // The uniforms come first, then the output steps in this order. Each later step overwrites
    // retColor or parts of it, so the final output carries the last of them.
    ExpectInOrder(
        fragment,
        {"uniform sampler2D reflectMap :register(s0);\n", "uniform float4 fog_params; \n",
         "uniform float far_clip_distance; \nuniform float near_clip_distance; \n", "uniform float4 dof_factor; \n",
         "float finalDepth = oDepth.x / oDepth.y; \n", "retColor = float4(fixednorm, finalDepth); \n",
         "float finalDepth = oDepth.x/ oDepth.y; \nretColor.x = finalDepth; \n",
         "retColor.x =  max(fdofnear, fdoffar); \n", "if(cbw_factor<0.0) \n\tretColor.a = 0.0; \n",
         "float2 reflect_uv = oProjPosition.xy/oProjPosition.w;\n",
         "float4 reflect_color = tex2D(reflectMap,reflect_uv); \nretColor = lerp(retColor,reflect_color,0.5); \n",
         "retColor = lerp(retColor, fog_color, fogfactor); \n",
         "retColor = float4(normalize(input.GNormal).xyz, (length(input.GPosition) - near_clip_distance) / "
         "clipDistance); \n",
         "output.color = retColor; \n"});
}

TEST(FragmentProgram, UniformsOfLightsAndLayers)
{
    ShaderProperty property;
    property.useLighting = property.useLightAttenuation = property.useDiffuse = property.useSpecular = true;
    property.useUvMultiplier = true;
    property.lightCount = 2;
    property.textureLayerCount = 3;
    GLSLWriter writer;
    const std::string fragment = writer.Fragment(property);
    // Two lights give the suffixes 0 and 1. Three layers give uv_mul0 and uv_mul1, and FragColor
    // follows them.
    ExpectInOrder(fragment, {"uniform vec4 light0_position; \nuniform vec4 light1_position; \n"
                             "uniform vec4 light_attenuation0; \nuniform vec4 light_attenuation1; \n",
                             "uniform vec4 light0_diffuse_color; \nuniform vec4 light1_diffuse_color; \n"
                             "uniform vec4 surface_diffuse_color; \n",
                             "uniform vec4 light0_specular_color; \nuniform vec4 light1_specular_color; \n"
                             "uniform vec4 surface_specular_color; \nuniform float surface_shininess; \n",
                             "uniform vec4 uv_mul0; \nuniform vec4 uv_mul1; \nout vec4 FragColor"});
    EXPECT_EQ(fragment.find("uv_mul2"), std::string::npos);
}

TEST(FragmentProgram, GLSLReadsTheProjectedPositionThroughALocal)
{
    ShaderProperty property;
    property.passProjPosition = property.useReflectMap = true;
    // The same check runs for GLSL and GLSL ES; only the qualifiers differ: out and in versus
    // varying.
    for (bool es : {false, true}) {
        GLSLWriter glsl;
        GLSLESWriter glsles;
        const std::string vertex = es ? glsles.Vertex(property) : glsl.Vertex(property);
        const std::string fragment = es ? glsles.Fragment(property) : glsl.Fragment(property);
        EXPECT_NE(vertex.find(es ? "varying vec4 oProjPos; \n" : "out vec4 oProjPos; \n"), std::string::npos);
        EXPECT_NE(vertex.find("oProjPos = gl_Position; \n"), std::string::npos) << vertex;
        EXPECT_NE(fragment.find(es ? "varying vec4 oProjPos; \n" : "in vec4 oProjPos; \n"), std::string::npos);
        // The fragment copies the input into the local oProjPosition right after retColor, and the
        // reflect step reads the local.
        ExpectInOrder(fragment, {"vec4 retColor = vec4(1.0); \nvec4 oProjPosition = oProjPos; \n",
                                 "reflect_uv = oProjPosition.xy/oProjPosition.w;"});
    }
}

TEST(FragmentProgram, GLSLDeclaresTheSecondTargetOfWorldPositionAndNormal)
{
    ShaderProperty property;
    property.writeWorldPositionNormal = property.passPosition = property.passNormal = property.useNormal = true;
    GLSLWriter writer;
    const std::string fragment = writer.Fragment(property);
    // color1 is declared right after FragColor and receives the normal, while retColor receives
    // the position.
    ExpectInOrder(fragment, {"out vec4 FragColor; \nout vec4 color1; \n",
                             "retColor = vec4(oPosition.x,oPosition.y,oPosition.z, 1.0); \n"
                             "color1 = vec4(oNormal.x,oNormal.y,oNormal.z, 1.0); \n"});
    property.writeWorldPositionNormal = false;
    writer.Reset();
    // With the switch off and the writer reset, color1 appears nowhere in the text.
    EXPECT_EQ(writer.Fragment(property).find("color1"), std::string::npos);
}

} // namespace
} // namespace ns_zarn::test
