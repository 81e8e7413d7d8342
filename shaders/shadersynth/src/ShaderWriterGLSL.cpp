// ShaderWriterGLSL: the GLSL 1.50 dialect of the shader generator.
#include "ShaderWriterGLSL.h"

namespace ns_zarn {

void ShaderWriterGLSL::WriteFragmentOutParameters()
{
    m_FragmentStream << "out vec4 FragColor; \n";
    // The second target that the world position and normal pass writes.
    if (m_Property->writeWorldPositionNormal)
        m_FragmentStream << "out vec4 " << LEXP("focolor1") << "; \n";
}

// Semantics have no place in GLSL; the caller has counted them already.
std::string ShaderWriterGLSL::LVertexInParam(const TypeGetter& type, const std::string& name, const std::string&)
{
    return "in " + type() + " " + name + "; \n";
}

std::string ShaderWriterGLSL::LVertexOutParam(const TypeGetter& type, const std::string& name, const std::string&)
{
    return "out " + type() + " " + name + "; \n";
}

std::string ShaderWriterGLSL::LFragmentInParam(const TypeGetter& type, const std::string& name, const std::string&)
{
    return "in " + type() + " " + name + "; \n";
}

std::string ShaderWriterGLSL::LMatrix2x4()
{
    return "mat2x4";
}
std::string ShaderWriterGLSL::LTex()
{
    return "texture";
}
std::string ShaderWriterGLSL::LCubicTex()
{
    return "texture";
}
const char* ShaderWriterGLSL::VersionLines() const
{
    return "#version 150\n";
}
const char* ShaderWriterGLSL::FragmentColourOutput() const
{
    return "FragColor";
}

} // namespace ns_zarn
