// SceneMaterials: the OGRE materials the library draws with when nothing else is bound.
#pragma once

namespace ns_zarn {

// The OGRE materials and plain textures the library draws with when nothing else is bound.
struct SceneMaterials {
    // Lit grey, for meshes without a material of their own.
    static const char* const DEFAULT;
    // Unlit, coloured by the vertices: markers and the axis gizmo.
    static const char* const MARKER;
    // As MARKER, drawn over everything: the gizmo stays visible inside objects.
    static const char* const OVERLAY_MARKER;
    // Particles: their own colours, added to what lies behind, no depth written.
    static const char* const PARTICLE;
    // Textures: plain white, and a soft round spot (white fading to nothing).
    static const char* const WHITE;
    static const char* const DOT;

    // Makes the materials when they do not exist yet (needs a started OGRE).
    static void Create();
};

} // namespace ns_zarn
