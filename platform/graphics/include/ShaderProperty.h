// ShaderProperty: the feature switches and counts of one material pass for the shader writers.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace ns_zarn {

// Feature switches and counts of one material pass, as the shader writers read
// them. The graphics library fills it; a writer only reads it, except that the HLSL
// writers add a sampler missing from samplerIndices with register 0.
struct ShaderProperty {
    bool useTexcoord0 = false;
    bool passPosition = false;
    bool useVertexColour = false;
    bool useCustomColour = false;
    bool passProjPosition = false;
    bool useNormal = false;
    bool useTangent = false;
    bool passNormal = false;
    bool passDepth = false;
    bool useLighting = false;
    bool useEyePosition = false;
    bool useAmbient = false;
    bool useAmbientLight = false;
    bool useDiffuse = false;
    bool useDiffuseLight = false;
    bool useSpecular = false;
    bool useSpecularLight = false;
    bool useLightAttenuation = false;
    bool useTexture = false;
    bool useCubicTexture = false;
    bool useCubeMapping = false;
    bool useReflectMap = false;
    bool useFog = false;
    bool receiveShadow = false;
    bool usePssm = false;
    bool useNormalMap = false;
    bool useLightingMap = false;
    bool useNormalDepthMap = false;
    bool useSimulateDiffuse = false;
    bool useCelShading = false;
    bool useOutlineExtrude = false;
    bool useToonEdge = false;
    bool useScreenSize = false;
    bool useHemisphereClip = false;
    bool useVertexColourTerm = false;
    bool useSkinning = false;
    bool usePoseAnimation = false;
    bool usePoseNormals = false;
    bool useInstancing = false;
    bool useTexcoordOffset = false;
    bool useUvMultiplier = false;
    bool useAlphaTest = false;
    bool writeNormalDepth = false;
    bool writeDepth = false;
    bool writeViewNormalDistance = false;
    bool writeWorldPositionNormal = false;
    bool uvSpaceOutput = false;
    bool uvSpaceOutputAlt = false;
    bool useBlackAndWhite = false;
    bool useInvert = false;
    bool useEmbossed = false;
    bool useHdrDown2x2 = false;
    bool useHdrDown3x3 = false;
    bool useHdrDown3x3Bright = false;
    bool useHdrGaussianBloom = false;
    bool useHdrToneMapping = false;
    bool useSsao = false;
    bool useSsaoModulate = false;
    bool writeDofFactor = false;
    bool useDofModulate = false;

    int32_t textureLayerCount = 0;
    int32_t blendMapCount = 0;
    int32_t lightCount = 0;
    int32_t splitCount = 0;

    // Sampler name to texture register number (read by the HLSL writers).
    std::unordered_map<std::string, int32_t> samplerIndices;
};

} // namespace ns_zarn
