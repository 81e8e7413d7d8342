// The terrain brush: settings, its stamp on a grid and its outline on the ground.
#include "TerrainBrush.h"

#include "Angles.h"
#include "SceneMaterials.h"

#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreRenderQueue.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <cmath>

namespace ns_zarn {

namespace {
// Points on the outline, and how high above the ground it floats.
const int OUTLINE_POINTS = 64;
const float OUTLINE_LIFT = 0.05f;

// A point of the unit outline of a shape, for t from 0 to 1 around it.
Ogre::Vector2 OutlinePoint(int shape, float t)
{
    // As t goes from 0 to 1 it makes exactly one turn, so t = 1 lands back on the point for t = 0.
    const float angle = t * TWO_PI;
    const Ogre::Vector2 circle(std::cos(angle), std::sin(angle));
    if (shape == BUSH_TYPE_SQUARE)
        return circle / std::max(std::fabs(circle.x), std::fabs(circle.y));
    if (shape == BUSH_TYPE_DIAMOND)
        return circle / (std::fabs(circle.x) + std::fabs(circle.y));
    // Any other shape, the ring included, is drawn as a circle.
    return circle;
}

Ogre::ColourValue OutlineColour(int operation)
{
    // Paint and tunnel share a yellow outline and align is green. Every other operation, such as
    // raise, smooth or wave, is blue.
    switch (operation) {
    case BUSH_OPERATION_PAINT:
    case BUSH_OPERATION_TUNNEL:
        return Ogre::ColourValue(1.0f, 0.85f, 0.2f);
    case BUSH_OPERATION_ALIGN:
        return Ogre::ColourValue(0.3f, 1.0f, 0.4f);
    default:
        return Ogre::ColourValue(0.3f, 0.8f, 1.0f);
    }
}
} // namespace

TerrainBrush::~TerrainBrush()
{
    Stop();
}

bool TerrainBrush::SetOperation(int operation)
{
    // Only the six listed operations are taken. Any other value leaves the operation as it was.
    switch (operation) {
    case BUSH_OPERATION_RAISE:
    case BUSH_OPERATION_SMOOTH:
    case BUSH_OPERATION_PAINT:
    case BUSH_OPERATION_TUNNEL:
    case BUSH_OPERATION_ALIGN:
    case BUSH_OPERATION_WAVE:
        m_Operation = operation;
        return true;
    default:
        return false;
    }
}

bool TerrainBrush::SetSize(unsigned size)
{
    // Zero is refused; any other size is kept.
    if (size == 0)
        return false;
    m_Size = size;
    return true;
}

bool TerrainBrush::SetSpeed(float speed)
{
    // NaN and the infinities are refused. Zero and negative speeds are kept.
    if (!std::isfinite(speed))
        return false;
    m_Speed = speed;
    return true;
}

bool TerrainBrush::SetShape(int shape)
{
    // Every value from BUSH_TYPE_RING to BUSH_TYPE_DIAMOND inclusive is accepted.
    if (shape < BUSH_TYPE_RING || shape > BUSH_TYPE_DIAMOND)
        return false;
    m_Shape = shape;
    return true;
}

bool TerrainBrush::SetStyle(int style)
{
    if (style != BUSH_STYLE_SOLID && style != BUSH_STYLE_PAINT)
        return false;
    m_Style = style;
    return true;
}

void TerrainBrush::SetShown(bool shown)
{
    m_Shown = shown;
}

void TerrainBrush::Place(const Ogre::Vector3& ground)
{
    // The outline moves only on the next Draw.
    m_Position = ground;
    m_Placed = true;
}

void TerrainBrush::Unplace()
{
    m_Placed = false;
}

BrushStamp TerrainBrush::StampOn(uint32_t gridSize, float worldSize, float terrainX, float terrainY) const
{
    BrushStamp stamp;
    // A grid of n points has n - 1 steps, so terrain-space 0..1 maps onto 0..n-1. For example, x =
    // 0.5 on 513 points gives a centre of 256.
    const float steps = float(gridSize - 1);
    stamp.centreX = terrainX * steps;
    stamp.centreY = terrainY * steps;
    // The radius is half the brush's width, taken as a share of the world size and measured in
    // grid steps. For example, size 10 on a world 1000 wide with 513 points gives 5 / 1000 × 512 =
    // 2.56. A world size of zero or less gives a radius of 0.
    stamp.radius = worldSize > 0.0f ? float(m_Size) / 2.0f / worldSize * steps : 0.0f;
    stamp.shape = m_Shape;
    stamp.style = m_Style;
    return stamp;
}

void TerrainBrush::Start(Ogre::SceneManager* scene)
{
    m_Scene = scene;
    m_Outline = scene->createManualObject("zarn/terrain/brush");
    // The object is dynamic because Draw rebuilds it each time the outline is drawn again.
    m_Outline->setDynamic(true);
    // One queue below the overlays, so the outline is drawn after the scene's ordinary queues.
    m_Outline->setRenderQueueGroup(Ogre::RENDER_QUEUE_OVERLAY - 1);
    m_Node = scene->getRootSceneNode()->createChildSceneNode();
    m_Node->attachObject(m_Outline);
    // The outline stays hidden until PrepareWindow finds the brush shown and placed.
    m_Outline->setVisible(false);
}

void TerrainBrush::Stop()
{
    // When the brush was never started or is already stopped, there is nothing to free. This lets
    // the destructor follow an explicit Stop.
    if (m_Scene == nullptr)
        return;
    // The node is emptied and destroyed before the object it held is destroyed.
    m_Node->detachAllObjects();
    m_Scene->destroySceneNode(m_Node);
    m_Scene->destroyManualObject(m_Outline);
    m_Node = nullptr;
    m_Outline = nullptr;
    m_Scene = nullptr;
}

void TerrainBrush::Draw(const std::function<float(float x, float z)>& groundHeight)
{
    if (m_Outline == nullptr)
        return;
    // The outline is cleared first, so an unplaced brush leaves no old line behind.
    m_Outline->clear();
    if (!m_Placed)
        return;
    const float radius = float(m_Size) / 2.0f;
    m_Outline->begin(SceneMaterials::OVERLAY_MARKER, Ogre::RenderOperation::OT_LINE_STRIP);
    const Ogre::ColourValue colour = OutlineColour(m_Operation);
    // There are OUTLINE_POINTS + 1 points, and the last equals the first, which closes the line
    // strip into a loop.
    for (int i = 0; i <= OUTLINE_POINTS; ++i) {
        const Ogre::Vector2 unit = OutlinePoint(m_Shape, float(i) / OUTLINE_POINTS);
        const float x = m_Position.x + unit.x * radius, z = m_Position.z + unit.y * radius;
        // Each point takes the ground height at its own x, z, lifted a little so the line follows
        // slopes.
        m_Outline->position(x, groundHeight(x, z) + OUTLINE_LIFT, z);
        m_Outline->colour(colour);
    }
    m_Outline->end();
}

void TerrainBrush::PrepareWindow(bool preview)
{
    if (m_Outline != nullptr)
        m_Outline->setVisible(m_Shown && m_Placed && !preview);
}

} // namespace ns_zarn
