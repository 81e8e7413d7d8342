// Tests of light maps baked by the radiosity method.
#include "BakeFixture.h"
#include "GpuGeometry.h"
#include "LightMapMethodRadiosity.h"
#include "OpenCLUtil.h"

#include <cmath>
#include <cstdlib>

namespace ns_zarn::test {
namespace {

class RadiosityBake : public BakeFixture {
protected:
    RadiosityBake() { m_Generator->AddMethod(LIGHTMAP_METHOD_RADIOSITY, new LightMapMethodRadiosity()); }
    std::vector<uint32_t> Bake(uint32_t size)
    {
        return m_Generator->GenerateLightMaps(LIGHTMAP_METHOD_RADIOSITY, size, size);
    }

    // Two triangles hinged on the y axis, opening upwards like a book and facing
    // each other; each is mirrored in x = 0 by the other and has its own map.
    void MakeFacingPair()
    {
        std::vector<Vertex> vertices;
        std::vector<Triangle> triangles;
        for (uint32_t side = 0; side < 2; ++side) {
            const float s = side == 0 ? -1.0f : 1.0f;
            const uint32_t first = uint32_t(vertices.size());
            vertices.push_back({{0, 0, 0}, -s * 0.6f, 0, 0.8f, 0, 0});
            vertices.push_back({{0, 1, 0}, -s * 0.6f, 0, 0.8f, 0, 1});
            vertices.push_back({{s * 0.8f, 0, 0.6f}, -s * 0.6f, 0, 0.8f, 1, 0});
            triangles.push_back({first, first + 1, first + 2, side});
        }
        m_Generator->SetGeometry(vertices, triangles);
        m_Generator->SetLightMapNames({"left", "right"});
    }
};

TEST_F(RadiosityBake, FacingTrianglesEndSymmetricWithinRange)
{
    constexpr uint32_t SIZE = 16;
    MakeFacingPair();
    AddDirectionalLight(0.0f, 0.0f, -1.0f);
    const std::vector<uint32_t> ids = Bake(SIZE);
    ASSERT_EQ(ids.size(), 2u);
    std::unique_ptr<Image> left = ReadMap(ids[0]);
    std::unique_ptr<Image> right = ReadMap(ids[1]);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    int litTexels = 0;
    for (uint32_t y = 0; y < SIZE; ++y) {
        for (uint32_t x = 0; x < SIZE; ++x) {
            const int a = At<uint8_t>(*left, x, y), b = At<uint8_t>(*right, x, y);
            EXPECT_LE(std::abs(a - b), 2) << x << "," << y;
            litTexels += a > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(litTexels, int(SIZE * SIZE / 3));
    // Direct light alone is 0.8 of the range; the bounces only add to it.
    EXPECT_GE(At<uint8_t>(*left, 2, 2), 200);

    // The pieces replaced the two triangles, sorted by map.
    const auto& pieces = m_Generator->GetTriangleList();
    EXPECT_GT(pieces.size(), 2u);
    for (size_t i = 1; i < pieces.size(); ++i)
        EXPECT_LE(pieces[i - 1].mapIndex, pieces[i].mapIndex);
}

TEST_F(RadiosityBake, FloorUnderTheOccluderIsDarkAndTheRestLitByLambert)
{
    constexpr uint32_t SIZE = 32;
    MakeFloorAndOccluder();
    AddDirectionalLight(-1.0f, 0.0f, -1.0f);
    const std::vector<uint32_t> ids = Bake(SIZE);
    ASSERT_EQ(ids.size(), 2u);
    std::unique_ptr<Image> floor = ReadMap(ids[0]);
    ASSERT_NE(floor, nullptr);
    // Coplanar pieces and the up-facing occluder exchange no light, so each piece
    // keeps its direct light: dot(L, N) = cos 45 degrees, or 0 in the shadow, which
    // covers u in [0, 0.25], v in [0.25, 0.75]. Texels well away from its edge:
    const int lit = int(std::floor(255.0 * std::cos(M_PI / 4.0)));
    for (uint32_t y = 12; y <= 19; ++y)
        for (uint32_t x = 0; x <= 2; ++x)
            EXPECT_EQ(At<uint8_t>(*floor, x, y), 0) << x << "," << y;
    for (uint32_t y = 2; y < SIZE - 2; ++y)
        for (uint32_t x = 15; x < SIZE - 2; ++x)
            EXPECT_EQ(At<uint8_t>(*floor, x, y), lit) << x << "," << y;
}

TEST_F(RadiosityBake, EveryMapIsMadeAlsoWithoutTrianglesOrLight)
{
    MakeFacingPair();
    m_Generator->SetLightMapNames({"left", "right", "empty"});
    const std::vector<uint32_t> ids = Bake(8);
    ASSERT_EQ(ids.size(), 3u);
    for (uint32_t id : ids) {
        ASSERT_NE(id, NOT_MADE);
        std::unique_ptr<Image> map = ReadMap(id);
        ASSERT_NE(map, nullptr);
        for (uint32_t i = 0; i < 64; ++i)
            ASSERT_EQ(static_cast<const uint8_t*>(map->GetDataPointer())[i], 0);
    }
}

// Reaches the subdivision step without a whole bake.
class SplittingRadiosity : public LightMapMethodRadiosity {
public:
    using LightMapMethodRadiosity::SubdivideTriangles;
};

TEST(RadiositySubdivision, PiecesCoverAboutFourTexelsAndAreCappedForHugeMaps)
{
    const std::vector<LightMapGenerator::Vertex> corners = {
        {{0, 0, 0}, 0, 0, 1, 0, 0}, {{1, 0, 0}, 0, 0, 1, 1, 0}, {{0, 1, 0}, 0, 0, 1, 0, 1}};
    struct Case {
        uint32_t size;
        size_t pieces;
    };
    // Half of a size x size map, 4 texels a piece: 2^ceil(log2(size^2 / 8)) pieces.
    for (const Case& c : {Case{2, 1}, Case{4, 2}, Case{8, 8}, Case{9, 16}, Case{4096, size_t(1) << 10}}) {
        SplittingRadiosity method;
        method.SetMapDimension(c.size, c.size);
        std::vector<LightMapGenerator::Vertex> vertices = corners;
        std::vector<LightMapGenerator::Triangle> triangles = {{0, 1, 2, 0}};
        method.SubdivideTriangles(triangles, vertices);
        EXPECT_EQ(triangles.size(), c.pieces) << c.size;
        float area = 0.0f;
        for (const auto& t : triangles)
            area += method.CalculateTrianglePixelNumber(vertices[t.ix], vertices[t.iy], vertices[t.iz]);
        EXPECT_NEAR(area, 0.5f * c.size * c.size, 1e-3f * c.size * c.size) << "the pieces tile the triangle";
    }
}

// Runs the direct light and the two bounce passes on the generator's triangles as
// they are, and returns the light value of each.
class ProbedRadiosity : public LightMapMethodRadiosity {
public:
    std::vector<float> Light(LightMapGenerator& generator)
    {
        SetGenerator(&generator);
        SetMapDimension(8, 8);
        GpuGeometry geometry(generator.GetVertexList(), generator.GetTriangleList());
        m_Geometry = &geometry;
        m_MaxTriangleNumber = geometry.tree.GetMaxTriangleNumber();
        const size_t count = geometry.triangles.size();
        m_TriangleLight.assign(count, 0.0f);
        m_Cl = OpenCLUtil::GetSingletonPtr();
        const bool ran = m_Cl->Init() && CalculateRadiosity(std::vector<float>(count, 1.0f / float(count)));
        m_Cl->Destroy();
        m_Geometry = nullptr;
        EXPECT_TRUE(ran);
        return m_TriangleLight;
    }
};

TEST_F(RadiosityBake, LightValuesStayInRangeAndTheBounceIsSymmetric)
{
    MakeFacingPair();
    // A third triangle far below, facing down: no direct light and no bounce reach it.
    auto vertices = m_Generator->GetVertexList();
    auto triangles = m_Generator->GetTriangleList();
    const uint32_t first = uint32_t(vertices.size());
    vertices.push_back({{0, 0, -5}, 0, 0, -1, 0, 0});
    vertices.push_back({{0, 1, -5}, 0, 0, -1, 0, 1});
    vertices.push_back({{1, 0, -5}, 0, 0, -1, 1, 0});
    triangles.push_back({first, first + 1, first + 2, 0});
    m_Generator->SetGeometry(vertices, triangles);
    AddDirectionalLight(0.0f, 0.0f, -1.0f);

    ProbedRadiosity method;
    const std::vector<float> light = method.Light(*m_Generator);
    ASSERT_EQ(light.size(), 3u);
    for (float value : light) {
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
    }
    // Direct light alone gives each facing triangle 0.8; the exchange adds to both alike.
    EXPECT_GT(light[0], 0.8f);
    EXPECT_FLOAT_EQ(light[0], light[1]);
    EXPECT_EQ(light[2], 0.0f);
}

} // namespace
} // namespace ns_zarn::test
