// The GLSL definitions that map the HLSL names of the shader generator's snippets to GLSL.
#pragma once

#include <string>

namespace ns_zarn {

// The shader generator's fixed snippets are shared by all four languages and keep
// the HLSL names lerp, saturate and float3. Before a GLSL or GLSL ES program is
// compiled these definitions map them to GLSL; they go right after the "#version"
// line, which must stay first.
extern const char* const GLSL_COMPATIBILITY_DEFINITIONS;

// The program with the definitions inserted after its "#version" line, or at the
// start when it has none.
std::string AddGLSLDefinitions(const std::string& program);

} // namespace ns_zarn
