// The started graphics root the graphics readers' fuzz targets feed their inputs to.
#pragma once

#include "FuzzScratchFolder.h"
#include "GraphicsRoot.h"
#include "ResourceManager.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace ns_zarn {

class ResourcePlugin;

// The graphics library started once per process, as the editor starts it: OGRE with
// its render system (an X display is needed: run the targets under xvfb-run), one
// small window, and a resource root in a scratch folder with the sample meshes and
// skeleton (box 1024, character 1026 and 1027), a red material (1028), the box's
// model group (1100) and one resource of each kind the fuzz inputs go into. Each
// input is written over its resource's file; Reset takes away all an input made.
class GraphicsFuzzRoot {
public:
    static constexpr uint32_t BOX_MESH = 1024;
    static constexpr uint32_t CHARACTER_MESH = 1026;
    static constexpr uint32_t CHARACTER_SKELETON = 1027;
    static constexpr uint32_t RED_MATERIAL = 1028;
    static constexpr uint32_t BOX_GROUP = 1100;
    // The resources the inputs go into; the skinned character shows the character
    // mesh on INPUT_SKELETON.
    static constexpr uint32_t INPUT_MESH = 1040;
    static constexpr uint32_t INPUT_SKELETON = 1041;
    static constexpr uint32_t INPUT_MATERIAL = 1042;
    static constexpr uint32_t INPUT_PARTICLE = 1043;
    static constexpr uint32_t INPUT_CHARACTER = 1044;
    static constexpr uint32_t INPUT_EFFECT = 1045;
    static constexpr uint32_t SKINNED_CHARACTER = 1046;

    // The one root of the process, started on first use; without it (no X display)
    // the target cannot run, and says so and aborts rather than pass unseen.
    static GraphicsFuzzRoot& Get();

    GraphicsRoot& Root() { return m_Root; }
    ResourceManager& Resources() { return m_Resources; }

    // The bytes become the resource's file, read again at its next use.
    void Write(uint32_t resource, const uint8_t* data, size_t size);
    // Renders one frame of the window.
    void Frame();
    // Removes every object, and the meshes, skeletons and materials made from the
    // resources, so the next input starts from the files alone.
    void Reset();

    ~GraphicsFuzzRoot();

private:
    GraphicsFuzzRoot() = default;
    bool Start();

    FuzzScratchFolder m_Folder{"graphics-reader-fuzz"};
    GraphicsRoot m_Root;
    ResourceManager m_Resources;
    std::vector<std::unique_ptr<ResourcePlugin>> m_Plugins;
    uint32_t m_Window = 0;
};

} // namespace ns_zarn
