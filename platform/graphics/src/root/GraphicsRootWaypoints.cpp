// Way-point line drawers: a line strip through the current positions of way points.
#include "GraphicsRoot.h"

#include "GraphicsObject.h"
#include "GraphicsScene.h"
#include "OgreConversions.h"
#include "SceneMaterials.h"

#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <algorithm>

namespace ns_zarn {

namespace {
// The lines are drawn in a colour of their own, apart from the markers' colours.
const Ogre::ColourValue LINE_COLOUR(1.0f, 0.85f, 0.1f);
// OGRE needs a name no other drawer uses.
uint32_t g_NextDrawerNumber = 1;
} // namespace

// Registering with the root lets GraphicsRoot::DropWaypointLines reach this drawer. With a null
// root the drawer is never registered, and UpdateWaypointLines then finds no points, so no lines
// are ever made.
GraphicsRoot::WaypointLinesDrawer::WaypointLinesDrawer(GraphicsRoot* root) : m_Root(root)
{
    if (m_Root != nullptr)
        m_Root->m_WaypointDrawers.push_back(this);
}

GraphicsRoot::WaypointLinesDrawer::~WaypointLinesDrawer()
{
    if (m_Root == nullptr)
        return;
    // Lines are dropped while the root is still known, since DropLines needs the root's scene
    // manager to destroy them.
    DropLines();
    auto& drawers = m_Root->m_WaypointDrawers;
    // Erase-remove takes out every entry equal to this drawer and leaves the other drawers in
    // their order.
    drawers.erase(std::remove(drawers.begin(), drawers.end(), this), drawers.end());
}

void GraphicsRoot::WaypointLinesDrawer::UpdateWaypointLines(const std::vector<unsigned>& entityIds)
{
    std::vector<Ogre::Vector3> points;
    // Ids without a graphics object are skipped, and the strip follows the remaining ids in the
    // given order. For example, ids {3, 9, 5} where 9 has no object give one segment from 3 to 5.
    if (m_Root != nullptr)
        for (unsigned id : entityIds)
            if (m_Root->GetGraphicsObject(id) != nullptr)
                points.push_back(ToOgre(m_Root->GetObjectPosition(id)));
    // The count records the points found, even when there are too few to draw.
    m_PointCount = points.size();
    // A line strip needs two points, so with one or none the existing object is destroyed rather
    // than kept empty.
    if (points.size() < 2) {
        DropLines();
        return;
    }
    // The manual object is made once and then rebuilt in place; the file-wide counter gives each
    // new object a fresh name.
    if (m_Lines == nullptr) {
        Ogre::SceneManager* manager = m_Root->m_Scene->GetManager();
        m_Lines = manager->createManualObject(GraphicsScene::MakeName(g_NextDrawerNumber++, "waypointlines"));
        m_Lines->setDynamic(true);
        m_Lines->setVisibilityFlags(VISIABLE_MASK_SCENE_MARKER);
        // The stored flag carries over a Hide that came before the first lines existed.
        m_Lines->setVisible(m_Shown);
        manager->getRootSceneNode()->attachObject(m_Lines);
    }
    // Clearing first makes each update replace the strip instead of adding another section to it.
    m_Lines->clear();
    m_Lines->begin(SceneMaterials::MARKER, Ogre::RenderOperation::OT_LINE_STRIP);
    for (const Ogre::Vector3& point : points) {
        m_Lines->position(point);
        m_Lines->colour(LINE_COLOUR);
    }
    m_Lines->end();
}

void GraphicsRoot::WaypointLinesDrawer::ShowWaypointLines()
{
    // The flag is kept so that lines made later, or shown again after a preview, get the requested
    // state.
    m_Shown = true;
    if (m_Lines != nullptr)
        m_Lines->setVisible(true);
}

void GraphicsRoot::WaypointLinesDrawer::HideWaypointLines()
{
    m_Shown = false;
    if (m_Lines != nullptr)
        m_Lines->setVisible(false);
}

void GraphicsRoot::WaypointLinesDrawer::DropLines()
{
    if (m_Lines == nullptr)
        return;
    // The lines only exist once a root was present, so the root's scene is reachable here.
    m_Root->m_Scene->GetManager()->destroyManualObject(m_Lines);
    m_Lines = nullptr;
}

void GraphicsRoot::WaypointLinesDrawer::PrepareWindow(bool preview)
{
    // A preview window hides the lines without touching m_Shown, so a later call with preview
    // false shows them again if they were shown.
    if (m_Lines != nullptr)
        m_Lines->setVisible(m_Shown && !preview);
}

void GraphicsRoot::DropWaypointLines()
{
    for (WaypointLinesDrawer* drawer : m_WaypointDrawers) {
        drawer->DropLines();
        // The count is reset along with the object, so it reads zero until the next update.
        drawer->m_PointCount = 0;
    }
}

} // namespace ns_zarn
