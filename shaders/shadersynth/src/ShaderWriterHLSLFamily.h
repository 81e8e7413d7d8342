// ShaderWriterHLSLFamily: what the HLSL dialects of the shader generator share.
#pragma once

#include "ShaderWriter.h"

namespace ns_zarn {

// What HLSL and HLSL 10 programs have in common: the programs are functions over
// structures, so the parameter steps are wrapped in structure declarations and the
// placeholders name members of input and output.
class ShaderWriterHLSLFamily : public ShaderWriter {
public:
    ~ShaderWriterHLSLFamily() override = default;

protected:
    void WriteVertexInParameters() override;
    void WriteVertexOutParameters() override;
    void WriteVertexMain() override;
    void WritePositionTranform() override;
    void WriteFragmentInParameters() override;
    void WriteFragmentMain() override;

    std::string WriteLocalTextureSample(const std::string& variable, const std::string& sampler,
                                        const std::string& coordinate) override;
    std::string LVertexInParam(const TypeGetter& type, const std::string& name, const std::string& semantic) override;
    std::string LVertexOutParam(const TypeGetter& type, const std::string& name, const std::string& semantic) override;
    std::string LFragmentInParam(const TypeGetter& type, const std::string& name, const std::string& semantic) override;
    std::string LVector2() override;
    std::string LVector3() override;
    std::string LVector4() override;
    std::string LMatrix2x4() override;
    std::string LMatrix3() override;
    std::string LConstructMatrix3(const std::string& a, const std::string& b, const std::string& c) override;
    std::string LConstructMatrix4(const std::string& a, const std::string& b, const std::string& c,
                                  const std::string& d) override;
    std::string LConstructMatrix4Tranpose(const std::string& a, const std::string& b, const std::string& c,
                                          const std::string& d) override;
    std::string LMatrix4() override;
    std::string LTex() override;
    std::string LTexProj() override;
    std::string LCubicTex() override;
    std::string LLerp() override;
    std::string LMatrixVectorMul(const std::string& matrix, const std::string& vector) override;
    std::string GetSamplerIndex(const std::string& sampler) override;

    // The placeholders both dialects resolve alike (members of input and output).
    void ApplyCommonExpressions();

    // The register class of texture registers ("s" or "t").
    virtual const char* RegisterClass() const = 0;
    // The semantic of the clip position in VS_Output ("POSITION" or "SV_Position").
    virtual const char* PositionSemantic() const = 0;
    // Lines of the fragment program before the interface members of FS_Input.
    virtual std::string FragmentInputPrologue() const = 0;
};

} // namespace ns_zarn
