// The marker meshes, made on first use from coloured shapes.
#include "MarkerMeshes.h"

#include "MarkerShapes.h"
#include "SceneMaterials.h"

#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSceneManager.h>

namespace ns_zarn {

namespace {
// The names are indexed by Kind, so their order must match the enum; KIND_COUNT sizes the table.
const char* const NAMES[MarkerMeshes::KIND_COUNT] = {"zarn/marker/light", "zarn/marker/camera",   "zarn/marker/trigger",
                                                     "zarn/marker/start", "zarn/marker/waypoint", "zarn/marker/circle",
                                                     "zarn/gizmo/x",      "zarn/gizmo/y",         "zarn/gizmo/z"};

// A gizmo handle: a shaft from the origin and a head at the end, along the axis.
void AddArrow(Ogre::ManualObject& shape, const Ogre::Vector3& axis, const Ogre::ColourValue& colour)
{
    // This subtracts the axis part from an even offset. For UNIT_X, across is (0, 0.03, 0.03), so
    // the shaft runs from (0, -0.03, -0.03) to (0.8, 0.03, 0.03). The cone then starts at 0.8 and,
    // with length 0.2, puts its tip at the axis's unit end.
    const Ogre::Vector3 across = Ogre::Vector3(0.03f) - axis * 0.03f;
    AddBoxShape(shape, -across, axis * 0.8f + across, colour);
    AddConeShape(shape, axis * 0.8f, axis, 0.08f, 0.2f, colour);
}
} // namespace

std::string MarkerMeshes::Get(Kind kind)
{
    const std::string name = NAMES[kind];
    // A mesh stays in the mesh manager once converted, so each kind is built only on its first
    // request in the default group; later calls just return the name.
    if (Ogre::MeshManager::getSingleton().resourceExists(name, Ogre::RGN_DEFAULT))
        return name;
    // The manual object is only a builder: its vertices become the named mesh, and the object is
    // destroyed while the mesh remains.
    Ogre::ManualObject* shape = m_Scene->createManualObject();
    const bool gizmo = kind == AXIS_X || kind == AXIS_Y || kind == AXIS_Z;
    // The three gizmo handles take the overlay marker material and every other kind takes the
    // plain marker material; all are triangle lists coloured per vertex.
    shape->begin(gizmo ? SceneMaterials::OVERLAY_MARKER : SceneMaterials::MARKER,
                 Ogre::RenderOperation::OT_TRIANGLE_LIST);
    Build(kind, *shape);
    shape->end();
    shape->convertToMesh(name);
    m_Scene->destroyManualObject(shape);
    return name;
}

void MarkerMeshes::Build(Kind kind, Ogre::ManualObject& shape) const
{
    const Ogre::ColourValue yellow(1.0f, 0.85f, 0.2f), grey(0.55f, 0.6f, 0.7f), orange(1.0f, 0.5f, 0.1f),
        green(0.2f, 0.9f, 0.3f), blue(0.3f, 0.5f, 1.0f), red(0.95f, 0.2f, 0.2f);
    switch (kind) {
    case LIGHT:
        AddDiamondShape(shape, Ogre::Vector3::ZERO, 0.35f, yellow);
        break;
    case CAMERA:
        AddBoxShape(shape, Ogre::Vector3(-0.2f, -0.15f, 0.0f), Ogre::Vector3(0.2f, 0.15f, 0.45f), grey);
        // The body box spans z from 0 to 0.45. The lens cone starts at z 0.05 and points along
        // negative Z for 0.3, so its tip sits at z -0.25, in front of the box.
        AddConeShape(shape, Ogre::Vector3(0, 0, 0.05f), Ogre::Vector3::NEGATIVE_UNIT_Z, 0.15f, 0.3f, grey * 0.8f);
        break;
    case TRIGGER:
        AddSphereShape(shape, 0.5f, orange);
        break;
    case START_POINT:
        AddConeShape(shape, Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Y, 0.3f, 0.8f, green);
        // A second, thinner cone, 0.1 up and pointing along positive Z, sits on the upright green
        // cone and is drawn a shade darker.
        AddConeShape(shape, Ogre::Vector3(0, 0.1f, 0), Ogre::Vector3::UNIT_Z, 0.1f, 0.6f, green * 0.8f);
        break;
    case WAY_POINT:
        AddConeShape(shape, Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_Y, 0.25f, 0.6f, blue);
        break;
    case POSITION_CIRCLE:
        // The ring lies flat in the XZ plane around the origin, between radius 0.8 and 1.0.
        AddRingShape(shape, 0.8f, 1.0f, red);
        break;
    case AXIS_X:
        AddArrow(shape, Ogre::Vector3::UNIT_X, red);
        break;
    case AXIS_Y:
        AddArrow(shape, Ogre::Vector3::UNIT_Y, green);
        break;
    case AXIS_Z:
        AddArrow(shape, Ogre::Vector3::UNIT_Z, blue);
        break;
    // KIND_COUNT only counts the kinds, so it adds no vertices.
    case KIND_COUNT:
        break;
    }
}

} // namespace ns_zarn
