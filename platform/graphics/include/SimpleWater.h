// SimpleWater: a textured, flowing, see-through water plane over the terrain.
#pragma once

#include "TerrainData.h"
#include "Vector2.h"
#include "Vector3.h"

#include <cstdint>
#include <string>

namespace Ogre {
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre

namespace ns_zarn {

class GraphicsRoot;

// A water of the terrain: a level square of the terrain's extent at its height,
// showing its texture tinted by its colour, see-through by its transparency (1 is
// opaque, 0 invisible), the texture turned by its rotation (degrees) and flowing
// along its direction at its flow speed (a speed of 0.001 moves the texture by a
// tenth of a repeat per second). With reflection on, the sky's picture (or the
// water's own, without a sky) is mirrored on top.
//
// Life: GraphicsTerrain::CreateSimpleWater makes the values; Create builds the
// OGRE objects and AddToGraphics shows them; RemoveFromGraphics hides and Destroy
// frees them again (both harmless when nothing is built). Setters take effect at
// once on a built water. Getters return what the setters stored.
class SimpleWater {
public:
    SimpleWater(uint32_t id, Ogre::SceneManager* scene, float extent);
    ~SimpleWater();
    SimpleWater(const SimpleWater&) = delete;
    SimpleWater& operator=(const SimpleWater&) = delete;

    uint32_t GetId() const { return m_Id; }

    void SetHeight(float height);
    float GetHeight() const { return m_Data.height; }
    // Red, green and blue from 0 to 1.
    void SetColor(const Vector3& colour);
    Vector3 GetColor() const { return m_Data.colour; }
    void SetTransparency(float transparency);
    float GetTransparency() const { return m_Data.transparency; }
    void SetDirection(const Vector2& direction);
    Vector2 GetDirection() const { return m_Data.direction; }
    void SetReflect(bool reflect);
    bool GetReflect() const { return m_Data.reflect; }
    // A texture OGRE finds, or a texture resource of that name; an unknown name is
    // kept and drawn as plain colour (logged).
    void SetTexture(const std::string& texture);
    const std::string& GetTexture() const { return m_Data.texture; }
    void SetFlowSpeed(float speed);
    float GetFlowSpeed() const { return m_Data.flowSpeed; }
    // The texture's rotation in degrees.
    void SetUVRotation(float degrees);
    float GetUVRotation() const { return m_Data.uvRotation; }
    // The side of the square, in world units.
    void SetExtent(float extent);
    float GetExtent() const { return m_Extent; }

    // The stored values, and all of them at once (as a terrain resource holds them).
    const WaterData& GetData() const { return m_Data; }
    void SetData(const WaterData& data);

    // False (logged) when the root is not started.
    bool Create(GraphicsRoot* root);
    // Builds the OGRE objects without asking a root (the terrain loading its waters).
    void Build();
    bool AddToGraphics(GraphicsRoot* root);
    bool RemoveFromGraphics(GraphicsRoot* root);
    void Destroy();
    bool IsCreated() const { return m_Plane != nullptr; }
    bool IsInGraphics() const;

    // Shows or hides the built water for the window about to be drawn.
    void SetShownInWindow(bool shown);
    // The picture reflected when reflection is on (the sky's); empty for the water's own.
    void SetReflectedPicture(const std::string& texture);

private:
    // The plane with the colour and transparency in its vertices; the material.
    void Draw();
    void Paint();
    float Opacity() const;

    uint32_t m_Id;
    Ogre::SceneManager* m_Scene;
    float m_Extent;
    WaterData m_Data;
    std::string m_ReflectedPicture;
    std::string m_MaterialName;
    Ogre::ManualObject* m_Plane = nullptr;
    Ogre::SceneNode* m_Node = nullptr;
};

} // namespace ns_zarn
