#pragma once

#include "Color.h"
#include "GraphicsTypes.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ns_zarn {

class CompositorManager;
class FrameListenerAdapter;
class IFrameListener;
class MaterialManager;
class OgreSystem;
class RenderWindowSet;
class ShaderManager;

// The one entry point of the graphics library: it starts OGRE, keeps the render
// windows and renders their frames.
//
// Render windows: each window renders its scene into a render target of its own
// (OGRE needs an X display: a hidden 1x1 window owns the GL context). The native
// handle text names the Qt view the frame is for; RenderOneFrame called from that
// view's paint event paints the frame onto it with QPainter, and GetFrameImage gives
// the last frame to anyone. Windows made with the preview flag are previews.
//
// Visibility: a window shows an object when the object's mask and the window's mask
// share a bit and no other window owns the object (objects added for a window are
// owned by it). A preview window shows an unowned object only when no ordinary
// window could show it, so scene objects stay out of previews.
//
// Ids: the editor build answers "none" with all bits set, the runtime build with 0;
// both hand out ids from 1 upward.
class GraphicsRoot {
public:
    GraphicsRoot();
    // Shuts down when ShutDown was not called.
    ~GraphicsRoot();
    GraphicsRoot(const GraphicsRoot&) = delete;
    GraphicsRoot& operator=(const GraphicsRoot&) = delete;

    // Start-up: OGRE with the OpenGL render system (every render-system type maps to
    // it), ParticleFX and the image codec, the hidden window and the scene; the
    // shader manager with the shader generator plug-in when it is found. Width and
    // height are the size of windows until they are resized; the two flags are
    // accepted and have no effect. False (logged) when OGRE cannot start, for
    // example without an X display; a second Init while started is refused.
    bool Init(const std::string& name = "test", int renderSystemType = 1, int width = 800, int height = 450,
              bool fullScreen = false, bool verticalSync = false);
    // Tears everything down in order; no OGRE object outlives the OGRE root. The
    // root may be started again afterwards.
    void ShutDown();
    bool IsInitialised() const;

    // A folder whose files OGRE may load by name (textures, scripts).
    bool AddResourcePath(const std::string& path);
    // Indexes the folders added so far; called after each window creation.
    void InitialiseResource();

    // Render windows. The handle text is the view's native window id in decimal.
    // None (logged) before Init.
    uint32_t CreateRenderWindow(const std::string& handleText, uint32_t mask, bool preview = false,
                                bool keepAspect = false);
    // Renders one frame of the window and hands it to its view; false for an
    // unknown window.
    bool RenderOneFrame(uint32_t renderWindow);
    // Renders one frame of every window (the runtime's loop).
    bool RenderOneFrame();
    // Renders one frame of every window and returns; the flag is accepted.
    bool StartRendering(bool loop);
    // The last frame of a window (null image for an unknown window or before its
    // first frame).
    QImage GetFrameImage(uint32_t renderWindow) const;
    // Gives the window a size; without a window id the main window (the first
    // ordinary window, else the first window) is meant. Sizes below 1 become 1.
    bool Resize(int x, int y, int width, int height, uint32_t renderWindow = GRAPHICS_NONE_ID);
    bool SetWindowBackground(const Color& colour, uint32_t renderWindow);
    Color GetWindowBackground(uint32_t renderWindow) const;
    bool SetOverlayEnable(bool enable, uint32_t renderWindow);
    bool GetOverlayEnable(uint32_t renderWindow) const;
    // The handle text of the index-th window made (0 is the first), empty when none.
    std::string GetWindowHandle(uint32_t index) const;

    // Frame listeners are told about each frame the root renders; the root does not
    // own them. A listener added twice is told once.
    void AddFrameListener(IFrameListener* listener);
    void RemoveFrameListener(IFrameListener* listener);

    // The CPU compositor and the material manager the light-map bake draws with.
    CompositorManager* GetCompositorManager() const { return m_Compositor.get(); }
    MaterialManager* GetMaterialManager() const;

private:
    bool RenderWindowFrame(uint32_t renderWindow);

    std::unique_ptr<CompositorManager> m_Compositor;
    std::unique_ptr<OgreSystem> m_Ogre;
    std::unique_ptr<RenderWindowSet> m_Windows;
    std::unique_ptr<ShaderManager> m_ShaderManager;
    std::vector<std::unique_ptr<FrameListenerAdapter>> m_FrameListeners;
    int m_DefaultWidth = 800;
    int m_DefaultHeight = 450;
};

} // namespace ns_zarn
