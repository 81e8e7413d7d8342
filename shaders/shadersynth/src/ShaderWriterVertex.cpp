// The vertex program steps shared by all languages.
#include "ShaderWriter.h"

namespace ns_zarn {

// Declares the transform uniforms that WritePositionTranform uses. The chain is ordered by
// precedence, so skinning wins over instancing and instancing over view-normal output, matching
// that method's branches.
void ShaderWriter::WriteVertexUniformParameters()
{
    const ShaderProperty& p = *m_Property;
    if (p.useOutlineExtrude)
        m_VertexStream << "uniform " << LVector4() << " toonWidth; \n";
    const std::string matrix = "uniform " + LMatrix4();
    if (p.useSkinning) {
        m_VertexStream << matrix << " viewProj; \n";
        m_VertexStream << "uniform " << LVector4() << " worldScale; \n";
        // Each bone takes two rows, read at index*2 and index*2+1, so the 72 rows hold 36 dual
        // quaternions.
        m_VertexStream << "uniform " << LVector4() << " worldDualQuaternion2x4Array[72]; \n";
    } else if (p.useInstancing && p.writeViewNormalDistance) {
        m_VertexStream << matrix << " viewProj; \n" << matrix << " viewMatrix; \n";
    } else if (p.useInstancing) {
        m_VertexStream << matrix << " viewProj; \n";
    } else if (p.writeViewNormalDistance) {
        m_VertexStream << matrix << " worldViewProj; \n" << matrix << " worldView; \n";
    } else if (p.writeWorldPositionNormal) {
        m_VertexStream << matrix << " worldMatrix; \n";
    } else {
        m_VertexStream << matrix << " worldViewProj; \n";
    }
    if (p.receiveShadow) {
        // Declares one matrix per suffix from ShadowSuffixes. The same suffixes name the
        // oLightSpacePos outputs and the shadow positions in the vertex main, so the names line
        // up.
        for (const std::string& suffix : ShadowSuffixes())
            m_VertexStream << matrix << " texWorldViewProjMatrix" << suffix << "; \n";
    }
    if (p.usePoseAnimation)
        m_VertexStream << "uniform " << LVector4() << " anim_t; \n";
}

void ShaderWriter::WriteVertexInParameters()
{
    const ShaderProperty& p = *m_Property;
    auto declare = [this](int type, const std::string& name, const std::string& semantic) {
        m_VertexStream << LVertexInParam(m_LocalOperationList[type], name, semantic);
    };
    // Declarations appear in the input signature in the order they are written here.
    declare(TYPE_VECTOR4, "position", "POSITION");
    if (p.useSkinning) {
        declare(TYPE_VECTOR4, "blendWeights", "BLENDWEIGHT");
        declare(TYPE_BLEND_INDICES, "blendIndices", "BLENDINDICES");
    }
    if (p.useTexcoord0)
        declare(TYPE_VECTOR2, "uv0", "TEXCOORD0");
    if (p.useInstancing) {
        // With instancing, uv1 to uv3 carry the rows of the per-instance world matrix, which
        // WritePositionTranform reads.
        for (int i = 1; i <= 3; ++i)
            declare(TYPE_VECTOR4, "uv" + Num(i), "TEXCOORD" + Num(i));
    }
    if (p.usePoseAnimation) {
        // Pose offsets are three positions, or, with pose normals, six inputs alternating position
        // and normal, as WriteVertexMain reads vuv1 to vuv6.
        const int poseInputs = p.usePoseNormals ? 6 : 3;
        for (int i = 1; i <= poseInputs; ++i)
            declare(TYPE_VECTOR3, "uv" + Num(i), "TEXCOORD" + Num(i));
    }
    if (p.useNormal)
        declare(TYPE_VECTOR3, "normal", "NORMAL");
    if (p.useTangent)
        declare(TYPE_VECTOR3, "tangent", "TANGENT");
    if (p.useVertexColour)
        declare(TYPE_VECTOR4, "colour", "COLOR");
}

// Writes either the vertex outputs or the fragment inputs using one fixed sequence. Each
// declaration takes its semantic from GetTexcoordIndex in call order, so both sides must run with
// the same flags to agree on semantics.
void ShaderWriter::WriteInterfaceParameters(INTERFACE_SIDE side)
{
    const ShaderProperty& p = *m_Property;
    std::stringstream& stream = side == VERTEX_OUTPUTS ? m_VertexStream : m_FragmentStream;
    auto declare = [&](int type, const std::string& name) {
        const std::string semantic = GetTexcoordIndex();
        const TypeGetter& getter = m_LocalOperationList[type];
        stream << (side == VERTEX_OUTPUTS ? LVertexOutParam(getter, name, semantic)
                                          : LFragmentInParam(getter, name, semantic));
    };
    if (p.useTexcoord0)
        declare(TYPE_VECTOR2, "oUv0");
    if (p.passNormal)
        declare(TYPE_VECTOR3, "oNormal");
    if (p.useTangent)
        declare(TYPE_VECTOR3, "oTangent");
    if (p.passPosition)
        declare(TYPE_VECTOR4, "oPosition");
    if (p.receiveShadow) {
        for (const std::string& suffix : ShadowSuffixes())
            declare(TYPE_VECTOR4, "oLightSpacePos" + suffix);
    }
    if (p.useVertexColour)
        declare(TYPE_VECTOR4, "oColour");
    if (p.passProjPosition)
        declare(TYPE_VECTOR4, "oProjPos");
    if (p.passDepth)
        declare(TYPE_VECTOR2, "oDepth");
    if (p.writeViewNormalDistance) {
        declare(TYPE_VECTOR3, "GPosition");
        declare(TYPE_VECTOR3, "GNormal");
    }
}

void ShaderWriter::WriteVertexOutParameters()
{
    WriteInterfaceParameters(VERTEX_OUTPUTS);
}

void ShaderWriter::WriteVertexMain()
{
    const ShaderProperty& p = *m_Property;
    const std::string v3 = LVector3();
    const std::string v4 = LVector4();
    // Morphing: the position is the base plus each pose offset, weighted by anim_t.x, anim_t.y and
    // anim_t.z.
    if (p.usePoseAnimation) {
        if (p.usePoseNormals) {
            m_VertexStream << v3 << " pose1pos = " << LEXP("vuv1") << "; \n"
                           << v3 << " pose1norm = " << LEXP("vuv2") << "; \n"
                           << v3 << " pose2pos = " << LEXP("vuv3") << "; \n"
                           << v3 << " pose2norm = " << LEXP("vuv4") << "; \n"
                           << v3 << " pose3pos = " << LEXP("vuv5") << "; \n"
                           << v3 << " pose3norm = " << LEXP("vuv6") << "; \n";
        } else {
            m_VertexStream << v3 << " pose1pos = " << LEXP("vuv1") << "; \n"
                           << v3 << " pose2pos = " << LEXP("vuv2") << "; \n"
                           << v3 << " pose3pos = " << LEXP("vuv3") << "; \n";
        }
        m_VertexStream << v4 << " posinterp = " << v4 << "(" << LEXP("vpos")
                       << ".xyz + anim_t.x*pose1pos + anim_t.y*pose2pos+ anim_t.z*pose3pos, 1.0); \n"
                       << v4 << " iposition = posinterp; \n";
        if (p.useNormal) {
            if (p.usePoseNormals) {
                // The blended normal offsets are topped up with the base normal by however much
                // their length falls short of 1. For example, a blend of length 0.4 adds 0.6 of
                // the base normal before normalizing.
                m_VertexStream << v3
                               << " ninterp = anim_t.x*pose1norm + anim_t.y*pose2norm+ anim_t.z*pose3norm; \n"
                                  "float remainder = 1.0 - min(length(ninterp), 1.0); \nninterp = ninterp + ("
                               << LEXP("vnorm") << " * remainder); \nninterp = normalize(ninterp); \n"
                               << v3 << " inormal = ninterp; \n";
            } else {
                m_VertexStream << v3 << " inormal = " << LEXP("vnorm") << "; \n";
            }
        }
    } else {
        m_VertexStream << v4 << " iposition = " << LEXP("vpos") << "; \n";
        if (p.useNormal)
            m_VertexStream << v3 << " inormal = " << LEXP("vnorm") << "; \n";
    }
    // Pushes the outline outward along inormal by toonWidth.x in object space, before any
    // transform.
    if (p.useOutlineExtrude)
        m_VertexStream << "iposition = iposition + " << v4 << "(inormal.xyz*toonWidth.x, 0.0); \n";
    // Must come before the normal and depth steps. It writes the clip position that the
    // projected-position and depth outputs read, and with skinning it declares blendDQ, which
    // WriteNormalTranform uses.
    WritePositionTranform();
    if (p.useTexcoord0)
        m_VertexStream << LEXP("vouv0") << " = " << LEXP("vuv0") << "; \n";
    if (p.receiveShadow) {
        // Uses iposition as WritePositionTranform left it; with skinning it has already been
        // scaled by worldScale.
        for (const std::string& suffix : ShadowSuffixes())
            m_VertexStream << LEXP("volspos") << suffix << " = "
                           << LMatrixVectorMul("texWorldViewProjMatrix" + suffix, "iposition") << "; \n";
    }
    if (p.passNormal) {
        if (p.useSkinning) {
            WriteNormalTranform();
        } else if (p.writeWorldPositionNormal) {
            // A w of 0.0 keeps the matrix's translation out of the normal.
            m_VertexStream << v4 << " normal4 = " << v4 << "(inormal.x,inormal.y,inormal.z,0.0); \n"
                           << LEXP("vonorm") << " = " << ProductXYZ("worldMatrix", "normal4") << "; \n";
        } else {
            m_VertexStream << LEXP("vonorm") << " = inormal; \n";
        }
    }
    if (p.useTangent)
        m_VertexStream << LEXP("votan") << " = " << LEXP("vtan") << "; \n";
    if (p.passPosition) {
        if (p.writeWorldPositionNormal)
            m_VertexStream << LEXP("vopos") << " = " << LMatrixVectorMul("worldMatrix", "iposition") << "; \n";
        else
            m_VertexStream << LEXP("vopos") << " = iposition; \n";
    }
    if (p.useVertexColour)
        m_VertexStream << LEXP("vocolor") << " = " << LEXP("vcolor") << "; \n";
    if (p.passProjPosition)
        m_VertexStream << LEXP("voprojpos") << " = " << LEXP("vosspos") << "; \n";
    // Passes the clip position's zw, so the fragment side can divide z by w to get depth.
    if (p.passDepth)
        m_VertexStream << LEXP("vodepth") << " = " << LEXP("vosspos") << ".zw; \n";
    if (p.writeViewNormalDistance) {
        const std::string normal = v4 + "(inormal,1.0)";
        if (p.useInstancing) {
            m_VertexStream << v4 << " instancing_pos = " << LMatrixVectorMul("world_matrix", "iposition") << "; \n"
                           << LEXP("vgpos") << " = " << ProductXYZ("viewMatrix", "instancing_pos") << "; \n"
                           << v4 << " instancing_norm = " << LMatrixVectorMul("world_matrix", normal) << "; \n"
                           << LEXP("vgnorm") << " = " << ProductXYZ("viewMatrix", "instancing_norm") << "; \n";
        } else {
            m_VertexStream << LEXP("vgpos") << " = " << ProductXYZ("worldView", "iposition") << "; \n"
                           << LEXP("vgnorm") << " = " << ProductXYZ("worldView", normal) << "; \n";
        }
    }
}

std::string ShaderWriter::ProductXYZ(const std::string& matrix, const std::string& vector)
{
    // Bracketed: in GLSL the product is a*b, and a swizzle written after it would
    // bind to the vector alone.
    return "(" + LMatrixVectorMul(matrix, vector) + ").xyz";
}

// Picks one of four position paths: dual-quaternion skinning, an instanced world matrix, the plain
// worldViewProj transform, or a flat layout in texture space.
void ShaderWriter::WritePositionTranform()
{
    const ShaderProperty& p = *m_Property;
    const std::string position = LEXP("vosspos");
    if (p.useSkinning) {
        const std::string m = LMatrix2x4();
        auto bone = [&m](const char* c) {
            return m + "(worldDualQuaternion2x4Array[int(blendIndices." + c +
                   ")*2+0],worldDualQuaternion2x4Array[int(blendIndices." + c + ")*2+1]); \n";
        };
        // q and -q encode the same transform. Negating a bone whose real part's dot with the first
        // bone's is below 0.01 keeps the weighted sum from cancelling itself out.
        const char* flip = "if (dot(blendDQ[0], tblendDQ[0]) < 0.01) tblendDQ *= -1.0; \nblendDQ += tblendDQ; \n";
        // The blend is divided by the length of its real part so the rotation is unit. The
        // position is then rotated by the real part, which holds the scalar in x and the vector in
        // yzw, and translated by the term built from both halves.
        m_VertexStream << "iposition = worldScale * iposition; \n"
                       << m << " blendDQ =blendWeights.x*" << bone("x") << m << " tblendDQ=blendWeights.y*" << bone("y")
                       << flip << "tblendDQ=blendWeights.z*" << bone("z") << flip << "tblendDQ=blendWeights.w*"
                       << bone("w") << flip << "float len = length(blendDQ[0]); \nblendDQ /= len; \n"
                       << LVector3()
                       << " blendPosition = iposition.xyz +2.0*cross(blendDQ[0].yzw, cross(blendDQ[0].yzw, "
                          "iposition.xyz) + blendDQ[0].x*iposition.xyz); \n"
                       << LVector3()
                       << " trans = 2.0*(blendDQ[0].x*blendDQ[1].yzw -blendDQ[1].x*blendDQ[0].yzw + "
                          "cross(blendDQ[0].yzw, blendDQ[1].yzw)); \nblendPosition += trans; \n"
                       << position << " =" << LMatrixVectorMul("viewProj", LVector4() + "(blendPosition.xyz,1.0)")
                       << "; \n";
    } else if (p.useInstancing) {
        // Rows uv1 to uv3, plus (0,0,0,1), form the instance's world matrix, which is built
        // transposed.
        m_VertexStream << LMatrix4() << " world_matrix = "
                       << LConstructMatrix4Tranpose(LEXP("vuv1"), LEXP("vuv2"), LEXP("vuv3"),
                                                    LVector4() + "(0.0,0.0,0.0,1.0)")
                       << ";\n"
                       << position << " =" << LMatrixVectorMul("world_matrix", "iposition") << "; \n"
                       << position << " =" << LMatrixVectorMul("viewProj", position) << "; \n";
        if (p.passNormal) {
            const std::string normal = LEXP("vonorm");
            m_VertexStream << normal << " =" << LMatrixVectorMul("world_matrix", "inormal") << "; \n"
                           << normal << " =" << LMatrixVectorMul("viewProj", normal) << "; \n";
        }
    } else if (!p.uvSpaceOutput && !p.uvSpaceOutputAlt) {
        m_VertexStream << position << " =" << LMatrixVectorMul("worldViewProj", "iposition") << "; \n";
    } else {
        const std::string uv = LEXP("vuv0");
        // Places the mesh by its uv0 instead of its position, with v flipped so that v=0 lands at
        // the top. For example, u=0.25 and v=0.75 give clip x = -0.5 and y = -0.5.
        m_VertexStream << position << " = " << LVector4() << "(" << uv << ".x*2.0-1.0," << uv << ".y*-2.0+1.0,0.0,1.0"
                       << "); \n";
    }
}

// Rotates the normal by blendDQ's real part only, with no translation. blendDQ must already be
// declared by the skinning branch of WritePositionTranform.
void ShaderWriter::WriteNormalTranform()
{
    m_VertexStream << LVector3()
                   << " blendNormal = inormal +2.0*cross(blendDQ[0].yzw, cross(blendDQ[0].yzw, inormal) + "
                      "blendDQ[0].x*inormal); \n"
                   << LEXP("vonorm") << " = blendNormal; \n";
}

} // namespace ns_zarn
