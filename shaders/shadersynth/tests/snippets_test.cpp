// Lighting, texturing, cel-shading and post-effect code blocks.
#include "ExposedWriter.h"

#include <gtest/gtest.h>

namespace ns_zarn::test {
namespace {

// Each call builds a fresh writer, so no state from one program reaches the next. The normal-map
// test shows that a reused writer does carry state until Reset.
std::string GLSLFragment(ShaderProperty& property)
{
    GLSLWriter writer;
    return writer.Fragment(property);
}

TEST(LightingSnippets, WithoutLightsNoLightTermsAndEmptySums)
{
    ShaderProperty property;
    property.useLighting = property.useDiffuse = property.useSpecular = property.useLightAttenuation = true;
    // lightCount is left as constructed. The test expects no per-light terms, yet the colour sums,
    // temporaries and eye direction are still declared, with the sums at zero.
    const std::string fragment = GLSLFragment(property);
    // No light has its position uniform, so no light direction is written either.
    EXPECT_EQ(fragment.find("light0_position"), std::string::npos) << fragment;
    EXPECT_EQ(fragment.find("lightdir0"), std::string::npos);
    EXPECT_EQ(fragment.find("light_attenuation0"), std::string::npos);
    EXPECT_EQ(fragment.find("tempdiffuseFactor0"), std::string::npos);
    EXPECT_EQ(fragment.find("half_dir0"), std::string::npos);
    EXPECT_NE(fragment.find("vec4 diffuseColor = vec4(0.0,0.0,0.0,0.0); \nvec4 tempDiffuseColor; \n"),
              std::string::npos);
    EXPECT_NE(fragment.find("vec4 specularColor = vec4(0.0,0.0,0.0,0.0); \n"
                            "vec3 eye_dir = normalize(eye_position - oPosition.xyz); \nvec4 tempSpecularColor; \n"
                            "float tempSpecularFactor; \n"),
              std::string::npos);
}

TEST(LightingSnippets, AttenuationScalesDiffuseAndSpecularByLuminosity)
{
    ShaderProperty property;
    property.useLighting = property.useLightAttenuation = property.useDiffuse = property.useSpecular = true;
    property.lightCount = 1;
    const std::string fragment = GLSLFragment(property);
    // Only point lights (position.w == 1) get a luminosity. Inside range x it is 1/(y + z*d +
    // w*d*d), and beyond x it is 0. For example, y=1, z=0, w=0.01 and d=10 give 1/(1+1) = 0.5.
    EXPECT_NE(fragment.find("float luminosity0; \nif(light0_position.w == 1.0) \n{ \n"
                            "vec3 lightvec0 = light0_position.xyz - oPosition.xyz; \n"
                            "lightdir0 = normalize(lightvec0); \nfloat lightdis0= length(lightvec0); \n"
                            "if(lightdis0<light_attenuation0.x) \n{ \n"
                            "\tluminosity0= light_attenuation0.y+light_attenuation0.z*lightdis0+"
                            "light_attenuation0.w*lightdis0*lightdis0; \n\tluminosity0=1.0/luminosity0; \n"
                            "} else { \n\tluminosity0=0.0; \n} \n}\n"),
              std::string::npos)
        << fragment;
    // The luminosity scales the light's diffuse share before it is summed, and its specular share
    // in the same way.
    EXPECT_NE(fragment.find("tempDiffuseColor = tempDiffuseColor*luminosity0; \n"), std::string::npos);
    // Specular is set to zero wherever the diffuse factor is zero, clamped at zero, then raised to
    // surface_shininess.
    EXPECT_NE(fragment.find("if(tempdiffuseFactor0 == 0.0){\nspecularFactor0 = 0.0; \n} \n"
                            "specularFactor0 = max(specularFactor0 , 0.0); \n"
                            "specularFactor0 = pow(specularFactor0 , surface_shininess); \n"),
              std::string::npos);
    EXPECT_NE(
        fragment.find("tempSpecularColor = tempSpecularColor*luminosity0; \nspecularColor += tempSpecularColor; \n"),
        std::string::npos);
}

TEST(LightingSnippets, ShadowSplitBlocksFollowTheSplitCount)
{
    const struct {
        int32_t splits;
        size_t firstBlocks;
        size_t elseIfBlocks;
    } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 1}, {3, 1, 2}, {4, 1, 3}, {6, 1, 3}};
    for (const auto& c : cases) {
        ShaderProperty property;
        property.useLighting = property.useDiffuse = property.receiveShadow = property.usePssm = true;
        property.lightCount = 2;
        property.splitCount = c.splits;
        HLSL10Writer writer;
        const std::string fragment = writer.Fragment(property);
        // The first block compares the projected depth with pssm_points.x and samples light 0's
        // first split map.
        EXPECT_EQ(Count(fragment, "if(oProjPosition.z<pssm_points.x){ \n temp_shadow_texcoord = "
                                  "oLightSpacePos0_0.xy/oLightSpacePos0_0.w; \n\tdepth = "
                                  "shadowMap0_0.Sample(g_sampler2D,temp_shadow_texcoord).x; \n"),
                  c.firstBlocks)
            << c.splits;
        EXPECT_EQ(Count(fragment, "else if(oProjPosition.z<pssm_points."), c.elseIfBlocks) << c.splits;
        EXPECT_EQ(fragment.find("oLightSpacePos0_4.xy"), std::string::npos);
        // Light 1 uses its own single map.
        EXPECT_NE(fragment.find("float localdepth = oLightSpacePos1.z/oLightSpacePos1.w; \n"
                                "float2 temp_shadow_texcoord = oLightSpacePos1.xy/oLightSpacePos1.w;\n"
                                "float depth = shadowMap1.Sample(g_sampler2D,temp_shadow_texcoord).x; \n"),
                  std::string::npos);
    }
}

TEST(LightingSnippets, ShadowTestDarkensTheLightsDiffuseShare)
{
    ShaderProperty property;
    property.useLighting = property.useDiffuse = property.receiveShadow = true;
    property.lightCount = 1;
    const std::string fragment = GLSLFragment(property);
    // A point counts as shadowed when the stored depth is below its own depth and below 1.0. The
    // factor 0.9 is clamped to at most 1, then inverted to 1 - 0.9 = 0.1, so a shadowed light
    // keeps a tenth of its diffuse colour.
    EXPECT_NE(fragment.find("float shadow_color_facotr0 = 0.0; \nfloat pcf_step0 = 1.0/1024.0; \n{"
                            "float localdepth = oLightSpacePos0.z/oLightSpacePos0.w; \n"
                            "vec2 temp_shadow_texcoord = oLightSpacePos0.xy/oLightSpacePos0.w;\n"
                            "float depth = texture(shadowMap0,temp_shadow_texcoord).x; \n"
                            "if (depth < localdepth&& depth<1.0) {\n\tshadow_color_facotr0 = 0.9; }}\n"
                            "shadow_color_facotr0 = min(shadow_color_facotr0, 1.0); \n"
                            "shadow_color_facotr0 =1.0-shadow_color_facotr0; \n"
                            "vec4 shadow_color0 = vec4(shadow_color_facotr0,shadow_color_facotr0,"
                            "shadow_color_facotr0,1.0); \ntempDiffuseColor = tempDiffuseColor * shadow_color0; \n"
                            "diffuseColor += tempDiffuseColor; \n"),
              std::string::npos)
        << fragment;
}

TEST(LightingSnippets, NormalMapFeedsEveryLaterSnippetUntilReset)
{
    ShaderProperty property;
    property.useNormalMap = property.useLighting = property.useDiffuse = property.useToonEdge = true;
    property.useTexcoordOffset = true;
    property.lightCount = 1;
    HLSLWriter writer;
    std::string fragment = writer.Fragment(property);
    // The normal map is read at the offset coordinate and moved from [0,1] to [-1,1], so a stored
    // 0.75 becomes (0.75-0.5)*2 = 0.5. The rotation built from tangent, binormal and normal then
    // carries it out of tangent space.
    EXPECT_NE(
        fragment.find("float2 uvwithoffset = oUv0 + texturecoord_offset.xy; \n"
                      "float3 binormal = cross(oTangent,oNormal); \n"
                      "float3x3 rotation = float3x3(float3(oTangent.x,binormal.x,oNormal.x),"
                      "float3(oTangent.y,binormal.y,oNormal.y),float3(oTangent.z,binormal.z,oNormal.z)); \n"
                      "float3 mapped_normal = tex2D(normalMap,uvwithoffset).xyz; \n"
                      "mapped_normal = (mapped_normal-0.5)*2.0; \nmapped_normal =mul(rotation,mapped_normal); \n"),
        std::string::npos)
        << fragment;
    // The diffuse term and the toon edge both read mapped_normal instead of oNormal.
    EXPECT_NE(fragment.find("tempdiffuseFactor0 = dot(lightdir0, mapped_normal); \n"), std::string::npos);
    EXPECT_NE(fragment.find("float toon_factor = dot(tieye_dir,mapped_normal); \n"), std::string::npos);

    // Without Reset the next program starts from the mapped normal.
    property.useNormalMap = false;
    fragment = writer.Fragment(property);
    EXPECT_NE(fragment.find("dot(lightdir0, mapped_normal)"), std::string::npos);
    // Reset clears the normal choice, so the next program's lit term goes back to oNormal.
    writer.Reset();
    fragment = writer.Fragment(property);
    EXPECT_NE(fragment.find("dot(lightdir0, oNormal)"), std::string::npos);
}

TEST(LightingSnippets, LightIndicesKeepAllTheirDigits)
{
    ShaderProperty property;
    property.useLighting = property.useDiffuse = true;
    // With eleven lights, index 10 is the first index with two digits, and every name must carry
    // the full number. Without attenuation, the light direction is the negated position vector.
    property.lightCount = 11;
    const std::string fragment = GLSLFragment(property);
    EXPECT_NE(fragment.find("uniform vec4 light10_position; \n"), std::string::npos);
    EXPECT_NE(fragment.find("vec3 lightdir10 = -light10_position.xyz; \n"), std::string::npos);
    EXPECT_NE(fragment.find("surface_diffuse_color*light10_diffuse_color; \n"), std::string::npos);
}

TEST(LightingSnippets, SimulatedDiffuseAndLightingMapShadow)
{
    ShaderProperty property;
    property.useSimulateDiffuse = property.useLightingMap = property.receiveShadow = property.useTexcoord0 = true;
    property.useAmbient = true;
    property.lightCount = 1;
    GLSLESWriter writer;
    const std::string fragment = writer.Fragment(property);
    // The lighting-map shadow divides z by 100 to get a depth. It samples only when the coordinate
    // lies in [0,1] on both axes, and sets lightingMapFactor to 0.1 when the stored depth is
    // smaller.
    EXPECT_NE(fragment.find("float localdepth = (oLightSpacePos0.z)/100.0; \n"
                            "vec2 temp_shadow_texcoord = oLightSpacePos0.xy/oLightSpacePos0.w;\n"
                            "if(temp_shadow_texcoord.x>=0.0&&temp_shadow_texcoord.x<=1.0&& \n"
                            "\ttemp_shadow_texcoord.y>=0.0&&temp_shadow_texcoord.y<=1.0) {\n"
                            "float depth = texture2D(shadowMap0,temp_shadow_texcoord).x; \n"
                            "if (depth < localdepth&& localdepth<=1.0) {\n\tlightingMapFactor = 0.1; }}\n"),
              std::string::npos)
        << fragment;
    // The lighting map replaced the lit colour, so the simulated diffuse is gone.
    EXPECT_EQ(fragment.find("simulightfactor"), std::string::npos);

    // A separate property with only simulated diffuse shows the block that the lighting map
    // removed.
    ShaderProperty simulated;
    simulated.useSimulateDiffuse = true;
    const std::string text = writer.Fragment(simulated);
    // Simulated diffuse uses a fixed direction, and a factor f gives 0.7f + 0.3. So f=1 gives full
    // colour and f=0 still leaves 0.3 before the tint.
    EXPECT_NE(text.find("vec3 dir = vec3(-0.577, 0.577, 0.577); \nfloat simulightfactor = dot(dir, oNormal); \n"
                        "vec4 diffuseColor = vec4(simulightfactor,simulightfactor,simulightfactor,1.0) * 0.7 + "
                        "vec4(0.3,0.3,0.3,1.0); \ndiffuseColor = diffuseColor * simulate_diffuse_color; \n"
                        "retColor = diffuseColor; \n"),
              std::string::npos)
        << text;
}

TEST(LightingSnippets, LightingMapShadowReadsLightZerosFirstMap)
{
    // Each case names the pass and gives the light count, the PSSM switch, the split count and the
    // suffix of the map that the lighting-map shadow reads.
    const struct {
        const char* pass;
        int32_t lights;
        bool pssm;
        int32_t splits;
        const char* map; // empty: no shadow on the lighting map
    } cases[] = {
        {"one light", 1, false, 0, "0"},      {"two splits", 1, true, 2, "0_0"},          {"no light", 0, false, 0, ""},
        {"no light, splits", 0, true, 2, ""}, {"light 0 without splits", 2, true, 0, ""},
    };
    // One light reads map 0, and PSSM with two splits reads its first split map 0_0. With no
    // light, or with PSSM and zero splits, no shadow test is written.
    for (const auto& c : cases) {
        ShaderProperty property;
        property.useLightingMap = property.receiveShadow = property.useTexcoord0 = true;
        property.lightCount = c.lights;
        property.usePssm = c.pssm;
        property.splitCount = c.splits;
        const std::string fragment = GLSLFragment(property);
        const std::string map = c.map;
        if (map.empty()) {
            EXPECT_EQ(fragment.find("lightingMapFactor = 0.1"), std::string::npos) << c.pass << "\n" << fragment;
            continue;
        }
        EXPECT_NE(fragment.find("float localdepth = (oLightSpacePos" + map +
                                ".z)/100.0; \n"
                                "vec2 temp_shadow_texcoord = oLightSpacePos" +
                                map + ".xy/oLightSpacePos" + map + ".w;\n"),
                  std::string::npos)
            << c.pass << "\n"
            << fragment;
        EXPECT_NE(fragment.find("float depth = texture(shadowMap" + map + ",temp_shadow_texcoord).x; \n"),
                  std::string::npos)
            << c.pass;
    }
}

// The texture block of a pass with the given layers and blend maps (GLSL).
std::string TextureBlock(int32_t layers, int32_t blendMaps, bool uvMultiplier = false)
{
    ShaderProperty property;
    property.useTexture = true;
    property.textureLayerCount = layers;
    property.blendMapCount = blendMaps;
    property.useUvMultiplier = uvMultiplier;
    const std::string fragment = GLSLFragment(property);
    // The expected blocks show that Between keeps both markers. Where the fragment has no texture
    // block, the expected block is empty.
    return Between(fragment, "vec4 texture_color", "retColor = texture_color; \n");
}

TEST(TexturingSnippets, LayerCountsAndBlendShares)
{
    // Even shares are 1/layers printed to six places, so 2 layers give 0.5 and 3 give 0.333333.
    // From layer 1 on, each layer blends in with channel r, g, b, then a of the share vector.
    const struct {
        int32_t layers;
        int32_t blendMaps;
        std::string block;
    } cases[] = {
        // Without a layer there is no texture to sample and no texture term.
        {-1, 0, ""},
        {0, 0, ""},
        {0, 2, ""},
        {1, 0, "vec4 texture_color = texture(texMap0,oUv0); \nretColor = texture_color; \n"},
        {2, 0,
         "vec4 texture_color = texture(texMap0,oUv0); \nvec4 layer_blend_color0 = vec4(0.5,0.5,0.5,0.5); \n"
         "vec4 texture_layer_color1 = texture(texMap1,oUv0); \nfloat blend_facotr1 = layer_blend_color0.r;\n"
         "texture_color = mix(texture_color,texture_layer_color1,blend_facotr1); \nretColor = texture_color; \n"},
        {3, 0,
         "vec4 texture_color = texture(texMap0,oUv0); \n"
         "vec4 layer_blend_color0 = vec4(0.333333,0.333333,0.333333,0.333333); \n"
         "vec4 texture_layer_color1 = texture(texMap1,oUv0); \nfloat blend_facotr1 = layer_blend_color0.r;\n"
         "texture_color = mix(texture_color,texture_layer_color1,blend_facotr1); \n"
         "vec4 texture_layer_color2 = texture(texMap2,oUv0); \nfloat blend_facotr2 = layer_blend_color0.g;\n"
         "texture_color = mix(texture_color,texture_layer_color2,blend_facotr2); \nretColor = texture_color; \n"},
    };
    for (const auto& c : cases) {
        const std::string block = TextureBlock(c.layers, c.blendMaps);
        EXPECT_EQ(block, c.block) << c.layers << " layers, " << c.blendMaps << " blend maps";
        // A 1/0 share would print as inf, so this check covers the zero and negative layer counts.
        EXPECT_EQ(block.find("inf"), std::string::npos);
    }
}

TEST(TexturingSnippets, WithoutLayersTheNextTextureSourceTakesOver)
{
    ShaderProperty property;
    property.useTexture = true;
    property.textureLayerCount = 0;
    EXPECT_EQ(GLSLFragment(property).find("texMap0"), std::string::npos);
    // With zero layers texMap0 is never sampled, and the cubic texture becomes the source of
    // texture_color.
    property.useCubicTexture = true;
    const std::string fragment = GLSLFragment(property);
    EXPECT_EQ(fragment.find("texMap0"), std::string::npos) << fragment;
    EXPECT_NE(fragment.find("vec4 texture_color = texture(cubictexMap,cubicuv); \n"), std::string::npos);
}

TEST(TexturingSnippets, SixLayersUseOneBlendMapAndOneEvenShare)
{
    // One blend map covers layers 1 to 4 through r, g, b and a. Layer 5 moves on to an even-share
    // vector of 1/6 = 0.166667, and no third vector is made.
    const std::string block = TextureBlock(6, 1);
    EXPECT_NE(block.find("vec4 layer_blend_color0 = texture(blendMap0,oUv0); \n"
                         "vec4 layer_blend_color1 = vec4(0.166667,0.166667,0.166667,0.166667); \n"),
              std::string::npos)
        << block;
    EXPECT_NE(block.find("float blend_facotr4 = layer_blend_color0.a;\n"), std::string::npos);
    EXPECT_NE(block.find("float blend_facotr5 = layer_blend_color1.r;\n"), std::string::npos);
    EXPECT_EQ(block.find("layer_blend_color2"), std::string::npos);
}

TEST(TexturingSnippets, UvMultipliersCarryTwoLayersEach)
{
    // Layer i reads uv_mul[i/2], with .rg for even i and .ba for odd i, so layer 3 uses
    // uv_mul1.ba.
    const std::string block = TextureBlock(4, 0, true);
    EXPECT_NE(block.find("texture(texMap0,oUv0*uv_mul0.rg)"), std::string::npos) << block;
    EXPECT_NE(block.find("texture(texMap1,oUv0*uv_mul0.ba)"), std::string::npos);
    EXPECT_NE(block.find("texture(texMap2,oUv0*uv_mul1.rg)"), std::string::npos);
    EXPECT_NE(block.find("texture(texMap3,oUv0*uv_mul1.ba)"), std::string::npos);
}

TEST(TexturingSnippets, CubeMapsAndTheFirstTextureSwitchWins)
{
    ShaderProperty property;
    property.useCubicTexture = property.useCubeMapping = true;
    GLSLESWriter es;
    // With both cube switches on, the cubic texture wins. It samples along the normalised
    // position, and no reflection direction is built.
    std::string fragment = es.Fragment(property);
    EXPECT_NE(fragment.find("uniform samplerCube cubictexMap;\n"), std::string::npos);
    EXPECT_NE(fragment.find("vec3 cubicuv = normalize(oPosition.xyz); \n"
                            "vec4 texture_color = textureCube(cubictexMap,cubicuv); \n"),
              std::string::npos)
        << fragment;
    EXPECT_EQ(fragment.find("cube_eye_dir"), std::string::npos);

    property.useCubicTexture = false;
    HLSL10Writer hlsl10;
    fragment = hlsl10.Fragment(property);
    EXPECT_NE(fragment.find("uniform TextureCube cubictexMap :register(t0);\n"), std::string::npos);
    // Cube mapping alone reflects the eye direction about the normal as 2*dot(e,n)*n - e, then
    // samples along that direction.
    EXPECT_NE(fragment.find("float3 cube_eye_dir = normalize(eye_position - oPosition.xyz); \n"
                            "float3 cube_mapping_dir = 2.0*dot(cube_eye_dir, oNormal)*oNormal - cube_eye_dir; \n"
                            "float4 texture_color = cubictexMap.Sample(g_sampler2D,cube_mapping_dir); \n"),
              std::string::npos)
        << fragment;
}

TEST(TexturingSnippets, CelShadingSamplesTheNeighbourhoodInItsOrder)
{
    ShaderProperty property;
    property.useCelShading = true;
    HLSLWriter writer;
    const std::string fragment = writer.Fragment(property);
    // The block runs to the first "} \n", which comes after the neighbour samples.
    const std::string block = Between(fragment, "float4 celshadingfactor", "} \n");
    // fixeduv maps clip space to [0,1] with y flipped: x/w = -1 and y/w = 1 both give 0.
    EXPECT_EQ(block.find("float4 celshadingfactor = float4(1.0,1.0,1.0,1.0); \nfloat xstep = 1.0 / width; \n"
                         "float ystep = 1.0 / height; \nfloat2 fixeduv = float2(oProjPosition.x / oProjPosition.w + "
                         "1.0, -oProjPosition.y / oProjPosition.w + 1.0)*0.5; \n//Sobel edge operator \n"
                         "float2 tempcelshadinguv; \ntempcelshadinguv = float2(fixeduv.x + xstep*(1.0), fixeduv.y + "
                         "ystep*(-1.0)); \nfloat4 f_x1_yn1 = tex2D(normalDepthMap,tempcelshadinguv); \n"),
              0u)
        << block;
    size_t at = 0;
    // Each search starts from the last match, so the names must appear in this order. The trailing
    // space keeps "f_x1_y " from matching f_x1_y1 or f_x1_yn1.
    for (const char* name : {"f_x1_yn1", "f_x1_y ", "f_x1_y1", "f_xn1_yn1", "f_xn1_y ", "f_xn1_y1", "f_x_yn1"}) {
        at = block.find(std::string("float4 ") + name, at);
        ASSERT_NE(at, std::string::npos) << name;
    }
    EXPECT_NE(block.find("float4 f_x_y = tex2D(normalDepthMap,fixeduv); \n"
                         "tempcelshadinguv = float2(fixeduv.x + xstep*(0.0), fixeduv.y + ystep*(1.0)); \n"
                         "float4 f_x_y1 = tex2D(normalDepthMap,tempcelshadinguv); \n"),
              std::string::npos);
    // The edge colour replaces the factor once Ro_depth exceeds 0.05.
    EXPECT_NE(fragment.find("if (Ro_depth>0.05) \n{ \n\tcelshadingfactor = float4(0.2, 0.04, 0.0, 1.0); \n} \n"),
              std::string::npos);
}

TEST(PostEffects, EffectsFollowEachOtherInTheirOrderAndReadTheOffsetCoordinate)
{
    ShaderProperty property;
    property.useTexcoordOffset = property.useBlackAndWhite = property.useInvert = property.useHdrDown2x2 = true;
    property.useFog = property.useDofModulate = true;
    const std::string fragment = GLSLFragment(property);
    // The grey weights 0.3, 0.59 and 0.11 sum to 1, so a white retColor stays at 1.
    const size_t blackAndWhite = fragment.find("float blackwhitefactor = dot(retColor.rgb, vec3(0.3, 0.59, 0.11)); \n");
    const size_t invert = fragment.find("retColor = 1.0-retColor; \n");
    const size_t down =
        fragment.find("hdr_accum += texture(texMap0,uvwithoffset+ hdr_tex_offset[i]*texel_size.xy); \n");
    const size_t dof = fragment.find("vec4 scene_color = texture(texMap0,uvwithoffset); \n");
    // The effects must follow the order black-and-white, invert, 2x2 down-sample, depth-of-field
    // modulate, fog. Both samples of texMap0 checked here read uvwithoffset rather than oUv0.
    ASSERT_NE(blackAndWhite, std::string::npos) << fragment;
    EXPECT_LT(blackAndWhite, invert);
    EXPECT_LT(invert, down);
    EXPECT_LT(down, dof);
    // The 2x2 text ends without a line break, so the next text joins its last line.
    EXPECT_NE(fragment.find("retColor = vec4(hdr_lum,hdr_lum,hdr_lum,hdr_lum);vec4 scene_color"), std::string::npos);
    EXPECT_LT(dof, fragment.find("float fog_dist"));
}

TEST(PostEffects, FixedPiecesAreTheSameInEveryLanguage)
{
    ShaderProperty property;
    property.useSsao = property.writeDofFactor = true;
    // Both writers are built on each pass of the loop, but only one of them writes.
    for (bool es : {false, true}) {
        GLSLWriter glsl;
        GLSLESWriter glsles;
        const std::string fragment = es ? glsles.Fragment(property) : glsl.Fragment(property);
        // The SSAO and depth-of-field texts are expected word for word in both dialects, keeping
        // spellings such as float3, saturate and lerp.
        EXPECT_NE(fragment.find("normalize(float3(x, y, z))"), std::string::npos);
        EXPECT_NE(fragment.find("pow((rUV / sampleLength), 1.0f / nSampleNum)"), std::string::npos);
        EXPECT_NE(fragment.find("accessibility += lerp(sampleWorldDepth > (fragmentWorldDepth + rotatedOffset.z * r), "
                                "default_accessibility, fRangeIsInvalid); \n"),
                  std::string::npos);
        EXPECT_NE(fragment.find("float fdofnear = saturate((dof_factor.x-oDepth.x)/dof_factor.y); \n"),
                  std::string::npos);
    }
}

TEST(PostEffects, HdrTextsInFull)
{
    ShaderProperty property;
    property.useHdrDown3x3Bright = true;
    HLSLWriter writer;
    std::string fragment = writer.Fragment(property);
    EXPECT_NE(fragment.find("float2 hdr_tex_offset[9]; \nhdr_tex_offset[0] = float2(-1.0, -1.0); \n"
                            "hdr_tex_offset[1] = float2(0.0, -1.0); \n"),
              std::string::npos)
        << fragment;
    // Nine offsets are summed and scaled by 1/9, then the threshold 0.6 is subtracted and the
    // result clamped. Next the colour is scaled by 0.72 over (0.001 + the average luminance from
    // texMap1). A final curve follows: x = 1.5 becomes 1.5*2 = 3, then 3/4 = 0.75.
    EXPECT_NE(fragment.find("hdr_tex_offset[8] = float2(1.0, 1.0); \nfor (int i = 0; i < 9; i++) {\n"
                            "\thdr_accum += tex2D(texMap0,oUv0+ hdr_tex_offset[i] * texel_size.xy); \n}\n"
                            "hdr_accum *= 0.1111111111111111; \nhdr_accum = max(float4(0.0, 0.0, 0.0, 1.0), "
                            "hdr_accum - float4(0.6, 0.6, 0.6, 0.0)); \n"
                            "float avg_lum = tex2D(texMap1,float2(0.5, 0.5)).r; \n"
                            "hdr_accum.rgb *= 0.72 / (0.001 + avg_lum); \n"
                            "hdr_accum.rgb *= (1.0 + hdr_accum.rgb / 1.5);hdr_accum.rgb /= (1.0 + hdr_accum.rgb);"
                            "retColor = hdr_accum; \n"),
              std::string::npos);

    ShaderProperty tone;
    tone.useHdrToneMapping = tone.useHdrGaussianBloom = true;
    // Reset runs before the second program so that writer state from the bright pass cannot carry
    // over.
    writer.Reset();
    fragment = writer.Fragment(tone);
    EXPECT_NE(fragment.find("uniform float4 sample_offset[15]; \nuniform float4 sample_weights[15]; \n"),
              std::string::npos);
    // Bloom adds 15 weighted samples at uniform offsets. With bloom present, the average luminance
    // is read from texMap2 instead of texMap1.
    EXPECT_NE(fragment.find("\tsampleUV = oUv0 + sample_offset[i].xy; \n"
                            "\thdr_accum += sample_weights[i] * tex2D(texMap0,sampleUV); \n} \nretColor = hdr_accum; \n"
                            "float4 sceneCol = tex2D(texMap0,oUv0); \n"
                            "float avg_lum = tex2D(texMap2,float2(0.5, 0.5)).r; \n"),
              std::string::npos)
        << fragment;
    // The bloom result is added to the scene colour with alpha forced to 1.
    EXPECT_NE(fragment.find("retColor = float4(sceneCol.rgb+bloom.rgb,1.0); \n"), std::string::npos);
}

} // namespace
} // namespace ns_zarn::test
