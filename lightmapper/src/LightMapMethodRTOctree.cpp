// LightMapMethodRTOctree: light maps by ray tracing over an octree from a G-buffer.
#include "LightMapMethodRTOctree.h"

#include "Compositor.h"
#include "GpuRecords.h"
#include "GraphicsLightObject.h"
#include "GraphicsLog.h"
#include "KdTree.h"
#include "KernelRun.h"
#include "LightMapJob.h"
#include "LightMapSaving.h"
#include "MaterialManager.h"
#include "OctreeKernel.h"
#include "TriangleOctree.h"

#include <OGRE/OgreLight.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ns_zarn {

namespace {
// Four floats a texel in each G-buffer, which is a PF_FLOAT32_RGBA texel of 16 bytes. The same
// count sizes each octree node box below.
constexpr size_t TEXEL_FLOATS = 4;
// RayTracing splits each light's texels into about this many kernel launches. A 256 x 256 map
// gives chunks of 512 texels.
constexpr unsigned int LAUNCHES_PER_LIGHT = 128;

// Packs one light for the kernel, zeroing the struct first so any field not set below is 0. pos
// carries w = 0 with the direction of travel for a directional light, and w = 1 with the derived
// position otherwise. dir is the travel direction, a spot's direction, or the position again for a
// point light.
LightInfo MakeLightInfo(const GraphicsLightObject& object)
{
    const Ogre::Light& light = *object.GetLight();
    LightInfo info;
    std::memset(&info, 0, sizeof(info));
    const Ogre::ColourValue colour = light.getDiffuseColour();
    // Luminance of the diffuse colour, kept in spotlight_params[3]. Pure white gives 0.3 + 0.59 +
    // 0.11 = 1.0 and pure red gives 0.3.
    const float lum = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
    const Ogre::Vector3 direction = light.getDerivedDirection();
    // Lights that are not spots keep cone cosines {1, 0} and falloff 0.
    const float noSpot[3] = {1.0f, 0.0f, 0.0f};
    std::copy(noSpot, noSpot + 3, info.spotlight_params);
    if (object.GetType() == GraphicsLightObject::TYPE_DIRECTIONAL) {
        const float travel[4] = {direction.x, direction.y, direction.z, 0.0f};
        std::copy(travel, travel + 4, info.pos);
        std::copy(travel, travel + 3, info.dir);
    } else {
        const Ogre::Vector3 position = light.getDerivedPosition(false);
        const float point[4] = {position.x, position.y, position.z, 1.0f};
        std::copy(point, point + 4, info.pos);
        std::copy(point, point + 3, info.dir);
        if (object.GetType() == GraphicsLightObject::TYPE_SPOT) {
            const float spotDirection[3] = {direction.x, direction.y, direction.z};
            std::copy(spotDirection, spotDirection + 3, info.dir);
            // The cone angles are full angles, so half of each is taken. Inner 30 and outer 40
            // degrees give cos 15° ≈ 0.966 and cos 20° ≈ 0.940.
            info.spotlight_params[0] = std::cos(0.5f * light.getSpotlightInnerAngle().valueRadians());
            info.spotlight_params[1] = std::cos(0.5f * light.getSpotlightOuterAngle().valueRadians());
            info.spotlight_params[2] = light.getSpotlightFalloff();
        }
    }
    // The fourth component of dir is 1 for every light type, set after the branches have filled
    // the first three.
    info.dir[3] = 1.0f;
    info.spotlight_params[3] = lum;
    // Attenuation is passed as range, constant, linear and quadratic terms, in that order.
    const float attenuation[4] = {light.getAttenuationRange(), light.getAttenuationConstant(),
                                  light.getAttenuationLinear(), light.getAttenuationQuadric()};
    std::copy(attenuation, attenuation + 4, info.attenuation);
    return info;
}

// Maps a light value to a 16-bit texel. Values of 0 or less give 0, values above 1 clamp to 65535,
// and 0.5 gives 32767 because the cast truncates 32767.5.
uint16_t ToSixteenBits(float value)
{
    if (!(value > 0.0f)) // NaN too
        return 0;
    return static_cast<uint16_t>(std::min(value, 1.0f) * 65535.0f);
}
} // namespace

const char* const LightMapMethodRTOctree::UNWRAP_MATERIAL = "Zarn/Unwrap";
const char* const LightMapMethodRTOctree::TARGET_NAME = "Zarn/CPURayTracingTarget";
const char* const LightMapMethodRTOctree::NODE_NAME = "CpuRayTracingNode";

// Renders a G-buffer for each needed map so Generate can light it. Old buffers are dropped first,
// so a map whose rendering fails has no entry and Generate marks it not made.
void LightMapMethodRTOctree::Prepare()
{
    m_PositionMaps.clear();
    m_NormalMaps.clear();
    MaterialManager* materials = MaterialManager::GetSingletonPtr();
    if (materials == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No material manager: the G-buffers are not rendered");
        return;
    }
    // The unwrap material is created on first use, with UV unwrapping and position/normal G-buffer
    // output, and is found by name on later calls.
    Material* material = materials->GetMaterial(UNWRAP_MATERIAL);
    if (material == nullptr) {
        material = materials->Create(UNWRAP_MATERIAL);
        material->SetUvUnwrap(true, false);
        material->SetCreateGBufferPosNormal(true);
        material->Retain();
        material->Reload();
    }
    m_UnwrapMaterialIndex = material->GetIndex();
    // Checked at 16 bytes a texel with no device. A zero side or a buffer above 4 GiB stops here
    // and leaves every map without a G-buffer.
    if (!MapSizeIsUsable(m_Width, m_Height, TEXEL_FLOATS * sizeof(float), nullptr))
        return;
    // Maps are rendered in index order, and maps not in the need list get no G-buffer.
    const std::set<uint32_t> need = m_Generator->GetNeedLightList();
    for (uint32_t m = 0; m < m_Generator->GetLightMapCount(); ++m)
        if (need.count(m) != 0)
            GenerateMap(m);
}

// Renders one map's G-buffer: a two-texture float target, a clear pass, then the map's renderable
// drawn with the unwrap material. Texture 0 is then read into m_PositionMaps and texture 1 into
// m_NormalMaps.
void LightMapMethodRTOctree::GenerateMap(uint32_t mapIndex)
{
    GraphicsRoot* root = m_Generator->GetGraphicsRoot();
    // Workspace 0 of the root's compositor is used. With no root or no workspace nothing is
    // rendered and the map gets no entry.
    CompositorWorkspace* workspace = root != nullptr ? root->GetCompositorManager()->GetWorkspace(0) : nullptr;
    if (workspace == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No compositor workspace: light map %u has no G-buffer", mapIndex);
        return;
    }
    CompositorTextureDefinition texture;
    texture.name = TARGET_NAME;
    texture.width = m_Width;
    texture.height = m_Height;
    // Index 0 is the position texture and index 1 the normal texture, matching the read-back order
    // below.
    texture.formats = {Ogre::PF_FLOAT32_RGBA, Ogre::PF_FLOAT32_RGBA};
    CompositorChannel* channel = workspace->AddInstantChannel(texture);

    CompositorPassDef clear(CompositorPassDef::PASS_CLEAR, 0, Ogre::ColourValue::Black);
    CompositorPassCustomDef unwrap(m_Generator->GetRenderable(mapIndex), m_UnwrapMaterialIndex);
    CompositorNodeDef definition;
    definition.name = NODE_NAME;
    definition.targetName = TARGET_NAME;
    // The clear pass runs before the unwrap pass, so texels the map's triangles do not cover read
    // back as zero in x, y and z.
    definition.passes = {&clear, &unwrap};
    // If the node cannot be added, no G-buffer entries are made and only the channel is removed.
    if (CompositorNode* node = workspace->AddInstantNode(definition, false)) {
        node->Render();
        const size_t floats = size_t(m_Width) * m_Height * TEXEL_FLOATS;
        // operator[] creates the entries here, so a map has entries only once its node was added
        // and rendered.
        std::vector<float>* targets[2] = {&m_PositionMaps[mapIndex], &m_NormalMaps[mapIndex]};
        for (size_t i = 0; i < 2; ++i) {
            // Sized and zeroed before the copy to width x height x 4 floats, so 64 x 64 texels
            // take 16384 floats.
            targets[i]->assign(floats, 0.0f);
            Ogre::PixelBox box(m_Width, m_Height, 1, Ogre::PF_FLOAT32_RGBA, targets[i]->data());
            CompositorTexture* buffer = channel->GetTexture(i)->GetBuffer(0, 0);
            // A failed read leaves an empty vector, which Generate's size check turns into
            // LIGHTMAP_NOT_MADE.
            if (!buffer->CopyContentsToMemory(box, Ogre::RenderTarget::FB_AUTO))
                targets[i]->clear();
        }
        // The node is removed before the channel it renders into.
        workspace->RemoveInstantNode(NODE_NAME);
    }
    workspace->RemoveInstantChannel(TARGET_NAME);
}

// Lights every needed map from the G-buffers Prepare made at the same size, then saves it. The
// result has one entry a map in index order: SaveLightMap's value or LIGHTMAP_NOT_MADE.
std::vector<uint32_t> LightMapMethodRTOctree::Generate()
{
    // The octree is built once from the whole scene and is shared by every map's rays.
    TriangleOctree octree;
    octree.InitTreeTopDown(m_Generator->GetVertexList(), m_Generator->GetTriangleList());
    const std::set<uint32_t> need = m_Generator->GetNeedLightList();
    const size_t floats = size_t(m_Width) * m_Height * TEXEL_FLOATS;
    std::vector<uint32_t> result;
    for (uint32_t m = 0; m < m_Generator->GetLightMapCount(); ++m) {
        if (need.count(m) == 0) {
            result.push_back(LIGHTMAP_NOT_MADE);
            continue;
        }
        auto positions = m_PositionMaps.find(m);
        auto normals = m_NormalMaps.find(m);
        // Both buffers must exist and hold exactly width x height x 4 floats, so a map rendered at
        // another size or after a failed read is refused. floats == 0 catches a zero side.
        if (positions == m_PositionMaps.end() || normals == m_NormalMaps.end() || positions->second.size() != floats ||
            normals->second.size() != floats || floats == 0) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Light map %u has no G-buffer of its size: it is not made", m);
            result.push_back(LIGHTMAP_NOT_MADE);
            continue;
        }
        // One 16-bit value a texel, zero until RayTracing fills it.
        std::vector<uint16_t> out(size_t(m_Width) * m_Height, 0);
        const bool lit = RayTracing(octree, positions->second, normals->second, out);
        // The G-buffers are erased whatever the outcome, so each is used once and the memory is
        // released map by map.
        m_PositionMaps.erase(positions);
        m_NormalMaps.erase(normals);
        if (!lit) {
            VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Light map %u is not saved: the OpenCL job failed", m);
            result.push_back(LIGHTMAP_NOT_MADE);
            continue;
        }
        // The pixels are copied into a malloc'd buffer that SaveLightMap receives, and it is not
        // freed here. A failed allocation marks the map not made without a log.
        auto* buffer = static_cast<uint16_t*>(std::malloc(out.size() * sizeof(uint16_t)));
        if (buffer == nullptr) {
            result.push_back(LIGHTMAP_NOT_MADE);
            continue;
        }
        std::memcpy(buffer, out.data(), out.size() * sizeof(uint16_t));
        result.push_back(SaveLightMap(m_Generator, m, m_Width, m_Height, buffer, PIXEL_FORMAT_L16));
    }
    VELTANE_LOG_INFO(GRAPHICS_LOGGER, "Lightmap Method RTOctree Complete");
    return result;
}

// Copies the octree and the lights into flat arrays, then runs ray_trace light by light, in chunks
// of texels, into res. res is converted to 16 bits only when every step succeeded.
bool LightMapMethodRTOctree::RayTracing(const TriangleOctree& octree, const std::vector<float>& positions,
                                        const std::vector<float>& normals, std::vector<uint16_t>& out)
{
    const unsigned int texels = unsigned(out.size());
    const std::vector<GraphicsLightObject*>& lights = m_Generator->GetLightList();
    if (lights.empty() || octree.GetTriangleList().empty())
        return true; // nothing lights a texel: the map stays 0
    std::vector<KdTree::VertexD> vertices(octree.GetVertexList().size());
    // This is a byte copy that reads vertices.size() x sizeof(VertexD) bytes. The octree's vertex
    // type must therefore match KdTree::VertexD in size and layout.
    std::memcpy(vertices.data(), octree.GetVertexList().data(), vertices.size() * sizeof(KdTree::VertexD));
    std::vector<KdTree::TriangleD> triangles;
    for (const LightMapGenerator::Triangle& t : octree.GetTriangleList())
        triangles.push_back(KdTree::TriangleD{t.ix, t.iy, t.iz});
    // Local copies of the tree tables, whose data pointers the kernel buffers below are made from.
    std::vector<uint32_t> nodeMap = octree.GetNodeMap();
    std::vector<uint32_t> nextNodeMap = octree.GetNextNodeMap();
    std::vector<float> boxMin = octree.GetNodeBoxMin();
    std::vector<float> boxMax = octree.GetNodeBoxMax();
    std::vector<uint32_t> triNum = octree.GetTriangleNumberMap();
    std::vector<uint32_t> triOffset = octree.GetTriangleOffsetMap();
    std::vector<uint32_t> lookTable = octree.GetTriangleLookTable();
    std::vector<LightInfo> lightList;
    for (const GraphicsLightObject* light : lights)
        lightList.push_back(MakeLightInfo(*light));
    // res starts at 0, and its buffer is the only read-write one handed to the kernel.
    std::vector<float> res(texels, 0.0f);
    std::vector<float> positionCopy = positions;
    std::vector<float> normalCopy = normals;
    // These are the kernel's first scalar arguments; the loops below change them through Update
    // before each launch.
    int num = int(texels);
    int idxOffset = 0;
    int lightIndex = 0;
    int lastOffset = int(octree.GetLastOffset());
    // The node and leaf counts set the byte sizes of the per-node and per-leaf buffers: four
    // floats a node for each box corner, and one uint32 a leaf.
    const uint64_t nodes = octree.GetNodeCount();
    const uint64_t leaves = octree.GetLeafCount();

    // Init runs before the size check so the check can ask the open device. Destroy is called
    // afterwards on every path, also when Init failed.
    OpenCLUtil* cl = OpenCLUtil::GetSingletonPtr();
    bool ok = cl->Init() && MapSizeIsUsable(m_Width, m_Height, TEXEL_FLOATS * sizeof(float), cl);
    if (ok) {
        KernelRun run(*cl, OCTREE_RAY_TRACE_SOURCE, "ray_trace");
        const auto readOnly = OpenCLUtil::MEMORY_READ_ONLY;
        namespace Argument = OctreeRayTraceArgument;
        run.SetArguments(
            {BufferArgument(Argument::POSITIONS, readOnly, positionCopy.size() * sizeof(float), positionCopy.data()),
             BufferArgument(Argument::NORMALS, readOnly, normalCopy.size() * sizeof(float), normalCopy.data()),
             BufferArgument(Argument::VERTICES, readOnly, vertices.size() * sizeof(KdTree::VertexD), vertices.data()),
             BufferArgument(Argument::TRIANGLES, readOnly, triangles.size() * sizeof(KdTree::TriangleD),
                            triangles.data()),
             BufferArgument(Argument::NODE_MAP, readOnly, nodes * sizeof(uint32_t), nodeMap.data()),
             BufferArgument(Argument::NEXT_NODE_MAP, readOnly, nodes * sizeof(uint32_t), nextNodeMap.data()),
             BufferArgument(Argument::NODE_BOX_MIN, readOnly, nodes * TEXEL_FLOATS * sizeof(float), boxMin.data()),
             BufferArgument(Argument::NODE_BOX_MAX, readOnly, nodes * TEXEL_FLOATS * sizeof(float), boxMax.data()),
             BufferArgument(Argument::TRIANGLE_NUMBERS, readOnly, leaves * sizeof(uint32_t), triNum.data()),
             BufferArgument(Argument::TRIANGLE_OFFSETS, readOnly, leaves * sizeof(uint32_t), triOffset.data()),
             BufferArgument(Argument::TRIANGLE_LOOK_TABLE, readOnly, lookTable.size() * sizeof(uint32_t),
                            lookTable.data()),
             BufferArgument(Argument::LIGHTS, readOnly, lightList.size() * sizeof(LightInfo), lightList.data()),
             BufferArgument(Argument::RESULT, OpenCLUtil::MEMORY_READ_WRITE, res.size() * sizeof(float), res.data()),
             ValueArgument(Argument::NUM, num), ValueArgument(Argument::INDEX_OFFSET, idxOffset),
             ValueArgument(Argument::LIGHT_INDEX, lightIndex), ValueArgument(Argument::LAST_OFFSET, lastOffset)});
        // About LAUNCHES_PER_LIGHT launches a light, at least one texel each.
        const unsigned int chunk = std::max(1u, texels / LAUNCHES_PER_LIGHT);
        // The loops stop at the first failed step, since run.Ok() is tested before each light and
        // each chunk.
        for (size_t l = 0; l < lightList.size() && run.Ok(); ++l) {
            lightIndex = int(l);
            run.Update(ValueArgument(Argument::LIGHT_INDEX, lightIndex));
            for (unsigned int offset = 0; offset < texels && run.Ok(); offset += chunk) {
                // NUM is the chunk's end index, not its length. With 1000 texels and chunks of 7,
                // the last launch has offset 994 and NUM 1000, and every launch still requests
                // chunk work items.
                num = int(std::min(offset + chunk, texels));
                idxOffset = int(offset);
                run.Update(ValueArgument(Argument::NUM, num));
                run.Update(ValueArgument(Argument::INDEX_OFFSET, idxOffset));
                // The second argument is true only for the last chunk of the last light.
                run.Launch(chunk, l + 1 == lightList.size() && offset + chunk >= texels);
            }
        }
        ok = run.Ok();
    }
    cl->Destroy();
    // out is written only on success. On failure it keeps its zeros and Generate marks the map not
    // made.
    if (ok)
        for (unsigned int i = 0; i < texels; ++i)
            out[i] = ToSixteenBits(res[i]);
    return ok;
}

} // namespace ns_zarn
