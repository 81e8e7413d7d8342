#include "ShaderWriter.h"

#include "StringHelper.h"

#include <algorithm>

namespace ns_zarn {

namespace {
const char* const BANNER = "//Created by Zarn Shader Generator Version 2.0 \n";

// Empties a program stream and clears its state flags.
void ClearStream(std::stringstream& stream)
{
    stream.clear();
    stream.str(std::string());
}
} // namespace

ShaderWriter::ShaderWriter()
{
    // Virtual calls here reach this class's bodies; the HLSL writers apply their
    // own list after construction.
    ShaderWriter::ResetExpressionList();
    InitLocalOperationList();
}

ShaderWriter::~ShaderWriter()
{
    DestroyNode(logicTreeRoot);
}

void ShaderWriter::Reset()
{
    ResetExpressionList();
    InitLocalOperationList();
    texcoordCounter = 0;
    DestroyNode(logicTreeRoot);
    logicTreeRoot = nullptr;
}

void ShaderWriter::SetProperty(ShaderProperty* newProperty)
{
    property = newProperty;
}

std::string ShaderWriter::WriteVertexProgram()
{
    ClearStream(vertexStream);
    WriteVertexHeader();
    WriteVertexUniformParameters();
    WriteVertexInParameters();
    WriteVertexOutParameters();
    WriteVertexMain();
    return vertexStream.str();
}

std::string ShaderWriter::WriteFragmentProgram()
{
    ClearStream(fragmentStream);
    tempCounter = 0;
    WriteFragmentHeader();
    WriteFragmentUniformParameters();
    WriteFragmentInParameters();
    WriteFragmentOutParameters();
    WriteFragmentMain();
    return fragmentStream.str();
}

void ShaderWriter::InitLocalOperationList()
{
    localOperationList[TYPE_VECTOR2] = [this] { return LVector2(); };
    localOperationList[TYPE_VECTOR3] = [this] { return LVector3(); };
    localOperationList[TYPE_VECTOR4] = [this] { return LVector4(); };
    localOperationList[TYPE_BLEND_INDICES] = [this] { return LBlendIndiceType(); };
    localOperationList[TYPE_MATRIX3] = [this] { return LMatrix3(); };
    localOperationList[TYPE_MATRIX4] = [this] { return LMatrix4(); };
}

void ShaderWriter::ResetExpressionList()
{
    for (int i = 0; i < 8; ++i)
        expressionList["vuv" + Num(i)] = "uv" + Num(i);
    expressionList["vpos"] = "position";
    expressionList["vnorm"] = "normal";
    expressionList["vtan"] = "tangent";
    expressionList["vcolor"] = "colour";
    expressionList["vosspos"] = "gl_Position";
    expressionList["vouv0"] = "oUv0";
    expressionList["vonorm"] = "oNormal";
    expressionList["votan"] = "oTangent";
    expressionList["vopos"] = "oPosition";
    expressionList["vgpos"] = "GPosition";
    expressionList["vgnorm"] = "GNormal";
    expressionList["vocolor"] = "oColour";
    // The output is declared as oProjPos; the fragment main copies it into a local
    // oProjPosition, the name the fragment snippets read.
    expressionList["voprojpos"] = "oProjPos";
    expressionList["volspos"] = "oLightSpacePos";
    expressionList["vodepth"] = "oDepth";
    expressionList["fuv"] = "oUv0";
    expressionList["fnormal"] = "oNormal";
    expressionList["fprojpos"] = "oProjPosition";
    expressionList["fpos"] = "oPosition";
    expressionList["fgpos"] = "GPosition";
    expressionList["fgnorm"] = "GNormal";
    expressionList["focolor"] = "color";
    expressionList["focolor1"] = "color1";
}

std::string ShaderWriter::LEXP(const std::string& placeholder)
{
    return expressionList[placeholder];
}

std::string ShaderWriter::GetTexcoordIndex()
{
    return "TEXCOORD" + Num(texcoordCounter++);
}

std::string ShaderWriter::GetSamplerIndex(const std::string&)
{
    return std::string();
}

void ShaderWriter::WriteVertexHeader()
{
    vertexStream << BANNER;
}

void ShaderWriter::WriteFragmentHeader()
{
    fragmentStream << BANNER;
}

void ShaderWriter::WriteFragmentOutParameters() {}

std::string ShaderWriter::WriteAlphaTest()
{
    return "if(retColor.a<=0.8) discard; \n";
}

std::string ShaderWriter::Num(int32_t value)
{
    return StringHelper::ConvertToString(value, 10);
}

int32_t ShaderWriter::LightLoopCount() const
{
    return std::max<int32_t>(property->lightCount, 1);
}

std::vector<std::string> ShaderWriter::ShadowSuffixes(int32_t lights) const
{
    std::vector<std::string> suffixes;
    for (int32_t i = 0; i < lights; ++i) {
        if (property->usePssm && i == 0) {
            for (int32_t j = 0; j < property->splitCount; ++j)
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
    static const char* const COMPONENTS[] = {"x", "y", "z", "w"};
    std::string text = matrixType + "(";
    for (size_t row = 0; row < arguments.size(); ++row) {
        text += vectorType + "(";
        for (size_t column = 0; column < arguments.size(); ++column)
            text += arguments[column] + "." + COMPONENTS[row] + (column + 1 < arguments.size() ? "," : ")");
        text += row + 1 < arguments.size() ? "," : ")";
    }
    return text;
}

} // namespace ns_zarn
