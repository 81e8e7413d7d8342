// Test helper: checks generated programs with glslangValidator.
#pragma once

#include "ShaderManager.h"

#include <string>

namespace ns_zarn::test {

// Runs glslangValidator on generated programs: one stage of GLSL and GLSL ES as
// it is, of HLSL and HLSL 10 through its HLSL front end (-V -D -e main -S
// vert|frag); or a GLSL or GLSL ES vertex and fragment program linked together.
class ProgramValidator {
public:
    // The validator's path comes from the build; empty when it was not found.
    static bool Available();
    // HLSL and HLSL 10, the languages with semantics and structures.
    static bool IsHlsl(ShaderManager::ENUM_SHADER_LANGUAGE language);

    struct Result {
        bool accepted = false;
        std::string log;
    };
    // folder: a scratch folder for the program file, the log and the SPIR-V output.
    static Result Check(ShaderManager::ENUM_SHADER_LANGUAGE language, bool vertexStage, const std::string& program,
                        const std::string& folder);
    // Links a GLSL or GLSL ES vertex and fragment program (-l): the stages must
    // agree on the types of the values they pass. Other languages are refused.
    static Result Link(ShaderManager::ENUM_SHADER_LANGUAGE language, const std::string& vertex,
                       const std::string& fragment, const std::string& folder);
    // A vertex and fragment program of one language: each stage must compile, and
    // GLSL and GLSL ES stages must link. GLSL and GLSL ES take one linked run (a
    // stage that does not compile fails the link); only when that fails is each
    // stage checked alone, so that the log names the stage at fault.
    static Result CheckPair(ShaderManager::ENUM_SHADER_LANGUAGE language, const std::string& vertex,
                            const std::string& fragment, const std::string& folder);
};

} // namespace ns_zarn::test
