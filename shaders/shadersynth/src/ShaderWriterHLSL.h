// ShaderWriterHLSL: the HLSL dialect of the shader generator.
#pragma once

#include "ShaderWriterHLSLFamily.h"

namespace ns_zarn {

// HLSL with sampler objects in s registers and the semantics POSITION, COLOR0 and
// COLOR1.
class ShaderWriterHLSL : public ShaderWriterHLSLFamily {
public:
    ShaderWriterHLSL();
    ~ShaderWriterHLSL() override = default;

protected:
    void WriteFragmentOutParameters() override;
    void ResetExpressionList() override;

    std::string LBlendIndiceType() override;
    std::string LSampler2D(const std::string& name) override;
    std::string LSamplerCube(const std::string& name) override;
    std::string LSampleTex(const std::string& sampler, const std::string& coordinate) override;
    std::string LSampleTexCube(const std::string& sampler, const std::string& coordinate) override;
    const char* RegisterClass() const override;
    const char* PositionSemantic() const override;
    std::string FragmentInputPrologue() const override;
};

} // namespace ns_zarn
