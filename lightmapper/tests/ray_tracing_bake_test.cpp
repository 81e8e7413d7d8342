// Tests of light maps baked by the ray-tracing method.
#include "BakeFixture.h"
#include "LightMapMethodRayTracing.h"

#include <cmath>

namespace ns_zarn::test {
namespace {

// Texel x of the 64-wide map samples u = x / 63, so one texel spans about 0.016 in u.
constexpr uint32_t SIZE = 64;
enum TexelClass { SURELY_LIT, SURELY_SHADOWED, NEAR_AN_EDGE };

// Under light travelling along (-1, 0, -1) the occluder's shadow on the floor is the
// occluder's square moved by -0.5 in x.
TexelClass ClassifyFloorPoint(float u, float v)
{
    // A margin of 0.03, about two texels, keeps sampling and rounding near the shadow's edge out
    // of both sure classes.
    const float margin = 0.03f;
    // The occluder is at height 0.5 and the light travels along (-1, 0, -1), so the shadow is the
    // occluder's square shifted by -0.5 in x. A floor point u is therefore in shadow when u + 0.5
    // lies in [0.25, 0.75]. For example, u = 0 gives x = 0.5, which is shadowed.
    const float x = u + 0.5f;
    const bool inside = x > 0.25f + margin && x < 0.75f - margin && v > 0.25f + margin && v < 0.75f - margin;
    const bool outside = x < 0.25f - margin || x > 0.75f + margin || v < 0.25f - margin || v > 0.75f + margin;
    // A point that is neither clearly inside nor clearly outside lies within the margin of an
    // edge.
    return inside ? SURELY_SHADOWED : outside ? SURELY_LIT : NEAR_AN_EDGE;
}

// The class of a texel whose whole 3 x 3 smoothing window lies in one class.
TexelClass ClassifyWindow(uint32_t x, uint32_t y)
{
    TexelClass common = ClassifyFloorPoint(x / float(SIZE - 1), y / float(SIZE - 1));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = int(x) + dx, ny = int(y) + dy;
            // Neighbours off the map are skipped, so border texels are judged only by the texels
            // the smoothing can read.
            if (nx < 0 || ny < 0 || nx >= int(SIZE) || ny >= int(SIZE))
                continue;
            if (ClassifyFloorPoint(nx / float(SIZE - 1), ny / float(SIZE - 1)) != common)
                return NEAR_AN_EDGE;
        }
    return common;
}

class RayTracingBake : public BakeFixture {
protected:
    // The fixture owns the generator, which receives the method here before any test adds
    // geometry.
    RayTracingBake() { m_Generator->AddMethod(LIGHTMAP_METHOD_RAYTRACING, new LightMapMethodRayTracing()); }
    std::vector<uint32_t> Bake(uint32_t width, uint32_t height)
    {
        return m_Generator->GenerateLightMaps(LIGHTMAP_METHOD_RAYTRACING, width, height);
    }
};

TEST_F(RayTracingBake, FloorIsLitByLambertOverAmbientAndShadowedAt51)
{
    MakeFloorAndOccluder();
    AddDirectionalLight(-1.0f, 0.0f, -1.0f);
    const std::vector<uint32_t> ids = Bake(SIZE, SIZE);
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_NE(ids[0], NOT_MADE);
    std::unique_ptr<Image> floor = ReadMap(ids[0]);
    ASSERT_NE(floor, nullptr);
    ASSERT_EQ(floor->GetWidth(), SIZE);
    ASSERT_EQ(floor->GetPixelFormat(), uint32_t(PIXEL_FORMAT_L8));
    // A lit texel receives min(cos 45°, 0.8) + 0.2 = 0.9071 of the range, so floor(255 * 0.9071) =
    // 231. A shadowed texel keeps only the 0.2 ambient, so 255 * 0.2 = 51.
    const int lit = int(std::floor(255.0 * (std::min(std::cos(M_PI / 4.0), 0.8) + 0.2)));
    int shadowed = 0, litCount = 0;
    for (uint32_t y = 0; y < SIZE; ++y) {
        for (uint32_t x = 0; x < SIZE; ++x) {
            const TexelClass kind = ClassifyWindow(x, y);
            if (kind == NEAR_AN_EDGE)
                continue;
            const int value = At<uint8_t>(*floor, x, y);
            if (kind == SURELY_SHADOWED) {
                EXPECT_EQ(value, 51) << x << "," << y;
                ++shadowed;
            } else {
                EXPECT_EQ(value, lit) << x << "," << y;
                ++litCount;
            }
        }
    }
    // The counts make sure enough texels were actually checked, so the test cannot pass by
    // skipping nearly everything as near an edge.
    EXPECT_GT(shadowed, 100);
    EXPECT_GT(litCount, 1000);

    // The occluder itself sees the light unhindered.
    std::unique_ptr<Image> occluder = ReadMap(ids[1]);
    ASSERT_NE(occluder, nullptr);
    // The occluder faces up like the floor and nothing lies above it, so its centre gets the same
    // lit value as the floor.
    EXPECT_EQ(At<uint8_t>(*occluder, SIZE / 2, SIZE / 2), lit);
}

TEST_F(RayTracingBake, AMapOutsideTheNeedListIsNeitherMadeNorStored)
{
    MakeFloorAndOccluder();
    // Only map 1 is in the need list, so map 0 must come back as NOT_MADE and must get no resource
    // under its name.
    m_Generator->SetNeedLightList({1});
    AddDirectionalLight(0.0f, 0.0f, -1.0f);
    const std::vector<uint32_t> ids = Bake(16, 16);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], NOT_MADE);
    EXPECT_TRUE(m_Manager.GetResourceByName("floor").empty());
    ASSERT_NE(ids[1], NOT_MADE);
    std::unique_ptr<Image> occluder = ReadMap(ids[1]);
    ASSERT_NE(occluder, nullptr);
    // Facing the light head-on: dot(L, N) clamps at 0.8, plus the 0.2 floor.
    EXPECT_EQ(At<uint8_t>(*occluder, 8, 8), 255);
}

TEST_F(RayTracingBake, AMapWithoutTrianglesAndASceneWithoutLightDoNotHang)
{
    MakeFloorAndOccluder();
    // The third name has no triangles. The scene also has no light at all.
    m_Generator->SetLightMapNames({"floor", "occluder", "empty"});
    m_Generator->SetNeedLightList({0, 1, 2});
    const std::vector<uint32_t> ids = Bake(16, 16);
    ASSERT_EQ(ids.size(), 3u);
    std::unique_ptr<Image> empty = ReadMap(ids[2]);
    ASSERT_NE(empty, nullptr);
    for (uint32_t i = 0; i < 16 * 16; ++i)
        ASSERT_EQ(static_cast<const uint8_t*>(empty->GetDataPointer())[i], 0);
    // Without a light only the ambient floor remains, and the empty map did not
    // draw the occluder's triangles.
    std::unique_ptr<Image> floor = ReadMap(ids[0]);
    ASSERT_NE(floor, nullptr);
    // With no light, every floor texel keeps only the ambient 0.2 of 255, which is 51.
    EXPECT_EQ(At<uint8_t>(*floor, 3, 3), 51);
}

TEST_F(RayTracingBake, UnusableSizesMakeNothingAndLeaveStoredMapsAlone)
{
    MakeFloorAndOccluder();
    AddDirectionalLight(0.0f, 0.0f, -1.0f);
    const std::vector<uint32_t> good = Bake(16, 16);
    ASSERT_NE(good[0], NOT_MADE);
    // The stored file's bytes are kept so the check below can show that failed bakes do not
    // rewrite it.
    const std::string before = ReadWholeFile(MapPath(good[0]));

    // A zero dimension and an oversized dimension each give NOT_MADE for both maps, and the
    // earlier map's file must stay byte for byte the same.
    EXPECT_EQ(Bake(0, 16), (std::vector<uint32_t>{NOT_MADE, NOT_MADE}));
    EXPECT_EQ(Bake(70000, 70000), (std::vector<uint32_t>{NOT_MADE, NOT_MADE}));
    EXPECT_EQ(ReadWholeFile(MapPath(good[0])), before);
    // A single texel has no texel spacing to draw with: the map is made, unlit.
    const std::vector<uint32_t> tiny = Bake(1, 1);
    EXPECT_EQ(tiny[0], good[0]) << "the map's name reuses its resource";
    std::unique_ptr<Image> map = ReadMap(tiny[0]);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetWidth(), 1u);
}

TEST_F(RayTracingBake, AResourceOfAnotherTypeSharingTheNameIsLeftAlone)
{
    // A resource of the "note" type takes the name "floor" before the bake.
    const uint32_t note = m_Manager.CreateResource("note", "floor", false);
    ASSERT_NE(note, NOT_MADE);
    MakeFloorAndOccluder();
    AddDirectionalLight(0.0f, 0.0f, -1.0f);
    const std::vector<uint32_t> ids = Bake(8, 8);
    ASSERT_NE(ids[0], NOT_MADE);
    EXPECT_NE(ids[0], note);
    // The bake makes a second resource named "floor" of its own type instead of reusing the note.
    // The note itself stays unloaded.
    EXPECT_EQ(m_Manager.GetResourceByName("floor").size(), 2u);
    EXPECT_FALSE(m_Manager.IsLoaded(note));
    EXPECT_NE(ReadMap(ids[0]), nullptr);
}

} // namespace
} // namespace ns_zarn::test
