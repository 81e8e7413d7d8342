// TavikCompiler: the entry of the Tavik shading-language compiler.
#pragma once

#include "TavikCompileTypes.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace ns_zarn {

class TavikNode;

// Entry of the shading-language compiler. Construction reads the node library
// from "tavik/*.tavik" under the working folder; each Compile links the named
// nodes into one program and writes it in the requested language.
class TavikCompiler {
public:
    TavikCompiler();
    virtual ~TavikCompiler();
    TavikCompiler(const TavikCompiler&) = delete;
    TavikCompiler& operator=(const TavikCompiler&) = delete;

    void Compile(const PassProperty& property, ShaderOutput& output);

private:
    void LoadNodeDefinition(const std::string& path);

    std::unordered_map<std::string, std::unique_ptr<TavikNode>> m_NodeLibrary;
};

} // namespace ns_zarn
