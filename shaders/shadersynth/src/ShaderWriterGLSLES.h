// ShaderWriterGLSLES: the GLSL ES 1.00 dialect of the shader generator.
#pragma once

#include "ShaderWriterGLSLFamily.h"

namespace ns_zarn {

// GLSL ES 1.00 programs: attributes and varyings, texture2D and textureCube, the
// colour in gl_FragColor, and skinning without 2x4 matrices.
class ShaderWriterGLSLES : public ShaderWriterGLSLFamily {
public:
    ShaderWriterGLSLES() = default;
    ~ShaderWriterGLSLES() override = default;

protected:
    void WritePositionTranform() override;
    void WriteNormalTranform() override;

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
