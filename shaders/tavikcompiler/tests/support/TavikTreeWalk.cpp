// Test helper: walks over every node of a Tavik syntax tree.
#include "TavikTreeWalk.h"

#include <utility>

namespace ns_zarn::test {

namespace {

// Copies the non-null entries of a node list into children in list order; any pointer type that
// converts to const TavikUnit* fits, so one template serves parameter, sentence, declare and
// function lists.
template <typename Node>
void AddAll(std::vector<const TavikUnit*>& children, const std::vector<Node*>& nodes)
{
    for (const Node* node : nodes)
        if (node)
            children.push_back(node);
}

// Single-child form of AddAll: an absent (null) child is left out, so the walk below never has to
// test a unit for null.
void Add(std::vector<const TavikUnit*>& children, const TavikUnit* node)
{
    if (node)
        children.push_back(node);
}

// Depth-first walk with an explicit stack of (unit, depth) pairs instead of recursion. The last
// child pushed is popped first, so siblings are visited in reverse field order; neither TreeDepth
// nor NodeCount depends on that order. A null root visits nothing.
template <typename Visit>
void WalkWithDepth(const TavikUnit* root, Visit visit)
{
    if (!root)
        return;
    std::vector<std::pair<const TavikUnit*, size_t>> pending{{root, 1}};
    while (!pending.empty()) {
        // The pair is copied out before pop_back destroys the stack's last element.
        auto [unit, depth] = pending.back();
        pending.pop_back();
        visit(unit, depth);
        for (const TavikUnit* child : ChildrenOf(unit))
            pending.emplace_back(child, depth + 1);
    }
}

} // namespace

// Picks the children by unitType and static_casts the unit to the node type that matches it, so a
// unit whose unitType disagrees with its real type would be read wrongly; unit must not be null.
// Types with no case, such as leaves, get an empty list.
std::vector<const TavikUnit*> ChildrenOf(const TavikUnit* unit)
{
    std::vector<const TavikUnit*> children;
    switch (unit->unitType) {
    case TOKEN_FUNCTION_CALL:
        AddAll(children, static_cast<const TavikFunctionCall*>(unit)->parameters);
        break;
    case TOKEN_UNARY_OPERATION:
        Add(children, static_cast<const TavikUnaryOperation*>(unit)->operand);
        break;
    case TOKEN_BINARY_OPERATION: {
        auto* operation = static_cast<const TavikBinaryOperation*>(unit);
        Add(children, operation->left);
        Add(children, operation->right);
        break;
    }
    case TOKEN_PARENTHESISE_EXPRESSION:
        Add(children, static_cast<const TavikParenthesiseExpression*>(unit)->expression);
        break;
    case TOKEN_DECLARE: {
        auto* declare = static_cast<const TavikDeclare*>(unit);
        Add(children, declare->arraySize);
        Add(children, declare->reg);
        break;
    }
    case TOKEN_MARCO_IF_DECLARE: {
        auto* declare = static_cast<const TavikMarcoIfDeclare*>(unit);
        Add(children, declare->condition);
        AddAll(children, declare->ifDeclares);
        AddAll(children, declare->elseDeclares);
        break;
    }
    case TOKEN_MARCO_FOR_DECLARE:
        AddAll(children, static_cast<const TavikMarcoForDeclare*>(unit)->bodyDeclares);
        break;
    case TOKEN_DEFINITION_SENTENCE:
        Add(children, static_cast<const TavikDefinitionSentence*>(unit)->arraySize);
        break;
    // Both assignment forms are read through the TavikAssignSentence layout.
    case TOKEN_ASSIGN:
    case TOKEN_MARCO_ASSIGN: {
        auto* sentence = static_cast<const TavikAssignSentence*>(unit);
        Add(children, sentence->left);
        Add(children, sentence->right);
        break;
    }
    // An else sentence is read with the same layout as an if sentence.
    case TOKEN_IF:
    case TOKEN_ELSE: {
        auto* sentence = static_cast<const TavikIfSentence*>(unit);
        Add(children, sentence->condition);
        AddAll(children, sentence->ifSentences);
        AddAll(children, sentence->elseSentences);
        break;
    }
    case TOKEN_MARCO_IF_SENTENCE: {
        auto* sentence = static_cast<const TavikMarcoIfSentence*>(unit);
        Add(children, sentence->condition);
        AddAll(children, sentence->ifSentences);
        AddAll(children, sentence->elseSentences);
        break;
    }
    case TOKEN_FOR: {
        auto* sentence = static_cast<const TavikForSentence*>(unit);
        Add(children, sentence->initSentence);
        Add(children, sentence->condition);
        Add(children, sentence->stepSentence);
        AddAll(children, sentence->bodySentences);
        break;
    }
    case TOKEN_MARCO_FOR_SENTENCE:
        AddAll(children, static_cast<const TavikMarcoForSentence*>(unit)->bodySentences);
        break;
    case TOKEN_FUNCTION: {
        auto* function = static_cast<const TavikFunction*>(unit);
        AddAll(children, function->parameters);
        AddAll(children, function->bodySentences);
        break;
    }
    case TOKEN_MARCO_IF_FUNCTION: {
        auto* function = static_cast<const TavikMarcoIfFunction*>(unit);
        Add(children, function->condition);
        AddAll(children, function->ifFunctions);
        AddAll(children, function->elseFunctions);
        break;
    }
    case TOKEN_MARCO_FOR_FUNCTION:
        AddAll(children, static_cast<const TavikMarcoForFunction*>(unit)->bodyFunctions);
        break;
    // Program children come in the order comments, inputs, outputs, uniforms, functions, then the
    // main function if present.
    case TOKEN_PROGRAM: {
        auto* program = static_cast<const TavikProgram*>(unit);
        AddAll(children, program->comments);
        AddAll(children, program->inputs);
        AddAll(children, program->outputs);
        AddAll(children, program->uniforms);
        AddAll(children, program->functions);
        Add(children, program->mainFunction);
        break;
    }
    default:
        break;
    }
    return children;
}

// Largest depth the walk reports: for a + b the operation is at depth 1 and both operands at depth
// 2, giving 2; a null unit gives 0.
size_t TreeDepth(const TavikUnit* unit)
{
    size_t deepest = 0;
    WalkWithDepth(unit, [&deepest](const TavikUnit*, size_t depth) {
        if (depth > deepest)
            deepest = depth;
    });
    return deepest;
}

// Counts each visited unit once: a + b gives 3, and a null unit gives 0.
size_t NodeCount(const TavikUnit* unit)
{
    size_t count = 0;
    WalkWithDepth(unit, [&count](const TavikUnit*, size_t) { ++count; });
    return count;
}

} // namespace ns_zarn::test
