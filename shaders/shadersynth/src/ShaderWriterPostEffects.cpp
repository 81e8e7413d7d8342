// Image-space effects appended at the end of a fragment program; each leaves its
// result in retColor.
#include "ShaderWriter.h"

namespace ns_zarn {

// Enabled effects run in the order of this table. Each reads and replaces retColor, so a later
// effect sees the result of an earlier one.
void ShaderWriter::WritePostRenderingEffect()
{
    const ShaderProperty& p = *m_Property;
    using Effect = std::string (ShaderWriter::*)();
    const std::pair<bool, Effect> effects[] = {
        {p.useBlackAndWhite, &ShaderWriter::WriteBlackAndWhite},
        {p.useInvert, &ShaderWriter::WriteInvert},
        {p.useEmbossed, &ShaderWriter::WriteEmbossed},
        {p.useHdrDown2x2, &ShaderWriter::WriteHDRDown2x2},
        {p.useHdrDown3x3, &ShaderWriter::WriteHDRDown3x3},
        {p.useHdrDown3x3Bright, &ShaderWriter::WriteHDRDown3x3Bright},
        {p.useHdrGaussianBloom, &ShaderWriter::WriteHDRGaussianBloom},
        {p.useHdrToneMapping, &ShaderWriter::WriteHDRToneMapping},
        {p.useSsao, &ShaderWriter::WriteSSAOCryteck},
        {p.useSsaoModulate, &ShaderWriter::WriteSSAOModulate},
        {p.useDofModulate, &ShaderWriter::WriteDOFModulate},
    };
    for (const auto& effect : effects) {
        if (effect.first)
            m_FragmentStream << (this->*effect.second)();
    }
}

std::string ShaderWriter::WriteBlackAndWhite()
{
    // Uses the common luma weights, so pure white gives 0.3+0.59+0.11 = 1.0. The grey value is
    // written to alpha as well.
    return "float blackwhitefactor = dot(retColor.rgb, " + LVector3() +
           "(0.3, 0.59, 0.11)); \nretColor = " + LVector4() +
           "(blackwhitefactor,blackwhitefactor,blackwhitefactor,blackwhitefactor); \n";
}

std::string ShaderWriter::WriteInvert()
{
    return "retColor = 1.0-retColor; \n";
}

std::string ShaderWriter::WriteEmbossed()
{
    const std::string uv = LEXP("fuv");
    // The scalar 0.001 is added to both uv components, so the two samples lie diagonally opposite
    // each other. Their difference, doubled and added to 0.5 grey, gives the relief, which is then
    // averaged to a grey value.
    return LVector4() + " embossed_color; \nembossed_color.a = 1.0; \nembossed_color.rgb = " + LVector3() +
           "(0.5,0.5,0.5); \nembossed_color -= " + LSampleTex("texMap0", uv + "-0.001") +
           "*2.0; \nembossed_color += " + LSampleTex("texMap0", uv + "+0.001") +
           "*2.0; \nfloat embossed_factor = (embossed_color.r + embossed_color.g + embossed_color.b) / 3.0; \n"
           "embossed_color.rgb = " +
           LVector3() + "(embossed_factor,embossed_factor,embossed_factor); \nretColor = embossed_color; \n";
}

std::string ShaderWriter::WriteHDRDown2x2()
{
    const std::string v2 = LVector2();
    const std::string v4 = LVector4();
    // Takes four samples at half-texel corners, weights them to luminance and averages them with
    // 0.25. The result holds that luminance in all four channels.
    return v4 + " hdr_accum = " + v4 + "(0.0,0.0,0.0,0.0); \n" + v2 +
           " hdr_tex_offset[4]; \nhdr_tex_offset[0] = " + v2 + "(-0.5, -0.5); \nhdr_tex_offset[1] = " + v2 +
           "(-0.5, 0.5); \nhdr_tex_offset[2] = " + v2 + "(0.5, -0.5); \nhdr_tex_offset[3] = " + v2 +
           "(0.5, 0.5); \nfor (int i = 0; i < 4; i++) {\n\thdr_accum += " +
           LSampleTex("texMap0", LEXP("fuv") + "+ hdr_tex_offset[i]*texel_size.xy") +
           "; \n}\nfloat hdr_lum = dot(hdr_accum," + v4 +
           "(0.27, 0.67, 0.06, 0.0)); \nhdr_lum *= 0.25; \nretColor = " + v4 + "(hdr_lum,hdr_lum,hdr_lum,hdr_lum);";
}

// Leaves the loop body open after the sample expression, with no semicolon and no closing brace.
// Every caller has to append "; \n}" before adding more code.
std::string ShaderWriter::WriteHDRDown3x3Samples()
{
    static const char* const OFFSETS[] = {"(-1.0, -1.0)", "(0.0, -1.0)", "(1.0, -1.0)", "(-1.0, 0.0)", "(0.0, 0.0)",
                                          "(1.0, 0.0)",   "(-1.0, 1.0)", "(0.0, 1.0)",  "(1.0, 1.0)"};
    const std::string v2 = LVector2();
    const std::string v4 = LVector4();
    std::stringstream text;
    text << v4 << " hdr_accum = " << v4 << "(0.0,0.0,0.0,0.0); \n" << v2 << " hdr_tex_offset[9]; \n";
    for (int i = 0; i < 9; ++i)
        text << "hdr_tex_offset[" << i << "] = " << v2 << OFFSETS[i] << "; \n";
    text << "for (int i = 0; i < 9; i++) {\n\thdr_accum += "
         << LSampleTex("texMap0", LEXP("fuv") + "+ hdr_tex_offset[i] * texel_size.xy");
    return text.str();
}

std::string ShaderWriter::WriteHDRDown3x3()
{
    // 0.1111... is 1/9, the mean of the nine samples.
    return WriteHDRDown3x3Samples() + "; \n}\nhdr_accum *= 0.1111111111111111; \nretColor = hdr_accum;";
}

std::string ShaderWriter::WriteHDRDown3x3Bright()
{
    const std::string v4 = LVector4();
    // Subtracts a 0.6 bright-pass threshold and clamps at zero, keeping alpha at least 1.0. The
    // colour is then scaled by 0.72 over the average luminance read from the centre of texMap1,
    // where the 0.001 keeps the divisor above zero. Finally it is compressed: a value of 1.0
    // becomes 1.667, then 1.667/2.667 = 0.625.
    return WriteHDRDown3x3Samples() + "; \n}\nhdr_accum *= 0.1111111111111111; \nhdr_accum = max(" + v4 +
           "(0.0, 0.0, 0.0, 1.0), hdr_accum - " + v4 +
           "(0.6, 0.6, 0.6, 0.0)); \nfloat avg_lum = " + LSampleTex("texMap1", LVector2() + "(0.5, 0.5)") +
           ".r; \nhdr_accum.rgb *= 0.72 / (0.001 + avg_lum); \nhdr_accum.rgb *= (1.0 + hdr_accum.rgb / 1.5);"
           "hdr_accum.rgb /= (1.0 + hdr_accum.rgb);retColor = hdr_accum; \n";
}

std::string ShaderWriter::WriteHDRGaussianBloom()
{
    const std::string v4 = LVector4();
    // Sums 15 taps whose offsets and weights come from the sample_offset and sample_weights
    // uniforms. The accumulator starts at alpha 1.0, so the weighted sample alphas are added on
    // top of that.
    return v4 + " hdr_accum = " + v4 + "(0.0, 0.0, 0.0, 1.0); \n" + LVector2() +
           " sampleUV; \nfor (int i = 0; i < 15; i++) \n{ \n\tsampleUV = " + LEXP("fuv") +
           " + sample_offset[i].xy; \n\thdr_accum += sample_weights[i] * " + LSampleTex("texMap0", "sampleUV") +
           "; \n} \nretColor = hdr_accum; \n";
}

std::string ShaderWriter::WriteHDRToneMapping()
{
    const std::string uv = LEXP("fuv");
    const std::string v4 = LVector4();
    // Applies the same exposure and compression as WriteHDRDown3x3Bright, but reads average
    // luminance from texMap2. Bloom from texMap1 is added afterwards without compression, and
    // alpha is fixed at 1.0.
    return v4 + " sceneCol = " + LSampleTex("texMap0", uv) +
           "; \nfloat avg_lum = " + LSampleTex("texMap2", LVector2() + "(0.5, 0.5)") +
           ".r; \nsceneCol.rgb *= 0.72 / (0.001 + avg_lum); \nsceneCol.rgb *= (1.0 + sceneCol.rgb / 1.5); \n"
           "sceneCol.rgb /= (1.0 + sceneCol.rgb); \n" +
           v4 + " bloom = " + LSampleTex("texMap1", uv) + "; \nretColor = " + v4 + "(sceneCol.rgb+bloom.rgb,1.0); \n";
}

std::string ShaderWriter::WriteSSAOCryteck()
{
    const std::string uv = LEXP("fuv");
    const std::string v3 = LVector3();
    // Depth is texMap0's w scaled by the clip range. The rotation texture repeats every 4 pixels
    // through uv*viewport_size/4. The 32 samples run as 4 rounds over the 8 cube corners. Sample
    // length starts at offset_scale and is multiplied by (rUV/offset_scale)^(1/32) at each sample,
    // so it reaches rUV after 32 steps. A sample farther away than its offset point counts as
    // accessible, and the result is blended toward default_accessibility as the depth gap
    // approaches r.
    return "const int nSampleNum = 32; \nconst float clipDepth = far_clip_distance - near_clip_distance; \n"
           "float fragmentWorldDepth = " +
           LSampleTex("texMap0", uv) + ".w * clipDepth; \n" + LVector2() + " rotationTC = " + uv +
           " * viewport_size.xy / 4; \n" + v3 + " rotationVector = " + LSampleTex("texMap1", "rotationTC") +
           ".xyz * 2.0 - 1.0; \nfloat rUV = 0.0; \nfloat r = 0.0; \nrUV = sample_length_screen_space; \n"
           "r = tan(rUV * camera_fov) * fragmentWorldDepth; \nfloat sampleLength = offset_scale; \n"
           "const float sampleLengthStep = pow((rUV / sampleLength), 1.0f / nSampleNum); \n"
           "float accessibility = 0.0; \nfor (int i = 0; i < (nSampleNum / 8); i++) \n{ \n"
           "for (int x = -1; x <= 1; x += 2) \n\tfor (int y = -1; y <= 1; y += 2) \n"
           "\t\tfor (int z = -1; z <= 1; z += 2) \n{ \n\t" +
           v3 + " offset = normalize(float3(x, y, z)) * sampleLength; \nsampleLength *= sampleLengthStep; \n" + v3 +
           " rotatedOffset = reflect(offset, rotationVector); \n" + LVector2() + " sampleTC = " + uv +
           " + rotatedOffset.xy * rUV; \nfloat sampleWorldDepth = " + LSampleTex("texMap0", "sampleTC") +
           ".w * clipDepth; \nfloat fRangeIsInvalid = saturate((fragmentWorldDepth - sampleWorldDepth) / r); \n"
           "accessibility += lerp(sampleWorldDepth > (fragmentWorldDepth + rotatedOffset.z * r), "
           "default_accessibility, fRangeIsInvalid); \n} \n} \naccessibility /= nSampleNum; \n"
           "accessibility *= edge_high_light; \naccessibility = saturate(accessibility); \nretColor = " +
           LVector4() + "(accessibility.xxx, 1.0); \n";
}

std::string ShaderWriter::WriteSSAOModulate()
{
    const std::string uv = LEXP("fuv");
    // Averages a 4x4 block of texMap1 at pixel offsets -2 to 1, hence the division by 16. The
    // scene colour is then modulated by that average.
    return LVector3() + " sceneFactor = " + LSampleTex("texMap0", uv) +
           ".rgb; \nfloat xstep = 1.0/viewport_size.x; \nfloat ystep = 1.0/viewport_size.y; \nfloat factor = 0.0; \n"
           "for (int x = -2; x < 2; x++) \n\tfor (int y = -2; y < 2; y++) \n{ \n\t" +
           LVector2() + " suv = " + uv +
           "; \n\tsuv.x += x * xstep; \n\tsuv.y += y * ystep; \n\tfactor +=" + LSampleTex("texMap1", "suv") +
           ".r; \n} \nfactor /= 16; \nretColor = " + LVector4() + "(sceneFactor*factor.xxx, 1.0); \n";
}

std::string ShaderWriter::WriteDOFModulate()
{
    const std::string uv = LEXP("fuv");
    const std::string v4 = LVector4();
    // The red channel of texMap2 chooses between sharp and blurred: 0 keeps the scene and 1 takes
    // the blur.
    return v4 + " scene_color = " + LSampleTex("texMap0", uv) + "; \n" + v4 +
           " blur_color = " + LSampleTex("texMap1", uv) + "; \n" + v4 + " dof_factor = " + LSampleTex("texMap2", uv) +
           "; \nretColor = lerp(scene_color,blur_color,dof_factor.r); \n";
}

} // namespace ns_zarn
