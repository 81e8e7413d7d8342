// ShaderWriterGLSLFamily: what the GLSL dialects of the shader generator share.
#pragma once

#include "ShaderWriter.h"

namespace ns_zarn {

// What GLSL 1.50 and GLSL ES 1.00 programs have in common; each dialect adds its
// version lines, interface keywords, texture functions and colour output.
class ShaderWriterGLSLFamily : public ShaderWriter {
public:
    ~ShaderWriterGLSLFamily() override = default;

protected:
    void WriteVertexHeader() override;
    void WriteVertexMain() override;
    void WriteFragmentHeader() override;
    void WriteFragmentMain() override;

    std::string WriteLocalTextureSample(const std::string& variable, const std::string& sampler,
                                        const std::string& coordinate) override;
    std::string LVector2() override;
    std::string LVector3() override;
    std::string LVector4() override;
    std::string LBlendIndiceType() override;
    std::string LMatrix3() override;
    std::string LConstructMatrix3(const std::string& a, const std::string& b, const std::string& c) override;
    std::string LConstructMatrix4(const std::string& a, const std::string& b, const std::string& c,
                                  const std::string& d) override;
    std::string LConstructMatrix4Tranpose(const std::string& a, const std::string& b, const std::string& c,
                                          const std::string& d) override;
    std::string LMatrix4() override;
    std::string LSampler2D(const std::string& name) override;
    std::string LSamplerCube(const std::string& name) override;
    std::string LSampleTex(const std::string& sampler, const std::string& coordinate) override;
    std::string LSampleTexCube(const std::string& sampler, const std::string& coordinate) override;
    std::string LTexProj() override;
    std::string LLerp() override;
    std::string LMatrixVectorMul(const std::string& matrix, const std::string& vector) override;

    // The "#version" line and what must directly follow it.
    virtual const char* VersionLines() const = 0;
    // The variable that receives the fragment colour.
    virtual const char* FragmentColourOutput() const = 0;
};

} // namespace ns_zarn
