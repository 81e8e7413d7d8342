// Thumbnails of meshes rendered in a scene of their own.
#include "PictureStudio.h"

#include "OgreGuard.h"
#include "PngCodec.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/OgreViewport.h>

#include <algorithm>

namespace ns_zarn {

namespace {
// Normalised, so that in Shoot the camera stands exactly the computed distance back from the
// centre along this line, looking down and forward.
const Ogre::Vector3 VIEW_DIRECTION = Ogre::Vector3(-0.4f, -0.5f, -1.0f).normalisedCopy();
}

// The scene manager is made by root and given back to it in the destructor, so root must outlive
// the studio.
PictureStudio::PictureStudio(Ogre::Root& root) : m_Root(root), m_Scene(root.createSceneManager())
{
    // Ambient light keeps faces turned away from the directional light from going black.
    m_Scene->setAmbientLight(Ogre::ColourValue(0.4f, 0.4f, 0.4f));
    Ogre::Light* light = m_Scene->createLight();
    light->setType(Ogre::Light::LT_DIRECTIONAL);
    Ogre::SceneNode* lightNode = m_Scene->getRootSceneNode()->createChildSceneNode();
    lightNode->attachObject(light);
    lightNode->setDirection(Ogre::Vector3(-0.3f, -1.0f, -0.6f), Ogre::Node::TS_WORLD);
    m_Camera = m_Scene->createCamera("zarn/picture/camera");
    m_Camera->setNearClipDistance(0.01f);
    m_Camera->setFOVy(Ogre::Degree(40.0f));
    m_CameraNode = m_Scene->getRootSceneNode()->createChildSceneNode();
    m_CameraNode->attachObject(m_Camera);
    m_Texture =
        Ogre::TextureManager::getSingleton().createManual("zarn/picture/target", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D,
                                                          SIZE, SIZE, 0, Ogre::PF_BYTE_BGRA, Ogre::TU_RENDERTARGET);
    Ogre::RenderTarget* target = m_Texture->getBuffer()->getRenderTarget();
    // The target renders only when Shoot calls update, not on each frame OGRE renders.
    target->setAutoUpdated(false);
    Ogre::Viewport* viewport = target->addViewport(m_Camera);
    viewport->setBackgroundColour(Ogre::ColourValue(0.2f, 0.22f, 0.26f));
    viewport->setOverlaysEnabled(false);
}

PictureStudio::~PictureStudio()
{
    // The viewport refers to the scene's camera, so it is removed before the texture and the scene
    // manager go.
    m_Texture->getBuffer()->getRenderTarget()->removeAllViewports();
    Ogre::TextureManager::getSingleton().remove(m_Texture);
    m_Texture.reset();
    m_Root.destroySceneManager(m_Scene);
}

QImage PictureStudio::Shoot(const std::vector<std::pair<Ogre::MeshPtr, std::string>>& meshes)
{
    // The null QImage is the result when OGRE fails inside.
    return GuardOgre("Taking a picture", QImage(), [&] {
        std::vector<Ogre::Entity*> shown;
        Ogre::AxisAlignedBox bounds;
        for (const auto& mesh : meshes) {
            Ogre::Entity* entity = m_Scene->createEntity(mesh.first);
            if (!mesh.second.empty())
                entity->setMaterialName(mesh.second);
            // Entities hang on the root node untransformed, so each mesh's own bounds are its
            // bounds in the world.
            m_Scene->getRootSceneNode()->attachObject(entity);
            bounds.merge(mesh.first->getBounds());
            shown.push_back(entity);
        }
        // With no meshes the box stays empty and is not finite, so a unit sphere at the origin is
        // framed; the 0.01 floor keeps a flat or point mesh from putting the camera on the centre.
        const float radius = bounds.isFinite() ? std::max(bounds.getHalfSize().length(), 0.01f) : 1.0f;
        const Ogre::Vector3 centre = bounds.isFinite() ? bounds.getCenter() : Ogre::Vector3::ZERO;
        // The bounding sphere fills the vertical view: with a 40 degree view, radius 1 gives 1 /
        // sin 20°, about 2.92.
        const float distance = radius / Ogre::Math::Sin(m_Camera->getFOVy() * 0.5f);
        m_CameraNode->setPosition(centre - VIEW_DIRECTION * distance);
        m_CameraNode->setDirection(VIEW_DIRECTION, Ogre::Node::TS_WORLD);
        Ogre::RenderTarget* target = m_Texture->getBuffer()->getRenderTarget();
        target->update();
        // RGB32 keeps each pixel as 32 bits 0xffRRGGBB, laid out B, G, R, A in memory on
        // little-endian machines, matching PF_BYTE_BGRA; 128 pixels make 512-byte rows with no
        // padding.
        QImage picture(SIZE, SIZE, QImage::Format_RGB32);
        target->copyContentsToMemory(Ogre::Box(0, 0, SIZE, SIZE),
                                     Ogre::PixelBox(SIZE, SIZE, 1, Ogre::PF_BYTE_BGRA, picture.bits()));
        // Destroyed so that the next shot starts from an empty scene.
        for (Ogre::Entity* entity : shown)
            m_Scene->destroyEntity(entity);
        return picture;
    });
}

std::vector<uint8_t> PictureStudio::ToPng(const QImage& picture)
{
    // The converted rows may be padded, so bytesPerLine is passed as the row stride.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::vector<uint8_t> png;
    if (!EncodeRgbPng(rgb.constBits(), uint32_t(rgb.width()), uint32_t(rgb.height()), size_t(rgb.bytesPerLine()), png))
        png.clear();
    return png;
}

} // namespace ns_zarn
