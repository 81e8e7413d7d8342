// ShaderWriter: composing vertex and fragment programs from the material and effect switches.
#include "ShaderWriter.h"

#include "StringHelper.h"

namespace ns_zarn {

namespace {
// Both default headers put this line at the top of their program.
const char* const BANNER = "//Created by Zarn Shader Generator Version 2.0 \n";

// Empties a program stream and clears its state flags.
void ClearStream(std::stringstream& stream)
{
    // A stream left in a fail state ignores later inserts, so the flags are reset along with the
    // text.
    stream.clear();
    stream.str(std::string());
}
} // namespace

ShaderWriter::ShaderWriter()
{
    // Virtual calls here reach this class's bodies; the HLSL writers apply their
    // own list after construction.
    ShaderWriter::ResetExpressionList();
    // The stored lambdas call the virtual type getters only when invoked, so after construction
    // they reach the derived language's overrides.
    InitLocalOperationList();
}

ShaderWriter::~ShaderWriter()
{
    DestroyNode(m_LogicTreeRoot);
}

// Restores the placeholder names and type getters, restarts TEXCOORD numbering at 0, and frees the
// logic tree; nulling the root keeps the destructor from freeing it a second time.
void ShaderWriter::Reset()
{
    ResetExpressionList();
    InitLocalOperationList();
    m_TexcoordCounter = 0;
    DestroyNode(m_LogicTreeRoot);
    m_LogicTreeRoot = nullptr;
}

void ShaderWriter::SetProperty(ShaderProperty* newProperty)
{
    // Only the pointer is kept; the writing steps read the switches through it, so it must be set
    // before either Write...Program call and must outlive it.
    m_Property = newProperty;
}

std::string ShaderWriter::WriteVertexProgram()
{
    // Clearing first keeps repeated calls from appending a second program to the first; the steps
    // then run header, uniforms, inputs, outputs, main.
    ClearStream(m_VertexStream);
    WriteVertexHeader();
    WriteVertexUniformParameters();
    WriteVertexInParameters();
    WriteVertexOutParameters();
    WriteVertexMain();
    return m_VertexStream.str();
}

std::string ShaderWriter::WriteFragmentProgram()
{
    ClearStream(m_FragmentStream);
    m_TempCounter = 0;
    WriteFragmentHeader();
    WriteFragmentUniformParameters();
    WriteFragmentInParameters();
    WriteFragmentOutParameters();
    WriteFragmentMain();
    return m_FragmentStream.str();
}

void ShaderWriter::InitLocalOperationList()
{
    // Maps each TYPE_CODE to a getter of that type's name in the current language.
    m_LocalOperationList[TYPE_VECTOR2] = [this] { return LVector2(); };
    m_LocalOperationList[TYPE_VECTOR3] = [this] { return LVector3(); };
    m_LocalOperationList[TYPE_VECTOR4] = [this] { return LVector4(); };
    m_LocalOperationList[TYPE_BLEND_INDICES] = [this] { return LBlendIndiceType(); };
    m_LocalOperationList[TYPE_MATRIX3] = [this] { return LMatrix3(); };
    m_LocalOperationList[TYPE_MATRIX4] = [this] { return LMatrix4(); };
}

void ShaderWriter::ResetExpressionList()
{
    // Maps vuv0..vuv7 to uv0..uv7.
    for (int i = 0; i < 8; ++i)
        m_ExpressionList["vuv" + Num(i)] = "uv" + Num(i);
    m_ExpressionList["vpos"] = "position";
    m_ExpressionList["vnorm"] = "normal";
    m_ExpressionList["vtan"] = "tangent";
    m_ExpressionList["vcolor"] = "colour";
    m_ExpressionList["vosspos"] = "gl_Position";
    m_ExpressionList["vouv0"] = "oUv0";
    m_ExpressionList["vonorm"] = "oNormal";
    m_ExpressionList["votan"] = "oTangent";
    m_ExpressionList["vopos"] = "oPosition";
    m_ExpressionList["vgpos"] = "GPosition";
    m_ExpressionList["vgnorm"] = "GNormal";
    m_ExpressionList["vocolor"] = "oColour";
    // The output is declared as oProjPos; the fragment main copies it into a local
    // oProjPosition, the name the fragment snippets read.
    m_ExpressionList["voprojpos"] = "oProjPos";
    m_ExpressionList["volspos"] = "oLightSpacePos";
    m_ExpressionList["vodepth"] = "oDepth";
    m_ExpressionList["fuv"] = "oUv0";
    m_ExpressionList["fnormal"] = "oNormal";
    m_ExpressionList["fprojpos"] = "oProjPosition";
    m_ExpressionList["fpos"] = "oPosition";
    m_ExpressionList["fgpos"] = "GPosition";
    m_ExpressionList["fgnorm"] = "GNormal";
    m_ExpressionList["focolor"] = "color";
    m_ExpressionList["focolor1"] = "color1";
}

std::string ShaderWriter::LEXP(const std::string& placeholder)
{
    // operator[] inserts an empty entry for an unknown placeholder, so an unknown name yields an
    // empty string.
    return m_ExpressionList[placeholder];
}

std::string ShaderWriter::GetTexcoordIndex()
{
    // Post-increment: the first call gives TEXCOORD0, the next TEXCOORD1; only Reset restarts the
    // count.
    return "TEXCOORD" + Num(m_TexcoordCounter++);
}

std::string ShaderWriter::GetSamplerIndex(const std::string&)
{
    // The base writer gives no sampler index; a language may override this.
    return std::string();
}

void ShaderWriter::WriteVertexHeader()
{
    m_VertexStream << BANNER;
}

void ShaderWriter::WriteFragmentHeader()
{
    m_FragmentStream << BANNER;
}

void ShaderWriter::WriteFragmentOutParameters() {}

std::string ShaderWriter::WriteAlphaTest()
{
    // Discards fragments whose alpha is at most 0.8; virtual, so a language can replace it.
    return "if(retColor.a<=0.8) discard; \n";
}

std::string ShaderWriter::Num(int32_t value)
{
    return StringHelper::ConvertToString(value, 10);
}

std::vector<std::string> ShaderWriter::ShadowSuffixes() const
{
    std::vector<std::string> suffixes;
    // Example: lightCount 2, usePssm and splitCount 3 give "0_0", "0_1", "0_2", "1"; without PSSM
    // they give "0", "1".
    for (int32_t i = 0; i < m_Property->lightCount; ++i) {
        if (m_Property->usePssm && i == 0) {
            for (int32_t j = 0; j < m_Property->splitCount; ++j)
                suffixes.push_back(Num(0) + "_" + Num(j));
        } else {
            suffixes.push_back(Num(i));
        }
    }
    return suffixes;
}

std::string ShaderWriter::GatherComponents(const std::string& matrixType, const std::string& vectorType,
                                           const std::vector<std::string>& arguments)
{
    // There are only four component names, so this handles up to four arguments.
    static const char* const COMPONENTS[] = {"x", "y", "z", "w"};
    std::string text = matrixType + "(";
    // Example: ("mat3", "vec3", {a, b, c}) gives
    // mat3(vec3(a.x,b.x,c.x),vec3(a.y,b.y,c.y),vec3(a.z,b.z,c.z)).
    for (size_t row = 0; row < arguments.size(); ++row) {
        text += vectorType + "(";
        for (size_t column = 0; column < arguments.size(); ++column)
            text += arguments[column] + "." + COMPONENTS[row] + (column + 1 < arguments.size() ? "," : ")");
        text += row + 1 < arguments.size() ? "," : ")";
    }
    return text;
}

} // namespace ns_zarn
