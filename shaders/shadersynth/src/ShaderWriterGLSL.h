// ShaderWriterGLSL: the GLSL 1.50 dialect of the shader generator.
#pragma once

#include "ShaderWriterGLSLFamily.h"

namespace ns_zarn {

// GLSL 1.50 programs: in and out interface variables, the texture function, the
// colour in the output FragColor.
class ShaderWriterGLSL : public ShaderWriterGLSLFamily {
public:
    ShaderWriterGLSL() = default;
    ~ShaderWriterGLSL() override = default;

protected:
    void WriteFragmentOutParameters() override;

    std::string LVertexInParam(const TypeGetter& type, const std::string& name, const std::string& semantic) override;
    std::string LVertexOutParam(const TypeGetter& type, const std::string& name, const std::string& semantic) override;
    std::string LFragmentInParam(const TypeGetter& type, const std::string& name, const std::string& semantic) override;
    std::string LMatrix2x4() override;
    std::string LTex() override;
    std::string LCubicTex() override;
    const char* VersionLines() const override;
    const char* FragmentColourOutput() const override;
};

} // namespace ns_zarn
