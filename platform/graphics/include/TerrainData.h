// TerrainData: a terrain as it is stored, and the checks of its sizes.
#pragma once

#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

// One texture layer: the texture's name and the world size one repeat covers.
struct TerrainLayerData {
    std::string texture;
    float worldSize = 0.0f;
    bool operator==(const TerrainLayerData& other) const
    {
        return texture == other.texture && worldSize == other.worldSize;
    }
};

// A water on the terrain, with the values a SimpleWater shows.
struct WaterData {
    float height = 0.0f;
    float flowSpeed = 0.0f;
    float uvRotation = 0.0f;
    float transparency = 1.0f;
    Vector2 direction{1.0f, 0.0f};
    Vector3 colour{1.0f, 1.0f, 1.0f};
    bool reflect = false;
    std::string texture;
};

// A terrain as the "terrain" resources store it: a square of precision x precision
// heights over worldSize x worldSize units, its texture layers (layer 0 lies under
// all others), the tunnel layer drawn over them, one blend map per layer above 0
// (the tunnel's last), blendMapSize x blendMapSize weights from 0 to 255 each, rows
// from the terrain's far edge, and its waters.
struct TerrainData {
    std::string name;
    uint32_t precision = 0;
    float worldSize = 0.0f;
    // As InitTerrain takes it: x the starting height, y and z the terrain's near
    // corner in shares of its size along x and z (-0.5 centres it), w kept.
    Vector4 placement{0.0f, 0.0f, 0.0f, 0.0f};
    uint32_t blendMapSize = 0;
    std::vector<TerrainLayerData> layers;
    bool hasTunnel = false;
    TerrainLayerData tunnel;
    std::vector<float> heights;
    std::vector<std::vector<uint8_t>> blendMaps;
    std::vector<WaterData> waters;

    // Layers with a blend map: every layer above 0, and the tunnel.
    size_t BlendMapCount() const { return (layers.empty() ? 0 : layers.size() - 1) + (hasTunnel ? 1 : 0); }
};

// The sizes OGRE's terrain takes: 2^n + 1 from 17 to 2049 vertices along a side.
inline constexpr uint32_t TERRAIN_SMALLEST_PRECISION = 17;
inline constexpr uint32_t TERRAIN_LARGEST_PRECISION = 2049;
bool IsSupportedTerrainPrecision(uint32_t precision);
// Blend maps: powers of two from 16 to 2048 texels along a side.
bool IsSupportedBlendMapSize(uint32_t size);
// At most this many texture layers (the tunnel not counted) and waters.
inline constexpr size_t TERRAIN_MAX_LAYERS = 8;
inline constexpr size_t TERRAIN_MAX_WATERS = 16;

// The stored form. Encoding answers false for data whose sizes disagree (logged);
// decoding answers false, with the reason, for bytes that are not a whole terrain
// of consistent sizes and finite values.
bool EncodeTerrainData(const TerrainData& terrain, std::vector<uint8_t>& bytes);
bool DecodeTerrainData(const uint8_t* bytes, size_t size, TerrainData& terrain, std::string& error);
// Whether the arrays have the sizes the precision, the blend map size and the
// layers call for; the reason when not.
bool CheckTerrainSizes(const TerrainData& terrain, std::string& error);

} // namespace ns_zarn
