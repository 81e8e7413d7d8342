// Deep copies of Tavik expression trees.
#include "TavikExpressionCopy.h"

namespace ns_zarn {

// Every node of the copy is newly allocated, and the caller owns the result. Names are copied
// unchanged, with no renaming and no component mapping.
TavikExpression* CopyExpressionTree(const TavikExpression* source)
{
    if (!source)
        return nullptr;
    // A kind not listed below copies as null, so such a subtree disappears and its parent holds
    // null in its place.
    switch (source->unitType) {
    case TOKEN_FUNCTION_CALL: {
        auto* from = static_cast<const TavikFunctionCall*>(source);
        auto* copy = new TavikFunctionCall();
        copy->name = from->name;
        copy->functionType = from->functionType;
        // A parameter that copies as null keeps its slot, so the argument count and positions
        // match the source.
        for (const TavikExpression* parameter : from->parameters)
            copy->parameters.push_back(CopyExpressionTree(parameter));
        return copy;
    }
    case TOKEN_UNARY_OPERATION: {
        auto* from = static_cast<const TavikUnaryOperation*>(source);
        auto* copy = new TavikUnaryOperation();
        copy->operatorType = from->operatorType;
        copy->operand = CopyExpressionTree(from->operand);
        return copy;
    }
    case TOKEN_BINARY_OPERATION: {
        auto* from = static_cast<const TavikBinaryOperation*>(source);
        auto* copy = new TavikBinaryOperation();
        copy->operatorType = from->operatorType;
        copy->left = CopyExpressionTree(from->left);
        copy->right = CopyExpressionTree(from->right);
        return copy;
    }
    case TOKEN_PARENTHESISE_EXPRESSION: {
        auto* copy = new TavikParenthesiseExpression();
        copy->expression = CopyExpressionTree(static_cast<const TavikParenthesiseExpression*>(source)->expression);
        return copy;
    }
    case TOKEN_VARIABLE: {
        auto* copy = new TavikVariable();
        copy->name = static_cast<const TavikVariable*>(source)->name;
        return copy;
    }
    case TOKEN_NUMBER: {
        auto* copy = new TavikNumber();
        copy->value = static_cast<const TavikNumber*>(source)->value;
        return copy;
    }
    default:
        return nullptr; // the parser makes no other expression kind
    }
}

} // namespace ns_zarn
