// The GLSL programs, materials and compositor scripts of the screen effects.
#pragma once

namespace ns_zarn {

// One GLSL program of the screen effects, made in code under its OGRE name.
struct PostEffectProgram {
    const char* name;
    bool fragment;
    const char* source;
};

// The programs (GLSL 1.20, as OGRE's OpenGL render system runs them), then the
// material script that uses them and the compositor script that uses the
// materials. OGRE names start with "zarn/look/".
extern const PostEffectProgram POST_EFFECT_PROGRAMS[];
extern const int POST_EFFECT_PROGRAM_COUNT;
extern const char* const POST_EFFECT_MATERIALS;
extern const char* const POST_EFFECT_COMPOSITORS;

// The material scheme under which the depth targets render, and the material
// whose technique every renderable takes there.
extern const char* const DEPTH_SCHEME;
extern const char* const DEPTH_MATERIAL;

} // namespace ns_zarn
