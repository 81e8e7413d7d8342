// Opens the built plug-in the way the graphics library does and checks what it
// registers.
#include "DynamicLibrary.h"
#include "ShaderManager.h"
#include "ShaderWriterGLSL.h"
#include "ShaderWriterGLSLES.h"
#include "ShaderWriterHLSL.h"
#include "ShaderWriterHLSL10.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace ns_zarn {
namespace {

// Checks the dynamic class of the writer registered for one language. typeid on the dereferenced
// pointer gives the most derived type when ShaderWriterBase is polymorphic. A failed ASSERT_NE
// ends only this helper, not the test that called it.
void ExpectWriterOfClass(const ShaderManager& manager, ShaderManager::ENUM_SHADER_LANGUAGE language,
                         const std::type_info& expected)
{
    ShaderWriterBase* writer = manager.GetShaderWriter(language);
    ASSERT_NE(writer, nullptr) << "language " << language;
    EXPECT_EQ(typeid(*writer), expected) << "language " << language << " holds " << typeid(*writer).name();
}

void ExpectNoWriters(const ShaderManager& manager)
{
    // Walks every language value from 0 up to SHADER_LANGUAGE_COUNT - 1 and expects no writer for
    // any of them.
    for (int language = 0; language < ShaderManager::SHADER_LANGUAGE_COUNT; ++language)
        EXPECT_EQ(manager.GetShaderWriter(static_cast<ShaderManager::ENUM_SHADER_LANGUAGE>(language)), nullptr);
}

// One load registers a writer of its own concrete class for each of the four languages.
TEST(ShaderSynthPlugin, LoadRegistersOneWriterPerLanguageAndUnloadTakesThemBack)
{
    ShaderManager manager;
    ASSERT_TRUE(manager.LoadShaderPlugin(SHADERSYNTH_PLUGIN_PATH));
    ExpectWriterOfClass(manager, ShaderManager::SHADER_LANGUAGE_GLSL, typeid(ShaderWriterGLSL));
    ExpectWriterOfClass(manager, ShaderManager::SHADER_LANGUAGE_GLSLES, typeid(ShaderWriterGLSLES));
    ExpectWriterOfClass(manager, ShaderManager::SHADER_LANGUAGE_HLSL, typeid(ShaderWriterHLSL));
    ExpectWriterOfClass(manager, ShaderManager::SHADER_LANGUAGE_HLSL10, typeid(ShaderWriterHLSL10));

    // The plug-in's own entry point, called while the library stays open.
    DynamicLibrary plugin;
    ASSERT_TRUE(plugin.Load(SHADERSYNTH_PLUGIN_PATH));
    auto unload = reinterpret_cast<void (*)()>(plugin.GetSymbol("UnloadShaderGenerator"));
    ASSERT_NE(unload, nullptr);
    unload();
    ExpectNoWriters(manager);

    // Unloading after the entry point has already removed the writers still leaves none, so
    // removing them twice is expected to cause no failure.
    manager.UnloadShaderPlugin();
    ExpectNoWriters(manager);
}

TEST(ShaderSynthPlugin, WritersFromThePluginWriteProgramsThroughTheManager)
{
    ShaderManager manager;
    ASSERT_TRUE(manager.LoadShaderPlugin(SHADERSYNTH_PLUGIN_PATH));
    ShaderProperty property;
    property.useTexcoord0 = true;
    std::string vertex;
    std::string fragment;
    // WritePrograms hands the work to the writer of the given language and reports success. The
    // GLSL header it writes starts with #version 150 and defines lerp as mix.
    ASSERT_TRUE(manager.WritePrograms(ShaderManager::SHADER_LANGUAGE_GLSL, property, vertex, fragment));
    EXPECT_NE(vertex.find("#version 150\n#define lerp mix\n"), std::string::npos) << vertex;
    EXPECT_NE(fragment.find("in vec2 oUv0; \n"), std::string::npos) << fragment;
    // The same property written through HLSL10 gives TEXCOORD semantics; the vertex and fragment
    // strings are reused.
    ASSERT_TRUE(manager.WritePrograms(ShaderManager::SHADER_LANGUAGE_HLSL10, property, vertex, fragment));
    EXPECT_NE(vertex.find("float2 oUv0 : TEXCOORD0; \n"), std::string::npos) << vertex;
    // The manager's destructor unloads the plug-in with its writers still held.
}

TEST(ShaderSynthPlugin, ASecondPluginIsRefusedWhileOneIsLoaded)
{
    ShaderManager manager;
    ASSERT_TRUE(manager.LoadShaderPlugin(SHADERSYNTH_PLUGIN_PATH));
    ShaderWriterBase* glsl = manager.GetShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSL);
    // A second load fails, and the GLSL writer already registered stays as the same pointer.
    EXPECT_FALSE(manager.LoadShaderPlugin(SHADERSYNTH_PLUGIN_PATH));
    EXPECT_EQ(manager.GetShaderWriter(ShaderManager::SHADER_LANGUAGE_GLSL), glsl);
}

TEST(ShaderSynthPlugin, EntryPointsWithoutAShaderManagerDoNothing)
{
    // No manager may be alive here, so the entry points have nothing to register into. The manager
    // built afterwards starts with no writers.
    ASSERT_EQ(ShaderManager::GetSingletonPtr(), nullptr);
    DynamicLibrary plugin;
    ASSERT_TRUE(plugin.Load(SHADERSYNTH_PLUGIN_PATH));
    auto load = reinterpret_cast<void (*)()>(plugin.GetSymbol("LoadShaderGenerator"));
    auto unload = reinterpret_cast<void (*)()>(plugin.GetSymbol("UnloadShaderGenerator"));
    ASSERT_NE(load, nullptr);
    ASSERT_NE(unload, nullptr);
    load();
    unload();
    ShaderManager manager;
    ExpectNoWriters(manager);
}

TEST(ShaderSynthPlugin, ALibraryWithoutTheEntryPointsIsRefused)
{
    ShaderManager manager;
    // The system maths library exports neither entry point, so the load is refused and nothing is
    // registered.
    EXPECT_FALSE(manager.LoadShaderPlugin("libm.so.6"));
    ExpectNoWriters(manager);
}

} // namespace
} // namespace ns_zarn
