// ShaderWriterGLSLFamily: what the GLSL dialects of the shader generator share.
#include "ShaderWriterGLSLFamily.h"

namespace ns_zarn {

void ShaderWriterGLSLFamily::WriteVertexHeader()
{
    // #version may be preceded only by comments and whitespace, so anything the base header writes
    // has to stay within that.
    ShaderWriter::WriteVertexHeader();
    m_VertexStream << VersionLines();
}

void ShaderWriterGLSLFamily::WriteFragmentHeader()
{
    ShaderWriter::WriteFragmentHeader();
    m_FragmentStream << VersionLines();
}

void ShaderWriterGLSLFamily::WriteVertexMain()
{
    // GLSL interface variables are globals, so main takes no parameters and the base body is
    // simply wrapped in its braces.
    m_VertexStream << "void main() {\n";
    ShaderWriter::WriteVertexMain();
    m_VertexStream << "}\n";
}

void ShaderWriterGLSLFamily::WriteFragmentMain()
{
    // retColor starts as opaque white, and after the base body it is copied to the dialect's
    // colour output (FragColor or gl_FragColor).
    m_FragmentStream << "void main() {\n"
                     << "vec4 retColor = vec4(1.0); \n";
    // The vertex program passes the clip position as oProjPos; the snippets read it
    // under the name oProjPosition.
    if (m_Property->passProjPosition)
        m_FragmentStream << "vec4 " << LEXP("fprojpos") << " = oProjPos; \n";
    ShaderWriter::WriteFragmentMain();
    m_FragmentStream << FragmentColourOutput() << " = retColor; \n"
                     << "}";
}

std::string ShaderWriterGLSLFamily::WriteLocalTextureSample(const std::string& variable, const std::string& sampler,
                                                            const std::string& coordinate)
{
    return "vec4 " + variable + " = texture2D(" + sampler + "," + coordinate + "); \n";
}

std::string ShaderWriterGLSLFamily::LVector2()
{
    return "vec2";
}
std::string ShaderWriterGLSLFamily::LVector3()
{
    return "vec3";
}
std::string ShaderWriterGLSLFamily::LVector4()
{
    return "vec4";
}
std::string ShaderWriterGLSLFamily::LBlendIndiceType()
{
    // Blend indices are float vectors because GLSL ES 1.00 attributes cannot be integers; the
    // skinning code turns them into array indices with int().
    return "vec4";
}
std::string ShaderWriterGLSLFamily::LMatrix3()
{
    return "mat3";
}
std::string ShaderWriterGLSLFamily::LMatrix4()
{
    return "mat4";
}

std::string ShaderWriterGLSLFamily::LConstructMatrix3(const std::string& a, const std::string& b, const std::string& c)
{
    // GLSL fills matrices column by column, so a, b and c become the columns; the HLSL family gets
    // the same layout through GatherComponents.
    return LMatrix3() + "(" + a + "," + b + ", " + c + ")";
}

std::string ShaderWriterGLSLFamily::LConstructMatrix4(const std::string& a, const std::string& b, const std::string& c,
                                                      const std::string& d)
{
    return LMatrix4() + "(" + a + "," + b + ", " + c + ", " + d + ")";
}

std::string ShaderWriterGLSLFamily::LConstructMatrix4Tranpose(const std::string& a, const std::string& b,
                                                              const std::string& c, const std::string& d)
{
    // Mirror image of the HLSL family, which uses GatherComponents for its plain constructors and
    // the direct constructor for this transposed one.
    return GatherComponents(LMatrix4(), LVector4(), {a, b, c, d});
}

std::string ShaderWriterGLSLFamily::LSampler2D(const std::string& name)
{
    return "uniform sampler2D " + name + GetSamplerIndex(name) + ";\n";
}

std::string ShaderWriterGLSLFamily::LSamplerCube(const std::string& name)
{
    return "uniform samplerCube " + name + GetSamplerIndex(name) + ";\n";
}

std::string ShaderWriterGLSLFamily::LSampleTex(const std::string& sampler, const std::string& coordinate)
{
    // LTex picks the function per dialect: LSampleTex("diffuseMap","uv") gives
    // "texture(diffuseMap,uv)" in GLSL 1.50 and "texture2D(diffuseMap,uv)" in GLSL ES.
    return LTex() + "(" + sampler + "," + coordinate + ")";
}

std::string ShaderWriterGLSLFamily::LSampleTexCube(const std::string& sampler, const std::string& coordinate)
{
    return LCubicTex() + "(" + sampler + "," + coordinate + ")";
}

std::string ShaderWriterGLSLFamily::LTexProj()
{
    return "texture2DProj";
}
std::string ShaderWriterGLSLFamily::LLerp()
{
    return "mix";
}

std::string ShaderWriterGLSLFamily::LMatrixVectorMul(const std::string& matrix, const std::string& vector)
{
    // GLSL's * treats the vector as a column, as mul(matrix,vector) does in the HLSL family:
    // "worldViewProj" and "p" give "worldViewProj*p".
    return matrix + "*" + vector;
}

} // namespace ns_zarn
