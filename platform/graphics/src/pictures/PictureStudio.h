// PictureStudio: takes the thumbnails of meshes.
#pragma once

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreTexture.h>

#include <QImage>

#include <string>
#include <vector>

namespace Ogre {
class Camera;
class Root;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace ns_zarn {

// Takes thumbnails: a scene of its own with a light and a camera, where meshes are
// put up, looked at from the front and above, and rendered into a small texture.
class PictureStudio {
public:
    static constexpr int SIZE = 128;

    explicit PictureStudio(Ogre::Root& root);
    ~PictureStudio();
    PictureStudio(const PictureStudio&) = delete;
    PictureStudio& operator=(const PictureStudio&) = delete;

    // A picture of the meshes together, each shown with its material (an empty name
    // keeps the mesh's own). A null image when OGRE fails (logged).
    QImage Shoot(const std::vector<std::pair<Ogre::MeshPtr, std::string>>& meshes);
    // The picture as PNG bytes.
    static std::vector<uint8_t> ToPng(const QImage& picture);

private:
    Ogre::Root& m_Root;
    Ogre::SceneManager* m_Scene;
    Ogre::Camera* m_Camera;
    Ogre::SceneNode* m_CameraNode;
    Ogre::TexturePtr m_Texture;
};

} // namespace ns_zarn
