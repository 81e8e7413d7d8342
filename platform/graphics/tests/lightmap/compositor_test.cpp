// Tests of the CPU compositor and its unwrap pass.
#include "Compositor.h"
#include "LightMapGenerator.h"
#include "MaterialManager.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

using Vertex = LightMapGenerator::Vertex;
using Triangle = LightMapGenerator::Triangle;

// A unit quad at z = 2 whose light-map coordinates are its x and y, as two triangles
// of map 0, and one triangle of map 1 elsewhere.
void MakeQuadScene(LightMapGenerator& generator)
{
    // Each vertex gives a position, then the normal that the tests read back, then two light-map
    // coordinates. The last number of a triangle is its map, which is why the third triangle
    // belongs to map 1.
    std::vector<Vertex> vertices = {{{0, 0, 2}, 0, 0, 1, 0, 0}, {{1, 0, 2}, 0, 0, 1, 1, 0}, {{1, 1, 2}, 0, 0, 1, 1, 1},
                                    {{0, 1, 2}, 0, 0, 1, 0, 1}, {{5, 5, 5}, 1, 0, 0, 0, 0}, {{5, 6, 5}, 1, 0, 0, 1, 0},
                                    {{5, 5, 6}, 1, 0, 0, 0, 1}};
    std::vector<Triangle> triangles = {{0, 1, 2, 0}, {0, 2, 3, 0}, {4, 5, 6, 1}};
    generator.SetGeometry(vertices, triangles);
    generator.SetLightMapNames({"quad", "other"});
}

struct GBuffer {
    std::vector<float> positions;
    std::vector<float> normals;
};

// Builds an unwrap material that writes position and normal, makes a channel with two float
// targets, and renders a clear followed by a draw of one map's renderable. It then reads both
// targets back and removes the node and the channel.
GBuffer RenderUnwrapped(LightMapGenerator& generator, uint32_t map, uint32_t width, uint32_t height)
{
    MaterialManager* materials = generator.GetGraphicsRoot()->GetMaterialManager();
    Material* material = materials->Create("Unwrap");
    material->SetUvUnwrap(true, false);
    material->SetCreateGBufferPosNormal(true);
    CompositorWorkspace* workspace = generator.GetGraphicsRoot()->GetCompositorManager()->GetWorkspace(0);
    CompositorTextureDefinition texture;
    texture.name = "target";
    texture.width = width;
    texture.height = height;
    // Two formats give two textures: index 0 receives positions and index 1 normals.
    texture.formats = {Ogre::PF_FLOAT32_RGBA, Ogre::PF_FLOAT32_RGBA};
    CompositorChannel* channel = workspace->AddInstantChannel(texture);
    CompositorPassDef clear(CompositorPassDef::PASS_CLEAR, 0, Ogre::ColourValue::Black);
    CompositorPassCustomDef draw(generator.GetRenderable(map), material->GetIndex());
    CompositorNodeDef node;
    node.name = "node";
    node.targetName = "target";
    // The clear runs first, so texels that no triangle of the map covers read as zero.
    node.passes = {&clear, &draw};
    workspace->AddInstantNode(node, false)->Render();
    GBuffer result;
    std::vector<float>* outputs[2] = {&result.positions, &result.normals};
    for (size_t i = 0; i < 2; ++i) {
        // The output is prefilled with -1, so a copy that writes nothing shows up as -1 rather
        // than as a plausible zero.
        outputs[i]->assign(size_t(width) * height * 4, -1.0f);
        Ogre::PixelBox box(width, height, 1, Ogre::PF_FLOAT32_RGBA, outputs[i]->data());
        EXPECT_TRUE(channel->GetTexture(i)->GetBuffer(0, 0)->CopyContentsToMemory(box, Ogre::RenderTarget::FB_AUTO));
    }
    // Removing the node and the channel must leave the workspace empty, as the counts below check.
    workspace->RemoveInstantNode("node");
    workspace->RemoveInstantChannel("target");
    EXPECT_EQ(workspace->GetInstantNodeCount(), 0u);
    EXPECT_EQ(workspace->GetInstantChannelCount(), 0u);
    return result;
}

TEST(Compositor, UnwrapPassWritesWorldPositionAndNormalAtLightMapTexels)
{
    LightMapGenerator generator;
    MakeQuadScene(generator);
    GBuffer buffer = RenderUnwrapped(generator, 0, 5, 5);
    for (uint32_t y = 0; y < 5; ++y) {
        for (uint32_t x = 0; x < 5; ++x) {
            const float* p = &buffer.positions[(y * 5 + x) * 4];
            const float* n = &buffer.normals[(y * 5 + x) * 4];
            // On a 5 x 5 map over the unit quad, texel x lands at x / 4. For example, x = 4 gives
            // 1.0, so the edge texels sit on the quad's edges.
            EXPECT_NEAR(p[0], x / 4.0f, 1e-5f);
            EXPECT_NEAR(p[1], y / 4.0f, 1e-5f);
            EXPECT_NEAR(p[2], 2.0f, 1e-5f);
            EXPECT_FLOAT_EQ(n[2], 1.0f);
        }
    }
}

TEST(Compositor, TexelsOutsideTheMapsTrianglesStayCleared)
{
    LightMapGenerator generator;
    MakeQuadScene(generator);
    // Map 1 covers the lower-left half only: (1, 1) of a 3 x 3 map lies on its edge,
    // (2, 2) outside it.
    GBuffer buffer = RenderUnwrapped(generator, 1, 3, 3);
    // The map 1 triangle has the normal (1, 0, 0), so the covered texel (1, 1) reads 1 in its
    // first component.
    EXPECT_FLOAT_EQ(buffer.normals[(1 * 3 + 1) * 4 + 0], 1.0f);
    for (int c = 0; c < 3; ++c) {
        // Texel (2, 2) is outside the triangle, so it keeps the clear colour, black, which is
        // zero.
        EXPECT_EQ(buffer.positions[(2 * 3 + 2) * 4 + c], 0.0f);
        EXPECT_EQ(buffer.normals[(2 * 3 + 2) * 4 + c], 0.0f);
    }
}

// Adding a node whose target is unknown returns null. Removing by a name that belongs to a
// channel, not a node, leaves the node count unchanged.
TEST(Compositor, RemovingUnknownNamesChangesNothingAndCopiesCheckTheBox)
{
    MaterialManager materials;
    CompositorWorkspace workspace(&materials);
    CompositorTextureDefinition texture;
    texture.name = "target";
    texture.width = 2;
    texture.height = 2;
    texture.formats = {Ogre::PF_FLOAT32_RGBA};
    CompositorChannel* channel = workspace.AddInstantChannel(texture);
    CompositorNodeDef node;
    node.name = "node";
    node.targetName = "missing";
    EXPECT_EQ(workspace.AddInstantNode(node, false), nullptr);
    node.targetName = "target";
    ASSERT_NE(workspace.AddInstantNode(node, false), nullptr);
    workspace.RemoveInstantNode("target");
    EXPECT_EQ(workspace.GetInstantNodeCount(), 1u);
    workspace.RemoveInstantNode("node");
    EXPECT_EQ(workspace.GetInstantNodeCount(), 0u);

    std::vector<float> small(4 * 4);
    // A 1 x 1 box is refused for a 2 x 2 texture, and so is a box of the right size in a byte
    // format.
    Ogre::PixelBox wrongSize(1, 1, 1, Ogre::PF_FLOAT32_RGBA, small.data());
    EXPECT_FALSE(channel->GetTexture(0)->CopyContentsToMemory(wrongSize, Ogre::RenderTarget::FB_AUTO));
    Ogre::PixelBox wrongFormat(2, 2, 1, Ogre::PF_BYTE_RGBA, small.data());
    EXPECT_FALSE(channel->GetTexture(0)->CopyContentsToMemory(wrongFormat, Ogre::RenderTarget::FB_AUTO));
    // A channel made with one format has no buffer at index 1.
    EXPECT_EQ(channel->GetTexture(0)->GetBuffer(1, 0), nullptr);
}

} // namespace
} // namespace ns_zarn
