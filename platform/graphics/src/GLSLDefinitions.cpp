// The GLSL definitions that map the HLSL names of the shader generator's snippets to GLSL.
#include "GLSLDefinitions.h"

namespace ns_zarn {

// These defines let snippets written with HLSL's lerp, saturate and float3 compile as GLSL; each
// define ends in a newline, so the program's own next line still starts on a fresh line.
const char* const GLSL_COMPATIBILITY_DEFINITIONS = "#define lerp mix\n"
                                                   "#define saturate(x) clamp(x, 0.0, 1.0)\n"
                                                   "#define float3 vec3\n";

std::string AddGLSLDefinitions(const std::string& program)
{
    std::string result;
    // The definitions take 76 characters, so the 96 extra leave room for them without a second
    // allocation.
    result.reserve(program.size() + 96);
    size_t insertAt = 0;
    // GLSL wants #version before anything else, so the definitions go just after that line; a
    // program without one gets them at its very start (insertAt stays 0).
    const size_t version = program.find("#version");
    if (version != std::string::npos) {
        const size_t lineEnd = program.find('\n', version);
        // A #version on the last line with no newline of its own gets one added before the
        // definitions.
        if (lineEnd == std::string::npos) {
            result = program;
            result += '\n';
            result += GLSL_COMPATIBILITY_DEFINITIONS;
            return result;
        }
        insertAt = lineEnd + 1;
    }
    result.append(program, 0, insertAt);
    result += GLSL_COMPATIBILITY_DEFINITIONS;
    result.append(program, insertAt, std::string::npos);
    return result;
}

} // namespace ns_zarn
