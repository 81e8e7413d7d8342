// Per-pixel lighting snippets: light directions, diffuse, simulated diffuse,
// specular, shadow tests, baked lighting map and normal mapping.
#include "ShaderWriter.h"

#include <algorithm>

namespace ns_zarn {

// Writes straight into m_FragmentStream and returns an empty string. The lightdir<i> and
// luminosity<i> names it declares are read by WriteDiffuse and WriteSpecular, so its code has to
// come before theirs in the fragment program.
std::string ShaderWriter::WriteLightDir()
{
    const ShaderProperty& p = *m_Property;
    // Only the pass's lights: a light without its light<i>_position uniform has no direction.
    for (int32_t light = 0; light < p.lightCount; ++light) {
        const std::string i = Num(light);
        // Starts from the negated xyz of the light position, which is the direction for a light
        // whose position w is not 1.0. A w of 1.0 marks a positional light, and the branch below
        // replaces this with the direction from the fragment towards the light.
        m_FragmentStream << LVector3() << " lightdir" << i << " = -light" << i << "_position.xyz; \n";
        if (p.useLightAttenuation)
            m_FragmentStream << "float luminosity" << i << "; \n";
        m_FragmentStream << "if(light" << i << "_position.w == 1.0) \n";
        if (p.useLightAttenuation) {
            // Inside range x the attenuation is 1/(y + z*d + w*d*d), and beyond that range it is
            // 0. For example y=1, z=0.5, w=0 and a distance d=2 give 1/(1+1+0) = 0.5.
            m_FragmentStream << "{ \n"
                             << LVector3() << " lightvec" << i << " = light" << i
                             << "_position.xyz - oPosition.xyz; \nlightdir" << i << " = normalize(lightvec" << i
                             << "); \nfloat lightdis" << i << "= length(lightvec" << i << "); \nif(lightdis" << i
                             << "<light_attenuation" << i << ".x) \n{ \n\tluminosity" << i << "= light_attenuation" << i
                             << ".y+light_attenuation" << i << ".z*lightdis" << i << "+light_attenuation" << i
                             << ".w*lightdis" << i << "*lightdis" << i << "; \n\tluminosity" << i << "=1.0/luminosity"
                             << i << "; \n} else { \n\tluminosity" << i << "=0.0; \n} \n}\n";
        } else {
            // Written without braces, so this one statement is the whole body of the if written
            // above.
            m_FragmentStream << "\tlightdir" << i << " = normalize(light" << i << "_position.xyz - oPosition.xyz); \n";
        }
    }
    return std::string();
}

// Sums each light's Lambert term into diffuseColor. The per-light factor tempdiffuseFactor<i>
// stays in scope, because WriteSpecular tests it later.
std::string ShaderWriter::WriteDiffuse()
{
    const ShaderProperty& p = *m_Property;
    const std::string v4 = LVector4();
    // The normal expression is resolved once, when this runs. WriteNormalMap rebinds fnormal in
    // m_ExpressionList, so it must run first for a mapped normal to reach this code.
    const std::string normal = LEXP("fnormal");
    std::stringstream text;
    text << v4 << " diffuseColor = " << v4 << "(0.0,0.0,0.0,0.0); \n" << v4 << " tempDiffuseColor; \n";
    for (int32_t light = 0; light < p.lightCount; ++light) {
        const std::string i = Num(light);
        const std::string factor = "tempdiffuseFactor" + i;
        // The clamp at 0.0 drops lights that are behind the surface: a normal facing away gives a
        // negative dot product, so that light adds nothing. The factor vector has an alpha of 1.0,
        // so the product keeps the surface and light alpha.
        text << "float " << factor << "; \n"
             << factor << " = dot(lightdir" << i << ", " << normal << "); \n"
             << factor << " = max(" << factor << " , 0.0); \ntempDiffuseColor = " << v4 << "(" << factor << ","
             << factor << "," << factor << ",1.0) * surface_diffuse_color*light" << i << "_diffuse_color; \n";
        if (p.useLightAttenuation)
            text << "tempDiffuseColor = tempDiffuseColor*luminosity" << i << "; \n";
        // WriteShadow scales tempDiffuseColor before it is added, so a shadow darkens only this
        // light's share.
        if (p.receiveShadow)
            text << WriteShadow(light);
        text << "diffuseColor += tempDiffuseColor; \n";
    }
    return text.str();
}

// Lights from one fixed direction, about (-1,1,1)/sqrt(3), with no per-light uniforms. A normal
// along that direction gives 1.0*0.7+0.3 = 1.0, and a perpendicular normal keeps the 0.3 floor.
std::string ShaderWriter::WriteSimulateDiffuse()
{
    const std::string v3 = LVector3();
    const std::string v4 = LVector4();
    std::stringstream text;
    text << v3 << " dir = " << v3 << "(-0.577, 0.577, 0.577); \nfloat simulightfactor = dot(dir, " << LEXP("fnormal")
         << "); \n"
         << v4 << " diffuseColor = " << v4 << "(simulightfactor,simulightfactor,simulightfactor,1.0) * 0.7 + " << v4
         << "(0.3,0.3,0.3,1.0); \ndiffuseColor = diffuseColor * simulate_diffuse_color; \n";
    return text.str();
}

// Blinn-Phong: for each light, the half vector between the light and eye directions is dotted with
// the normal and raised to surface_shininess.
std::string ShaderWriter::WriteSpecular()
{
    const ShaderProperty& p = *m_Property;
    const std::string v4 = LVector4();
    const std::string normal = LEXP("fnormal");
    std::stringstream text;
    text << v4 << " specularColor = " << v4 << "(0.0,0.0,0.0,0.0); \n"
         << LVector3() << " eye_dir = normalize(eye_position - oPosition.xyz); \n"
         << v4 << " tempSpecularColor; \nfloat tempSpecularFactor; \n";
    for (int32_t light = 0; light < p.lightCount; ++light) {
        const std::string i = Num(light);
        const std::string factor = "specularFactor" + i;
        text << LVector3() << " half_dir" << i << " = normalize(lightdir" << i << "+eye_dir); \nfloat " << factor
             << " = dot(half_dir" << i << ", " << normal << "); \n";
        // A tempdiffuseFactor of exactly 0.0 means the light is behind the surface or grazing it,
        // so the highlight is cut and cannot show on the unlit side. This relies on WriteDiffuse's
        // code being emitted earlier.
        if (p.useDiffuse)
            text << "if(tempdiffuseFactor" << i << " == 0.0){\n" << factor << " = 0.0; \n} \n";
        text << factor << " = max(" << factor << " , 0.0); \n"
             << factor << " = pow(" << factor << " , surface_shininess); \ntempSpecularColor = " << v4 << "(" << factor
             << "," << factor << "," << factor << ",1.0) * surface_specular_color* light" << i << "_specular_color; \n";
        if (p.useLightAttenuation)
            text << "tempSpecularColor = tempSpecularColor*luminosity" << i << "; \n";
        text << "specularColor += tempSpecularColor; \n";
    }
    return text.str();
}

// Multiplies tempDiffuseColor, so its code belongs inside WriteDiffuse's per-light loop, after
// that light's tempDiffuseColor has been set.
std::string ShaderWriter::WriteShadow(int light)
{
    const ShaderProperty& p = *m_Property;
    const std::string i = Num(light);
    const std::string factor = "shadow_color_facotr" + i;
    std::stringstream text;
    // The opening brace scopes localdepth, depth and temp_shadow_texcoord, so each light can
    // declare them again. The "}}" written below closes both the shadow test and this block.
    text << "float " << factor << " = 0.0; \nfloat pcf_step" << i << " = 1.0/1024.0; \n"
         << "{";
    // Only light 0 reads parallel-split maps. Projected depth is compared with the pssm_points
    // components in order, and the first split whose limit exceeds it supplies the depth.
    if (p.usePssm && light == 0) {
        static const char* const SPLIT_LIMITS[] = {"x", "y", "z", "w"};
        // With both defaults at 1.0, a fragment beyond the last split stays unshadowed, because
        // depth < localdepth is then false.
        text << "float localdepth = 1.0; \nfloat depth = 1.0; \n" << LVector2() << " temp_shadow_texcoord; \n";
        // Only the splits whose maps the pass declares, at most the four of pssm_points.
        const int32_t splits = std::min<int32_t>(p.splitCount, 4);
        for (int32_t split = 0; split < splits; ++split) {
            const std::string position = "oLightSpacePos0_" + Num(split);
            text << (split == 0 ? "" : "else ") << "if(oProjPosition.z<pssm_points." << SPLIT_LIMITS[split]
                 << "){ \n temp_shadow_texcoord = " << position << ".xy/" << position
                 << ".w; \n\tdepth = " << LSampleTex("shadowMap0_" + Num(split), "temp_shadow_texcoord")
                 << ".x; \n\tlocaldepth = " << position << ".z/" << position << ".w; \n} \n";
        }
    } else {
        const std::string position = "oLightSpacePos" + i;
        text << "float localdepth = " << position << ".z/" << position << ".w; \n"
             << LVector2() << " temp_shadow_texcoord = " << position << ".xy/" << position << ".w;\n"
             << "float depth = " << LSampleTex("shadowMap" + i, "temp_shadow_texcoord") << ".x; \n";
    }
    // A stored depth nearer the light than this fragment means an occluder. The factor 0.9 then
    // becomes a multiplier of 1.0-0.9 = 0.1, while unshadowed fragments keep 1.0. A stored depth
    // of 1.0 counts as empty.
    text << "if (depth < localdepth&& depth<1.0) {\n\t" << factor << " = 0.9; }}\n"
         << factor << " = min(" << factor << ", 1.0); \n"
         << factor << " =1.0-" << factor << "; \n"
         << LVector4() << " shadow_color" << i << " = " << LVector4() << "(" << factor << "," << factor << "," << factor
         << ",1.0); \n"
         << "tempDiffuseColor = tempDiffuseColor * shadow_color" << i << "; \n";
    return text.str();
}

// Takes the baked light level from the red channel of lightingMap and exposes it as lightingColor,
// the name the logic tree gives a lighting-map pass.
std::string ShaderWriter::WriteLightingMap()
{
    const ShaderProperty& p = *m_Property;
    const std::string v4 = LVector4();
    std::stringstream text;
    text << v4 << " lightingMapColor = " << LSampleTex("lightingMap", LEXP("fuv"))
         << "; \nfloat lightingMapFactor = lightingMapColor.r; \n";
    // Light 0's shadow map darkens the map: its single map, or with PSSM its first
    // split. Light 0's names come first and are the only ones that begin with 0; a
    // pass where light 0 has no map has no shadow on its lighting map.
    const std::vector<std::string> shadows = p.receiveShadow ? ShadowSuffixes() : std::vector<std::string>();
    if (!shadows.empty() && shadows.front().rfind('0', 0) == 0) {
        const std::string position = "oLightSpacePos" + shadows.front();
        // The map is sampled only for coordinates inside [0,1], so fragments outside light 0's
        // shadow map stay lit. A shadowed fragment drops to 0.1.
        text << "float localdepth = (" << position << ".z)/100.0; \n"
             << LVector2() << " temp_shadow_texcoord = " << position << ".xy/" << position
             << ".w;\n"
                "if(temp_shadow_texcoord.x>=0.0&&temp_shadow_texcoord.x<=1.0&& \n"
                "\ttemp_shadow_texcoord.y>=0.0&&temp_shadow_texcoord.y<=1.0) {\nfloat depth = "
             << LSampleTex("shadowMap" + shadows.front(), "temp_shadow_texcoord")
             << ".x; \nif (depth < localdepth&& localdepth<=1.0) {\n\tlightingMapFactor = 0.1; }}\n";
    }
    text << v4 << " lightingColor = " << v4 << "(lightingMapFactor,lightingMapFactor,lightingMapFactor,1.0); \n";
    return text.str();
}

// Builds a tangent-space basis from oTangent and the current normal, then rotates the sampled
// normal out of it.
std::string ShaderWriter::WriteNormalMap()
{
    const std::string normal = LEXP("fnormal");
    const std::string v3 = LVector3();
    std::stringstream text;
    // Each texel channel is remapped from [0,1] to [-1,1]: 0.5 becomes 0.0, 1.0 stays 1.0 and 0.0
    // becomes -1.0.
    text << v3 << " binormal = cross(oTangent," << normal << "); \n"
         << LMatrix3() << " rotation = " << LConstructMatrix3("oTangent", "binormal", normal) << "; \n"
         << v3 << " mapped_normal = " << LSampleTex("normalMap", LEXP("fuv"))
         << ".xyz; \nmapped_normal = (mapped_normal-0.5)*2.0; \nmapped_normal ="
         << LMatrixVectorMul("rotation", "mapped_normal") << "; \n";
    // Snippets generated after this call, such as diffuse, specular and cube mapping, use
    // mapped_normal wherever they ask for fnormal.
    m_ExpressionList["fnormal"] = "mapped_normal";
    return text.str();
}

} // namespace ns_zarn
