// Test helper: a resource root with the sample meshes as resources.
#pragma once

#include "ResourceManager.h"
#include "TestFolder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {
class CharacterResourceData;
class ResourcePlugin;
} // namespace ns_zarn

namespace ns_zarn::test {

// A resource root with the sample meshes as resources: model group BOX_GROUP (the
// box mesh and a red material) in photo group BOX_PHOTO_GROUP, CHARACTER_GROUP
// (character mesh and skeleton), the ground mesh resource GROUND_MESH, and every
// type the graphics plug-ins serve, all of them installed. The graphics root must be
// started before (the meshes are written through OGRE).
class SampleResourceRoot {
public:
    static constexpr uint32_t BOX_MESH = 1024;
    static constexpr uint32_t GROUND_MESH = 1025;
    static constexpr uint32_t CHARACTER_MESH = 1026;
    static constexpr uint32_t CHARACTER_SKELETON = 1027;
    // Red, lit; part of the box's model group.
    static constexpr uint32_t RED_MATERIAL = 1028;
    static constexpr uint32_t BOX_PHOTO = 1029;
    static constexpr uint32_t BOX_GROUP = 1100;
    static constexpr uint32_t CHARACTER_GROUP = 1101;
    static constexpr uint32_t BOX_PHOTO_GROUP = 1200;

    SampleResourceRoot();
    ~SampleResourceRoot();

    // Gives a character the sample body: component "body" with the part "plain" (the
    // sample character mesh and skeleton), used and made the main component; false
    // when a step fails.
    static bool DressInSampleBody(CharacterResourceData& data);

    // A terrain resource as the editor stores one, written and unloaded: "ramp",
    // 33 x 33 heights over 64 units rising by 0.5 a column (towards +x), or with
    // byRow a row (towards -z), one layer of the texture per scale (blend maps fully
    // on), and the number of waters of that texture. Answers the resource.
    uint32_t StoreRampTerrain(const std::string& texture, const std::vector<float>& layerScales, size_t waters,
                              bool byRow = false);
    // The same with one layer of the texture (scale 3), no water, and the height of
    // each point (column, row) from heightOf; the points lie 2 units apart.
    uint32_t StoreShapedTerrain(const std::string& texture, const std::function<float(uint32_t, uint32_t)>& heightOf);

    ResourceManager& Manager() { return m_Manager; }
    const TestFolder& Folder() const { return m_Folder; }

private:
    uint32_t StoreTerrain(const std::string& texture, const std::vector<float>& layerScales, size_t waters,
                          const std::function<float(uint32_t, uint32_t)>& heightOf);

    TestFolder m_Folder;
    ResourceManager m_Manager;
    std::vector<std::unique_ptr<ResourcePlugin>> m_Plugins;
};

} // namespace ns_zarn::test
