// A render window: its render texture, viewport, camera and last frame.
#include "RenderWindow.h"

#include "ViewCamera.h"
#include "PostEffectChain.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/OgreViewport.h>

#include <algorithm>

namespace ns_zarn {

// Width and height are clamped to at least 1, so the aspect ratio that MakeTarget computes never
// divides by zero and the texture never has a zero size. The camera is named after the id, as the
// light and the textures are.
RenderWindow::RenderWindow(uint32_t id, const std::string& handleText, uint32_t mask, bool preview,
                           Ogre::SceneManager* scene, int width, int height)
    : m_Id(id), m_HandleText(handleText), m_Mask(mask), m_Preview(preview), m_Width(std::max(width, 1)),
      m_Height(std::max(height, 1)), m_Scene(scene),
      m_Camera(new ViewCamera(scene, "zarn/window/" + std::to_string(id)))
{
    // MakeTarget attaches the viewport to the camera's Ogre camera, so it must run after m_Camera
    // is built in the initializer list.
    MakeTarget();
    if (!preview)
        return;
    // Only preview windows get a headlight. Ordinary windows keep m_Headlight null, and Render and
    // the destructor test for that.
    m_Headlight = scene->createLight("zarn/window/" + std::to_string(id) + "/light");
    m_Headlight->setType(Ogre::Light::LT_DIRECTIONAL);
    m_Headlight->setDiffuseColour(Ogre::ColourValue(0.9f, 0.9f, 0.9f));
    // It starts hidden so that it lights nothing while other windows render. Render shows it only
    // around this window's own update.
    m_Headlight->setVisible(false);
    // Hung from the camera's parent node, the light moves and turns with the camera.
    m_Camera->GetOgreCamera()->getParentSceneNode()->attachObject(m_Headlight);
}

RenderWindow::~RenderWindow()
{
    // The target goes first because its viewport still refers to the camera, which is reset below.
    DropTarget();
    if (m_Headlight != nullptr)
        m_Scene->destroyLight(m_Headlight);
    // The camera is reset only after the headlight, which hangs from its node, has been destroyed.
    m_Camera.reset();
}

void RenderWindow::MakeTarget()
{
    // The generation counter gives each rebuild a new texture name. For example, window 3 starts
    // with "zarn/window/3/0" and after one resize uses "zarn/window/3/1".
    const std::string name = "zarn/window/" + std::to_string(m_Id) + "/" + std::to_string(m_Generation++);
    m_Texture = Ogre::TextureManager::getSingleton().createManual(
        name, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, m_Width, m_Height, 0, Ogre::PF_BYTE_BGRA, Ogre::TU_RENDERTARGET);
    m_Target = m_Texture->getBuffer()->getRenderTarget();
    // With auto update off, the target is drawn only when Render calls update on it.
    m_Target->setAutoUpdated(false);
    m_Viewport = m_Target->addViewport(m_Camera->GetOgreCamera());
    m_Viewport->setClearEveryFrame(true);
    // Background, mask and overlay state come from the stored fields, so settings made before a
    // resize survive the rebuild of the viewport.
    m_Viewport->setBackgroundColour(Ogre::ColourValue(m_Background.r, m_Background.g, m_Background.b, m_Background.a));
    m_Viewport->setVisibilityMask(m_Mask);
    m_Viewport->setOverlaysEnabled(m_OverlayEnabled);
    m_Camera->SetAspectRatio(float(m_Width) / float(m_Height));
    // The frame is as large as the target at 4 bytes per pixel, which matches the PF_BYTE_BGRA box
    // that Render copies into its bits.
    m_Frame = QImage(m_Width, m_Height, QImage::Format_RGB32);
    m_Frame.fill(Qt::black);
}

void RenderWindow::DropTarget()
{
    // With no texture there is nothing to drop, so a second call does nothing.
    if (!m_Texture)
        return;
    // The post-effect chain is told to forget the viewport before the viewport is removed.
    PostEffectChain::ForgetViewport(m_Viewport);
    m_Target->removeAllViewports();
    Ogre::TextureManager::getSingleton().remove(m_Texture);
    m_Texture.reset();
    m_Target = nullptr;
    m_Viewport = nullptr;
}

void RenderWindow::Resize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The sizes are compared after clamping, so resizing from 1 x 1 to 0 x 0 keeps the current
    // target and does not rebuild it.
    if (width == m_Width && height == m_Height)
        return;
    m_Width = width;
    m_Height = height;
    DropTarget();
    MakeTarget();
}

void RenderWindow::SetBackground(const Color& colour)
{
    m_Background = colour;
    // This needs a viewport, which MakeTarget in the constructor always provides.
    m_Viewport->setBackgroundColour(Ogre::ColourValue(colour.r, colour.g, colour.b, colour.a));
}

void RenderWindow::SetOverlayEnable(bool enable)
{
    m_OverlayEnabled = enable;
    m_Viewport->setOverlaysEnabled(enable);
}

void RenderWindow::Render()
{
    // The headlight is visible only for this window's update, so other windows never see it.
    if (m_Headlight != nullptr)
        m_Headlight->setVisible(true);
    m_Target->update();
    if (m_Headlight != nullptr)
        m_Headlight->setVisible(false);
    // The frame keeps its own buffer: a copy handed out earlier is detached here.
    Ogre::PixelBox box(m_Width, m_Height, 1, Ogre::PF_BYTE_BGRA, m_Frame.bits());
    // The whole target, m_Width x m_Height, is read back into m_Frame's own pixels.
    m_Target->copyContentsToMemory(Ogre::Box(0, 0, m_Width, m_Height), box);
}

} // namespace ns_zarn
