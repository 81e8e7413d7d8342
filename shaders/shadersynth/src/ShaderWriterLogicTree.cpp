// The fragment logic tree: the colour of a pass as an expression of colour terms,
// pruned to the terms the pass has and written as a chain of temporaries.
#include "ShaderWriter.h"

namespace ns_zarn {

namespace {
enum OPERATOR { OPERATOR_ADD = 0, OPERATOR_SUBTRACT = 1, OPERATOR_MULTIPLY = 2 };

// Any op other than the three named values is written as division.
const char* OperatorText(int op)
{
    switch (op) {
    case OPERATOR_ADD:
        return "+";
    case OPERATOR_SUBTRACT:
        return "-";
    case OPERATOR_MULTIPLY:
        return "*";
    default:
        return "/";
    }
}
} // namespace

EXPRESSION_NODE* ShaderWriter::CreateExpressionNode()
{
    return new EXPRESSION_NODE();
}

// Works post-order, so children are freed before their node. A null node is a no-op, which lets
// callers pass child slots that are already empty.
void ShaderWriter::DestroyNode(EXPRESSION_NODE* node)
{
    if (!node)
        return;
    DestroyNode(node->left);
    DestroyNode(node->right);
    delete node;
}

// Builds the full tree, unlinks the leaves of disabled terms, then collapses the tree with
// CutFragmentLogicTree. Leaf code is generated here but only written out by
// TraversalFragmentLogicTree.
void ShaderWriter::CreateFragmentLogicTree()
{
    // Frees the previous tree, so m_LogicTreeRoot must be null or a tree left by an earlier call.
    DestroyNode(m_LogicTreeRoot);
    const ShaderProperty& p = *m_Property;

    auto inner = [this](int op, EXPRESSION_NODE* left, EXPRESSION_NODE* right) {
        EXPRESSION_NODE* node = CreateExpressionNode();
        node->op = op;
        node->isLeaf = false;
        node->left = left;
        node->right = right;
        left->parent = node;
        right->parent = node;
        return node;
    };
    auto leaf = [this] { return CreateExpressionNode(); };

    // ((((ambient*ambientLight + diffuse*diffuseLight) * cel) * texture) + specular*specularLight) * extra
    EXPRESSION_NODE* ambient = leaf();
    EXPRESSION_NODE* ambientLight = leaf();
    EXPRESSION_NODE* diffuse = leaf();
    EXPRESSION_NODE* diffuseLight = leaf();
    EXPRESSION_NODE* colourSum = inner(OPERATOR_ADD, inner(OPERATOR_MULTIPLY, ambient, ambientLight),
                                       inner(OPERATOR_MULTIPLY, diffuse, diffuseLight));
    EXPRESSION_NODE* cel = leaf();
    EXPRESSION_NODE* texture = leaf();
    EXPRESSION_NODE* specular = leaf();
    EXPRESSION_NODE* specularLight = leaf();
    EXPRESSION_NODE* extra = leaf();
    EXPRESSION_NODE* textured = inner(OPERATOR_MULTIPLY, inner(OPERATOR_MULTIPLY, colourSum, cel), texture);
    m_LogicTreeRoot = inner(OPERATOR_MULTIPLY,
                            inner(OPERATOR_ADD, textured, inner(OPERATOR_MULTIPLY, specular, specularLight)), extra);

    // Names a leaf, or takes it out of the tree.
    auto keepOrRemove = [this](EXPRESSION_NODE* node, bool keep, const char* name, std::string code) {
        if (keep) {
            node->name = name;
            node->code = std::move(code);
            return;
        }
        // Unlinking a leaf leaves its parent with one operand or none. The parent stays in place
        // for CutFragmentLogicTree to splice out or delete.
        EXPRESSION_NODE* parent = node->parent;
        (parent->left == node ? parent->left : parent->right) = nullptr;
        DestroyNode(node);
    };

    keepOrRemove(ambient, p.useAmbient, "surface_ambient_color", std::string());
    keepOrRemove(ambientLight, p.useAmbientLight, "ambientLight", std::string());
    if (p.useDiffuse)
        keepOrRemove(diffuse, true, "diffuseColor", WriteDiffuse());
    else
        keepOrRemove(diffuse, p.useSimulateDiffuse, "diffuseColor",
                     p.useSimulateDiffuse ? WriteSimulateDiffuse() : std::string());
    keepOrRemove(diffuseLight, p.useDiffuseLight, "diffuseLight", std::string());

    // A plain colour term takes the place of the lit colour sum.
    const std::pair<bool, const char*> plainTerms[] = {
        {p.useVertexColourTerm, "oColour"}, {p.useCustomColour, "custom_color"}, {p.useLightingMap, "lightingColor"}};
    // Each enabled term replaces the sum, and the last one wins: a lighting map beats a custom
    // colour, which beats the vertex colour. For later terms, DestroyNode on the already cleared
    // slots does nothing.
    for (const auto& term : plainTerms) {
        if (!term.first)
            continue;
        DestroyNode(colourSum->left);
        DestroyNode(colourSum->right);
        colourSum->left = nullptr;
        colourSum->right = nullptr;
        colourSum->isLeaf = true;
        colourSum->name = term.second;
    }
    // Only the lighting map needs generated code; oColour and custom_color are already names in
    // the program.
    if (p.useLightingMap)
        colourSum->code = WriteLightingMap();

    keepOrRemove(specular, p.useSpecular, "specularColor", p.useSpecular ? WriteSpecular() : std::string());
    keepOrRemove(specularLight, p.useSpecularLight, "specularLight", std::string());

    // Without a layer there is no texture to sample; the next source takes over.
    if (p.useTexture && p.textureLayerCount > 0)
        keepOrRemove(texture, true, "texture_color", WriteTexture());
    else if (p.useCubicTexture)
        keepOrRemove(texture, true, "texture_color", WriteCubicTexture());
    else if (p.useCubeMapping)
        keepOrRemove(texture, true, "texture_color", WriteCubeMapping());
    else
        keepOrRemove(texture, false, "", std::string());

    // The extra operand is always removed, so the root multiply keeps a single operand and writes
    // retColor directly.
    keepOrRemove(extra, false, "", std::string());
    keepOrRemove(cel, p.useCelShading, "celshadingfactor", p.useCelShading ? WriteCelshading() : std::string());

    CutFragmentLogicTree(m_LogicTreeRoot);
}

// Returns true only when it deleted the node itself, which tells the caller to clear its pointer.
// A spliced node returns false because it has already rewired its parent. Example: with only
// diffuse and texture on, the ambient product loses both leaves and is deleted. The other
// one-operand nodes are spliced away, leaving root -> diffuseColor*texture_color.
bool ShaderWriter::CutFragmentLogicTree(EXPRESSION_NODE* node)
{
    if (node->left && CutFragmentLogicTree(node->left))
        node->left = nullptr;
    if (node->right && CutFragmentLogicTree(node->right))
        node->right = nullptr;

    if (!node->left && !node->right) {
        // The root is never deleted or spliced, because m_LogicTreeRoot still points at it.
        if (node->isLeaf || !node->parent)
            return false;
        delete node;
        return true;
    }
    if (!node->left || !node->right) {
        if (!node->parent)
            return false;
        EXPRESSION_NODE* operand = node->left ? node->left : node->right;
        EXPRESSION_NODE* parent = node->parent;
        (parent->left == node ? parent->left : parent->right) = operand;
        operand->parent = parent;
        delete node;
        return false;
    }
    return false;
}

// Writes the left subtree's code before the right's, so diffuse code comes before the specular
// code that reads its factors. Each inner product becomes a vec4 temp_N, and the root assigns
// retColor. For the example above it writes temp_0 = diffuseColor*texture_color; and then retColor
// = temp_0;.
std::string ShaderWriter::TraversalFragmentLogicTree(EXPRESSION_NODE* node)
{
    if (!node)
        return std::string();
    if (node->isLeaf) {
        m_FragmentStream << node->code;
        return node->name;
    }
    const std::string left = node->left ? TraversalFragmentLogicTree(node->left) : std::string();
    const std::string right = node->right ? TraversalFragmentLogicTree(node->right) : std::string();
    if (node->left && node->right) {
        const std::string expression = left + OperatorText(node->op) + right + "; \n";
        if (!node->parent) {
            m_FragmentStream << "retColor = " << expression;
            return "retColor";
        }
        const std::string name = "temp_" + Num(m_TempCounter++);
        m_FragmentStream << LVector4() << " " << name << " = " << expression;
        return name;
    }
    // After cutting, only the root can still have a single operand, and it copies that operand
    // into retColor.
    if (node->left || node->right)
        m_FragmentStream << "retColor = " << (node->left ? left : right) << "; \n";
    return std::string();
}

} // namespace ns_zarn
