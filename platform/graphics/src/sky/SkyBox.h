// SkyBox: one box of pictures drawn around the camera behind everything.
#pragma once

#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre {
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace ns_zarn {

// A box of pictures around the camera: six faces in the order right, left, top,
// bottom, front, back (front is towards negative z), or one picture wrapped around
// the four sides (front, right, back, left, a quarter each, its top row over the
// box and its bottom row under it). Drawn in the given render queue without depth,
// unlit and without fog; a box drawn later may be see-through where its pictures
// are.
class SkyBox {
public:
    SkyBox(Ogre::SceneManager* scene, const std::string& name, uint8_t renderQueue, bool seeThrough);
    ~SkyBox();
    SkyBox(const SkyBox&) = delete;
    SkyBox& operator=(const SkyBox&) = delete;

    // One or six pictures OGRE can find; false (logged, the box as it was) otherwise.
    bool Show(const std::vector<std::string>& faces, float distance);
    void Hide();
    bool IsShown() const { return m_Shown; }
    const std::vector<std::string>& GetFaces() const { return m_Faces; }
    float GetDistance() const { return m_Distance; }

    // Turned about the up axis.
    void SetAngle(float radians);
    float GetAngle() const { return m_Angle; }
    // Before a window draws: centred on its camera and drawn inside its far clip
    // distance, or hidden in previews.
    void PrepareWindow(bool preview, const Ogre::Vector3& camera, float farClip);

private:
    void Draw();
    std::string FaceMaterial(size_t face) const;

    Ogre::SceneManager* m_Scene;
    std::string m_Name;
    uint8_t m_RenderQueue;
    bool m_SeeThrough;
    Ogre::ManualObject* m_Box = nullptr;
    Ogre::SceneNode* m_Node = nullptr;
    std::vector<std::string> m_Faces;
    float m_Distance = 0.0f;
    float m_Angle = 0.0f;
    bool m_Shown = false;
};

} // namespace ns_zarn
