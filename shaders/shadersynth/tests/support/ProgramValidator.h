#pragma once

#include "ShaderManager.h"

#include <string>

namespace ns_zarn::test {

// Runs glslangValidator on one generated program: GLSL and GLSL ES as they are,
// HLSL and HLSL 10 through its HLSL front end (-V -D -e main -S vert|frag).
class ProgramValidator {
public:
    // The validator's path comes from the build; empty when it was not found.
    static bool Available();

    struct Result {
        bool accepted = false;
        std::string log;
    };
    // folder: a scratch folder for the program file, the log and the SPIR-V output.
    static Result Check(ShaderManager::ENUM_SHADER_LANGUAGE language, bool vertexStage, const std::string& program,
                        const std::string& folder);
};

} // namespace ns_zarn::test
