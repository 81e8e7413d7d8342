// TavikTranslatorGLSL: the GLSL 1.50 text of a linked program.
#include "TavikTranslatorGLSL.h"

#include "StringHelper.h"

namespace ns_zarn {

// A GLSL source must start with its version directive, before any other text, so this header
// belongs at the very top of the output.
std::string TavikTranslatorGLSL::WriteFileHeader()
{
    return "#version 150\n";
}

// Handles the calls whose GLSL form differs from a plain name-plus-arguments call. Every other
// function type goes to WriteBaseFunctionCall.
std::string TavikTranslatorGLSL::WriteFunctionCall(const TavikFunctionCall* call)
{
    // Missing arguments write as empty text; surplus ones are not written.
    auto a = [&](size_t i) { return WriteArgument(call, i); };
    // Gathers one component from each of the four arguments. For arguments r0..r3, column(".x")
    // gives vec4(r0.x,r1.x,r2.x,r3.x).
    auto column = [&](const char* component) {
        return "vec4(" + a(0) + component + "," + a(1) + component + "," + a(2) + component + "," + a(3) + component +
               ")";
    };
    switch (call->functionType) {
    case TOKEN_FLOAT3X3CONSTRUCT:
        // GLSL matrix constructors take their vector arguments as columns, so the arguments become
        // the columns of the mat3.
        return "mat3(" + a(0) + "," + a(1) + "," + a(2) + ")";
    case TOKEN_FLOAT4X4CONSTRUCT:
        return "mat4(" + a(0) + "," + a(1) + "," + a(2) + "," + a(3) + ")";
    case TOKEN_FLOAT4X4TRANPOSE:
        // mat4 takes columns, so column j here holds component j of every argument. The result is
        // the transpose of the matrix whose columns are the four arguments.
        return "mat4(" + column(".x") + "," + column(".y") + "," + column(".z") + "," + column(".w") + ")";
    case TOKEN_SATURATE:
        // GLSL has no saturate, so clamp to [0,1] stands in. The float bounds also fit vector
        // arguments, through the clamp(genType,float,float) overload.
        return "clamp(" + a(0) + ",0.0,1.0)";
    // Parenthesised, so that compound operands and a member access on the result keep their meaning.
    case TOKEN_MUL:
        // For the arguments a+b and c, the text is ((a+b)*(c)).
        return "((" + a(0) + ")*(" + a(1) + "))";
    default:
        return WriteBaseFunctionCall(call);
    }
}

std::string TavikTranslatorGLSL::WriteFunctionName(const TavikFunctionCall* call)
{
    switch (call->functionType) {
    case TOKEN_FLOAT2:
        return "vec2";
    case TOKEN_FLOAT3:
        return "vec3";
    case TOKEN_FLOAT4:
        return "vec4";
    case TOKEN_INT2:
        return "ivec2";
    case TOKEN_INT3:
        return "ivec3";
    case TOKEN_INT4:
        return "ivec4";
    case TOKEN_FLOAT2X4:
        return "mat2x4";
    case TOKEN_FLOAT3X3:
    case TOKEN_FLOAT3X3CONSTRUCT:
        return "mat3";
    case TOKEN_FLOAT3X4:
        return "mat3x4";
    case TOKEN_FLOAT4X3:
        return "mat4x3";
    case TOKEN_FLOAT4X4:
    case TOKEN_FLOAT4X4CONSTRUCT:
    case TOKEN_FLOAT4X4TRANPOSE:
        return "mat4";
    case TOKEN_TEX1D:
    case TOKEN_TEX2D:
    case TOKEN_TEX3D:
    case TOKEN_TEXCUBE:
        // GLSL 1.50's overloaded texture() chooses the lookup from the sampler type, so all four
        // lookups share one name.
        return "texture";
    case TOKEN_TEX2DPROJ:
        return "texture2DProj";
    case TOKEN_SAMPLE:
        return std::string();
    case TOKEN_LERP:
        // GLSL's mix takes its arguments in the same order as HLSL's lerp, so only the name
        // changes.
        return "mix";
    default:
        return call->name; // max, min, clamp, dot, pow, reflect, sin, abs and the rest keep their names
    }
}

std::string TavikTranslatorGLSL::WriteBuffer(ENUM_TOKEN bufferType)
{
    // Only program types 0 and 1 get real in/out qualifiers. The ES translator's IsVertex and
    // IsFragment read these as vertex and fragment. With no program, or with any other type, in
    // and out are written as uniform.
    bool stage = m_Program && (m_Program->programType == 0 || m_Program->programType == 1);
    switch (bufferType) {
    case TOKEN_UNIFORM:
        return "uniform";
    case TOKEN_IN:
        return stage ? "in" : "uniform";
    case TOKEN_OUT:
        return stage ? "out" : "uniform";
    default:
        return std::string();
    }
}

std::string TavikTranslatorGLSL::WriteVariableType(ENUM_TOKEN type)
{
    switch (type) {
    case TOKEN_VOID:
        return "void";
    case TOKEN_FLOAT:
        return "float";
    case TOKEN_FLOAT2:
        return "vec2";
    case TOKEN_FLOAT3:
        return "vec3";
    case TOKEN_FLOAT4:
        return "vec4";
    case TOKEN_INT:
        return "int";
    case TOKEN_INT2:
        return "ivec2";
    case TOKEN_INT3:
        return "ivec3";
    case TOKEN_INT4:
        return "ivec4";
    case TOKEN_FLOAT2X4:
        return "mat2x4";
    case TOKEN_FLOAT3X3:
        return "mat3";
    case TOKEN_FLOAT3X4:
        return "mat3x4";
    case TOKEN_FLOAT4X3:
        return "mat4x3";
    case TOKEN_FLOAT4X4:
        return "mat4";
    case TOKEN_SAMPLER2D:
        return "sampler2D";
    case TOKEN_SAMPLERCUBE:
        return "samplerCube";
    default:
        return std::string();
    }
}

std::string TavikTranslatorGLSL::ConcludeVariableType(ENUM_TOKEN registerType)
{
    // Blend indices are declared as floats here, while the Direct3D 10 translator gives uint4.
    return registerType == TOKEN_BLENDINDICES ? "vec4" : std::string();
}

std::string TavikTranslatorGLSL::WriteDeclareLine(const TavikDeclare* declare)
{
    // No array suffix or register is written. For an IN declare of type FLOAT4 named pos in a
    // vertex program, the line is "in vec4 pos;".
    return WriteBuffer(declare->bufferType) + " " + WriteVariableType(declare) + " " + declare->name + ";\n";
}

// Uniform lines add the array suffix, unlike WriteDeclareLine, and no register text is written in
// GLSL.
std::string TavikTranslatorGLSL::WriteUniformList(std::vector<TavikDeclare*> declares)
{
    std::string text;
    for (const TavikDeclare* declare : declares)
        text += WriteBuffer(declare->bufferType) + " " + WriteVariableType(declare) + " " + declare->name +
                WriteDefinitionArray(declare->arraySize) + ";\n";
    return text;
}

std::string TavikTranslatorGLSL::WriteInputList(std::vector<TavikDeclare*> declares)
{
    std::string text;
    for (const TavikDeclare* declare : declares) {
        text += WriteDeclareLine(declare);
        // GLSL inputs cannot be assigned. The name is therefore mapped to "i" + name, the writable
        // local copy that WriteInputConvert declares at the top of main.
        m_VariableMap[declare->name] = "i" + declare->name;
    }
    return text;
}

std::string TavikTranslatorGLSL::WriteOutputList(std::vector<TavikDeclare*> declares)
{
    std::string text;
    for (const TavikDeclare* declare : declares)
        text += WriteOutputDeclare(declare);
    return text;
}

std::string TavikTranslatorGLSL::WriteOutputDeclare(const TavikDeclare* declare)
{
    // The output is mapped to the "ret" local made by WriteOutputConvert, even for the position
    // output that gets no declaration. This lets WriteFinalOutput copy every output the same way.
    m_VariableMap[declare->name] = "ret" + declare->name;
    // The position output is gl_Position, written at the end of main.
    return RegisterOf(declare) == TOKEN_SV_POSITION ? std::string() : WriteDeclareLine(declare);
}

std::string TavikTranslatorGLSL::WriteMainFunction(const TavikProgram* linked)
{
    // The order matters. Input copies and output locals must be declared before the body sentences
    // use them, and the final copies must come after the body has written the locals.
    std::string text = "void main(){ \n";
    text += WriteInputConvert(linked->inputs);
    text += WriteOutputConvert(linked->outputs);
    // A program without a main function still gets a main that copies inputs and writes outputs.
    if (linked->mainFunction)
        for (const TavikSentence* sentence : linked->mainFunction->bodySentences)
            text += WriteSentence(sentence, 1);
    text += WriteFinalOutput(linked->outputs);
    return text + "}\n";
}

std::string TavikTranslatorGLSL::WriteInputConvert(std::vector<TavikDeclare*> declares)
{
    std::string text;
    for (const TavikDeclare* declare : declares)
        text += "\t" + WriteVariableType(declare) + " i" + declare->name + " = " + declare->name + ";\n";
    return text;
}

std::string TavikTranslatorGLSL::WriteOutputLocals(const std::vector<TavikDeclare*>& declares, const char* start)
{
    std::string text;
    for (const TavikDeclare* declare : declares) {
        std::string type = WriteVariableType(declare);
        // A scalar constructor fills every component. With start "0.0", a vec4 local starts as
        // vec4(0.0) and a mat4 as the zero matrix.
        text += "\t" + type + " ret" + declare->name + " = " + type + "(" + start + ");\n";
    }
    return text;
}

std::string TavikTranslatorGLSL::WriteOutputConvert(std::vector<TavikDeclare*> declares)
{
    return WriteOutputLocals(declares, "0.0");
}

std::string TavikTranslatorGLSL::WriteFinalOutput(const std::vector<TavikDeclare*>& declares)
{
    std::string text;
    // Only the first position output is assigned to gl_Position, because of the break. The second
    // loop copies each other output to the declared out variable of the same name.
    for (const TavikDeclare* declare : declares)
        if (RegisterOf(declare) == TOKEN_SV_POSITION) {
            text += "\tgl_Position = ret" + declare->name + "; \n";
            break;
        }
    for (const TavikDeclare* declare : declares)
        if (RegisterOf(declare) != TOKEN_SV_POSITION)
            text += "\t" + declare->name + " = ret" + declare->name + "; \n";
    return text;
}

std::string TavikTranslatorGLSL::WriteRegister(const TavikDeclare* declare, const TavikRegister* reg)
{
    if (!reg)
        return std::string();
    ENUM_TOKEN type = reg->registerType;
    if (type == TOKEN_VARIABLE)
        return " : " + reg->registerName;
    if (type == TOKEN_POSITION || type == TOKEN_SV_POSITION)
        return " : POSITION";
    // Sampler indices come from m_SamplerIndexMap. A name held there with 2 gives " :
    // register(s2)", and a name missing from the map gets s0.
    if (type == TOKEN_SAUTO) {
        auto index = m_SamplerIndexMap.find(declare->name);
        return " : register(s" + StringHelper::ConvertToString(index == m_SamplerIndexMap.end() ? 0 : index->second) +
               ")";
    }
    // BINORMAL and TEXAUTO have no GLSL semantic text.
    return type == TOKEN_BINORMAL ? " : " : " : " + SemanticName(type);
}

} // namespace ns_zarn
