// TerrainBrush: the one brush of the terrain, its settings and its outline in the view.
#pragma once

#include "TerrainGrid.h"

#include <OGRE/OgreVector.h>

#include <functional>

namespace Ogre {
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace ns_zarn {

// The brush: its settings (kept whether or not a terrain exists), where it stands
// on the ground and whether it is shown. The outline follows the ground while the
// brush is shown and stands on the terrain; previews never show it.
class TerrainBrush {
public:
    TerrainBrush() = default;
    ~TerrainBrush();
    TerrainBrush(const TerrainBrush&) = delete;
    TerrainBrush& operator=(const TerrainBrush&) = delete;

    // Each false for a value the brush does not know (kept as it was).
    bool SetOperation(int operation);
    bool SetSize(unsigned size);
    bool SetSpeed(float speed);
    bool SetShape(int shape);
    bool SetStyle(int style);
    int GetOperation() const { return m_Operation; }
    // Across, in world units.
    unsigned GetSize() const { return m_Size; }
    float GetSpeed() const { return m_Speed; }
    int GetShape() const { return m_Shape; }
    int GetStyle() const { return m_Style; }

    void SetShown(bool shown);
    bool IsShown() const { return m_Shown; }
    void Place(const Ogre::Vector3& ground);
    void Unplace();
    bool IsPlaced() const { return m_Placed; }
    const Ogre::Vector3& GetPosition() const { return m_Position; }

    // The brush on a grid of that many points along a terrain of that world size,
    // centred at the terrain-space point (0..1 along both sides).
    BrushStamp StampOn(uint32_t gridSize, float worldSize, float terrainX, float terrainY) const;

    // The outline's OGRE objects live between Start and Stop.
    void Start(Ogre::SceneManager* scene);
    void Stop();
    // Draws the outline again on the ground the function gives (world x, z to y).
    void Draw(const std::function<float(float x, float z)>& groundHeight);
    // Shows the outline in the window about to be drawn, or not.
    void PrepareWindow(bool preview);

private:
    int m_Operation = BUSH_OPERATION_RAISE;
    unsigned m_Size = 10;
    float m_Speed = 0.0f;
    int m_Shape = BUSH_TYPE_RING;
    int m_Style = BUSH_STYLE_SOLID;
    bool m_Shown = false;
    bool m_Placed = false;
    Ogre::Vector3 m_Position = Ogre::Vector3::ZERO;
    Ogre::SceneManager* m_Scene = nullptr;
    Ogre::ManualObject* m_Outline = nullptr;
    Ogre::SceneNode* m_Node = nullptr;
};

} // namespace ns_zarn
