// Tests of the light-map generator and its lights.
#include "GraphicsLightObject.h"
#include "LightMapGenerator.h"

#include <OGRE/OgreLight.h>

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

// Records every call, in order, into a vector the test owns, and counts its own destruction
// through a reference. This lets the test see when the generator deletes a method.
class RecordingMethod : public LightMapGenerator::LightMapMethod {
public:
    RecordingMethod(std::vector<std::string>& calls, int& destroyed) : m_Calls(calls), m_Destroyed(destroyed) {}
    ~RecordingMethod() override { ++m_Destroyed; }
    void SetMapDimension(unsigned int width, unsigned int height) override
    {
        // The base version runs first, so the base class still keeps the dimensions.
        LightMapMethod::SetMapDimension(width, height);
        m_Calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    }
    void Prepare() override { m_Calls.push_back("prepare"); }
    std::vector<uint32_t> Generate() override
    {
        m_Calls.push_back("generate");
        // Returns one 7 per light map, so with the names "a" and "b" the result is {7, 7}.
        return std::vector<uint32_t>(m_Generator->GetLightMapCount(), 7);
    }

private:
    std::vector<std::string>& m_Calls;
    int& m_Destroyed;
};

TEST(LightMapGenerator, HoldsMethodsByNumberAndDeletesThem)
{
    std::vector<std::string> calls;
    int destroyed = 0;
    {
        LightMapGenerator generator;
        // A generator that is constructed becomes the singleton.
        EXPECT_EQ(LightMapGenerator::GetSingletonPtr(), &generator);
        generator.AddMethod(LIGHTMAP_METHOD_RAYTRACING, new RecordingMethod(calls, destroyed));
        generator.AddMethod(LIGHTMAP_METHOD_RADIOSITY, new RecordingMethod(calls, destroyed));
        // A second method under the same number replaces the first and deletes it, which brings
        // destroyed to 1.
        generator.AddMethod(LIGHTMAP_METHOD_RADIOSITY, new RecordingMethod(calls, destroyed));
        EXPECT_EQ(destroyed, 1);
        // A null method is not stored, so the list of numbers stays at two.
        generator.AddMethod(LIGHTMAP_METHOD_RTOCTREE, nullptr);
        EXPECT_EQ(generator.GetMethodNumbers(),
                  (std::vector<ENUM_LIGHTMAP_METHOD>{LIGHTMAP_METHOD_RAYTRACING, LIGHTMAP_METHOD_RADIOSITY}));
        // Removing a method deletes it, so destroyed becomes 2.
        generator.RemoveMethod(LIGHTMAP_METHOD_RAYTRACING);
        EXPECT_EQ(destroyed, 2);
        EXPECT_EQ(generator.GetMethod(LIGHTMAP_METHOD_RAYTRACING), nullptr);
    }
    // The end of the scope deletes the one method left, and the singleton pointer is cleared.
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(Singleton<LightMapGenerator>::GetSingletonPtr(), nullptr);
}

TEST(LightMapGenerator, ExistsWhenAskedForWithoutAnyoneMakingIt)
{
    // Asking when no generator exists makes one.
    LightMapGenerator* made = LightMapGenerator::GetSingletonPtr();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(LightMapGenerator::GetSingletonPtr(), made) << "asked again, the same generator";
    {
        LightMapGenerator own;
        EXPECT_EQ(LightMapGenerator::GetSingletonPtr(), &own) << "an instance the caller made takes precedence";
    }
    // Once the caller's instance is gone, asking again still yields a generator.
    EXPECT_NE(LightMapGenerator::GetSingletonPtr(), nullptr);
}

TEST(LightMapGenerator, AJobSetsTheSizeThenPreparesThenGenerates)
{
    std::vector<std::string> calls;
    int destroyed = 0;
    LightMapGenerator generator;
    generator.SetLightMapNames({"a", "b"});
    generator.AddMethod(LIGHTMAP_METHOD_RAYTRACING, new RecordingMethod(calls, destroyed));
    // The call order is checked as size, then prepare, then generate.
    EXPECT_EQ(generator.GenerateLightMaps(LIGHTMAP_METHOD_RAYTRACING, 64, 32), (std::vector<uint32_t>{7, 7}));
    EXPECT_EQ(calls, (std::vector<std::string>{"size 64x32", "prepare", "generate"}));
    // No method is registered for radiosity, so the result is empty.
    EXPECT_TRUE(generator.GenerateLightMaps(LIGHTMAP_METHOD_RADIOSITY, 64, 32).empty());
    EXPECT_EQ(generator.GetLightMapName(1), "b");
    // An index past the names gives an empty string.
    EXPECT_EQ(generator.GetLightMapName(2), "");
}

TEST(LightMapGenerator, LoadingAMissingPluginFails)
{
    LightMapGenerator generator;
    // A plugin that cannot be loaded registers no method.
    EXPECT_FALSE(generator.LoadLightMapPlugin("/nonexistent/libGpuLightmapper.so"));
    EXPECT_TRUE(generator.GetMethodNumbers().empty());
}

TEST(GraphicsLightObject, DirectionIsTheDirectionOfTravelThroughTheOgreLight)
{
    GraphicsLightObject light("sun", GraphicsLightObject::TYPE_DIRECTIONAL);
    // The direction is normalized: (0, 0, -2) is stored and passed on as z = -1.
    light.SetDirection(Vector3(0.0f, 0.0f, -2.0f));
    EXPECT_NEAR(light.GetDirection().z, -1.0f, 1e-6f);
    const Ogre::Vector3 derived = light.GetLight()->getDerivedDirection();
    EXPECT_NEAR(derived.z, -1.0f, 1e-6f);
    EXPECT_EQ(light.GetLight()->getType(), Ogre::Light::LT_DIRECTIONAL);
    light.SetDirection(Vector3(0.0f, 0.0f, 0.0f)); // refused, keeps the last one
    EXPECT_NEAR(light.GetDirection().z, -1.0f, 1e-6f);

    GraphicsLightObject lamp("lamp", GraphicsLightObject::TYPE_SPOT);
    lamp.SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(lamp.GetPosition().y, 2.0f);
    // The position reaches the Ogre light and shows in its derived position.
    EXPECT_FLOAT_EQ(lamp.GetLight()->getDerivedPosition(false).z, 3.0f);
    EXPECT_EQ(lamp.GetLight()->getType(), Ogre::Light::LT_SPOTLIGHT);
}

} // namespace
} // namespace ns_zarn
