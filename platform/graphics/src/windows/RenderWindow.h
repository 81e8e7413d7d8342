// RenderWindow: one render window, its texture, viewport, camera and last frame.
#pragma once

#include "Color.h"

#include <OGRE/OgreTexture.h>

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>

namespace Ogre {
class Light;
class RenderTarget;
class SceneManager;
class Viewport;
} // namespace Ogre

namespace ns_zarn {

class ViewCamera;

// One render window: a render texture of the view's size with one viewport, the
// camera that looks through it, and the last frame read back from it. A preview
// window lights what it shows with a light of its own shining from its camera (the
// scene's lights stay out of previews); the light shines only while it renders.
class RenderWindow {
public:
    RenderWindow(uint32_t id, const std::string& handleText, uint32_t mask, bool preview, Ogre::SceneManager* scene,
                 int width, int height);
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    uint32_t GetId() const { return m_Id; }
    const std::string& GetHandleText() const { return m_HandleText; }
    uint32_t GetMask() const { return m_Mask; }
    bool IsPreview() const { return m_Preview; }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    ViewCamera& GetCamera() const { return *m_Camera; }
    Ogre::RenderTarget* GetTarget() const { return m_Target; }
    Ogre::Viewport* GetViewport() const { return m_Viewport; }

    // Sizes below 1 become 1.
    void Resize(int width, int height);
    void SetBackground(const Color& colour);
    const Color& GetBackground() const { return m_Background; }
    void SetOverlayEnable(bool enable);
    bool GetOverlayEnable() const { return m_OverlayEnabled; }

    // Renders the target and reads the frame back.
    void Render();
    const QImage& GetFrame() const { return m_Frame; }
    // The last frame, to draw on before it is handed out.
    QImage& GetFrameForDrawing() { return m_Frame; }

private:
    void MakeTarget();
    void DropTarget();

    uint32_t m_Id;
    std::string m_HandleText;
    uint32_t m_Mask;
    bool m_Preview;
    int m_Width;
    int m_Height;
    unsigned m_Generation = 0;
    Color m_Background = Color::BLACK;
    bool m_OverlayEnabled = true;
    Ogre::SceneManager* m_Scene;
    std::unique_ptr<ViewCamera> m_Camera;
    Ogre::Light* m_Headlight = nullptr;
    Ogre::TexturePtr m_Texture;
    Ogre::RenderTarget* m_Target = nullptr;
    Ogre::Viewport* m_Viewport = nullptr;
    QImage m_Frame;
};

} // namespace ns_zarn
