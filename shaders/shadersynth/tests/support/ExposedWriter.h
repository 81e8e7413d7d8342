// Test helper: language writers with their protected members reachable.
#pragma once

#include "ShaderWriterGLSL.h"
#include "ShaderWriterGLSLES.h"
#include "ShaderWriterHLSL.h"
#include "ShaderWriterHLSL10.h"

#include <string>

namespace ns_zarn::test {

// A language writer with the protected members the tests look at made reachable.
template <typename Writer>
class Exposed : public Writer {
public:
    using Writer::GetTexcoordIndex;
    using Writer::LEXP;
    using Writer::m_LogicTreeRoot;
    using Writer::m_TexcoordCounter;
    using Writer::WriteAlphaTest;

    // Writes both programs of one pass the way the graphics library does.
    void WritePass(ShaderProperty& property, std::string& vertex, std::string& fragment)
    {
        this->SetProperty(&property);
        vertex = this->WriteVertexProgram();
        fragment = this->WriteFragmentProgram();
    }
    std::string Vertex(ShaderProperty& property)
    {
        this->SetProperty(&property);
        return this->WriteVertexProgram();
    }
    std::string Fragment(ShaderProperty& property)
    {
        this->SetProperty(&property);
        return this->WriteFragmentProgram();
    }
};

using GLSLWriter = Exposed<ShaderWriterGLSL>;
using GLSLESWriter = Exposed<ShaderWriterGLSLES>;
using HLSLWriter = Exposed<ShaderWriterHLSL>;
using HLSL10Writer = Exposed<ShaderWriterHLSL10>;

// The text between the first occurrence of begin and the next occurrence of end
// (end included), or the empty string.
std::string Between(const std::string& text, const std::string& begin, const std::string& end);
// Number of non-overlapping occurrences of part in text.
size_t Count(const std::string& text, const std::string& part);

} // namespace ns_zarn::test
