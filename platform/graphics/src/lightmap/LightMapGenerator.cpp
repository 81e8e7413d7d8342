#include "LightMapGenerator.h"

#include "Compositor.h"
#include "GraphicsLightObject.h"
#include "LightMapRenderable.h"
#include "VeltaneLogSystem.h"

namespace ns_zarn {

namespace {
const char* const LOGGER = "Graphics";
}

void LightMapGenerator::LightMapMethod::SetMapDimension(unsigned int width, unsigned int height) {
    m_width = width;
    m_height = height;
    m_minTriangleHeight = 0.0f;
}

LightMapGenerator::LightMapGenerator() : m_root(new GraphicsRoot()) {}

LightMapGenerator::~LightMapGenerator() {
    // The plug-in's methods must go while its code is still mapped.
    UnloadLightMapPlugin();
    for (auto& entry : m_methods)
        delete entry.second;
    ClearLights();
}

void LightMapGenerator::AddMethod(ENUM_LIGHTMAP_METHOD number, LightMapMethod* method) {
    if (method == nullptr) {
        VELTANE_LOG_ERROR(LOGGER, "A null light-map method for number %d is refused", static_cast<int>(number));
        return;
    }
    RemoveMethod(number);
    method->SetGenerator(this);
    m_methods[number] = method;
}

void LightMapGenerator::RemoveMethod(ENUM_LIGHTMAP_METHOD number) {
    auto found = m_methods.find(number);
    if (found == m_methods.end())
        return;
    delete found->second;
    m_methods.erase(found);
}

LightMapGenerator::LightMapMethod* LightMapGenerator::GetMethod(ENUM_LIGHTMAP_METHOD number) const {
    auto found = m_methods.find(number);
    return found == m_methods.end() ? nullptr : found->second;
}

std::vector<ENUM_LIGHTMAP_METHOD> LightMapGenerator::GetMethodNumbers() const {
    std::vector<ENUM_LIGHTMAP_METHOD> numbers;
    for (const auto& entry : m_methods)
        numbers.push_back(entry.first);
    return numbers;
}

bool LightMapGenerator::LoadLightMapPlugin(const std::string& path) {
    if (m_plugin.IsLoaded()) {
        VELTANE_LOG_ERROR(LOGGER, "A light-map plug-in is loaded already: %s", m_plugin.GetPath().c_str());
        return false;
    }
    if (!m_plugin.Load(path))
        return false;
    auto load = reinterpret_cast<void (*)()>(m_plugin.GetSymbol("LoadGPUModule"));
    auto unload = reinterpret_cast<void (*)()>(m_plugin.GetSymbol("UnloadGPUModule"));
    if (load == nullptr || unload == nullptr) {
        m_plugin.Unload();
        return false;
    }
    m_unloadEntry = unload;
    load();
    return true;
}

void LightMapGenerator::UnloadLightMapPlugin() {
    if (!m_plugin.IsLoaded())
        return;
    if (m_unloadEntry != nullptr)
        m_unloadEntry();
    m_unloadEntry = nullptr;
    m_plugin.Unload();
}

void LightMapGenerator::SetGeometry(const std::vector<Vertex>& vertices, const std::vector<Triangle>& triangles) {
    m_vertices = vertices;
    m_triangles = triangles;
    m_renderables.clear();
}

void LightMapGenerator::AddLight(GraphicsLightObject* light) {
    if (light != nullptr)
        m_lights.push_back(light);
}

void LightMapGenerator::ClearLights() {
    for (GraphicsLightObject* light : m_lights)
        delete light;
    m_lights.clear();
}

std::string LightMapGenerator::GetLightMapName(uint32_t mapIndex) const {
    return mapIndex < m_mapNames.size() ? m_mapNames[mapIndex] : std::string();
}

Ogre::Renderable* LightMapGenerator::GetRenderable(uint32_t mapIndex) {
    // Made from the lists as they stand now: a method may have changed them.
    std::unique_ptr<LightMapRenderable>& renderable = m_renderables[mapIndex];
    renderable.reset(new LightMapRenderable(m_vertices, m_triangles, mapIndex));
    return renderable.get();
}

std::vector<uint32_t> LightMapGenerator::GenerateLightMaps(ENUM_LIGHTMAP_METHOD number, unsigned int width,
                                                           unsigned int height) {
    LightMapMethod* method = GetMethod(number);
    if (method == nullptr) {
        VELTANE_LOG_ERROR(LOGGER, "No light-map method is registered under number %d", static_cast<int>(number));
        return {};
    }
    method->SetMapDimension(width, height);
    method->Prepare();
    return method->Generate();
}

} // namespace ns_zarn
