// The fragment program steps shared by all languages.
#include "ShaderWriter.h"

namespace ns_zarn {

void ShaderWriter::WriteFragmentInParameters()
{
    // The vertex outputs come from the same routine, so both sides declare the interface in one
    // order.
    WriteInterfaceParameters(FRAGMENT_INPUTS);
}

void ShaderWriter::WriteFragmentUniformParameters()
{
    // Dereferences the property without a check, so SetProperty must have been called first.
    const ShaderProperty& p = *m_Property;
    // Each declaration below appends its name to this prefix: the keyword uniform plus the
    // language's four-component type.
    const std::string v4 = "uniform " + LVector4();
    // Texture and blend-map samplers are declared only under useTexture, numbered texMap0.. and
    // blendMap0...
    if (p.useTexture) {
        for (int32_t i = 0; i < p.textureLayerCount; ++i)
            m_FragmentStream << LSampler2D("texMap" + Num(i));
        for (int32_t i = 0; i < p.blendMapCount; ++i)
            m_FragmentStream << LSampler2D("blendMap" + Num(i));
    }
    // Cubic texturing and cube mapping share the single cubictexMap sampler.
    if (p.useCubicTexture || p.useCubeMapping)
        m_FragmentStream << LSamplerCube("cubictexMap");
    if (p.useReflectMap)
        m_FragmentStream << LSampler2D("reflectMap");
    if (p.useNormalMap)
        m_FragmentStream << LSampler2D("normalMap");
    if (p.useLightingMap)
        m_FragmentStream << LSampler2D("lightingMap");
    if (p.receiveShadow) {
        // One sampler per shadow suffix; 2 lights with PSSM and 3 splits give shadowMap0_0,
        // shadowMap0_1, shadowMap0_2 and shadowMap1.
        for (const std::string& suffix : ShadowSuffixes())
            m_FragmentStream << LSampler2D("shadowMap" + suffix);
        if (p.usePssm)
            m_FragmentStream << v4 << " pssm_points; \n";
    }
    if (p.useNormalDepthMap)
        m_FragmentStream << LSampler2D("normalDepthMap");
    if (p.useFog)
        m_FragmentStream << v4 << " fog_params; \n" << v4 << " fog_color; \n";
    if (p.useScreenSize)
        m_FragmentStream << "uniform float width; \nuniform float height; \n";
    if (p.useLighting) {
        for (int32_t i = 0; i < p.lightCount; ++i)
            m_FragmentStream << v4 << " light" << i << "_position; \n";
        // Attenuation uniforms are declared only under useLighting, one per light.
        if (p.useLightAttenuation) {
            for (int32_t i = 0; i < p.lightCount; ++i)
                m_FragmentStream << v4 << " light_attenuation" << i << "; \n";
        }
    }
    if (p.useEyePosition)
        m_FragmentStream << "uniform " << LVector3() << " eye_position; \n";
    if (p.useAmbient)
        m_FragmentStream << v4 << " surface_ambient_color; \n" << v4 << " ambientLight; \n";
    // The diffuse and specular colours are declared per light from lightCount whether or not
    // useLighting is set, followed by one surface colour.
    if (p.useDiffuse) {
        for (int32_t i = 0; i < p.lightCount; ++i)
            m_FragmentStream << v4 << " light" << i << "_diffuse_color; \n";
        m_FragmentStream << v4 << " surface_diffuse_color; \n";
    }
    if (p.useSpecular) {
        for (int32_t i = 0; i < p.lightCount; ++i)
            m_FragmentStream << v4 << " light" << i << "_specular_color; \n";
        m_FragmentStream << v4 << " surface_specular_color; \nuniform float surface_shininess; \n";
    }
    if (p.useToonEdge)
        m_FragmentStream << v4 << " toonWidth; \n";
    if (p.useSimulateDiffuse)
        m_FragmentStream << v4 << " simulate_diffuse_color; \n";
    if (p.useTexcoordOffset)
        m_FragmentStream << v4 << " texturecoord_offset; \n";
    if (p.useCustomColour)
        m_FragmentStream << v4 << " custom_color; \n";
    if (p.useUvMultiplier) {
        // One multiplier covers two layers, rounding up: 3 layers give 3/2 + 3%2 = 2 (uv_mul0,
        // uv_mul1), and 4 layers also give 2.
        const int32_t multipliers = p.textureLayerCount / 2 + p.textureLayerCount % 2;
        for (int32_t k = 0; k < multipliers; ++k)
            m_FragmentStream << v4 << " uv_mul" << k << "; \n";
    }
    // All three HDR down-samples read the same texel_size uniform.
    if (p.useHdrDown2x2 || p.useHdrDown3x3 || p.useHdrDown3x3Bright)
        m_FragmentStream << v4 << " texel_size; \n";
    // The bloom takes 15 sample offsets and 15 weights.
    if (p.useHdrGaussianBloom)
        m_FragmentStream << v4 << " sample_offset[15]; \n" << v4 << " sample_weights[15]; \n";
    if (p.writeViewNormalDistance)
        m_FragmentStream << "uniform float far_clip_distance; \n"
                         << "uniform float near_clip_distance; \n";
    if (p.useSsao) {
        m_FragmentStream << "uniform float far_clip_distance; \n"
                         << "uniform float near_clip_distance; \n"
                         << v4 << " viewport_size; \n"
                         << "uniform float camera_fov; \n"
                         << "uniform float sample_length_screen_space; \n"
                         << "uniform float offset_scale; \n"
                         << "uniform float default_accessibility; \n"
                         << "uniform float edge_high_light; \n";
    }
    if (p.useSsaoModulate)
        m_FragmentStream << v4 << " viewport_size; \n";
    if (p.writeDofFactor)
        m_FragmentStream << v4 << " dof_factor; \n";
}

void ShaderWriter::WriteFragmentMain()
{
    const ShaderProperty& p = *m_Property;
    // The type names are fetched once and reused in the texts below.
    const std::string v3 = LVector3();
    const std::string v4 = LVector4();
    if (p.useLighting)
        WriteLightDir();
    if (p.useTexcoordOffset)
        m_FragmentStream << WriteTextureOffset();
    if (p.useNormalMap)
        m_FragmentStream << WriteNormalMap();
    // Later steps read and overwrite retColor, so their order decides which output wins;
    // writeDepth, for example, comes after writeNormalDepth and replaces x with depth.
    CreateFragmentLogicTree();
    TraversalFragmentLogicTree(m_LogicTreeRoot);
    if (p.writeNormalDepth) {
        // Depth is oDepth.x over oDepth.y, and the normal is mapped from [-1,1] to [0,1]: -1
        // becomes 0, 0 becomes 0.5, 1 becomes 1.
        m_FragmentStream << "float finalDepth = oDepth.x / oDepth.y; \n"
                         << v3 << " fixednorm = (oNormal+1.0)*0.5; \n"
                         << "retColor = " << v4 << "(fixednorm, finalDepth); \n";
    }
    if (p.writeWorldPositionNormal) {
        // The position goes to the first colour output and the normal to the second, through the
        // focolor1 placeholder.
        m_FragmentStream << "retColor = " << v4 << "(oPosition.x,oPosition.y,oPosition.z, 1.0); \n"
                         << LEXP("focolor1") << " = " << v4 << "(oNormal.x,oNormal.y,oNormal.z, 1.0); \n";
    }
    if (p.writeDepth)
        m_FragmentStream << "float finalDepth = oDepth.x/ oDepth.y; \n"
                         << "retColor.x = finalDepth; \n";
    if (p.writeDofFactor) {
        // Each factor is clamped to [0,1] and the larger one is kept; with dof_factor.x 10, y 5
        // and depth 7.5, the near factor is (10-7.5)/5 = 0.5.
        m_FragmentStream << "float fdofnear = saturate((dof_factor.x-oDepth.x)/dof_factor.y); \n"
                            "float fdoffar = saturate((oDepth.x-dof_factor.z)/dof_factor.w); \n"
                            "retColor.x =  max(fdofnear, fdoffar); \n";
    }
    if (p.useHemisphereClip) {
        // Alpha becomes zero when the fragment's direction is more than 90 degrees from the eye
        // direction, that is, when their dot product is negative.
        m_FragmentStream << v3 << " cbw_eye_dir = normalize(eye_position); \n"
                         << v3 << " cbw_obj_dir = normalize(oPosition.xyz); \n"
                         << "float cbw_factor = dot(cbw_eye_dir , cbw_obj_dir); \n"
                         << "if(cbw_factor<0.0) \n"
                         << "\tretColor.a = 0.0; \n";
    }
    if (p.useReflectMap) {
        // Projected xy over w lies in [-1,1] and is mapped to [0,1], then negated; the reflection
        // sample is blended in at half weight.
        m_FragmentStream << LVector2()
                         << " reflect_uv = oProjPosition.xy/oProjPosition.w;\nreflect_uv = (reflect_uv +1.0)*0.5; \n"
                            "reflect_uv = -reflect_uv; \n"
                         << v4 << " reflect_color = " << LSampleTex("reflectMap", "reflect_uv")
                         << "; \nretColor = lerp(retColor,reflect_color,0.5); \n";
    }
    // Post effects act on the surface colour before fog, outline, toon edge and alpha test change
    // it further.
    WritePostRenderingEffect();
    if (p.useFog) {
        // Fog rises linearly from distance fog_params.y over range z; with y 10 and z 20, a
        // distance of 20 gives a factor of 0.5.
        m_FragmentStream << "float fog_dist = length(eye_position - oPosition.xyz); \n"
                            "float fogfactor = saturate((fog_dist - fog_params.y)/fog_params.z); \n"
                            "retColor = lerp(retColor, fog_color, fogfactor); \n";
    }
    // The outline pass paints solid black over everything written above.
    if (p.useOutlineExtrude)
        m_FragmentStream << "retColor = " << v4 << "(0.0,0.0,0.0,1.0); \n";
    if (p.useToonEdge) {
        // Where the view direction and the normal are close to perpendicular (dot below
        // toonWidth.x), the fragment turns black.
        m_FragmentStream << v3 << " tieye_dir = normalize(eye_position - oPosition.xyz); \n"
                         << "float toon_factor = dot(tieye_dir," << LEXP("fnormal") << "); \n"
                         << "if(toon_factor<toonWidth.x) retColor = " << v4 << "(0.0,0.0,0.0,1.0); \n";
    }
    if (p.useAlphaTest)
        m_FragmentStream << WriteAlphaTest();
    if (p.writeViewNormalDistance) {
        // Writes the normalised view-space normal into xyz and linear depth into w; with near 1,
        // far 101 and distance 51, w is 50/100 = 0.5.
        m_FragmentStream << "float clipDistance = far_clip_distance - near_clip_distance; \nretColor = " << v4
                         << "(normalize(" << LEXP("fgnorm") << ").xyz, (length(" << LEXP("fgpos")
                         << ") - near_clip_distance) / clipDistance); \n";
    }
}

} // namespace ns_zarn
