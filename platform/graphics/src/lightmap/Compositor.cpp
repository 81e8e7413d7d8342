// The CPU compositor: its channels, nodes and the unwrap pass of the light-map bake.
#include "Compositor.h"

#include "GraphicsLog.h"
#include "LightMapRenderable.h"
#include "Material.h"
#include "MaterialManager.h"
#include "PostEffectChain.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ns_zarn {

namespace {
// Each texel holds four floats, red, green, blue and alpha, whatever the texture's pixel format.
constexpr size_t TEXEL_FLOATS = 4;
} // namespace

CompositorTexture::CompositorTexture(uint32_t width, uint32_t height, Ogre::PixelFormat format)
    : m_Width(width), m_Height(height), m_Format(format), m_Texels(size_t(width) * height * TEXEL_FLOATS, 0.0f)
{
}

bool CompositorTexture::CopyContentsToMemory(const Ogre::PixelBox& box, Ogre::RenderTarget::FrameBuffer) const
{
    // Only an exact match in format, width and height, with a depth of one and consecutive memory,
    // is copied, since the texels go over in one block.
    if (box.format != m_Format || box.getWidth() != m_Width || box.getHeight() != m_Height || box.getDepth() != 1 ||
        !box.isConsecutive() || box.data == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "A render texture is copied only into a box of its own size and format");
        return false;
    }
    // Copies width × height × 4 floats: 256 × 256 texels make 1,048,576 bytes.
    std::memcpy(box.data, m_Texels.data(), m_Texels.size() * sizeof(float));
    return true;
}

float* CompositorTexture::GetTexel(uint32_t x, uint32_t y)
{
    // Row-major with no bounds check: x must be below the width and y below the height. In a
    // texture 8 wide, texel (3, 2) starts at float (2 × 8 + 3) × 4 = 76.
    return &m_Texels[(size_t(y) * m_Width + x) * TEXEL_FLOATS];
}

void CompositorTexture::Fill(const Ogre::ColourValue& colour)
{
    for (size_t i = 0; i < m_Texels.size(); i += TEXEL_FLOATS) {
        m_Texels[i] = colour.r;
        m_Texels[i + 1] = colour.g;
        m_Texels[i + 2] = colour.b;
        m_Texels[i + 3] = colour.a;
    }
}

CompositorChannel::CompositorChannel(const CompositorTextureDefinition& definition) : m_Name(definition.name)
{
    // One texture per listed format, all of the definition's size; the list's order gives each
    // texture's index.
    for (Ogre::PixelFormat format : definition.formats)
        m_Textures.emplace_back(new CompositorTexture(definition.width, definition.height, format));
}

CompositorTexture* CompositorChannel::GetTexture(size_t index) const
{
    return index < m_Textures.size() ? m_Textures[index].get() : nullptr;
}

CompositorNode::CompositorNode(const CompositorNodeDef& definition, const CompositorWorkspace* workspace,
                               MaterialManager* materials)
    : m_Name(definition.name), m_TargetName(definition.targetName), m_Passes(definition.passes), m_Workspace(workspace),
      m_Materials(materials)
{
}

void CompositorNode::Render()
{
    // The target is looked up each time: its channel may have been removed since.
    CompositorChannel* target = m_Workspace->FindChannel(m_TargetName);
    if (target == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "Node %s has no channel %s", m_Name.c_str(), m_TargetName.c_str());
        return;
    }
    // Passes run in their listed order. A clear fills every texture of the target, a custom pass
    // unwraps into it, and other pass types do nothing.
    for (const CompositorPassDef* pass : m_Passes) {
        if (pass->type == CompositorPassDef::PASS_CLEAR) {
            for (size_t i = 0; i < target->GetTextureCount(); ++i)
                target->GetTexture(i)->Fill(pass->clearColour);
        } else if (pass->type == CompositorPassDef::PASS_CUSTOM) {
            // The cast holds only because the type says the pass is a custom one.
            DrawUnwrapped(static_cast<const CompositorPassCustomDef&>(*pass), *target);
        }
    }
}

// Rasterises the renderable's triangles at their light-map coordinates: texel (x, y)
// stands for u = x / (W - 1), v = y / (H - 1), and is covered when its point lies in
// the triangle (edges included).
void CompositorNode::DrawUnwrapped(const CompositorPassCustomDef& pass, const CompositorChannel& target)
{
    // Without a material manager there is no material, and the pass is refused.
    Material* material = m_Materials != nullptr ? m_Materials->GetMaterial(pass.materialIndex) : nullptr;
    auto* renderable = dynamic_cast<LightMapRenderable*>(pass.renderable);
    // Texture 0 of the target receives world positions, texture 1 normals.
    CompositorTexture* positions = target.GetTexture(0);
    CompositorTexture* normals = target.GetTexture(1);
    if (material == nullptr || !material->IsUvUnwrap() || !material->IsCreateGBufferPosNormal() ||
        renderable == nullptr || positions == nullptr || normals == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER,
                          "The unwrap pass needs a G-buffer unwrap material, light-map geometry and two targets");
        return;
    }
    const uint32_t width = positions->GetWidth();
    const uint32_t height = positions->GetHeight();
    // Texel spacing divides by width − 1 and height − 1, so each needs at least two texels.
    if (width < 2 || height < 2)
        return;
    // Scales light-map coordinates to texel units: in a texture 256 wide, u = 0.5 lands at x =
    // 127.5.
    const float sx = float(width - 1);
    const float sy = float(height - 1);
    const auto& vertices = renderable->GetVertices();
    for (const LightMapGenerator::Triangle& triangle : renderable->GetTriangles()) {
        // Triangles with a corner index past the vertex list are skipped.
        if (triangle.ix >= vertices.size() || triangle.iy >= vertices.size() || triangle.iz >= vertices.size())
            continue;
        const LightMapGenerator::Vertex* corner[3] = {&vertices[triangle.ix], &vertices[triangle.iy],
                                                      &vertices[triangle.iz]};
        float px[3], py[3];
        for (int k = 0; k < 3; ++k) {
            px[k] = corner[k]->u * sx;
            py[k] = corner[k]->v * sy;
        }
        // Twice the signed area in texel units; its sign is the winding, and a near-zero value
        // marks a degenerate triangle, which is skipped.
        const float area = (px[1] - px[0]) * (py[2] - py[0]) - (px[2] - px[0]) * (py[1] - py[0]);
        if (std::fabs(area) < 1e-12f)
            continue;
        // A tolerance relative to the area, so texels on an edge are not lost to rounding.
        const float epsilon = 1e-4f * std::fabs(area);
        // Only the triangle's bounding box, clamped to the texture, is visited.
        const int x0 = std::max(0, int(std::floor(std::min({px[0], px[1], px[2]}))));
        const int x1 = std::min(int(width) - 1, int(std::ceil(std::max({px[0], px[1], px[2]}))));
        const int y0 = std::max(0, int(std::floor(std::min({py[0], py[1], py[2]}))));
        const int y1 = std::min(int(height) - 1, int(std::ceil(std::max({py[0], py[1], py[2]}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // w0, w1 and w2 are twice the areas of the sub-triangles facing corners 0, 1 and
                // 2. For corners (0,0), (4,0), (0,4) the area is 16; at texel (1,1) w0 = 8, w1 =
                // 4, w2 = 4, giving weights 0.5, 0.25, 0.25, which rebuild (1,1).
                const float w0 = (px[1] - x) * (py[2] - y) - (px[2] - x) * (py[1] - y);
                const float w1 = (px[2] - x) * (py[0] - y) - (px[0] - x) * (py[2] - y);
                const float w2 = area - w0 - w1;
                // Multiplying by the area's sign makes the inside test hold for both windings.
                const float sign = area > 0 ? 1.0f : -1.0f;
                if (w0 * sign < -epsilon || w1 * sign < -epsilon || w2 * sign < -epsilon)
                    continue;
                const float weight[3] = {w0 / area, w1 / area, w2 / area};
                float* position = positions->GetTexel(x, y);
                float* normal = normals->GetTexel(x, y);
                float n[3] = {0, 0, 0};
                // A covered texel is overwritten, so where triangles overlap the last one drawn
                // wins.
                for (int c = 0; c < 3; ++c)
                    position[c] = 0.0f;
                for (int k = 0; k < 3; ++k) {
                    for (int c = 0; c < 3; ++c)
                        position[c] += weight[k] * corner[k]->pos[c];
                    n[0] += weight[k] * corner[k]->nx;
                    n[1] += weight[k] * corner[k]->ny;
                    n[2] += weight[k] * corner[k]->nz;
                }
                // The blended normal is made unit length again; if it cancels out to zero, the
                // normal stays zero.
                const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
                for (int c = 0; c < 3; ++c)
                    normal[c] = length > 0.0f ? n[c] / length : 0.0f;
                // Alpha is set to 1 in both textures for each covered texel; uncovered texels keep
                // what the clear pass left.
                position[3] = 1.0f;
                normal[3] = 1.0f;
            }
        }
    }
}

CompositorChannel* CompositorWorkspace::AddInstantChannel(const CompositorTextureDefinition& definition)
{
    // A channel of the same name is replaced and its textures go with it. Pointers handed out for
    // the old channel no longer hold, while nodes find the new one by name at their next Render.
    m_Channels.erase(std::remove_if(m_Channels.begin(), m_Channels.end(),
                                    [&](const auto& channel) { return channel->GetName() == definition.name; }),
                     m_Channels.end());
    m_Channels.emplace_back(new CompositorChannel(definition));
    return m_Channels.back().get();
}

CompositorChannel* CompositorWorkspace::FindChannel(const std::string& name) const
{
    for (const auto& channel : m_Channels)
        if (channel->GetName() == name)
            return channel.get();
    return nullptr;
}

// The bool is ignored. The target channel must exist now, though Render looks it up again each
// time.
CompositorNode* CompositorWorkspace::AddInstantNode(const CompositorNodeDef& definition, bool)
{
    if (FindChannel(definition.targetName) == nullptr) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No channel %s for node %s", definition.targetName.c_str(),
                          definition.name.c_str());
        return nullptr;
    }
    m_Nodes.emplace_back(new CompositorNode(definition, this, m_Materials));
    return m_Nodes.back().get();
}

template <typename Item>
static void RemoveByName(std::vector<std::unique_ptr<Item>>& items, const std::string& name, const char* what)
{
    // Only the first item with the name is removed; when none is found, it is logged and nothing
    // changes.
    auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item->GetName() == name; });
    if (found == items.end()) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "No instant %s named %s", what, name.c_str());
        return;
    }
    items.erase(found);
}

void CompositorWorkspace::RemoveInstantNode(const std::string& name)
{
    RemoveByName(m_Nodes, name, "node");
}

void CompositorWorkspace::RemoveInstantChannel(const std::string& name)
{
    RemoveByName(m_Channels, name, "channel");
}

// Builds a workspace with the material manager; screen effects are switched on the given chain.
CompositorManager::CompositorManager(MaterialManager* materials, PostEffectChain* effects)
    : m_Workspace(new CompositorWorkspace(materials)), m_Effects(effects)
{
}

void CompositorManager::SetCompositorEffect(const std::string& name, bool on)
{
    PostEffectChain::Effect effect;
    // An unknown effect name is logged and switches nothing.
    if (!PostEffectChain::EffectByName(name, effect)) {
        VELTANE_LOG_ERROR(GRAPHICS_LOGGER, "There is no screen effect named %s", name.c_str());
        return;
    }
    m_Effects->SetEnabled(effect, on);
}

bool CompositorManager::GetCompositorEffect(const std::string& name) const
{
    PostEffectChain::Effect effect;
    // An unknown name reads as off.
    return PostEffectChain::EffectByName(name, effect) && m_Effects->IsEnabled(effect);
}

} // namespace ns_zarn
