#include "ShaderWriterHLSLFamily.h"

namespace ns_zarn {

void ShaderWriterHLSLFamily::ApplyCommonExpressions()
{
    for (int i = 0; i < 8; ++i)
        expressionList["vuv" + Num(i)] = "input.uv" + Num(i);
    expressionList["vpos"] = "input.position";
    expressionList["vnorm"] = "input.normal";
    expressionList["vtan"] = "input.tangent";
    expressionList["vcolor"] = "input.colour";
    expressionList["vosspos"] = "output.oProjPosition";
    expressionList["vouv0"] = "output.oUv0";
    expressionList["vonorm"] = "output.oNormal";
    expressionList["votan"] = "output.oTangent";
    expressionList["vopos"] = "output.oPosition";
    expressionList["vgpos"] = "output.GPosition";
    expressionList["vgnorm"] = "output.GNormal";
    expressionList["vocolor"] = "output.oColour";
    expressionList["voprojpos"] = "output.oProjPos";
    expressionList["volspos"] = "output.oLightSpacePos";
    expressionList["vodepth"] = "output.oDepth";
    expressionList["fuv"] = "oUv0";
    expressionList["fnormal"] = "oNormal";
    expressionList["fprojpos"] = "input.oProjPosition";
    expressionList["fgpos"] = "input.GPosition";
    expressionList["fgnorm"] = "input.GNormal";
}

void ShaderWriterHLSLFamily::WriteVertexInParameters()
{
    vertexStream << "struct VS_Input { \n";
    ShaderWriter::WriteVertexInParameters();
    vertexStream << "}; \n";
}

void ShaderWriterHLSLFamily::WriteVertexOutParameters()
{
    // Vertex outputs and fragment inputs count their TEXCOORD semantics alike.
    texcoordCounter = 0;
    vertexStream << "struct VS_Output { \n"
                 << "float4 oProjPosition : " << PositionSemantic() << "; \n";
    ShaderWriter::WriteVertexOutParameters();
    vertexStream << "}; \n";
}

void ShaderWriterHLSLFamily::WriteVertexMain()
{
    vertexStream << "VS_Output main(VS_Input input) {\n"
                 << "VS_Output output;\n";
    ShaderWriter::WriteVertexMain();
    vertexStream << "return output;\n"
                 << "}\n";
}

void ShaderWriterHLSLFamily::WritePositionTranform()
{
    if (property->useSkinning)
        vertexStream << "float4 blendWeights = input.blendWeights; \nfloat4 blendIndices = input.blendIndices; \n";
    ShaderWriter::WritePositionTranform();
}

void ShaderWriterHLSLFamily::WriteFragmentInParameters()
{
    texcoordCounter = 0;
    fragmentStream << FragmentInputPrologue();
    ShaderWriter::WriteFragmentInParameters();
    fragmentStream << "}; \n";
}

void ShaderWriterHLSLFamily::WriteFragmentMain()
{
    const ShaderProperty& p = *property;
    fragmentStream << "FS_Output main(FS_Input input) {\n"
                   << "FS_Output output;\n"
                   << "float4 retColor = float4(1.0,1.0,1.0,1.0); \n";
    // Local copies give the fragment code the same names as in GLSL.
    if (p.passProjPosition)
        fragmentStream << "float4 oProjPosition = input.oProjPos;";
    if (p.useTexcoord0)
        fragmentStream << "float2 oUv0 = input.oUv0; \n";
    if (p.passNormal)
        fragmentStream << "float3 oNormal = input.oNormal; \n";
    if (p.passPosition)
        fragmentStream << "float4 oPosition = input.oPosition; \n";
    if (p.useTangent)
        fragmentStream << "float3 oTangent = input.oTangent; \n";
    if (p.passDepth)
        fragmentStream << "float2 oDepth = input.oDepth; \n";
    if (p.receiveShadow) {
        for (const std::string& suffix : ShadowSuffixes(p.lightCount))
            fragmentStream << "float4 oLightSpacePos" << suffix << " = input.oLightSpacePos" << suffix << "; \n";
    }
    if (p.useVertexColour)
        fragmentStream << "float4 oColour = input.oColour; \n";
    // Where the second colour target is not named as a member of output, the body
    // writes a local of that name, which is handed to output at the end.
    const std::string secondTarget = LEXP("focolor1");
    const bool secondTargetIsLocal = p.writeWorldPositionNormal && secondTarget.rfind("output.", 0) != 0;
    if (secondTargetIsLocal)
        fragmentStream << "float4 " << secondTarget << " = float4(0.0,0.0,0.0,0.0); \n";
    ShaderWriter::WriteFragmentMain();
    if (secondTargetIsLocal)
        fragmentStream << "output.color1 = " << secondTarget << "; \n";
    fragmentStream << "output.color = retColor; \n"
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
    return type() + " " + name + " : " + semantic + "; \n";
}

std::string ShaderWriterHLSLFamily::LVertexOutParam(const TypeGetter& type, const std::string& name,
                                                    const std::string& semantic)
{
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
    return "mul(" + matrix + "," + vector + ")";
}

std::string ShaderWriterHLSLFamily::GetSamplerIndex(const std::string& sampler)
{
    // A sampler the pass does not list reads as register 0 and is added with it.
    const int32_t index = property->samplerIndices[sampler];
    return std::string(" :register") + "(" + RegisterClass() + Num(index) + ")";
}

} // namespace ns_zarn
