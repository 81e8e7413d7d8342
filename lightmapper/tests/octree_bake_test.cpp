// Tests of light maps baked by the octree method.
#include "BakeFixture.h"
#include "Compositor.h"
#include "LightMapMethodRTOctree.h"

#include <OGRE/OgreLight.h>

#include <cmath>

namespace ns_zarn::test {
namespace {

// Registers the octree method with the fixture's generator. Bake asks it for square maps of the
// given size and returns one id per light map name.
class OctreeBake : public BakeFixture {
protected:
    OctreeBake() { m_Generator->AddMethod(LIGHTMAP_METHOD_RTOCTREE, new LightMapMethodRTOctree()); }
    std::vector<uint32_t> Bake(uint32_t size)
    {
        return m_Generator->GenerateLightMaps(LIGHTMAP_METHOD_RTOCTREE, size, size);
    }
    // Margin-free checks would hit texels on the shadow's edge.
    static bool Near(float value, float edge) { return std::fabs(value - edge) < 0.04f; }
};

TEST_F(OctreeBake, DirectionalLightGivesTheSameShadowMaskInSixteenBits)
{
    constexpr uint32_t SIZE = 48;
    MakeFloorAndOccluder();
    AddDirectionalLight(-1.0f, 0.0f, -1.0f);
    const std::vector<uint32_t> ids = Bake(SIZE);
    ASSERT_EQ(ids.size(), 2u);
    std::unique_ptr<Image> floor = ReadMap(ids[0]);
    ASSERT_NE(floor, nullptr);
    // The floor map holds one 16-bit luminance value per texel, which At<uint16_t> reads below.
    ASSERT_EQ(floor->GetPixelFormat(), uint32_t(PIXEL_FORMAT_L16));
    // One white light: 0.1 x dot(R, N) of the whole range.
    const double lit = std::floor(0.1 * std::cos(M_PI / 4.0) * 65535.0);
    int shadowed = 0;
    for (uint32_t y = 0; y < SIZE; ++y) {
        for (uint32_t x = 0; x < SIZE; ++x) {
            // The light moves one unit of x per unit of z, so the path from a floor texel at
            // height 0 to the light crosses z = 0.5 half a unit further in x. That crossing is u.
            // v needs no shift because the light has no y part.
            const float u = x / float(SIZE - 1) + 0.5f, v = y / float(SIZE - 1);
            // At 48 texels the spacing is 1/47, so the 0.04 margin skips about two texels on each
            // side of every shadow edge.
            if (Near(u, 0.25f) || Near(u, 0.75f) || Near(v, 0.25f) || Near(v, 0.75f))
                continue;
            // The shadow is the square 0.25..0.75 in both axes, the same square the point-light
            // test tests its crossing at z = 0.5 against.
            const bool inShadow = u > 0.25f && u < 0.75f && v > 0.25f && v < 0.75f;
            const int value = At<uint16_t>(*floor, x, y);
            if (inShadow) {
                EXPECT_EQ(value, 0) << x << "," << y;
                ++shadowed;
            } else {
                // floor(0.1 x 0.7071 x 65535) gives 4634, and the tolerance of 1 absorbs rounding.
                EXPECT_NEAR(value, lit, 1.0) << x << "," << y;
            }
        }
    }
    // This keeps the check from passing with the margins having skipped every texel in the shadow.
    EXPECT_GT(shadowed, 50);
    // The G-buffer's instant node and channel are gone again.
    CompositorWorkspace* workspace = m_Generator->GetGraphicsRoot()->GetCompositorManager()->GetWorkspace(0);
    EXPECT_EQ(workspace->GetInstantNodeCount(), 0u);
    EXPECT_EQ(workspace->GetInstantChannelCount(), 0u);
}

TEST_F(OctreeBake, PointLightIsAttenuatedAndCastsItsShadow)
{
    constexpr uint32_t SIZE = 32;
    MakeFloorAndOccluder();
    auto* lamp = new GraphicsLightObject("lamp", GraphicsLightObject::TYPE_POINT);
    lamp->SetPosition(Vector3(0.5f, 0.5f, 2.0f));
    // Range 10, constant 1, linear 0.5, quadratic 0.25: the expected value below divides by 1 +
    // 0.5d + 0.25d².
    lamp->GetLight()->setAttenuation(10.0f, 1.0f, 0.5f, 0.25f);
    m_Generator->AddLight(lamp);
    const std::vector<uint32_t> ids = Bake(SIZE);
    std::unique_ptr<Image> floor = ReadMap(ids[0]);
    ASSERT_NE(floor, nullptr);
    for (uint32_t y = 0; y < SIZE; ++y) {
        for (uint32_t x = 0; x < SIZE; ++x) {
            const float px = x / float(SIZE - 1), py = y / float(SIZE - 1);
            // Where the segment to the lamp crosses z = 0.5.
            const float sx = 0.75f * px + 0.125f, sy = 0.75f * py + 0.125f;
            if (Near(sx, 0.25f) || Near(sx, 0.75f) || Near(sy, 0.25f) || Near(sy, 0.75f))
                continue;
            const bool inShadow = sx > 0.25f && sx < 0.75f && sy > 0.25f && sy < 0.75f;
            // d is the distance from the texel at height 0 to the lamp at height 2, and 2 / d is
            // the cosine against the floor's normal. At texel (0, 0), d = sqrt(4.5) ≈ 2.121, so
            // 6553.5 x 0.943 / 3.186 gives about 1939.
            const double dx = 0.5 - px, dy = 0.5 - py, d = std::sqrt(dx * dx + dy * dy + 4.0);
            const double expected =
                inShadow ? 0.0 : std::floor(65535.0 * 0.1 * (2.0 / d) / (1.0 + 0.5 * d + 0.25 * d * d));
            // A tolerance of 2 covers float-versus-double rounding in the kernel's attenuation.
            EXPECT_NEAR(At<uint16_t>(*floor, x, y), expected, 2.0) << x << "," << y;
        }
    }
}

TEST_F(OctreeBake, SpotWithEqualConesIsAStepAndOutOfRangeLightsAddNothing)
{
    constexpr uint32_t SIZE = 16;
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    const float corner[3] = {-2, -2, 0}, edgeU[3] = {4, 0, 0}, edgeV[3] = {0, 4, 0}, up[3] = {0, 0, 1};
    AddQuad(vertices, triangles, corner, edgeU, edgeV, up, 0);
    m_Generator->SetGeometry(vertices, triangles);
    m_Generator->SetLightMapNames({"floor"});
    m_Generator->SetNeedLightList({0});
    auto* spot = new GraphicsLightObject("spot", GraphicsLightObject::TYPE_SPOT);
    spot->SetPosition(Vector3(0.0f, 0.0f, 1.0f));
    spot->SetDirection(Vector3(0.0f, 0.0f, -1.0f));
    // The inner and outer cones are both 60 degrees, leaving no falloff band. A texel is either
    // fully inside the spot or gets nothing from it.
    spot->GetLight()->setSpotlightRange(Ogre::Degree(60), Ogre::Degree(60), 1.0f);
    // Only the constant term is 1, so within range 100 the spot is not dimmed by distance.
    spot->GetLight()->setAttenuation(100.0f, 1.0f, 0.0f, 0.0f);
    m_Generator->AddLight(spot);
    auto* far = new GraphicsLightObject("far", GraphicsLightObject::TYPE_POINT);
    // Fifty units up with a range of 10 puts every texel out of range. If this light added
    // anything, the corners, which lie outside the spot's cone, would not be 0.
    far->SetPosition(Vector3(0.0f, 0.0f, 50.0f));
    far->GetLight()->setAttenuation(10.0f, 1.0f, 0.0f, 0.0f);
    m_Generator->AddLight(far);
    const std::vector<uint32_t> ids = Bake(SIZE);
    std::unique_ptr<Image> floor = ReadMap(ids[0]);
    ASSERT_NE(floor, nullptr);
    // Inside the 30-degree half cone (radius 0.577 around the centre) the texel is
    // lit fully by the spot, unattenuated: dot(R, N) = 1 / d; the far corners are
    // outside the cone.
    const uint32_t centre = SIZE / 2;
    // centre = 8 gives x = -2 + 32/15 ≈ 0.133 in both axes, so d ≈ 1.018 and the expected value is
    // about 6440.
    const double x = -2.0 + 4.0 * centre / (SIZE - 1), d = std::sqrt(2 * x * x + 1.0);
    EXPECT_NEAR(At<uint16_t>(*floor, centre, centre), std::floor(65535.0 * 0.1 / d), 2.0);
    // The corners lie about 2.83 from the spot's axis, well past the cone's radius of 0.577.
    EXPECT_EQ(At<uint16_t>(*floor, 0, 0), 0);
    EXPECT_EQ(At<uint16_t>(*floor, SIZE - 1, SIZE - 1), 0);
}

TEST_F(OctreeBake, MapsOutsideTheNeedListOrWithoutGeometryNeitherHangNorFail)
{
    MakeFloorAndOccluder();
    m_Generator->SetLightMapNames({"floor", "occluder", "empty"});
    // Map 1 is left out of the maps that need light. Map 2 has a name but no geometry.
    m_Generator->SetNeedLightList({0, 2});
    AddDirectionalLight(0.0f, 0.0f, -1.0f);
    // 8 x 8 texels: fewer than one texel per launch of the 128 a light gets.
    const std::vector<uint32_t> ids = Bake(8);
    ASSERT_EQ(ids.size(), 3u);
    // A map outside the need list gets NOT_MADE as its id and leaves no resource under its name.
    EXPECT_EQ(ids[1], NOT_MADE);
    EXPECT_TRUE(m_Manager.GetResourceByName("occluder").empty());
    std::unique_ptr<Image> floor = ReadMap(ids[0]);
    ASSERT_NE(floor, nullptr);
    // Light straight down gives dot(R, N) = 1, so a lit texel holds floor(0.1 x 65535) = 6553.
    EXPECT_NEAR(At<uint16_t>(*floor, 0, 0), 6553.0, 1.0);
    std::unique_ptr<Image> empty = ReadMap(ids[2]);
    ASSERT_NE(empty, nullptr);
    // The map without geometry is still made, but it holds nothing lit.
    EXPECT_EQ(At<uint16_t>(*empty, 4, 4), 0);

    // Generate without Prepare at a new size: the G-buffers do not fit, nothing is made.
    LightMapGenerator::LightMapMethod* method = m_Generator->GetMethod(LIGHTMAP_METHOD_RTOCTREE);
    method->SetMapDimension(16, 16);
    // The result keeps one entry per map name even when no map is made.
    EXPECT_EQ(method->Generate(), (std::vector<uint32_t>{NOT_MADE, NOT_MADE, NOT_MADE}));
}

TEST_F(OctreeBake, WithoutLightsEveryTexelIsZero)
{
    MakeFloorAndOccluder();
    const std::vector<uint32_t> ids = Bake(8);
    ASSERT_EQ(ids.size(), 2u);
    std::unique_ptr<Image> floor = ReadMap(ids[0]);
    ASSERT_NE(floor, nullptr);
    // The 64 values are the 8 x 8 texels, read as one flat uint16_t array.
    for (uint32_t i = 0; i < 64; ++i)
        ASSERT_EQ(static_cast<const uint16_t*>(floor->GetDataPointer())[i], 0);
}

} // namespace
} // namespace ns_zarn::test
