// LensFlare: pictures strung along the line from the sun to the middle of the view.
#pragma once

#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre {
class Camera;
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace ns_zarn {

// One part of a lens flare: a picture at a place on the line from the sun (0) to
// the middle of the view (1) and beyond, its width and height in shares of the
// view's height.
struct LensFlarePart {
    std::string picture;
    float position = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A lens flare: its parts, drawn over the scene (added to what lies behind) while
// the sun shows in the view. The sun stands where the scene's first directional
// light comes from. Previews show no flare.
class LensFlare {
public:
    LensFlare(Ogre::SceneManager* scene, uint32_t id);
    ~LensFlare();
    LensFlare(const LensFlare&) = delete;
    LensFlare& operator=(const LensFlare&) = delete;

    uint32_t GetId() const { return m_Id; }
    void AddPart(const LensFlarePart& part);
    // False for an index past the last part.
    bool EditPart(uint32_t index, const LensFlarePart& part);
    bool RemovePart(uint32_t index);
    const std::vector<LensFlarePart>& GetParts() const { return m_Parts; }

    // Before a window draws: the parts laid out for its camera and the sun's
    // direction (where the light shines to), or hidden.
    void PrepareWindow(bool preview, const Ogre::Camera& camera, const Ogre::Vector3& sunDirection);
    // Whether the last window drawn showed the flare.
    bool IsShown() const { return m_Shown; }

private:
    std::string PartMaterial(size_t part) const;
    void MakeMaterials();

    Ogre::SceneManager* m_Scene;
    uint32_t m_Id;
    std::vector<LensFlarePart> m_Parts;
    size_t m_Materials = 0;
    Ogre::ManualObject* m_Quads = nullptr;
    Ogre::SceneNode* m_Node = nullptr;
    bool m_Shown = false;
};

} // namespace ns_zarn
