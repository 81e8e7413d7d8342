// Test helper: a resource root for "texture/png" resources, a light-map generator and the bake scenes.
#pragma once

#include "GraphicsLightObject.h"
#include "Image.h"
#include "ImageSerializer.h"
#include "LightMapGenerator.h"
#include "PngCodec.h"
#include "Resource.h"
#include "ResourceManager.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ns_zarn::test {

// A resource root that stores "texture/png" resources, a light-map generator, and
// the scenes the bake tests use. Maps are read back from the PNG files on disk.
class BakeFixture : public ::testing::Test {
protected:
    using Vertex = LightMapGenerator::Vertex;
    using Triangle = LightMapGenerator::Triangle;
    // The id a bake gives a map it could not make.
    static constexpr uint32_t NOT_MADE = 0xFFFFFFFF;

    BakeFixture()
    {
        WriteWholeFile(m_Root / "ResourceScript.script",
                       R"({ "ResourceType" : { "texture/png" : 13, "note" : 9 },
                            "ResourceFileSystem" : { "permanent" : { "texture/png" : "lightmaps" } } })");
        m_Manager.Initilize(m_Root.Path());
        m_Manager.AddResourceSerializer(&m_Serializer);
    }
    ~BakeFixture() override
    {
        m_Generator.reset();
        m_Manager.Uninitilize(true);
    }

    // Appends a quad (two triangles) whose map coordinates run over the whole map.
    static void AddQuad(std::vector<Vertex>& vertices, std::vector<Triangle>& triangles, const float corner[3],
                        const float edgeU[3], const float edgeV[3], const float normal[3], uint32_t map)
    {
        const uint32_t first = uint32_t(vertices.size());
        for (int i = 0; i < 4; ++i) {
            const float u = (i == 1 || i == 2) ? 1.0f : 0.0f;
            const float v = (i >= 2) ? 1.0f : 0.0f;
            Vertex vertex;
            for (int k = 0; k < 3; ++k)
                vertex.pos[k] = corner[k] + u * edgeU[k] + v * edgeV[k];
            vertex.nx = normal[0];
            vertex.ny = normal[1];
            vertex.nz = normal[2];
            vertex.u = u;
            vertex.v = v;
            vertices.push_back(vertex);
        }
        triangles.push_back({first, first + 1, first + 2, map});
        triangles.push_back({first, first + 2, first + 3, map});
    }

    // The analytic scene: the unit floor z = 0 (map 0, u = x, v = y) and above it, at
    // z = 0.5, a quad over [0.25, 0.75]^2 facing up (map 1).
    void MakeFloorAndOccluder()
    {
        std::vector<Vertex> vertices;
        std::vector<Triangle> triangles;
        const float up[3] = {0, 0, 1};
        const float floor[3] = {0, 0, 0}, unitX[3] = {1, 0, 0}, unitY[3] = {0, 1, 0};
        AddQuad(vertices, triangles, floor, unitX, unitY, up, 0);
        const float quad[3] = {0.25f, 0.25f, 0.5f}, halfX[3] = {0.5f, 0, 0}, halfY[3] = {0, 0.5f, 0};
        AddQuad(vertices, triangles, quad, halfX, halfY, up, 1);
        m_Generator->SetGeometry(vertices, triangles);
        m_Generator->SetLightMapNames({"floor", "occluder"});
        m_Generator->SetNeedLightList({0, 1});
    }

    GraphicsLightObject* AddDirectionalLight(float x, float y, float z)
    {
        auto* light = new GraphicsLightObject("sun", GraphicsLightObject::TYPE_DIRECTIONAL);
        light->SetDirection(Vector3(x, y, z));
        m_Generator->AddLight(light);
        return light;
    }

    std::string MapPath(uint32_t id)
    {
        Resource* resource = m_Manager.GetResource(id);
        return resource != nullptr ? m_Root / resource->GetFileRelativePath() : std::string();
    }

    // The map of that resource as stored on disk, or null.
    std::unique_ptr<Image> ReadMap(uint32_t id)
    {
        const std::string bytes = ReadWholeFile(MapPath(id));
        return std::unique_ptr<Image>(DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }

    template <typename Texel>
    static Texel At(const Image& image, uint32_t x, uint32_t y)
    {
        return static_cast<const Texel*>(image.GetDataPointer())[size_t(y) * image.GetWidth() + x];
    }

    TestFolder m_Root;
    ResourceManager m_Manager;
    ImageSerializer m_Serializer;
    std::unique_ptr<LightMapGenerator> m_Generator = std::make_unique<LightMapGenerator>();
};

} // namespace ns_zarn::test
