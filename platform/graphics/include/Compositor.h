// A compositor on the CPU that draws the light-map bake's G-buffers.
#pragma once
// A compositor on the CPU: instant channels of render textures and nodes of clear and
// unwrap passes, as the light-map bake draws its G-buffers. The screen effects drawn
// on the GPU (PostEffectChain) are switched through it by name.

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgrePixelFormat.h>
#include <OGRE/OgreRenderTarget.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The bake reaches the compositor through the graphics root.
#include "GraphicsRoot.h"
#include "Singleton.h"

namespace Ogre {
class Renderable;
}

namespace ns_zarn {

class MaterialManager;
class PostEffectChain;

// Definition of a channel of render textures, all of one size.
struct CompositorTextureDefinition {
    std::string name;
    uint32_t width = 0;
    uint32_t height = 0;
    float widthFactor = 1.0f;
    float heightFactor = 1.0f;
    // One render texture for each entry, in this order.
    std::vector<Ogre::PixelFormat> formats;
    uint32_t fsaa = 0;
    int32_t depthBufferId = -1;
    uint32_t preferDepthTexture = 0;
};

// One pass of a node. A clear pass fills every texture of the target with the colour.
struct CompositorPassDef {
    enum PASS_TYPE { PASS_CLEAR = 0, PASS_CUSTOM = 1 };
    CompositorPassDef(uint32_t passType, uint32_t passIdentifier, const Ogre::ColourValue& colour)
        : type(passType), identifier(passIdentifier), clearColour(colour)
    {
    }
    virtual ~CompositorPassDef() = default;
    uint32_t type;
    uint32_t identifier;
    Ogre::ColourValue clearColour;
};

// Draws one renderable with one material. With a G-buffer unwrap material the
// renderable's triangles are drawn at their light-map coordinates, writing the
// world position into texture 0 and the normal into texture 1.
struct CompositorPassCustomDef : CompositorPassDef {
    CompositorPassCustomDef(Ogre::Renderable* drawn, uint32_t material)
        : CompositorPassDef(PASS_CUSTOM, 0, Ogre::ColourValue::Black), renderable(drawn), materialIndex(material)
    {
    }
    Ogre::Renderable* renderable;
    uint32_t materialIndex;
};

// A node: its passes, run in order into the channel named by targetName. The
// caller owns the pass records.
struct CompositorNodeDef {
    std::string name;
    std::string targetName;
    std::vector<CompositorPassDef*> passes;
};

// Texels of one render texture in CPU memory.
class CompositorTexture {
public:
    CompositorTexture(uint32_t width, uint32_t height, Ogre::PixelFormat format);
    uint32_t GetWidth() const { return m_Width; }
    uint32_t GetHeight() const { return m_Height; }
    Ogre::PixelFormat GetFormat() const { return m_Format; }
    // This texture stands for its one face and mip level; others give null.
    CompositorTexture* GetBuffer(uint32_t face, uint32_t mipmap) { return face == 0 && mipmap == 0 ? this : nullptr; }
    // Copies the texels into the box, which must have the texture's size and format;
    // false (logged) otherwise.
    bool CopyContentsToMemory(const Ogre::PixelBox& box, Ogre::RenderTarget::FrameBuffer buffer) const;
    float* GetTexel(uint32_t x, uint32_t y);
    void Fill(const Ogre::ColourValue& colour);

private:
    uint32_t m_Width;
    uint32_t m_Height;
    Ogre::PixelFormat m_Format;
    std::vector<float> m_Texels;
};

class CompositorChannel {
public:
    explicit CompositorChannel(const CompositorTextureDefinition& definition);
    const std::string& GetName() const { return m_Name; }
    size_t GetTextureCount() const { return m_Textures.size(); }
    CompositorTexture* GetTexture(size_t index) const;

private:
    std::string m_Name;
    std::vector<std::unique_ptr<CompositorTexture>> m_Textures;
};

class CompositorWorkspace;

class CompositorNode {
public:
    CompositorNode(const CompositorNodeDef& definition, const CompositorWorkspace* workspace,
                   MaterialManager* materials);
    virtual ~CompositorNode() = default;
    // Runs the passes once.
    virtual void Render();
    const std::string& GetName() const { return m_Name; }

private:
    void DrawUnwrapped(const CompositorPassCustomDef& pass, const CompositorChannel& target);

    std::string m_Name;
    std::string m_TargetName;
    std::vector<CompositorPassDef*> m_Passes;
    const CompositorWorkspace* m_Workspace;
    MaterialManager* m_Materials;
};

// Instant channels and nodes: made for one render, removed by name afterwards.
class CompositorWorkspace {
public:
    explicit CompositorWorkspace(MaterialManager* materials) : m_Materials(materials) {}
    // A channel of the same name is replaced.
    CompositorChannel* AddInstantChannel(const CompositorTextureDefinition& definition);
    // Null (logged) when the node's target channel does not exist.
    CompositorNode* AddInstantNode(const CompositorNodeDef& definition, bool autoUpdate);
    // Both log a name that is not held and change nothing then.
    void RemoveInstantNode(const std::string& name);
    void RemoveInstantChannel(const std::string& name);
    CompositorChannel* FindChannel(const std::string& name) const;
    size_t GetInstantNodeCount() const { return m_Nodes.size(); }
    size_t GetInstantChannelCount() const { return m_Channels.size(); }

private:
    MaterialManager* m_Materials;
    std::vector<std::unique_ptr<CompositorChannel>> m_Channels;
    std::vector<std::unique_ptr<CompositorNode>> m_Nodes;
};

// The graphics root's compositor: the CPU workspace of the light-map bake, and the
// switches of the screen effects the root draws with OGRE's compositors.
class CompositorManager : public Singleton<CompositorManager> {
public:
    CompositorManager(MaterialManager* materials, PostEffectChain* effects);
    // Workspace 0 always exists; other indices give null.
    CompositorWorkspace* GetWorkspace(uint32_t index) const { return index == 0 ? m_Workspace.get() : nullptr; }
    // Screen effects by name: "SSAO" (ambient occlusion) and "BLOOM"; other names
    // are logged and change nothing. Kept before the root starts.
    void SetCompositorEffect(const std::string& name, bool on);
    bool GetCompositorEffect(const std::string& name) const;

private:
    std::unique_ptr<CompositorWorkspace> m_Workspace;
    PostEffectChain* m_Effects;
};

} // namespace ns_zarn
