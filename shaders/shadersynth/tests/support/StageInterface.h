// Compares what a generated vertex program passes on with what its fragment
// program receives: by name in GLSL and GLSL ES, by semantic in HLSL and HLSL 10.
#pragma once

#include "ShaderManager.h"

#include <string>
#include <vector>

namespace ns_zarn::test {

// One value passed between the stages, as one stage declares it.
struct Varying {
    std::string type;
    std::string name;
    std::string semantic; // empty in GLSL and GLSL ES
};

// The vertex outputs (vertexOutputs true) or the fragment inputs that a program
// declares, in declaration order; the clip position (POSITION, SV_Position) is
// left out, as it is no value the fragment code reads.
std::vector<Varying> StageVaryings(ShaderManager::ENUM_SHADER_LANGUAGE language, const std::string& program,
                                   bool vertexOutputs);

// One line per difference between the vertex outputs and the fragment inputs,
// paired by semantic in HLSL and HLSL 10 and by name in GLSL and GLSL ES: a value
// only one stage declares, a pair whose type or name differs, a key declared
// twice. Empty when the two stages agree.
std::string CompareStageInterfaces(ShaderManager::ENUM_SHADER_LANGUAGE language, const std::string& vertex,
                                   const std::string& fragment);

} // namespace ns_zarn::test
