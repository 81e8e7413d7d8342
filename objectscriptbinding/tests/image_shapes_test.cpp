// The numbering of image shapes: equal structures share a number, any other word,
// length or order gets a new one, and neither a full table nor a structure beyond
// the longest numbered gets a number.
#include "ImageShapes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ns_zarn;

namespace {

ImageShapes::Sighting See(ImageShapes& shapes, const std::vector<uint32_t>& structure)
{
    return shapes.See(structure.data(), structure.size());
}

} // namespace

TEST(ImageShapes, EqualStructuresShareANumberAndOthersGetTheirOwn)
{
    ImageShapes shapes;
    const std::vector<std::vector<uint32_t>> structures = {
        {1, 0, 2, 4, 3},    // a number, then three numbers
        {1, 0, 2, 4, 4},    // the same with four
        {1, 0, 2, 4},       // a prefix of the first
        {2, 4, 3, 1, 0},    // its words in another order
        {},                 // an object without properties
        {1, 0, 2, 4, 3, 0}, // the first and one more word
    };
    for (size_t i = 0; i < structures.size(); ++i)
        EXPECT_EQ(See(shapes, structures[i]).number, i) << i;
    for (size_t i = 0; i < structures.size(); ++i)
        EXPECT_EQ(See(shapes, structures[i]).number, i) << i;
}

TEST(ImageShapes, AShapeIsOftenSeenFromItsOftenthSighting)
{
    ImageShapes shapes;
    const std::vector<uint32_t> structure = {7, 3, 2};
    for (uint32_t sighting = 1; sighting <= ImageShapes::OFTEN + 2; ++sighting)
        EXPECT_EQ(See(shapes, structure).often, sighting >= ImageShapes::OFTEN) << sighting;
    EXPECT_FALSE(See(shapes, {7, 3, 3}).often); // counted apart
}

TEST(ImageShapes, OnlyStructuresUpToTheLongestNumberedGetANumber)
{
    ImageShapes shapes;
    const std::vector<uint32_t> longest(ImageShapes::MOST_WORDS, 4);
    std::vector<uint32_t> longer(ImageShapes::MOST_WORDS + 1, 4);
    EXPECT_EQ(See(shapes, longest).number, 0u);
    for (uint32_t sighting = 1; sighting <= ImageShapes::OFTEN; ++sighting) {
        const ImageShapes::Sighting seen = See(shapes, longer);
        EXPECT_EQ(seen.number, ImageShapes::NONE);
        EXPECT_FALSE(seen.often);
    }
}

TEST(ImageShapes, AFullTableKeepsItsShapesAndNumbersNoNewOne)
{
    ImageShapes shapes;
    for (uint32_t i = 0; i < ImageShapes::MOST; ++i)
        ASSERT_EQ(See(shapes, {i, 0, i * 31}).number, i);
    const ImageShapes::Sighting late = See(shapes, {ImageShapes::MOST, 0, 1});
    EXPECT_EQ(late.number, ImageShapes::NONE);
    EXPECT_FALSE(late.often);
    for (uint32_t i = 0; i < ImageShapes::MOST; i += 37)
        EXPECT_EQ(See(shapes, {i, 0, i * 31}).number, i) << i;
}
