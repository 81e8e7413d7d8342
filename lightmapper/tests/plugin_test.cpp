// Tests of loading and unloading the light-map plug-in.
#include "LightMapGenerator.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

TEST(GpuLightmapperPlugin, LoadsThroughTheGeneratorAndRegistersMethods423)
{
    LightMapGenerator generator;
    ASSERT_TRUE(generator.LoadLightMapPlugin(GPU_LIGHTMAPPER_PATH));
    EXPECT_EQ(generator.GetMethodNumbers(),
              (std::vector<ENUM_LIGHTMAP_METHOD>{LIGHTMAP_METHOD_RAYTRACING, LIGHTMAP_METHOD_RTOCTREE,
                                                 LIGHTMAP_METHOD_RADIOSITY}));
    EXPECT_FALSE(generator.LoadLightMapPlugin(GPU_LIGHTMAPPER_PATH)) << "one plug-in at a time";
    generator.UnloadLightMapPlugin();
    EXPECT_TRUE(generator.GetMethodNumbers().empty());
    // Loading again after unloading works, and the generator's end unloads it.
    ASSERT_TRUE(generator.LoadLightMapPlugin(GPU_LIGHTMAPPER_PATH));
    EXPECT_EQ(generator.GetMethodNumbers().size(), 3u);
}

} // namespace
} // namespace ns_zarn
