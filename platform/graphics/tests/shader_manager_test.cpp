// Tests of the shader manager.
#include "ShaderManager.h"
#include "ShaderProperty.h"
#include "ShaderWriterBase.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

// A writer that records its own destruction.
class CountingWriter : public ShaderWriterBase {
public:
    // Holds a reference to the caller's counter, so the counter must outlive every writer the
    // manager may delete.
    explicit CountingWriter(int& destroyed) : m_Destroyed(destroyed) {}
    ~CountingWriter() override { ++m_Destroyed; }
    void Reset() override { ++resets; }
    void SetProperty(ShaderProperty* property) override { lastProperty = property; }
    std::string WriteVertexProgram() override { return "#version 150\nvoid main() {}\n"; }
    // The banner comes before the #version line, so the tests can tell whether the GLSL
    // definitions go after that line or at the top of the text.
    std::string WriteFragmentProgram() override { return "//banner\n#version 100\nvoid main() {}"; }

    int resets = 0;
    ShaderProperty* lastProperty = nullptr;

private:
    int& m_Destroyed;
};

// The singleton pointer is set while a manager exists and cleared when it is destroyed, so no
// other test may leave a manager alive.
TEST(ShaderManager, IsTheSingletonWhileItLives)
{
    EXPECT_EQ(ShaderManager::GetSingletonPtr(), nullptr);
    {
        ShaderManager manager;
        EXPECT_EQ(ShaderManager::GetSingletonPtr(), &manager);
    }
    EXPECT_EQ(ShaderManager::GetSingletonPtr(), nullptr);
}

TEST(ShaderManager, HoldsOneWriterPerLanguage)
{
    int destroyed = 0;
    // The manager is declared after the counter, so it is destroyed first, and the writers it
    // deletes at the end still see a live counter.
    ShaderManager manager;
    auto* glsl = new CountingWriter(destroyed);
    auto* hlsl = new CountingWriter(destroyed);
    manager.AddShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSL, glsl);
    manager.AddShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL, hlsl);
    EXPECT_EQ(manager.GetShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSL), glsl);
    EXPECT_EQ(manager.GetShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL), hlsl);
    EXPECT_EQ(manager.GetShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSLES), nullptr);
    EXPECT_EQ(manager.GetShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL10), nullptr);
    // A value cast from outside the named languages also answers nullptr.
    EXPECT_EQ(manager.GetShaderWriter(static_cast<ShaderManager::ENUM_SHADER_LANGUAGE>(7)), nullptr);
    EXPECT_EQ(destroyed, 0);
}

TEST(ShaderManager, RemoveShaderWriterDeletesTheWriterItHeld)
{
    int destroyed = 0;
    ShaderManager manager;
    // The manager takes ownership of the writer; the test keeps no pointer to it.
    manager.AddShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSLES, new CountingWriter(destroyed));
    manager.RemoveShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSLES);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(manager.GetShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSLES), nullptr);
    // Removing again, or a language never filled, is harmless.
    manager.RemoveShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSLES);
    manager.RemoveShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL10);
    EXPECT_EQ(destroyed, 1);
}

TEST(ShaderManager, ReplacingAWriterDeletesThePreviousOneAndTheManagerDeletesTheRest)
{
    int destroyed = 0;
    {
        ShaderManager manager;
        auto* first = new CountingWriter(destroyed);
        manager.AddShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL10, first);
        // Adding the pointer it already holds must not delete it, or the slot would then hold a
        // deleted writer.
        manager.AddShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL10, first); // same writer again: kept
        EXPECT_EQ(destroyed, 0);
        // Replacing the first writer deletes it, which gives the count of 1.
        manager.AddShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL10, new CountingWriter(destroyed));
        EXPECT_EQ(destroyed, 1);
        manager.AddShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSL, new CountingWriter(destroyed));
    }
    // One writer was replaced and two were deleted with the manager: 1 + 2 = 3.
    EXPECT_EQ(destroyed, 3);
}

TEST(ShaderManager, RefusesNullWritersAndUnknownLanguages)
{
    int destroyed = 0;
    ShaderManager manager;
    // A null writer leaves the slot empty.
    manager.AddShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSL, nullptr);
    EXPECT_EQ(manager.GetShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSL), nullptr);
    auto* stray = new CountingWriter(destroyed);
    manager.AddShaderWriter(static_cast<ShaderManager::ENUM_SHADER_LANGUAGE>(-1), stray);
    manager.AddShaderWriter(ShaderManager::SHADER_LANGUAGE_COUNT, stray);
    // Checks that no slot took the stray writer through either of the refused languages.
    for (int language = 0; language < ShaderManager::SHADER_LANGUAGE_COUNT; ++language)
        EXPECT_EQ(manager.GetShaderWriter(static_cast<ShaderManager::ENUM_SHADER_LANGUAGE>(language)), nullptr);
    delete stray; // refused, so still the caller's
    // A count of exactly 1 shows that the manager never deleted the refused writer. Had it done
    // so, this delete would be a second one.
    EXPECT_EQ(destroyed, 1);
}

TEST(ShaderManager, WriteProgramsRunsOnePassAndAddsTheGLSLDefinitions)
{
    int destroyed = 0;
    ShaderManager manager;
    auto* glsl = new CountingWriter(destroyed);
    auto* hlsl = new CountingWriter(destroyed);
    manager.AddShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSLES, glsl);
    manager.AddShaderWriter(ShaderManager::SHADER_LANGUAGE_HLSL, hlsl);
    ShaderProperty property;
    std::string vertex;
    std::string fragment;

    // The writer gets the property through SetProperty and one Reset before it writes.
    ASSERT_TRUE(manager.WritePrograms(ShaderManager::SHADER_LANGUAGE_GLSLES, property, vertex, fragment));
    EXPECT_EQ(glsl->lastProperty, &property);
    EXPECT_EQ(glsl->resets, 1);
    // rfind with position 0 is a starts-with check: "#define lerp mix" must come right after the
    // #version line.
    EXPECT_EQ(vertex.rfind("#version 150\n#define lerp mix\n", 0), 0u) << vertex;
    // The definition follows the #version line even though a banner comes before that line.
    EXPECT_EQ(fragment.rfind("//banner\n#version 100\n#define lerp mix\n", 0), 0u) << fragment;

    ASSERT_TRUE(manager.WritePrograms(ShaderManager::SHADER_LANGUAGE_HLSL, property, vertex, fragment));
    EXPECT_EQ(vertex, "#version 150\nvoid main() {}\n") << "HLSL text is handed over unchanged";

    // No GLSL writer was added, so writing for GLSL fails.
    EXPECT_FALSE(manager.WritePrograms(ShaderManager::SHADER_LANGUAGE_GLSL, property, vertex, fragment));
}

TEST(ShaderManager, LoadShaderPluginFailsCleanlyForAMissingLibrary)
{
    ShaderManager manager;
    EXPECT_FALSE(manager.LoadShaderPlugin("/nonexistent/libShaderSynth.so"));
    // Unloading after a failed load must leave the manager unchanged. The writers stay empty.
    manager.UnloadShaderPlugin(); // nothing loaded: no effect
    EXPECT_EQ(manager.GetShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSL), nullptr);
}

} // namespace
} // namespace ns_zarn
