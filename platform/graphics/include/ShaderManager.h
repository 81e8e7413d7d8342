// ShaderManager: one shader writer per target language, from the shader generator plug-in.
#pragma once

#include "DynamicLibrary.h"
#include "Singleton.h"

#include <array>
#include <string>

namespace ns_zarn {

class ShaderWriterBase;
struct ShaderProperty;

// Holds one shader writer per target language. The writers come from the shader
// generator plug-in, which registers them when its LoadShaderGenerator runs.
class ShaderManager : public Singleton<ShaderManager> {
public:
    // A fixed underlying type: an unknown value that a caller passes is one the
    // code handles, not undefined behaviour.
    enum ENUM_SHADER_LANGUAGE : int {
        SHADER_LANGUAGE_HLSL10 = 0,
        SHADER_LANGUAGE_HLSL = 1,
        SHADER_LANGUAGE_GLSL = 2,
        SHADER_LANGUAGE_GLSLES = 3,
        SHADER_LANGUAGE_COUNT = 4
    };

    ShaderManager() = default;
    // Unloads the plug-in (if any) and deletes every writer still held.
    ~ShaderManager();

    // The manager owns the writer from here on; a writer held before for the same
    // language is deleted. A null writer or an unknown language is refused (logged).
    void AddShaderWriter(ENUM_SHADER_LANGUAGE language, ShaderWriterBase* writer);
    // Deletes the writer held for the language, if any.
    void RemoveShaderWriter(ENUM_SHADER_LANGUAGE language);
    // The writer for the language, or null.
    ShaderWriterBase* GetShaderWriter(ENUM_SHADER_LANGUAGE language) const;

    // Opens the shader generator plug-in at path and calls its LoadShaderGenerator.
    // False (logged) when the library or one of its two entry points is missing, or
    // when a plug-in is loaded already.
    bool LoadShaderPlugin(const std::string& path);
    // Calls the plug-in's UnloadShaderGenerator and closes the library.
    void UnloadShaderPlugin();
    // The shader generator plug-in the library ships with, built on this build of the
    // library (a process must not hold the other build's libraries as well).
#ifdef VELTANE_RUNTIME_BUILD
    static constexpr const char* DEFAULT_PLUGIN = "libShaderSynthRuntime.so";
#else
    static constexpr const char* DEFAULT_PLUGIN = "libShaderSynth.so";
#endif
    // What the plug-in is, in the line logged when it is missing.
    static constexpr const char* PLUGIN_KIND = "shader generator";
#ifdef VELTANE_RUNTIME_BUILD
    // Loads DEFAULT_PLUGIN from beside the program when no plug-in is loaded yet;
    // true when a writer is held for every language, false (logged) otherwise.
    bool LoadDefaultShaderWriter();
#endif

    // Writes the vertex and fragment program of one pass with the language's writer
    // and resets the writer. GLSL and GLSL ES programs receive the definitions their
    // fixed snippets need (see GLSLDefinitions.h). False (logged) without a writer.
    bool WritePrograms(ENUM_SHADER_LANGUAGE language, ShaderProperty& property, std::string& vertexProgram,
                       std::string& fragmentProgram);

private:
    static bool IsKnownLanguage(int language);

    std::array<ShaderWriterBase*, SHADER_LANGUAGE_COUNT> m_Writers{};
    DynamicLibrary m_Plugin;
    void (*m_UnloadEntry)() = nullptr;
};

} // namespace ns_zarn
