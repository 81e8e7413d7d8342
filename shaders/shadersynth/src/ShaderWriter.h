// ShaderWriter: the base of the language writers of the shader generator.
#pragma once

#include "ShaderProperty.h"
#include "ShaderWriterBase.h"

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace ns_zarn {

// One node of the fragment logic tree: a colour term (leaf) or an operator.
struct EXPRESSION_NODE {
    int op = 0; // 0 "+", 1 "-", 2 "*", anything else "/"
    EXPRESSION_NODE* left = nullptr;
    EXPRESSION_NODE* right = nullptr;
    EXPRESSION_NODE* parent = nullptr;
    bool isLeaf = true;
    std::string name;
    std::string code;
};

// Composes a vertex and a fragment program from the switches of one pass. Every
// decision is taken here in language-neutral code; syntax comes from the language
// primitives (the L... members) and the placeholders of the expression list.
class ShaderWriter : public ShaderWriterBase {
public:
    ShaderWriter();
    ~ShaderWriter() override;
    ShaderWriter(const ShaderWriter&) = delete;
    ShaderWriter& operator=(const ShaderWriter&) = delete;

    void Reset() override;
    void SetProperty(ShaderProperty* property) override;
    std::string WriteVertexProgram() override;
    std::string WriteFragmentProgram() override;

protected:
    // Returns the name of a parameter type in the writer's language.
    using TypeGetter = std::function<std::string()>;

    enum TYPE_CODE { TYPE_VECTOR2 = 0, TYPE_VECTOR3, TYPE_VECTOR4, TYPE_BLEND_INDICES, TYPE_MATRIX3, TYPE_MATRIX4 };

    virtual void WriteVertexHeader();
    virtual void WriteVertexInParameters();
    virtual void WriteVertexUniformParameters();
    virtual void WriteVertexOutParameters();
    virtual void WriteVertexMain();
    virtual void WritePositionTranform();
    virtual void WriteNormalTranform();
    virtual void WriteFragmentHeader();
    virtual void WriteFragmentInParameters();
    virtual void WriteFragmentUniformParameters();
    virtual void WriteFragmentOutParameters();
    virtual void WriteFragmentMain();

    virtual std::string WriteLocalTextureSample(const std::string& variable, const std::string& sampler,
                                                const std::string& coordinate) = 0;
    virtual std::string LVertexInParam(const TypeGetter& type, const std::string& name,
                                       const std::string& semantic) = 0;
    virtual std::string LVertexOutParam(const TypeGetter& type, const std::string& name,
                                        const std::string& semantic) = 0;
    virtual std::string LFragmentInParam(const TypeGetter& type, const std::string& name,
                                         const std::string& semantic) = 0;
    virtual std::string LVector2() = 0;
    virtual std::string LVector3() = 0;
    virtual std::string LVector4() = 0;
    virtual std::string LBlendIndiceType() = 0;
    virtual std::string LMatrix2x4() = 0;
    virtual std::string LMatrix3() = 0;
    virtual std::string LConstructMatrix3(const std::string& a, const std::string& b, const std::string& c) = 0;
    virtual std::string LConstructMatrix4(const std::string& a, const std::string& b, const std::string& c,
                                          const std::string& d) = 0;
    virtual std::string LConstructMatrix4Tranpose(const std::string& a, const std::string& b, const std::string& c,
                                                  const std::string& d) = 0;
    virtual std::string LMatrix4() = 0;
    virtual std::string LSampler2D(const std::string& name) = 0;
    virtual std::string LSamplerCube(const std::string& name) = 0;
    virtual std::string LSampleTex(const std::string& sampler, const std::string& coordinate) = 0;
    virtual std::string LSampleTexCube(const std::string& sampler, const std::string& coordinate) = 0;
    virtual std::string LTex() = 0;
    virtual std::string LTexProj() = 0;
    virtual std::string LCubicTex() = 0;
    virtual std::string LLerp() = 0;
    virtual std::string LMatrixVectorMul(const std::string& matrix, const std::string& vector) = 0;
    virtual std::string WriteAlphaTest();
    virtual std::string TraversalFragmentLogicTree(EXPRESSION_NODE* node);
    virtual void ResetExpressionList();
    virtual std::string GetSamplerIndex(const std::string& sampler);

    void InitLocalOperationList();
    std::string LEXP(const std::string& placeholder);
    std::string GetTexcoordIndex();

    // Fragment logic tree.
    void CreateFragmentLogicTree();
    bool CutFragmentLogicTree(EXPRESSION_NODE* node);
    EXPRESSION_NODE* CreateExpressionNode();
    void DestroyNode(EXPRESSION_NODE* node);

    // Lighting.
    std::string WriteLightDir();
    std::string WriteDiffuse();
    std::string WriteSimulateDiffuse();
    std::string WriteSpecular();
    std::string WriteShadow(int light);
    std::string WriteLightingMap();
    std::string WriteNormalMap();

    // Texturing and cel shading.
    std::string WriteTextureOffset();
    std::string WriteTexture();
    std::string WriteCubicTexture();
    std::string WriteCubeMapping();
    std::string WriteCelshading();

    // Post effects.
    void WritePostRenderingEffect();
    std::string WriteBlackAndWhite();
    std::string WriteInvert();
    std::string WriteEmbossed();
    std::string WriteHDRDown2x2();
    std::string WriteHDRDown3x3();
    std::string WriteHDRDown3x3Bright();
    std::string WriteHDRGaussianBloom();
    std::string WriteHDRToneMapping();
    std::string WriteSSAOCryteck();
    std::string WriteSSAOModulate();
    std::string WriteDOFModulate();

    // Decimal text of a number inside a generated name.
    static std::string Num(int32_t value);
    // The first three components of a matrix-vector product.
    std::string ProductXYZ(const std::string& matrix, const std::string& vector);
    enum INTERFACE_SIDE { VERTEX_OUTPUTS, FRAGMENT_INPUTS };
    // Appends the declarations of the interface between the two programs: the vertex
    // outputs or the fragment inputs, one fresh TEXCOORD semantic each, in one order.
    void WriteInterfaceParameters(INTERFACE_SIDE side);
    // Suffixes of the shadow names of the pass's lights ("0_0", "0_1", ... for the
    // splits of light 0 with PSSM, else the light index), in declaration order. Every
    // shadow declaration and every shadow text of both programs follows this one list.
    std::vector<std::string> ShadowSuffixes() const;
    // A matrix whose row k gathers component k of every argument: type(vector(a.x,b.x,..),vector(a.y,..),..).
    static std::string GatherComponents(const std::string& matrixType, const std::string& vectorType,
                                        const std::vector<std::string>& arguments);
    // The averaging loop both HDR 3x3 down-samples begin with.
    std::string WriteHDRDown3x3Samples();

    std::stringstream m_VertexStream;
    std::stringstream m_FragmentStream;
    ShaderProperty* m_Property = nullptr;
    EXPRESSION_NODE* m_LogicTreeRoot = nullptr;
    int m_TempCounter = 0;
    std::map<std::string, std::string> m_ExpressionList;
    std::unordered_map<int, TypeGetter> m_LocalOperationList;
    int m_TexcoordCounter = 0;
};

} // namespace ns_zarn
