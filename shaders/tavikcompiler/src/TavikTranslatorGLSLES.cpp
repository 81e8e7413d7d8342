// TavikTranslatorGLSLES: the GLSL ES 1.00 text of a linked program.
#include "TavikTranslatorGLSLES.h"

#include "TavikRegisterOrder.h"

namespace ns_zarn {

namespace {

bool IsFragment(const TavikProgram* program)
{
    // A null program is neither fragment nor vertex, so WriteBuffer then falls through to uniform.
    return program && program->programType == 1;
}

bool IsVertex(const TavikProgram* program)
{
    return program && program->programType == 0;
}

} // namespace

std::string TavikTranslatorGLSLES::WriteFileHeader()
{
    // GLSL ES 1.00 fragment shaders have no default float precision, so the header sets highp for
    // int and float in every stage.
    return "#version 100\nprecision highp int; \nprecision highp float; \n";
}

// GLSL ES 1.00 has no overloaded texture(), so each lookup keeps its own name. Non-square matrix
// constructors and sample get no name, and the rest use the GLSL 1.50 names.
std::string TavikTranslatorGLSLES::WriteFunctionName(const TavikFunctionCall* call)
{
    switch (call->functionType) {
    case TOKEN_FLOAT2X4:
    case TOKEN_FLOAT3X4:
    case TOKEN_FLOAT4X3:
    case TOKEN_SAMPLE:
        return std::string();
    case TOKEN_TEX1D:
        return "texture1D";
    case TOKEN_TEX2D:
        return "texture2D";
    case TOKEN_TEX3D:
        return "texture3D";
    case TOKEN_TEXCUBE:
        return "textureCube";
    default:
        return TavikTranslatorGLSL::WriteFunctionName(call);
    }
}

// In a vertex program, inputs are attributes and outputs are varyings. In a fragment program,
// inputs are varyings and outputs get no qualifier, since those outputs are not declared at all.
// Without a program, in and out become uniform.
std::string TavikTranslatorGLSLES::WriteBuffer(ENUM_TOKEN bufferType)
{
    if (bufferType == TOKEN_UNIFORM)
        return "uniform";
    if (bufferType != TOKEN_IN && bufferType != TOKEN_OUT)
        return std::string();
    if (IsVertex(m_Program))
        return bufferType == TOKEN_IN ? "attribute" : "varying";
    if (IsFragment(m_Program))
        return bufferType == TOKEN_IN ? "varying" : std::string();
    return "uniform";
}

std::string TavikTranslatorGLSLES::WriteVariableType(ENUM_TOKEN type)
{
    // GLSL ES 1.00 has square matrices only.
    if (type == TOKEN_FLOAT2X4 || type == TOKEN_FLOAT3X4 || type == TOKEN_FLOAT4X3)
        return std::string();
    return TavikTranslatorGLSL::WriteVariableType(type);
}

std::string TavikTranslatorGLSLES::WriteInputList(std::vector<TavikDeclare*> declares)
{
    if (IsFragment(m_Program))
        SortByRegisterIndex(declares, m_Program->programType, m_InputRegisterMap);
    std::string text;
    for (const TavikDeclare* declare : declares) {
        m_VariableMap[declare->name] = "i" + declare->name;
        if (declare->name != "oProjPos")
            text += WriteDeclareLine(declare);
    }
    return text;
}

std::string TavikTranslatorGLSLES::WriteOutputList(std::vector<TavikDeclare*> declares)
{
    if (IsVertex(m_Program))
        SortByRegisterIndex(declares, m_Program->programType, m_InputRegisterMap);
    std::string text;
    for (const TavikDeclare* declare : declares) {
        m_VariableMap[declare->name] = "ret" + declare->name;
        // A fragment program writes gl_FragColor; the projected position is gl_Position.
        if (!IsFragment(m_Program) && declare->name != "oProjPos")
            text += WriteDeclareLine(declare);
    }
    return text;
}

std::string TavikTranslatorGLSLES::WriteOutputConvert(std::vector<TavikDeclare*> declares)
{
    // Locals here start at 1.0, so a vec4 local is vec4(1.0) and a mat4 is the identity.
    return WriteOutputLocals(declares, "1.0");
}

std::string TavikTranslatorGLSLES::WriteFinalOutput(const std::vector<TavikDeclare*>& declares)
{
    std::string text;
    // Unlike the GLSL 1.50 writer, there is no break, so every position output is assigned. Color
    // outputs are assigned to gl_FragColor in list order, so the last one listed wins.
    for (const TavikDeclare* declare : declares) {
        ENUM_TOKEN reg = RegisterOf(declare);
        if (reg == TOKEN_COLOR || reg == TOKEN_COLOR0)
            text += "\tgl_FragColor = ret" + declare->name + "; \n";
        else if (reg == TOKEN_SV_POSITION)
            text += "\tgl_Position = ret" + declare->name + "; \n";
        else
            text += "\t" + declare->name + " = ret" + declare->name + "; \n";
    }
    return text;
}

} // namespace ns_zarn
