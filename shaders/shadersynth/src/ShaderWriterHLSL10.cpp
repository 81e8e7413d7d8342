// ShaderWriterHLSL10: the Direct3D 10 HLSL dialect of the shader generator.
#include "ShaderWriterHLSL10.h"

namespace ns_zarn {

ShaderWriterHLSL10::ShaderWriterHLSL10()
{
    ResetExpressionList();
}

// "fpos", "focolor" and "focolor1" keep the texts the base list gave them.
void ShaderWriterHLSL10::ResetExpressionList()
{
    ApplyCommonExpressions();
}

void ShaderWriterHLSL10::WriteFragmentOutParameters()
{
    m_FragmentStream << "struct FS_Output { \n"
                     << "float4 color : SV_Target0; \n";
    // The world-normal target of the world position and normal pass.
    if (m_Property->writeWorldPositionNormal)
        m_FragmentStream << "float4 color1 : SV_Target1; \n";
    m_FragmentStream << "}; \n";
}

std::string ShaderWriterHLSL10::LBlendIndiceType()
{
    return "uint4";
}

std::string ShaderWriterHLSL10::LSampler2D(const std::string& name)
{
    return "uniform Texture2D " + name + GetSamplerIndex(name) + ";\n";
}

std::string ShaderWriterHLSL10::LSamplerCube(const std::string& name)
{
    return "uniform TextureCube " + name + GetSamplerIndex(name) + ";\n";
}

std::string ShaderWriterHLSL10::LSampleTex(const std::string& sampler, const std::string& coordinate)
{
    return sampler + ".Sample(g_sampler2D," + coordinate + ")";
}

// Cube maps are read through the same sampler state as 2D textures.
std::string ShaderWriterHLSL10::LSampleTexCube(const std::string& sampler, const std::string& coordinate)
{
    return LSampleTex(sampler, coordinate);
}

const char* ShaderWriterHLSL10::RegisterClass() const
{
    return "t";
}
const char* ShaderWriterHLSL10::PositionSemantic() const
{
    return "SV_Position";
}

std::string ShaderWriterHLSL10::FragmentInputPrologue() const
{
    return "uniform SamplerState g_sampler2D;\nstruct FS_Input { \nfloat4 oProjPosition : SV_Position; \n";
}

} // namespace ns_zarn
