// Tests of the smoothing kernels against the filters computed on the host.
#include "LightMapFilters.h"

#include <gtest/gtest.h>

#include <vector>

namespace ns_zarn {
namespace {

// The filters by definition, on the host.
std::vector<unsigned char> Reference(const std::vector<unsigned char>& input, int width, int height, int steps,
                                     bool countZeros)
{
    // Output texels with no counted neighbour stay 0. With countZeros false, zero texels are
    // treated as empty and left out of both the sum and the count, so a texel whose window holds
    // only zeros stays 0.
    std::vector<unsigned char> output(input.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sum = 0, count = 0;
            // The window is 2 * steps + 1 texels on a side, clipped at the borders. With steps 1,
            // the corner texel (0, 0) averages only the 4 texels that lie inside the map.
            for (int ty = y - steps; ty <= y + steps; ++ty)
                for (int tx = x - steps; tx <= x + steps; ++tx) {
                    if (tx < 0 || ty < 0 || tx >= width || ty >= height)
                        continue;
                    const int value = input[size_t(ty) * width + tx];
                    if (countZeros || value != 0) {
                        sum += value;
                        ++count;
                    }
                }
            // Integer division truncates, so 10 and 11 average to 10, and the kernels must match
            // that exactly.
            output[size_t(y) * width + x] = static_cast<unsigned char>(count > 0 ? sum / count : 0);
        }
    return output;
}

class LightMapFilter : public ::testing::Test {
protected:
    // Every test opens the device before it runs and closes it afterwards, so each test starts
    // from a fresh job.
    void SetUp() override { ASSERT_TRUE(OpenCLUtil::GetSingletonPtr()->Init()); }
    void TearDown() override { OpenCLUtil::GetSingletonPtr()->Destroy(); }

    // Texels with x + y < width are covered with values from 40 to 239, never 0. The zeros outside
    // the triangle are therefore the empty texels that the lit-only filter must skip.
    static std::vector<unsigned char> Island(int width, int height)
    {
        std::vector<unsigned char> map(size_t(width) * height, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (x + y < width) // a triangle of covered texels with uneven values
                    map[size_t(y) * width + x] = static_cast<unsigned char>(40 + (x * 37 + y * 11) % 200);
        return map;
    }
};

TEST_F(LightMapFilter, EachKernelMatchesItsDefinitionIncludingBordersAndEmptyTexels)
{
    const int width = 13, height = 7;
    std::vector<unsigned char> input = Island(width, height);
    struct Case {
        FILTER_KIND kind;
        int steps;
        int window;
        bool countZeros;
    };
    // The N-steps filter takes its radius directly. Both nine-steps kinds take steps 0 and are
    // checked against a radius-1, 3 by 3 window; the two kinds differ only in whether zero texels
    // count.
    for (const Case& c : {Case{FILTER_N_STEPS, 2, 2, false}, Case{FILTER_NINE_STEPS_ALL, 0, 1, true},
                          Case{FILTER_NINE_STEPS_LIT, 0, 1, false}}) {
        std::vector<unsigned char> output(input.size(), 0);
        ASSERT_TRUE(RunLightMapFilter(*OpenCLUtil::GetSingletonPtr(), c.kind, input.data(), output.data(), width,
                                      height, c.steps));
        EXPECT_EQ(output, Reference(input, width, height, c.window, c.countZeros)) << int(c.kind);
    }
}

TEST_F(LightMapFilter, FilteringInPlaceReadsTheInputAsItWasBefore)
{
    const int width = 6, height = 6;
    std::vector<unsigned char> map = Island(width, height);
    // The expected map is computed before the call because the same buffer is both the input and
    // the output. A kernel that read neighbours it had already overwritten would differ from this
    // result.
    const std::vector<unsigned char> expected = Reference(map, width, height, 1, true);
    ASSERT_TRUE(RunLightMapFilter(*OpenCLUtil::GetSingletonPtr(), FILTER_NINE_STEPS_ALL, map.data(), map.data(), width,
                                  height, 0));
    EXPECT_EQ(map, expected);
}

} // namespace
} // namespace ns_zarn
