// ShaderWriterHLSLFamily: what the HLSL dialects of the shader generator share.
#include "ShaderWriterHLSLFamily.h"

namespace ns_zarn {

// Each ResetExpressionList calls this first and then adds or replaces its own entries.
void ShaderWriterHLSLFamily::ApplyCommonExpressions()
{
    // Covers uv sets 0 to 7, so "vuv3" becomes "input.uv3". operator[] adds missing keys and
    // overwrites present ones, so running this again only restores these texts.
    for (int i = 0; i < 8; ++i)
        m_ExpressionList["vuv" + Num(i)] = "input.uv" + Num(i);
    m_ExpressionList["vpos"] = "input.position";
    m_ExpressionList["vnorm"] = "input.normal";
    m_ExpressionList["vtan"] = "input.tangent";
    m_ExpressionList["vcolor"] = "input.colour";
    m_ExpressionList["vosspos"] = "output.oProjPosition";
    m_ExpressionList["vouv0"] = "output.oUv0";
    m_ExpressionList["vonorm"] = "output.oNormal";
    m_ExpressionList["votan"] = "output.oTangent";
    m_ExpressionList["vopos"] = "output.oPosition";
    m_ExpressionList["vgpos"] = "output.GPosition";
    m_ExpressionList["vgnorm"] = "output.GNormal";
    m_ExpressionList["vocolor"] = "output.oColour";
    m_ExpressionList["voprojpos"] = "output.oProjPos";
    m_ExpressionList["volspos"] = "output.oLightSpacePos";
    m_ExpressionList["vodepth"] = "output.oDepth";
    // fuv and fnormal name bare locals, which WriteFragmentMain copies out of input when texcoord
    // 0 or the normal is passed.
    m_ExpressionList["fuv"] = "oUv0";
    m_ExpressionList["fnormal"] = "oNormal";
    m_ExpressionList["fprojpos"] = "input.oProjPosition";
    m_ExpressionList["fgpos"] = "input.GPosition";
    m_ExpressionList["fgnorm"] = "input.GNormal";
}

void ShaderWriterHLSLFamily::WriteVertexInParameters()
{
    // Lines from LVertexInParam become members of VS_Input, which main receives as input.
    m_VertexStream << "struct VS_Input { \n";
    ShaderWriter::WriteVertexInParameters();
    m_VertexStream << "}; \n";
}

void ShaderWriterHLSLFamily::WriteVertexOutParameters()
{
    // Vertex outputs and fragment inputs count their TEXCOORD semantics alike.
    m_TexcoordCounter = 0;
    // oProjPosition is always the first output member, carrying the clip position under the
    // dialect's semantic.
    m_VertexStream << "struct VS_Output { \n"
                   << "float4 oProjPosition : " << PositionSemantic() << "; \n";
    ShaderWriter::WriteVertexOutParameters();
    m_VertexStream << "}; \n";
}

void ShaderWriterHLSLFamily::WriteVertexMain()
{
    // The placeholders resolve to input.* and output.*, so main has to take VS_Input named input
    // and return VS_Output named output.
    m_VertexStream << "VS_Output main(VS_Input input) {\n"
                   << "VS_Output output;\n";
    ShaderWriter::WriteVertexMain();
    m_VertexStream << "return output;\n"
                   << "}\n";
}

void ShaderWriterHLSLFamily::WritePositionTranform()
{
    // Copies the skinning inputs into locals so the base skinning code can use the bare names
    // blendWeights and blendIndices, as in a GLSL program.
    if (m_Property->useSkinning)
        m_VertexStream << "float4 blendWeights = input.blendWeights; \nfloat4 blendIndices = input.blendIndices; \n";
    ShaderWriter::WritePositionTranform();
}

void ShaderWriterHLSLFamily::WriteFragmentInParameters()
{
    // The counter is reset as in WriteVertexOutParameters. FragmentInputPrologue comes first; in
    // HLSL10 it also declares the shared sampler state and the SV_Position member.
    m_TexcoordCounter = 0;
    m_FragmentStream << FragmentInputPrologue();
    ShaderWriter::WriteFragmentInParameters();
    m_FragmentStream << "}; \n";
}

void ShaderWriterHLSLFamily::WriteFragmentMain()
{
    const ShaderProperty& p = *m_Property;
    m_FragmentStream << "FS_Output main(FS_Input input) {\n"
                     << "FS_Output output;\n"
                     << "float4 retColor = float4(1.0,1.0,1.0,1.0); \n";
    // Local copies give the fragment code the same names as in GLSL.
    if (p.passProjPosition)
        m_FragmentStream << "float4 oProjPosition = input.oProjPos;";
    if (p.useTexcoord0)
        m_FragmentStream << "float2 oUv0 = input.oUv0; \n";
    if (p.passNormal)
        m_FragmentStream << "float3 oNormal = input.oNormal; \n";
    if (p.passPosition)
        m_FragmentStream << "float4 oPosition = input.oPosition; \n";
    if (p.useTangent)
        m_FragmentStream << "float3 oTangent = input.oTangent; \n";
    if (p.passDepth)
        m_FragmentStream << "float2 oDepth = input.oDepth; \n";
    // One light-space position per shadow suffix: for suffix s, input.oLightSpacePos<s> is copied
    // to the local oLightSpacePos<s>.
    if (p.receiveShadow) {
        for (const std::string& suffix : ShadowSuffixes())
            m_FragmentStream << "float4 oLightSpacePos" << suffix << " = input.oLightSpacePos" << suffix << "; \n";
    }
    if (p.useVertexColour)
        m_FragmentStream << "float4 oColour = input.oColour; \n";
    // Where the second colour target is not named as a member of output, the body
    // writes a local of that name, which is handed to output at the end.
    const std::string secondTarget = LEXP("focolor1");
    // rfind at position 0 is a prefix test. "output.color1" from the HLSL list starts with
    // "output." and is written in place, while a name without that prefix gets a local.
    const bool secondTargetIsLocal = p.writeWorldPositionNormal && secondTarget.rfind("output.", 0) != 0;
    if (secondTargetIsLocal)
        m_FragmentStream << "float4 " << secondTarget << " = float4(0.0,0.0,0.0,0.0); \n";
    ShaderWriter::WriteFragmentMain();
    if (secondTargetIsLocal)
        m_FragmentStream << "output.color1 = " << secondTarget << "; \n";
    // retColor becomes the first target after the base body, the same hand-off as to the colour
    // output in GLSL.
    m_FragmentStream << "output.color = retColor; \n"
                     << "return output; \n"
                     << "}";
}

std::string ShaderWriterHLSLFamily::WriteLocalTextureSample(const std::string& variable, const std::string& sampler,
                                                            const std::string& coordinate)
{
    return "float4 " + variable + " = tex2D(" + sampler + "," + coordinate + "); \n";
}

std::string ShaderWriterHLSLFamily::LVertexInParam(const TypeGetter& type, const std::string& name,
                                                   const std::string& semantic)
{
    // Semantics are kept here, unlike in GLSL: type "float4", name "position" and semantic
    // "POSITION" give "float4 position : POSITION; \n".
    return type() + " " + name + " : " + semantic + "; \n";
}

std::string ShaderWriterHLSLFamily::LVertexOutParam(const TypeGetter& type, const std::string& name,
                                                    const std::string& semantic)
{
    // Output members and fragment input members use the same "type name : semantic;" form.
    return LVertexInParam(type, name, semantic);
}

std::string ShaderWriterHLSLFamily::LFragmentInParam(const TypeGetter& type, const std::string& name,
                                                     const std::string& semantic)
{
    return LVertexInParam(type, name, semantic);
}

std::string ShaderWriterHLSLFamily::LVector2()
{
    return "float2";
}
std::string ShaderWriterHLSLFamily::LVector3()
{
    return "float3";
}
std::string ShaderWriterHLSLFamily::LVector4()
{
    return "float4";
}
std::string ShaderWriterHLSLFamily::LMatrix2x4()
{
    return "float2x4";
}
std::string ShaderWriterHLSLFamily::LMatrix3()
{
    return "float3x3";
}
std::string ShaderWriterHLSLFamily::LMatrix4()
{
    return "float4x4";
}

// HLSL builds matrices from rows, so the arguments are taken as columns.
std::string ShaderWriterHLSLFamily::LConstructMatrix3(const std::string& a, const std::string& b, const std::string& c)
{
    return GatherComponents(LMatrix3(), LVector3(), {a, b, c});
}

std::string ShaderWriterHLSLFamily::LConstructMatrix4(const std::string& a, const std::string& b, const std::string& c,
                                                      const std::string& d)
{
    return GatherComponents(LMatrix4(), LVector4(), {a, b, c, d});
}

std::string ShaderWriterHLSLFamily::LConstructMatrix4Tranpose(const std::string& a, const std::string& b,
                                                              const std::string& c, const std::string& d)
{
    // HLSL's float4x4(a,b,c,d) takes rows, so this is the transpose of LConstructMatrix4's column
    // layout.
    return LMatrix4() + "(" + a + "," + b + ", " + c + ", " + d + ")";
}

std::string ShaderWriterHLSLFamily::LTex()
{
    return "tex2D";
}
std::string ShaderWriterHLSLFamily::LTexProj()
{
    return "tex2Dproj";
}
std::string ShaderWriterHLSLFamily::LCubicTex()
{
    return "texCUBE";
}
std::string ShaderWriterHLSLFamily::LLerp()
{
    return "lerp";
}

std::string ShaderWriterHLSLFamily::LMatrixVectorMul(const std::string& matrix, const std::string& vector)
{
    // mul(matrix, vector) treats the vector as a column, as GLSL's matrix*vector does.
    return "mul(" + matrix + "," + vector + ")";
}

std::string ShaderWriterHLSLFamily::GetSamplerIndex(const std::string& sampler)
{
    // A sampler the pass does not list reads as register 0 and is added with it.
    const int32_t index = m_Property->samplerIndices[sampler];
    // RegisterClass picks the register letter: index 3 gives " :register(s3)" in HLSL and "
    // :register(t3)" in HLSL10.
    return std::string(" :register") + "(" + RegisterClass() + Num(index) + ")";
}

} // namespace ns_zarn
