// TavikTranslatorHLSL10: the Direct3D 10 HLSL text of a linked program.
#include "TavikTranslatorHLSL10.h"

#include "TavikRegisterOrder.h"

#include "StringHelper.h"

namespace ns_zarn {

namespace {

// Shadow maps are compared, not sampled.
bool IsShadowMap(const std::string& name)
{
    return StringHelper::StartWith(name, "shadowMap", false);
}

} // namespace

std::string TavikTranslatorHLSL10::WriteFunctionCall(const TavikFunctionCall* call)
{
    // Lookups become method calls on the texture object, using a paired sampler named from the
    // argument text. tex2D(diffuseMap,uv) gives diffuseMap.Sample(sampler_diffuseMap,uv). A shadow
    // map gives shadowMap.SampleCmpLevelZero(sampler_shadowMap,uv,ref), with the third argument as
    // the comparison value.
    switch (call->functionType) {
    case TOKEN_TEX1D:
    case TOKEN_TEX2D:
    case TOKEN_TEX2DARRAY:
    case TOKEN_TEX3D:
    case TOKEN_TEX2DPROJ:
    case TOKEN_TEXCUBE: {
        std::string texture = WriteArgument(call, 0);
        bool shadow = IsShadowMap(texture);
        std::string extra = shadow ? "," + WriteArgument(call, 2) : std::string();
        return texture + (shadow ? ".SampleCmpLevelZero(" : ".Sample(") + "sampler_" + texture + "," +
               WriteArgument(call, 1) + extra + ")";
    }
    default:
        return TavikTranslatorHLSL::WriteFunctionCall(call);
    }
}

// Direct3D 10 splits textures from samplers, so sampler types are declared as texture objects
// here, and WriteUniformList adds the matching sampler states.
std::string TavikTranslatorHLSL10::WriteVariableType(ENUM_TOKEN type)
{
    switch (type) {
    case TOKEN_SAMPLER1D:
        return "Texture1D";
    case TOKEN_SAMPLER1DARRAY:
        return "Texture1DArray";
    case TOKEN_SAMPLER2D:
        return "Texture2D";
    case TOKEN_SAMPLER2DARRAY:
        return "Texture2DArray";
    case TOKEN_SAMPLER3D:
        return "Texture3D";
    case TOKEN_SAMPLER3DARRAY:
        return "Texture3DArray";
    case TOKEN_SAMPLERCUBE:
        return "TextureCube";
    default:
        return TavikTranslatorHLSL::WriteVariableType(type);
    }
}

std::string TavikTranslatorHLSL10::ConcludeVariableType(ENUM_TOKEN registerType)
{
    // Direct3D 10 vertex inputs can be integers, so blend indices are read as uint4.
    return registerType == TOKEN_BLENDINDICES ? "uint4" : std::string();
}

std::string TavikTranslatorHLSL10::WriteUniformList(std::vector<TavikDeclare*> declares)
{
    std::string text;
    for (const TavikDeclare* declare : declares) {
        text += WriteUniformLine(declare);
        // Each automatic-sampler uniform gets a companion state named sampler_ + name. Shadow maps
        // get a comparison state. Its s register uses the same index as the texture's t register,
        // so diffuseMap with index 0 pairs t0 with s0.
        if (RegisterOf(declare) == TOKEN_SAUTO)
            text += WriteBuffer(declare->bufferType) + " " +
                    (IsShadowMap(declare->name) ? "SamplerComparisonState" : "SamplerState") + " sampler_" +
                    declare->name + ":register(s" + SamplerIndexText(declare->name) + ")" + ";\n";
    }
    return text;
}

std::string TavikTranslatorHLSL10::WriteInputList(std::vector<TavikDeclare*> declares)
{
    std::string text = "struct " + InputStructName() + "{\n";
    if (m_Program && m_Program->programType == 1) {
        // A placeholder SV_Position member leads the fragment input. The inputs are then sorted,
        // as the vertex outputs are in WriteOutputList, by SortByRegisterIndex over
        // m_InputRegisterMap.
        text += "float4 oDummyProj : SV_Position; \n";
        SortByRegisterIndex(declares, m_Program->programType, m_InputRegisterMap);
    }
    for (const TavikDeclare* declare : declares)
        text += WriteInputMember(declare);
    return text + "};\n";
}

std::string TavikTranslatorHLSL10::WriteOutputList(std::vector<TavikDeclare*> declares)
{
    std::string text = "struct " + OutputStructName() + "{\n";
    if (m_Program && m_Program->programType == 0)
        SortByRegisterIndex(declares, m_Program->programType, m_InputRegisterMap);
    for (const TavikDeclare* declare : declares)
        text += WriteOutputDeclare(declare);
    return text + "};\n";
}

std::string TavikTranslatorHLSL10::WriteRegister(const TavikDeclare* declare, const TavikRegister* reg)
{
    if (!reg)
        return std::string();
    // These cases are handled before the Direct3D 9 writer, which would turn SV_POSITION into
    // POSITION and color outputs into plain semantics. Textures take t registers, and their
    // samplers take s registers.
    switch (reg->registerType) {
    case TOKEN_SV_POSITION:
        return " : SV_Position";
    case TOKEN_COLOR0:
        return " : SV_Target0";
    case TOKEN_COLOR1:
        return " : SV_Target1";
    case TOKEN_COLOR2:
        return " : SV_Target2";
    case TOKEN_COLOR3:
        return " : SV_Target3";
    case TOKEN_SAUTO:
        return " : register(t" + SamplerIndexText(declare->name) + ")";
    default:
        return TavikTranslatorHLSL::WriteRegister(declare, reg);
    }
}

} // namespace ns_zarn
