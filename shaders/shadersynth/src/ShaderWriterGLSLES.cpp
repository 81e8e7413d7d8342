// ShaderWriterGLSLES: the GLSL ES 1.00 dialect of the shader generator.
#include "ShaderWriterGLSLES.h"

namespace ns_zarn {

// With skinning, the four weighted bone dual quaternions are summed in turn. A pair whose real
// part points away from the running sum (negative dot) is negated first, since q and -q give the
// same transform and would otherwise cancel. The sum is divided by its real part's length, with x
// as the scalar part; then rotation and translation are applied, and only viewProj follows.
void ShaderWriterGLSLES::WritePositionTranform()
{
    // Without skinning the position goes straight through worldViewProj, and none of the blend
    // variables are declared.
    if (!m_Property->useSkinning) {
        m_VertexStream << "gl_Position = worldViewProj * iposition; \n";
        return;
    }
    // Each bone's dual quaternion is a pair of vec4: the dialect has no mat2x4.
    m_VertexStream
        << "iposition = worldScale * iposition; \n"
           "vec4 blendDQ0 = blendWeights.x*worldDualQuaternion2x4Array[int(blendIndices.x)*2+0]; \n"
           "vec4 blendDQ1 = blendWeights.x*worldDualQuaternion2x4Array[int(blendIndices.x)*2+1]; \n"
           "vec4 tempDQ0 = blendWeights.y*worldDualQuaternion2x4Array[int(blendIndices.y)*2+0]; \n"
           "vec4 tempDQ1 = blendWeights.y*worldDualQuaternion2x4Array[int(blendIndices.y)*2+1]; \n"
           "if (dot(blendDQ0, tempDQ0) < 0.0){ tempDQ0 *= vec4(-1.0);tempDQ1*=vec4(-1.0);} \n"
           "blendDQ0 +=tempDQ0; \nblendDQ1 +=tempDQ1; \n"
           "tempDQ0 = blendWeights.z*worldDualQuaternion2x4Array[int(blendIndices.z)*2+0]; \n"
           "tempDQ1 = blendWeights.z*worldDualQuaternion2x4Array[int(blendIndices.z)*2+1]; \n"
           "if (dot(blendDQ0, tempDQ0) < 0.0){ tempDQ0 *= vec4(-1.0);tempDQ1*=vec4(-1.0);} \n"
           "blendDQ0 +=tempDQ0; \nblendDQ1 +=tempDQ1; \n"
           "tempDQ0 = blendWeights.w*worldDualQuaternion2x4Array[int(blendIndices.w)*2+0]; \n"
           "tempDQ1 = blendWeights.w*worldDualQuaternion2x4Array[int(blendIndices.w)*2+1]; \n"
           "if (dot(blendDQ0, tempDQ0) < 0.0){ tempDQ0 *= vec4(-1.0);tempDQ1*=vec4(-1.0);} \n"
           "blendDQ0 +=tempDQ0; \nblendDQ1 +=tempDQ1; \n"
           "float len = length(blendDQ0); \nblendDQ0 /= len; \nblendDQ1 /= len; \n"
           "vec3 blendPosition = iposition.xyz +2.0*cross(blendDQ0.yzw, cross(blendDQ0.yzw, iposition.xyz) + "
           "blendDQ0.x*iposition.xyz); \n"
           "vec3 trans = 2.0*(blendDQ0.x*blendDQ1.yzw -blendDQ1.x*blendDQ0.yzw + cross(blendDQ0.yzw, "
           "blendDQ1.yzw)); \n"
           "blendPosition += trans; \ngl_Position = viewProj * vec4(blendPosition.xyz,1.0); \n";
}

// Reads blendDQ0 as declared by the skinned branch of WritePositionTranform, so it has to be
// emitted after that. A normal takes only the rotation, not the translation.
void ShaderWriterGLSLES::WriteNormalTranform()
{
    m_VertexStream << LVector3()
                   << " blendNormal = inormal +2.0*cross(blendDQ0.yzw, cross(blendDQ0.yzw, inormal) + "
                      "blendDQ0.x*inormal); \n"
                   << LEXP("vonorm") << " = blendNormal; \n";
}

// Semantics have no place in GLSL ES; the caller has counted them already.
std::string ShaderWriterGLSLES::LVertexInParam(const TypeGetter& type, const std::string& name, const std::string&)
{
    // In GLSL ES 1.00, vertex inputs are attributes and values passed between the stages are
    // varyings, declared alike on both sides.
    return "attribute " + type() + " " + name + "; \n";
}

std::string ShaderWriterGLSLES::LVertexOutParam(const TypeGetter& type, const std::string& name, const std::string&)
{
    return "varying " + type() + " " + name + "; \n";
}

std::string ShaderWriterGLSLES::LFragmentInParam(const TypeGetter& type, const std::string& name, const std::string&)
{
    return "varying " + type() + " " + name + "; \n";
}

std::string ShaderWriterGLSLES::LMatrix2x4()
{
    // GLSL ES 1.00 has only square matrices, hence the empty type name. Each bone is read as two
    // vec4 entries, bone i at 2*i and 2*i+1 (bone 3: entries 6 and 7).
    return std::string();
}
std::string ShaderWriterGLSLES::LTex()
{
    return "texture2D";
}
std::string ShaderWriterGLSLES::LCubicTex()
{
    return "textureCube";
}
const char* ShaderWriterGLSLES::VersionLines() const
{
    // Precision statements must follow #version, and an ES fragment program has no default float
    // precision, so both are declared for vertex and fragment programs alike.
    return "#version 100\nprecision highp int; \nprecision highp float; \n";
}
const char* ShaderWriterGLSLES::FragmentColourOutput() const
{
    return "gl_FragColor";
}

} // namespace ns_zarn
