// ShaderWriterHLSL: the HLSL dialect of the shader generator.
#include "ShaderWriterHLSL.h"

namespace ns_zarn {

ShaderWriterHLSL::ShaderWriterHLSL()
{
    // A virtual call made in a constructor reaches this class's override, so the list holds the
    // HLSL texts as soon as the object exists.
    ResetExpressionList();
}

void ShaderWriterHLSL::ResetExpressionList()
{
    ApplyCommonExpressions();
    // These are set after the common entries. Because focolor1 names a member of output, the
    // family's WriteFragmentMain writes it in place with no local copy.
    m_ExpressionList["fpos"] = "input.oPosition";
    m_ExpressionList["focolor"] = "output.color";
    m_ExpressionList["focolor1"] = "output.color1";
}

void ShaderWriterHLSL::WriteFragmentOutParameters()
{
    m_FragmentStream << "struct FS_Output { \n"
                     << "float4 color : COLOR0; \n";
    // The COLOR1 member exists only for the world position and normal pass, matching the
    // output.color1 text in the expression list.
    if (m_Property->writeWorldPositionNormal)
        m_FragmentStream << "float4 color1 : COLOR1; \n";
    m_FragmentStream << "}; \n";
}

std::string ShaderWriterHLSL::LBlendIndiceType()
{
    return "float4";
}

std::string ShaderWriterHLSL::LSampler2D(const std::string& name)
{
    return "uniform sampler2D " + name + GetSamplerIndex(name) + ";\n";
}

std::string ShaderWriterHLSL::LSamplerCube(const std::string& name)
{
    return "uniform samplerCUBE " + name + GetSamplerIndex(name) + ";\n";
}

std::string ShaderWriterHLSL::LSampleTex(const std::string& sampler, const std::string& coordinate)
{
    return "tex2D(" + sampler + "," + coordinate + ")";
}

std::string ShaderWriterHLSL::LSampleTexCube(const std::string& sampler, const std::string& coordinate)
{
    return "texCUBE(" + sampler + "," + coordinate + ")";
}

const char* ShaderWriterHLSL::RegisterClass() const
{
    // Together with GetSamplerIndex, a sampler at index 2 is declared with " :register(s2)".
    return "s";
}
const char* ShaderWriterHLSL::PositionSemantic() const
{
    return "POSITION";
}
std::string ShaderWriterHLSL::FragmentInputPrologue() const
{
    return "struct FS_Input { \n";
}

} // namespace ns_zarn
