// Tests of the GLSL definitions of the HLSL names.
#include "GLSLDefinitions.h"

#include <gtest/gtest.h>

namespace ns_zarn {
namespace {

// The definitions go right after the first #version line and its newline, or at the very start
// when there is none. A #version line without a newline gets one before the definitions, and an
// empty program becomes the definitions alone.
TEST(GLSLDefinitions, GoRightAfterTheVersionLine)
{
    const std::string defs = GLSL_COMPATIBILITY_DEFINITIONS;
    const struct {
        const char* program;
        std::string expected;
    } cases[] = {
        {"//banner \n#version 150\nin vec4 p; \n", "//banner \n#version 150\n" + defs + "in vec4 p; \n"},
        {"#version 100\nprecision highp float; \n", "#version 100\n" + defs + "precision highp float; \n"},
        {"void main() {}", defs + "void main() {}"},
        {"#version 150", "#version 150\n" + defs},
        {"", defs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddGLSLDefinitions(c.program), c.expected) << c.program;
}

// These three lines stand in for the whole set: a function-like macro, a plain rename and a type
// rename.
TEST(GLSLDefinitions, MapTheHLSLNamesOfTheFixedSnippets)
{
    const std::string defs = GLSL_COMPATIBILITY_DEFINITIONS;
    EXPECT_NE(defs.find("#define lerp mix\n"), std::string::npos);
    EXPECT_NE(defs.find("#define saturate(x) clamp(x, 0.0, 1.0)\n"), std::string::npos);
    EXPECT_NE(defs.find("#define float3 vec3\n"), std::string::npos);
}

} // namespace
} // namespace ns_zarn
