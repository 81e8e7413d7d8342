// Test helper: the sample node library's programs in every language.
#pragma once

#include "TavikCompileTypes.h"

#include <string>
#include <vector>

namespace ns_zarn::test {

// One program of the sample node library: a vertex program and the fragment
// program that reads its varyings.
struct SampleProgram {
    std::string name;
    PassProperty vertex;
    PassProperty fragment;
};

const char* const TAVIK_LANGUAGES[] = {"glsl", "glsles", "hlsl", "hlsl10"};

// Every program the sample library is meant to produce, for one language. The
// compared shadow-map sample is left out of "hlsl", which cannot express it.
std::vector<SampleProgram> SamplePrograms(const std::string& language);

} // namespace ns_zarn::test
