// What a caller asks of one Tavik compile and what it gets back.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

// What a caller asks of one compile.
struct PassProperty {
    std::vector<std::string> nodeNames;                            // library nodes making up the program
    std::unordered_map<std::string, int32_t> macros;               // macro values by name
    std::string language;                                          // "hlsl", "hlsl10", "glsl" or "glsles"
    int32_t programType = 0;                                       // 0 vertex, 1 fragment
    std::unordered_map<std::string, std::string> texAutoRegisters; // from the vertex compile's output
    std::unordered_map<std::string, int32_t> samplerRegisters;     // SAUTO sampler numbers by name
};

// What one compile gives back.
struct ShaderOutput {
    std::string source;                                            // replaced by each compile
    std::unordered_map<std::string, std::string> texAutoRegisters; // entries set by each compile
    std::vector<std::string> uniformNames;                         // appended by each compile
};

} // namespace ns_zarn
