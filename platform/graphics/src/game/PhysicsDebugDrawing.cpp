// The physics debug lines as a manual object of the scene.
#include "PhysicsDebugDrawing.h"

#include "SceneMaterials.h"

#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace ns_zarn {

PhysicsDebugDrawing::PhysicsDebugDrawing(Ogre::SceneManager* scene)
    : m_Scene(scene), m_Node(scene->getRootSceneNode()->createChildSceneNode()),
      m_Lines(scene->createManualObject("zarn/physics/debug"))
{
    m_Lines->setDynamic(true);
    m_Node->attachObject(m_Lines);
}

PhysicsDebugDrawing::~PhysicsDebugDrawing()
{
    // Objects are detached before the manual object and the node are destroyed.
    m_Node->detachAllObjects();
    m_Scene->destroyManualObject(m_Lines);
    m_Scene->destroySceneNode(m_Node);
}

void PhysicsDebugDrawing::Draw(const std::vector<Vector3>& lines)
{
    m_Lines->clear();
    // Points are taken in pairs and an odd last point is ignored. Example: 7 points draw 3 lines
    // from the first 6; an empty list just clears the lines.
    m_LineCount = lines.size() / 2;
    if (m_LineCount == 0)
        return;
    m_Lines->begin(SceneMaterials::MARKER, Ogre::RenderOperation::OT_LINE_LIST);
    for (size_t i = 0; i < m_LineCount * 2; ++i) {
        m_Lines->position(lines[i].x, lines[i].y, lines[i].z);
        m_Lines->colour(0.2f, 1.0f, 0.2f);
    }
    m_Lines->end();
}

} // namespace ns_zarn
