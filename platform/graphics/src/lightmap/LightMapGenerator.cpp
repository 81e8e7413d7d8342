// LightMapGenerator: the bake's methods, geometry, lights and light-map names.
#include "LightMapGenerator.h"

#include "Compositor.h"
#include "GraphicsLightObject.h"
#include "GraphicsLog.h"
#include "LazySingleton.h"
#include "LightMapRenderable.h"
#include "PluginLocator.h"

namespace ns_zarn {

namespace {
// File name of the GPU plug-in that LoadGpuMethod searches for.
const char* const GPU_PLUGIN = "libGpuLightmapper.so";
}

void LightMapGenerator::LightMapMethod::SetMapDimension(unsigned int width, unsigned int height)
{
    m_Width = width;
    m_Height = height;
    // A new size resets the minimum triangle height.
    m_MinTriangleHeight = 0.0f;
}

LightMapGenerator::LightMapGenerator() : m_Root(new GraphicsRoot()) {}

LightMapGenerator* LightMapGenerator::GetSingletonPtr()
{
    return LazySingleton<LightMapGenerator>();
}

LightMapGenerator::~LightMapGenerator()
{
    // The plug-in's methods must go while its code is still mapped.
    UnloadLightMapPlugin();
    // Methods and lights are owned here and deleted.
    for (auto& entry : m_Methods)
        delete entry.second;
    ClearLights();
}

void LightMapGenerator::AddMethod(ENUM_LIGHTMAP_METHOD number, LightMapMethod* method)
{
    if (method == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A null light-map method for number %d is refused",
                          static_cast<int>(number));
        return;
    }
    // A method already under the number is deleted and replaced; the generator takes ownership of
    // the new one.
    RemoveMethod(number);
    method->SetGenerator(this);
    m_Methods[number] = method;
}

void LightMapGenerator::RemoveMethod(ENUM_LIGHTMAP_METHOD number)
{
    auto found = m_Methods.find(number);
    if (found == m_Methods.end())
        return;
    delete found->second;
    m_Methods.erase(found);
}

LightMapGenerator::LightMapMethod* LightMapGenerator::GetMethod(ENUM_LIGHTMAP_METHOD number) const
{
    auto found = m_Methods.find(number);
    return found == m_Methods.end() ? nullptr : found->second;
}

std::vector<ENUM_LIGHTMAP_METHOD> LightMapGenerator::GetMethodNumbers() const
{
    std::vector<ENUM_LIGHTMAP_METHOD> numbers;
    for (const auto& entry : m_Methods)
        numbers.push_back(entry.first);
    return numbers;
}

bool LightMapGenerator::LoadLightMapPlugin(const std::string& path)
{
    // Only one plug-in at a time; a second load is refused and logged.
    if (m_Plugin.IsLoaded()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A light-map plug-in is loaded already: %s", m_Plugin.GetPath().c_str());
        return false;
    }
    if (!m_Plugin.Load(path))
        return false;
    auto load = reinterpret_cast<void (*)()>(m_Plugin.GetSymbol("LoadGPUModule"));
    auto unload = reinterpret_cast<void (*)()>(m_Plugin.GetSymbol("UnloadGPUModule"));
    // Both entry points are needed; without either, the library is unloaded again.
    if (load == nullptr || unload == nullptr) {
        m_Plugin.Unload();
        return false;
    }
    // Kept so the plug-in's own unload runs before its library goes.
    m_UnloadEntry = unload;
    load();
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "The GPU light-map plug-in %s is loaded", path.c_str());
    return true;
}

bool LightMapGenerator::LoadGpuMethod()
{
    // A second engine of the same process finds the methods there already.
    if (m_Plugin.IsLoaded())
        return true;
    // An empty path means the library was not found.
    const std::string path = FindPluginLibrary(GPU_PLUGIN, "GPU light-map");
    return !path.empty() && LoadLightMapPlugin(path);
}

void LightMapGenerator::UnloadLightMapPlugin()
{
    if (!m_Plugin.IsLoaded())
        return;
    // Calls the plug-in's own unload before the library is unmapped.
    if (m_UnloadEntry != nullptr)
        m_UnloadEntry();
    m_UnloadEntry = nullptr;
    m_Plugin.Unload();
}

void LightMapGenerator::SetGeometry(const std::vector<Vertex>& vertices, const std::vector<Triangle>& triangles)
{
    m_Vertices = vertices;
    m_Triangles = triangles;
    // Renderables built from the old lists are dropped.
    m_Renderables.clear();
}

void LightMapGenerator::AddLight(GraphicsLightObject* light)
{
    // Null is ignored; the generator takes ownership and deletes the light in ClearLights.
    if (light != nullptr)
        m_Lights.push_back(light);
}

void LightMapGenerator::ClearLights()
{
    for (GraphicsLightObject* light : m_Lights)
        delete light;
    m_Lights.clear();
}

std::string LightMapGenerator::GetLightMapName(uint32_t mapIndex) const
{
    // An empty name for an index past the list.
    return mapIndex < m_MapNames.size() ? m_MapNames[mapIndex] : std::string();
}

Ogre::Renderable* LightMapGenerator::GetRenderable(uint32_t mapIndex)
{
    // Made from the lists as they stand now: a method may have changed them.
    std::unique_ptr<LightMapRenderable>& renderable = m_Renderables[mapIndex];
    // Each call replaces the renderable for that index, so a pointer from an earlier call no
    // longer holds.
    renderable.reset(new LightMapRenderable(m_Vertices, m_Triangles, mapIndex));
    return renderable.get();
}

// Sets the map size, prepares, then generates, in that order; an unregistered number is logged and
// gives an empty list.
std::vector<uint32_t> LightMapGenerator::GenerateLightMaps(ENUM_LIGHTMAP_METHOD number, unsigned int width,
                                                           unsigned int height)
{
    LightMapMethod* method = GetMethod(number);
    if (method == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No light-map method is registered under number %d",
                          static_cast<int>(number));
        return {};
    }
    method->SetMapDimension(width, height);
    method->Prepare();
    return method->Generate();
}

} // namespace ns_zarn
