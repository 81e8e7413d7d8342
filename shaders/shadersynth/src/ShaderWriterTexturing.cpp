// Surface-colour snippets: texture-coordinate offset, layered textures, cube-map
// texture, environment cube mapping and the cel-shading edge factor.
#include "ShaderWriter.h"

namespace ns_zarn {

// Rebinds fuv, so only snippets generated after this call sample with the offset coordinates.
std::string ShaderWriter::WriteTextureOffset()
{
    m_ExpressionList["fuv"] = "uvwithoffset";
    return LVector2() + " uvwithoffset = oUv0 + texturecoord_offset.xy; \n";
}

std::string ShaderWriter::WriteTexture()
{
    const ShaderProperty& p = *m_Property;
    const int32_t layers = p.textureLayerCount;
    const std::string uv = LEXP("fuv");
    const std::string v4 = LVector4();
    std::stringstream text;
    // Layer 0 is the base colour, and each later layer is lerped over the running result.
    text << v4 << " texture_color = " << LSampleTex("texMap0", p.useUvMultiplier ? uv + "*uv_mul0.rg" : uv) << "; \n";

    // Four layers share one blend colour. Without a second layer there is nothing
    // to blend, and an even share of 1.0 / 0 would be an infinite constant.
    const int32_t blendColours = layers <= 1 ? 0 : (layers - 2) / 4 + 1;
    for (int32_t e = 0; e < blendColours; ++e) {
        text << v4 << " layer_blend_color" << e << " = ";
        // Blend colours beyond blendMapCount fall back to an even share; for example, 4 layers
        // give 0.25 in every channel.
        if (e < p.blendMapCount) {
            text << LSampleTex("blendMap" + Num(e), uv) << "; \n";
        } else {
            std::stringstream share;
            share << 1.0f / static_cast<float>(layers);
            const std::string w = share.str();
            text << v4 << "(" << w << "," << w << "," << w << "," << w << "); \n";
        }
    }
    static const char* const CHANNELS[] = {"r", "g", "b", "a"};
    for (int32_t e = 1; e < layers; ++e) {
        std::string coordinate = uv;
        if (p.useUvMultiplier)
            coordinate += "*uv_mul" + Num(e / 2) + "." + (e % 2 == 0 ? "rg" : "ba");
        // Layer e reads channel (e-1)%4 of blend colour (e-1)/4. So layers 1 to 4 use r, g, b and
        // a of layer_blend_color0, and layer 5 uses layer_blend_color1.r.
        text << v4 << " texture_layer_color" << e << " = " << LSampleTex("texMap" + Num(e), coordinate) << "; \n"
             << "float blend_facotr" << e << " = layer_blend_color" << (e - 1) / 4 << "." << CHANNELS[(e - 1) % 4]
             << ";\n"
             << "texture_color = " << LLerp() << "(texture_color,texture_layer_color" << e << ",blend_facotr" << e
             << "); \n";
    }
    return text.str();
}

// The lookup direction is the normalized interpolated position, so the cube map is sampled as seen
// from the origin of that space.
std::string ShaderWriter::WriteCubicTexture()
{
    return LVector3() + " cubicuv = normalize(oPosition.xyz); \n" + LVector4() + " " + "texture_color" + " = " +
           LSampleTexCube("cubictexMap", "cubicuv") + "; \n";
}

std::string ShaderWriter::WriteCubeMapping()
{
    const std::string normal = LEXP("fnormal");
    // Reflects the eye direction about the normal as 2(e·n)n - e. The result goes into
    // texture_color, the name the logic tree expects for a texture leaf.
    return LVector3() + " cube_eye_dir = normalize(eye_position - oPosition.xyz); \n" + LVector3() +
           " cube_mapping_dir = 2.0*dot(cube_eye_dir, " + normal + ")*" + normal + " - cube_eye_dir; \n" + LVector4() +
           " " + "texture_color" + " = " + LSampleTexCube("cubictexMap", "cube_mapping_dir") + "; \n";
}

std::string ShaderWriter::WriteCelshading()
{
    const std::string v2 = LVector2();
    const std::string v4 = LVector4();
    std::stringstream text;
    // Maps clip-space x/w and y/w from [-1,1] to [0,1] and flips y, so x/w = -1 gives 0 and y/w =
    // 1 gives 0.
    text << v4 << " celshadingfactor = " << v4
         << "(1.0,1.0,1.0,1.0); \nfloat xstep = 1.0 / width; \nfloat ystep = 1.0 / height; \n"
         << v2 << " fixeduv = " << v2
         << "(oProjPosition.x / oProjPosition.w + 1.0, -oProjPosition.y / oProjPosition.w + 1.0)*0.5; \n"
            "//Sobel edge operator \n"
         << v2 << " tempcelshadinguv; \ntempcelshadinguv = " << v2
         << "(fixeduv.x + xstep*(1.0), fixeduv.y + ystep*(-1.0)); \n"
         << WriteLocalTextureSample("f_x1_yn1", "normalDepthMap", "tempcelshadinguv");

    // The remaining eight samples of the 3x3 neighbourhood; the centre reads fixeduv.
    static const struct {
        const char* name;
        const char* coordinate;
    } SAMPLES[] = {
        {"f_x1_y", "(fixeduv.x + xstep*(1.0), fixeduv.y + ystep*(0.0)); \n"},
        {"f_x1_y1", "(fixeduv.x + xstep*(1.0), fixeduv.y + ystep*(1.0)); \n"},
        {"f_xn1_yn1", "(fixeduv.x + xstep*(-1.0), fixeduv.y + ystep*(-1.0)); \n"},
        {"f_xn1_y", "(fixeduv.x + xstep*(-1.0), fixeduv.y + ystep*(0.0)); \n"},
        {"f_xn1_y1", "(fixeduv.x + xstep*(-1.0), fixeduv.y + ystep*(1.0)); \n"},
        {"f_x_yn1", "(fixeduv.x + xstep*(0.0), fixeduv.y + ystep*(-1.0)); \n"},
        {"f_x_y", nullptr},
        {"f_x_y1", "(fixeduv.x + xstep*(0.0), fixeduv.y + ystep*(1.0)); \n"},
    };
    // The entry with no coordinate is the centre sample, which reads fixeduv directly.
    for (const auto& sample : SAMPLES) {
        if (!sample.coordinate) {
            text << WriteLocalTextureSample(sample.name, "normalDepthMap", "fixeduv");
            continue;
        }
        text << "tempcelshadinguv = " << v2 << sample.coordinate
             << WriteLocalTextureSample(sample.name, "normalDepthMap", "tempcelshadinguv");
    }

    // Computes Sobel gradients over the nine samples, but only the depth in w decides whether
    // there is an edge. A combined depth gradient above 0.05 paints the fragment (0.2, 0.04, 0.0,
    // 1.0); everywhere else the factor stays 1.0.
    text << v4 << " G_x = f_x1_yn1 - f_xn1_yn1 + f_x1_y1 - f_xn1_y1 + (f_x1_y - f_xn1_y) * 2.0; \n"
         << v4
         << " G_y = f_xn1_yn1 - f_xn1_y1 + f_x1_yn1 - f_x1_y1 + (f_x_yn1 - f_x_y1) * 2.0; \n"
            "float G_normal_x = abs(G_x.x) + abs(G_x.y) + abs(G_x.z); \n"
            "float G_normal_y = abs(G_y.x) + abs(G_y.y) + abs(G_y.z); \n"
            "float Ro_normal = G_normal_x + G_normal_y; \nfloat G_depth_x = abs(G_x.w); \n"
            "float G_depth_y = abs(G_y.w); \nfloat Ro_depth = G_depth_x + G_depth_y; \n"
            "float depth = oProjPosition.z; \nif (Ro_depth>0.05) \n{ \n\tcelshadingfactor = "
         << v4 << "(0.2, 0.04, 0.0, 1.0); \n} \n";
    return text.str();
}

} // namespace ns_zarn
