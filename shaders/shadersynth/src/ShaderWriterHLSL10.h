// ShaderWriterHLSL10: the Direct3D 10 HLSL dialect of the shader generator.
#pragma once

#include "ShaderWriterHLSLFamily.h"

namespace ns_zarn {

// HLSL in the Direct3D 10 style: texture objects in t registers read through one
// shared sampler state, and the semantics SV_Position and SV_Target.
class ShaderWriterHLSL10 : public ShaderWriterHLSLFamily {
public:
    ShaderWriterHLSL10();
    ~ShaderWriterHLSL10() override = default;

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
