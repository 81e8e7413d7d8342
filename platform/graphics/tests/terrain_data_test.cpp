// The stored form of terrains: what goes in comes back, and broken bytes fail to load.
#include "TerrainData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace ns_zarn {
namespace {

// A small terrain with two layers, a tunnel, painted weights and one water.
TerrainData SmallTerrain()
{
    // The sizes agree with each other: 17 x 17 heights for precision 17, and two 16 x 16 blend
    // maps, one for each of the two layers. The other tests break this agreement one array at a
    // time.
    TerrainData terrain;
    terrain.name = "1204";
    terrain.precision = 17;
    terrain.worldSize = 64.0f;
    terrain.placement = Vector4(1.5f, -0.5f, -0.5f, 0.0f);
    terrain.blendMapSize = 16;
    terrain.layers = {{"grass.png", 3.0f}, {"rock.png", 4.0f}};
    terrain.hasTunnel = true;
    terrain.tunnel = {"shiqiang.png", 3.0f};
    // Each row of heights runs from -1.0 (i % 17 == 0) to 3.0 (16 * 0.25 - 1) in steps of 0.25.
    // The first height is -1.0, and the broken-height case searches for that value.
    for (uint32_t i = 0; i < 17 * 17; ++i)
        terrain.heights.push_back(float(i % 17) * 0.25f - 1.0f);
    // Both maps are zero except byte 5 of the first and the last byte (255) of the second. A
    // decoder that drops, shifts or swaps bytes would then fail the comparison.
    terrain.blendMaps.assign(2, std::vector<uint8_t>(16 * 16, 0));
    terrain.blendMaps[0][5] = 200;
    terrain.blendMaps[1][255] = 7;
    WaterData water;
    water.height = -5.0f;
    water.flowSpeed = 0.001f;
    water.uvRotation = 30.0f;
    water.transparency = 0.5f;
    water.direction = Vector2(1.0f, 0.0f);
    water.colour = Vector3(0.6f, 0.6f, 0.6f);
    water.reflect = true;
    water.texture = "water.jpg";
    terrain.waters.push_back(water);
    return terrain;
}

TEST(TerrainData, WhatIsStoredReadsBackUnchanged)
{
    const TerrainData stored = SmallTerrain();
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodeTerrainData(stored, bytes));
    TerrainData read;
    std::string error;
    ASSERT_TRUE(DecodeTerrainData(bytes.data(), bytes.size(), read, error)) << error;
    EXPECT_EQ(read.name, stored.name);
    EXPECT_EQ(read.precision, stored.precision);
    EXPECT_EQ(read.worldSize, stored.worldSize);
    // Only x and z of the placement are checked, against the literal values set in SmallTerrain.
    EXPECT_EQ(read.placement.x, 1.5f);
    EXPECT_EQ(read.placement.z, -0.5f);
    EXPECT_EQ(read.blendMapSize, stored.blendMapSize);
    EXPECT_EQ(read.layers, stored.layers);
    EXPECT_TRUE(read.hasTunnel);
    EXPECT_EQ(read.tunnel, stored.tunnel);
    // memcmp makes the heights match bit for bit, which is stricter than equal float values.
    EXPECT_EQ(std::memcmp(read.heights.data(), stored.heights.data(), stored.heights.size() * sizeof(float)), 0);
    EXPECT_EQ(read.blendMaps, stored.blendMaps);
    ASSERT_EQ(read.waters.size(), 1u);
    EXPECT_EQ(read.waters[0].texture, "water.jpg");
    EXPECT_EQ(read.waters[0].transparency, 0.5f);
    EXPECT_EQ(read.waters[0].uvRotation, 30.0f);
    EXPECT_TRUE(read.waters[0].reflect);
}

TEST(TerrainData, SizesTheTerrainCannotTakeAreRefused)
{
    // Among these sizes only 513 and 2049 pass. 4097 is also 2^12 + 1 but is expected to be
    // refused, so the check bounds the size as well as its form.
    for (uint32_t precision : {0u, 16u, 18u, 100u, 513u, 2049u, 4097u})
        EXPECT_EQ(IsSupportedTerrainPrecision(precision), precision == 513u || precision == 2049u) << precision;
    // Only 16, 1024 and 2048 pass. 0, 8, 100 and 4096 are refused.
    for (uint32_t size : {0u, 8u, 16u, 100u, 1024u, 2048u, 4096u})
        EXPECT_EQ(IsSupportedBlendMapSize(size), size == 16u || size == 1024u || size == 2048u) << size;
}

// One way to damage the encoded bytes: apply edits a copy in place, and what labels any failure
// message.
struct Breakage {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
};

// Bytes that are not a whole, consistent terrain fail to load with a reason and
// leave the target as it was.
TEST(TerrainData, BrokenBytesFailToLoad)
{
    std::vector<uint8_t> good;
    // The bytes are encoded once, and each case below damages its own copy.
    ASSERT_TRUE(EncodeTerrainData(SmallTerrain(), good));
    // Offsets into the stored form: mark 0, version 4, name length 8, name 12..15,
    // precision 16.
    const auto putU32 = [](std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
        // Overwrites four bytes at the offset with the value's bytes in the machine's order. The
        // vector must already reach at + 4.
        std::memcpy(bytes.data() + at, &value, sizeof value);
    };
    // Precision 16 is not 2^n + 1. Precision 33 is, but the file holds only 17 x 17 heights, so
    // decoding must weigh the precision against the data that follows. The cut and the extra byte
    // catch lengths that do not end exactly on the last value.
    const Breakage cases[] = {
        {"empty", [](std::vector<uint8_t>& bytes) { bytes.clear(); }},
        {"another mark", [](std::vector<uint8_t>& bytes) { bytes[0] = 'X'; }},
        {"an unknown version", [&](std::vector<uint8_t>& bytes) { putU32(bytes, 4, 2); }},
        {"a name longer than the file", [&](std::vector<uint8_t>& bytes) { putU32(bytes, 8, 0x7FFFFFFF); }},
        {"a precision that is not 2^n + 1", [&](std::vector<uint8_t>& bytes) { putU32(bytes, 16, 16); }},
        {"a larger precision than the heights stored", [&](std::vector<uint8_t>& bytes) { putU32(bytes, 16, 33); }},
        {"a cut-off end", [](std::vector<uint8_t>& bytes) { bytes.resize(bytes.size() - 3); }},
        {"bytes after the end", [](std::vector<uint8_t>& bytes) { bytes.push_back(0); }},
        {"a height that is not a number",
         [](std::vector<uint8_t>& bytes) {
             // The first height follows the tunnel layer; find it by its known value.
             const float first = -1.0f, broken = std::nanf("");
             // Every byte offset is tried, not only multiples of four, and the scan stops at the
             // first match.
             for (size_t at = 0; at + sizeof first <= bytes.size(); ++at)
                 if (std::memcmp(bytes.data() + at, &first, sizeof first) == 0) {
                     std::memcpy(bytes.data() + at, &broken, sizeof broken);
                     return;
                 }
         }},
    };
    for (const Breakage& breakage : cases) {
        // Each case starts from the good bytes so that damage never adds up across cases.
        std::vector<uint8_t> bytes = good;
        breakage.apply(bytes);
        TerrainData read;
        // A marker value lets the test see whether a failed decode wrote into its target.
        read.name = "untouched";
        std::string error;
        // A refusal must return false, give a non-empty reason, and leave the target's name as it
        // was.
        EXPECT_FALSE(DecodeTerrainData(bytes.data(), bytes.size(), read, error)) << breakage.what;
        EXPECT_FALSE(error.empty()) << breakage.what;
        EXPECT_EQ(read.name, "untouched") << breakage.what;
    }
}

TEST(TerrainData, DataWhoseArraysDisagreeIsNotStored)
{
    TerrainData terrain = SmallTerrain();
    // 288 heights for precision 17 (one short of 289) must make encoding refuse.
    terrain.heights.pop_back();
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(EncodeTerrainData(terrain, bytes));
    // A fresh terrain, so that only the blend maps disagree in the second check.
    terrain = SmallTerrain();
    // One blend map for two layers: CheckTerrainSizes must refuse with a reason.
    terrain.blendMaps.pop_back();
    std::string error;
    EXPECT_FALSE(CheckTerrainSizes(terrain, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace ns_zarn
