// LightMapGenerator: gathers a light-map bake's geometry and lights and runs the bake's method.
#pragma once

#include "DynamicLibrary.h"
#include "Singleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Ogre {
class Renderable;
}

namespace ns_zarn {

class GraphicsLightObject;
class GraphicsRoot;
class LightMapRenderable;
class VeltaneWorkQueue;

enum ENUM_LIGHTMAP_METHOD {
    LIGHTMAP_METHOD_NONE = 0,
    LIGHTMAP_METHOD_CPU = 1,
    LIGHTMAP_METHOD_RAYTRACING = 2,
    LIGHTMAP_METHOD_RTOCTREE = 3,
    LIGHTMAP_METHOD_RADIOSITY = 4
};

// Gathers the geometry and lights of a light-map bake and hands them to the method
// registered for the bake's method number. Methods come from plug-ins; the
// generator owns them once added.
class LightMapGenerator : public Singleton<LightMapGenerator> {
public:
    // One vertex of the light-map geometry: the layout the GPU records copy bytewise.
    struct Vertex {
        float pos[3];
        float nx, ny, nz;
        float u, v;
    };
    // Three indices into the vertex list and the light map the triangle belongs to.
    struct Triangle {
        uint32_t ix, iy, iz;
        uint32_t mapIndex;
    };

    class LightMapMethod {
    public:
        LightMapMethod() = default;
        LightMapMethod(const LightMapMethod&) = default;
        LightMapMethod& operator=(const LightMapMethod&) = default;
        virtual ~LightMapMethod() = default;
        virtual void SetMapDimension(unsigned int width, unsigned int height);
        virtual void Prepare() = 0;
        // One entry a light map, in map order: its resource id or 0xFFFFFFFF.
        virtual std::vector<uint32_t> Generate() = 0;

        unsigned int GetWidth() const { return m_Width; }
        unsigned int GetHeight() const { return m_Height; }
        void SetGenerator(LightMapGenerator* generator) { m_Generator = generator; }

    protected:
        unsigned int m_Width = 0;
        unsigned int m_Height = 0;
        // Triangle parts thinner than this (in map coordinates) are not drawn.
        float m_MinTriangleHeight = 0.0f;
        LightMapGenerator* m_Generator = nullptr;
    };

    static constexpr uint32_t INVALID_MAP_ID = 0xFFFFFFFF;

    LightMapGenerator();
    // Unloads the plug-in, then deletes every method and light still held.
    ~LightMapGenerator();
    LightMapGenerator(const LightMapGenerator&) = delete;
    LightMapGenerator& operator=(const LightMapGenerator&) = delete;

    // The living generator; one is made on first use, so it exists without a root.
    static LightMapGenerator* GetSingletonPtr();
    static LightMapGenerator& GetSingleton() { return *GetSingletonPtr(); }

    // Methods by number. The generator owns an added method; one held before under
    // the same number is deleted. A null method is refused (logged).
    void AddMethod(ENUM_LIGHTMAP_METHOD number, LightMapMethod* method);
    void RemoveMethod(ENUM_LIGHTMAP_METHOD number);
    LightMapMethod* GetMethod(ENUM_LIGHTMAP_METHOD number) const;
    std::vector<ENUM_LIGHTMAP_METHOD> GetMethodNumbers() const;

    // Opens the light-map plug-in and calls its LoadGPUModule; false (logged) when the
    // library or an entry point is missing or a plug-in is loaded already.
    bool LoadLightMapPlugin(const std::string& path);
    // Calls UnloadGPUModule and closes the library.
    void UnloadLightMapPlugin();
    // Loads the GPU light-map plug-in from beside the program unless it is loaded;
    // false (logged) when it is not there or does not load.
    bool LoadGpuMethod();

    // The work queue bakes run on (the caller's; null runs them at once). It must
    // outlive the shut-down of the graphics root that bakes on it.
    void SetWorkQueue(VeltaneWorkQueue* queue) { m_WorkQueue = queue; }
    VeltaneWorkQueue* GetWorkQueue() const { return m_WorkQueue; }

    // Geometry and lights of the next bake.
    void SetGeometry(const std::vector<Vertex>& vertices, const std::vector<Triangle>& triangles);
    std::vector<Vertex>& GetVertexList() { return m_Vertices; }
    std::vector<Triangle>& GetTriangleList() { return m_Triangles; }
    // The generator owns the lights it is given.
    void AddLight(GraphicsLightObject* light);
    void ClearLights();
    const std::vector<GraphicsLightObject*>& GetLightList() const { return m_Lights; }

    // One resource name a light map; the count of names is the map count.
    void SetLightMapNames(const std::vector<std::string>& names) { m_MapNames = names; }
    uint32_t GetLightMapCount() const { return static_cast<uint32_t>(m_MapNames.size()); }
    std::string GetLightMapName(uint32_t mapIndex) const;
    void SetNeedLightList(const std::set<uint32_t>& need) { m_NeedMaps = need; }
    std::set<uint32_t> GetNeedLightList() const { return m_NeedMaps; }

    // The geometry of one light map as something the compositor can draw; it stays
    // valid until the geometry changes or the generator is deleted.
    Ogre::Renderable* GetRenderable(uint32_t mapIndex);
    GraphicsRoot* GetGraphicsRoot() const { return m_Root.get(); }

    // One bake: SetMapDimension, Prepare and Generate of the method registered under
    // the number. Empty (logged) when no such method is held.
    std::vector<uint32_t> GenerateLightMaps(ENUM_LIGHTMAP_METHOD number, unsigned int width, unsigned int height);

private:
    std::map<ENUM_LIGHTMAP_METHOD, LightMapMethod*> m_Methods;
    std::vector<Vertex> m_Vertices;
    std::vector<Triangle> m_Triangles;
    std::vector<GraphicsLightObject*> m_Lights;
    std::vector<std::string> m_MapNames;
    std::set<uint32_t> m_NeedMaps;
    std::map<uint32_t, std::unique_ptr<LightMapRenderable>> m_Renderables;
    std::unique_ptr<GraphicsRoot> m_Root;
    DynamicLibrary m_Plugin;
    void (*m_UnloadEntry)() = nullptr;
    VeltaneWorkQueue* m_WorkQueue = nullptr;
};

} // namespace ns_zarn
