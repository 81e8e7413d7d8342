// TavikTranslatorHLSL: the HLSL text of a linked program.
#include "TavikTranslatorHLSL.h"

#include "StringHelper.h"

namespace ns_zarn {

void TavikTranslatorHLSL::Reset()
{
    // The counter is restarted so that each program numbers its automatic TEXCOORD semantics from
    // 0.
    TavikTranslator::Reset();
    m_TexcoordIndex = 0;
}

std::string TavikTranslatorHLSL::WriteFunctionCall(const TavikFunctionCall* call)
{
    // Missing arguments write as empty text; surplus ones are not written.
    auto a = [&](size_t i) { return WriteArgument(call, i); };
    // HLSL constructors take rows: a matrix of columns lists the components.
    auto row = [&](const char* vector, const char* component, size_t columns) {
        // For arguments c0, c1, c2, the call row("float3", ".x", 3) gives float3(c0.x,c1.x,c2.x).
        std::string text = std::string(vector) + "(";
        for (size_t i = 0; i < columns; ++i)
            text += (i ? "," : "") + a(i) + component;
        return text + ")";
    };
    switch (call->functionType) {
    case TOKEN_FLOAT3X3CONSTRUCT:
        // Row i collects component i of every argument, so the arguments end up as the matrix
        // columns, the same matrix GLSL's mat3(a0,a1,a2) builds.
        return "float3x3(" + row("float3", ".x", 3) + "," + row("float3", ".y", 3) + "," + row("float3", ".z", 3) + ")";
    case TOKEN_FLOAT4X4CONSTRUCT:
        return "float4x4(" + row("float4", ".x", 4) + "," + row("float4", ".y", 4) + "," + row("float4", ".z", 4) +
               "," + row("float4", ".w", 4) + ")";
    case TOKEN_FLOAT4X4TRANPOSE:
        // Passing the arguments straight in as rows gives the transpose of what the construct case
        // builds from the same arguments.
        return "float4x4(" + a(0) + "," + a(1) + "," + a(2) + "," + a(3) + ")";
    default:
        return WriteBaseFunctionCall(call);
    }
}

std::string TavikTranslatorHLSL::WriteFunctionName(const TavikFunctionCall* call)
{
    switch (call->functionType) {
    case TOKEN_FLOAT2:
        return "float2";
    case TOKEN_FLOAT3:
        return "float3";
    case TOKEN_FLOAT4:
        return "float4";
    case TOKEN_INT2:
        return "int2";
    case TOKEN_INT3:
        return "int3";
    case TOKEN_INT4:
        return "int4";
    case TOKEN_FLOAT2X4:
        return "float2x4";
    case TOKEN_FLOAT3X3:
    case TOKEN_FLOAT3X3CONSTRUCT:
        return "float3x3";
    case TOKEN_FLOAT3X4:
        return "float3x4";
    case TOKEN_FLOAT4X3:
        return "float4x3";
    case TOKEN_FLOAT4X4:
    case TOKEN_FLOAT4X4CONSTRUCT:
    case TOKEN_FLOAT4X4TRANPOSE:
        return "float4x4";
    case TOKEN_TEX1D:
        return "tex1D";
    case TOKEN_TEX2D:
        return "tex2D";
    case TOKEN_TEX3D:
        return "tex3D";
    case TOKEN_TEX2DPROJ:
        return "tex2Dproj";
    case TOKEN_TEXCUBE:
        return "texCUBE";
    case TOKEN_SAMPLE:
        return "sample";
    case TOKEN_LERP:
        return "lerp";
    default:
        return call->name;
    }
}

std::string TavikTranslatorHLSL::WriteBuffer(ENUM_TOKEN bufferType)
{
    // Direct3D 9 HLSL writes in and out for any program type, unlike the GLSL writers, which turn
    // them into uniform outside the vertex and fragment stages.
    switch (bufferType) {
    case TOKEN_UNIFORM:
        return "uniform";
    case TOKEN_IN:
        return "in";
    case TOKEN_OUT:
        return "out";
    default:
        return std::string();
    }
}

std::string TavikTranslatorHLSL::WriteVariableType(ENUM_TOKEN type)
{
    switch (type) {
    case TOKEN_VOID:
        return "void";
    case TOKEN_FLOAT:
        return "float";
    case TOKEN_FLOAT2:
        return "float2";
    case TOKEN_FLOAT3:
        return "float3";
    case TOKEN_FLOAT4:
        return "float4";
    case TOKEN_INT:
        return "int";
    case TOKEN_INT2:
        return "int2";
    case TOKEN_INT3:
        return "int3";
    case TOKEN_INT4:
        return "int4";
    case TOKEN_FLOAT2X4:
        return "float2x4";
    case TOKEN_FLOAT3X3:
        return "float3x3";
    case TOKEN_FLOAT3X4:
        return "float3x4";
    case TOKEN_FLOAT4X3:
        return "float4x3";
    case TOKEN_FLOAT4X4:
        return "float4x4";
    case TOKEN_SAMPLER2D:
        return "sampler2D";
    case TOKEN_SAMPLERCUBE:
        return "samplerCUBE";
    default:
        return std::string();
    }
}

std::string TavikTranslatorHLSL::ConcludeVariableType(ENUM_TOKEN registerType)
{
    return registerType == TOKEN_BLENDINDICES ? "float4" : std::string();
}

std::string TavikTranslatorHLSL::WriteUniformLine(const TavikDeclare* declare)
{
    // The parts are buffer, type, name, array suffix and then register text. A declare without a
    // register ends right after its array suffix.
    return WriteBuffer(declare->bufferType) + " " + WriteVariableType(declare) + " " + declare->name +
           WriteDefinitionArray(declare->arraySize) + WriteRegister(declare, declare->reg) + ";\n";
}

std::string TavikTranslatorHLSL::WriteUniformList(std::vector<TavikDeclare*> declares)
{
    std::string text;
    for (const TavikDeclare* declare : declares)
        text += WriteUniformLine(declare);
    return text;
}

std::string TavikTranslatorHLSL::WriteInputMember(const TavikDeclare* declare)
{
    // Body references go to the local "i" + name, which WriteInputConvert copies out of the input
    // struct parameter.
    m_VariableMap[declare->name] = "i" + declare->name;
    return "\t" + WriteVariableType(declare) + " " + declare->name + WriteRegister(declare, declare->reg) + ";\n";
}

std::string TavikTranslatorHLSL::WriteInputList(std::vector<TavikDeclare*> declares)
{
    // The struct name is VS_INPUT or FS_INPUT. For any other program type it is empty, so the text
    // opens with "struct {".
    std::string text = "struct " + InputStructName() + "{\n";
    for (const TavikDeclare* declare : declares)
        text += WriteInputMember(declare);
    return text + "};\n";
}

std::string TavikTranslatorHLSL::WriteOutputList(std::vector<TavikDeclare*> declares)
{
    std::string text = "struct " + OutputStructName() + "{\n";
    for (const TavikDeclare* declare : declares)
        text += WriteOutputDeclare(declare);
    return text + "};\n";
}

std::string TavikTranslatorHLSL::WriteOutputDeclare(const TavikDeclare* declare)
{
    // Outputs are mapped straight to members of the local output struct. The body therefore writes
    // the value that main returns, and no final copy is needed.
    m_VariableMap[declare->name] = "output." + declare->name;
    return "\t" + WriteVariableType(declare) + " " + declare->name + WriteRegister(declare, declare->reg) + ";\n";
}

std::string TavikTranslatorHLSL::WriteMainFunction(const TavikProgram* linked)
{
    // For program type 0, the signature is "VS_OUTPUT main(VS_INPUT input)". The body is followed
    // by "return output".
    std::string text = OutputStructName() + " main(" + InputStructName() + " input){ \n";
    text += WriteInputConvert(linked->inputs);
    text += WriteOutputConvert(linked->outputs);
    if (linked->mainFunction)
        for (const TavikSentence* sentence : linked->mainFunction->bodySentences)
            text += WriteSentence(sentence, 1);
    return text + "\treturn output;\n}\n";
}

std::string TavikTranslatorHLSL::WriteInputConvert(std::vector<TavikDeclare*> declares)
{
    std::string text;
    for (const TavikDeclare* declare : declares)
        text += "\t" + WriteVariableType(declare) + " i" + declare->name + " = input." + declare->name + ";\n";
    return text;
}

std::string TavikTranslatorHLSL::WriteOutputConvert(std::vector<TavikDeclare*>)
{
    std::string name = OutputStructName();
    // The list is not needed, because outputs are members of this one struct local.
    return name.empty() ? std::string() : "\t" + name + " output;\n";
}

std::string TavikTranslatorHLSL::SamplerIndexText(const std::string& name) const
{
    auto index = m_SamplerIndexMap.find(name);
    // Gives 0 for a name that has no entry in m_SamplerIndexMap.
    return StringHelper::ConvertToString(index == m_SamplerIndexMap.end() ? 0 : index->second);
}

std::string TavikTranslatorHLSL::TexAutoRegister(const std::string& name)
{
    // A fragment program reuses the semantic stored under the name in m_InputRegisterMap, so that
    // map must be filled before the inputs are written. An unknown name gives empty text.
    if (m_Program && m_Program->programType == 1) {
        auto chosen = m_InputRegisterMap.find(name);
        return chosen == m_InputRegisterMap.end() ? std::string() : chosen->second;
    }
    // Any other program, including no program, takes the next number. Three automatic outputs
    // written in order get TEXCOORD0, TEXCOORD1 and TEXCOORD2, each recorded in
    // m_OutputRegisterMap. Each call consumes a number, so writing one declare's register twice
    // numbers it twice.
    std::string reg = "TEXCOORD" + StringHelper::ConvertToString(m_TexcoordIndex++);
    m_OutputRegisterMap[name] = reg;
    return reg;
}

std::string TavikTranslatorHLSL::WriteRegister(const TavikDeclare* declare, const TavikRegister* reg)
{
    if (!reg)
        return std::string();
    switch (reg->registerType) {
    case TOKEN_VARIABLE:
        return " : " + reg->registerName;
    case TOKEN_SV_POSITION:
        // The Direct3D 9 semantic for both position kinds is POSITION.
        return " : POSITION";
    case TOKEN_TEXAUTO:
        return " : " + TexAutoRegister(declare->name);
    case TOKEN_SAUTO:
        return " : register(s" + SamplerIndexText(declare->name) + ")";
    default:
        return " : " + SemanticName(reg->registerType);
    }
}

std::string TavikTranslatorHLSL::InputStructName() const
{
    if (!m_Program)
        return std::string();
    // Empty when there is no program, or when the program type is neither 0 nor 1.
    return m_Program->programType == 0 ? "VS_INPUT" : m_Program->programType == 1 ? "FS_INPUT" : std::string();
}

std::string TavikTranslatorHLSL::OutputStructName() const
{
    if (!m_Program)
        return std::string();
    return m_Program->programType == 0 ? "VS_OUTPUT" : m_Program->programType == 1 ? "FS_OUTPUT" : std::string();
}

} // namespace ns_zarn
