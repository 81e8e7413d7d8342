// ShaderWriterBase: what the graphics library calls on a shader writer of a plug-in.
#pragma once

#include <string>

namespace ns_zarn {

struct ShaderProperty;

// What the graphics library calls on a shader writer of a plug-in. Per pass: set
// the property, write both programs, then Reset before the writer serves another.
class ShaderWriterBase {
public:
    virtual ~ShaderWriterBase() = default;
    virtual void Reset() = 0;
    // The record stays owned by the caller and unchanged while a program is written.
    virtual void SetProperty(ShaderProperty* property) = 0;
    virtual std::string WriteVertexProgram() = 0;
    virtual std::string WriteFragmentProgram() = 0;
};

} // namespace ns_zarn
