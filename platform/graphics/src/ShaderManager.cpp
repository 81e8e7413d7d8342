// ShaderManager: the shader writers by language and the shader generator plug-in.
#include "ShaderManager.h"

#include "GLSLDefinitions.h"
#include "GraphicsLog.h"
#include "ShaderWriterBase.h"
#ifdef VELTANE_RUNTIME_BUILD
#include "PluginLocator.h"
#endif

namespace ns_zarn {

namespace {
using PluginEntry = void (*)();
// The plug-in library must export both names; a library that lacks either one is closed again
// without calling anything.
const char* const LOAD_ENTRY = "LoadShaderGenerator";
const char* const UNLOAD_ENTRY = "UnloadShaderGenerator";

PluginEntry FindEntry(const DynamicLibrary& library, const char* name)
{
    // GetSymbol already logs a missing name and returns null, and the cast keeps it null for the
    // checks below.
    return reinterpret_cast<PluginEntry>(library.GetSymbol(name));
}
} // namespace

ShaderManager::~ShaderManager()
{
    // The plug-in goes first, through UnloadShaderPlugin; each writer still in a slot is then
    // deleted and its slot nulled.
    UnloadShaderPlugin();
    for (ShaderWriterBase*& writer : m_Writers) {
        delete writer;
        writer = nullptr;
    }
}

bool ShaderManager::IsKnownLanguage(int language)
{
    // The writer array has SHADER_LANGUAGE_COUNT slots, so any value outside 0 to count - 1, such
    // as an int cast to the enum, is rejected before it can index it.
    return language >= 0 && language < SHADER_LANGUAGE_COUNT;
}

void ShaderManager::AddShaderWriter(ENUM_SHADER_LANGUAGE language, ShaderWriterBase* writer)
{
    if (!IsKnownLanguage(language) || !writer) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Shader writer refused: language %d, writer %p", static_cast<int>(language),
                          static_cast<void*>(writer));
        return;
    }
    // The manager takes ownership: a different writer already in the slot is deleted. Adding the
    // same pointer again keeps it rather than deleting what is about to be stored.
    ShaderWriterBase*& slot = m_Writers[language];
    if (slot != writer)
        delete slot;
    slot = writer;
}

void ShaderManager::RemoveShaderWriter(ENUM_SHADER_LANGUAGE language)
{
    if (!IsKnownLanguage(language))
        return;
    // The manager owns what it was given, so letting go means deleting.
    delete m_Writers[language];
    // Removing an empty slot is harmless, since deleting null does nothing.
    m_Writers[language] = nullptr;
}

ShaderWriterBase* ShaderManager::GetShaderWriter(ENUM_SHADER_LANGUAGE language) const
{
    return IsKnownLanguage(language) ? m_Writers[language] : nullptr;
}

bool ShaderManager::LoadShaderPlugin(const std::string& path)
{
    // Only one generator plug-in at a time: a second load is refused rather than replacing the
    // first.
    if (m_Plugin.IsLoaded()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A shader generator plug-in is loaded already: %s",
                          m_Plugin.GetPath().c_str());
        return false;
    }
    if (!m_Plugin.Load(path))
        return false;
    PluginEntry load = FindEntry(m_Plugin, LOAD_ENTRY);
    PluginEntry unload = FindEntry(m_Plugin, UNLOAD_ENTRY);
    // Both entries must exist so that the plug-in can be unloaded through its own entry later;
    // otherwise the library is closed and neither entry is called.
    if (!load || !unload) {
        m_Plugin.Unload();
        return false;
    }
    m_UnloadEntry = unload;
    // load runs only once both entries are found and the unload entry is kept for
    // UnloadShaderPlugin.
    load();
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "The shader generator plug-in %s is loaded", path.c_str());
    return true;
}

void ShaderManager::UnloadShaderPlugin()
{
    if (!m_Plugin.IsLoaded())
        return;
    // The writers' code lives in the plug-in: they must be gone before it closes.
    m_UnloadEntry();
    m_UnloadEntry = nullptr;
    m_Plugin.Unload();
}

#ifdef VELTANE_RUNTIME_BUILD
bool ShaderManager::LoadDefaultShaderWriter()
{
    if (!m_Plugin.IsLoaded()) {
        // An empty path (no library found) skips loading without a message of its own; the loop
        // below still reports any language left without a writer.
        const std::string path = FindPluginLibrary(DEFAULT_PLUGIN, PLUGIN_KIND);
        if (!path.empty() && !LoadShaderPlugin(path))
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "The shader generator plug-in %s does not load", path.c_str());
    }
    // Succeeds only when every language has a writer, whether it came from the plug-in or from
    // earlier AddShaderWriter calls.
    for (int language = 0; language < SHADER_LANGUAGE_COUNT; ++language)
        if (m_Writers[language] == nullptr) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No default shader writer for language %d", language);
            return false;
        }
    return true;
}
#endif

bool ShaderManager::WritePrograms(ENUM_SHADER_LANGUAGE language, ShaderProperty& property, std::string& vertexProgram,
                                  std::string& fragmentProgram)
{
    ShaderWriterBase* writer = GetShaderWriter(language);
    if (!writer) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No shader writer for language %d", static_cast<int>(language));
        return false;
    }
    // The order ShaderWriterBase asks for: the property, then the vertex and fragment programs,
    // then Reset, so the writer holds no pointer to the caller's property after this returns.
    writer->SetProperty(&property);
    vertexProgram = writer->WriteVertexProgram();
    fragmentProgram = writer->WriteFragmentProgram();
    writer->Reset();
    // Only the two GLSL languages get the definitions that map the snippets' HLSL names.
    if (language == SHADER_LANGUAGE_GLSL || language == SHADER_LANGUAGE_GLSLES) {
        vertexProgram = AddGLSLDefinitions(vertexProgram);
        fragmentProgram = AddGLSLDefinitions(fragmentProgram);
    }
    return true;
}

} // namespace ns_zarn
