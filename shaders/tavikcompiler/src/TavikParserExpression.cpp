// Expressions: operands, calls, parentheses, prefix minus, binary operators by
// priority, member access, subscripts and postfix operators.
#include "TavikParser.h"
#include "TavikParserNesting.h"

#include <memory>

namespace ns_zarn {

// Every operand handed to ParseNextExpression is a node, never null: an operand
// that failed ends the expression instead. That keeps the "right side still
// empty" test below exact, so no operation can end up inside itself.
TavikExpression* TavikParser::ParseExpression(TavikBinaryOperation* parent)
{
    NestingScope scope(*this);
    if (!scope.Allowed())
        return nullptr;

    std::string text;
    ENUM_TOKEN token = ParseToken(text);
    TavikExpression* operand = nullptr;
    if (IsVarType(token) || IsSystemFunction(token)) {
        operand = ParseFunctionCall(token, text);
    } else if (token == TOKEN_VARIABLE) {
        auto* variable = new TavikVariable();
        variable->name = text;
        operand = variable;
    } else if (token == TOKEN_NUMBER) {
        auto* number = new TavikNumber();
        number->value = text;
        operand = number;
    } else if (token == TOKEN_LEFT_PARENTHESIS) {
        operand = ParseParenthesiseExpression();
    } else if (token == TOKEN_MINUS) {
        // Prefix minus: an operation with no left side.
        auto* minus = new TavikBinaryOperation();
        minus->operatorType = TOKEN_MINUS;
        TavikExpression* rest = ParseExpression(minus);
        if (!minus->right) {
            minus->right = rest;
            operand = minus;
        } else {
            operand = rest; // a looser operator took the minus as its left side
        }
    } else {
        ReportError("expression error:");
        SkipLine();
    }
    if (!operand)
        return nullptr;
    return ParseNextExpression(parent, operand);
}

TavikExpression* TavikParser::ParseNextExpression(TavikBinaryOperation* parent, TavikExpression* operand)
{
    PushLoction();
    std::string text;
    ENUM_TOKEN token = ParseToken(text);

    if (IsBinaryOperator(token)) {
        auto* operation = new TavikBinaryOperation();
        operation->operatorType = token;
        // Compared with the nearest enclosing operation only; ties group to the left.
        if (parent && GetOperatorPriority(parent->operatorType) >= GetOperatorPriority(token)) {
            parent->right = operand;
            operation->left = parent;
        } else {
            operation->left = operand;
        }
        TavikExpression* rest = ParseExpression(operation);
        if (operation->right)
            return rest; // a looser operator further on took this one as its left side
        operation->right = rest;
        return operation;
    }

    if (token == TOKEN_LEFT_BRACKET) {
        auto* index = new TavikBinaryOperation();
        index->operatorType = TOKEN_INDEX;
        index->left = operand;
        index->right = ParseExpression(nullptr);
        CheckSkip(']');
        NestingScope scope(*this);
        if (!scope.Allowed())
            return index;
        // A subscript restarts with no enclosing operation.
        return ParseNextExpression(nullptr, index);
    }

    if (IsUnaryOperator(token)) {
        auto* postfix = new TavikUnaryOperation();
        postfix->operatorType = token;
        postfix->operand = operand;
        return postfix; // nothing continues after a postfix operator
    }

    PopLoction();
    return operand;
}

TavikExpression* TavikParser::ParseParenthesiseExpression()
{
    std::unique_ptr<TavikExpression> inner(ParseExpression(nullptr));
    if (!CheckSkip(')'))
        return nullptr;
    auto* parenthesised = new TavikParenthesiseExpression();
    parenthesised->expression = inner.release(); // null when the inside failed
    return parenthesised;
}

TavikFunctionCall* TavikParser::ParseFunctionCall(ENUM_TOKEN token, const std::string& text)
{
    auto call = std::make_unique<TavikFunctionCall>();
    call->name = text;
    call->functionType = token;
    if (!ParseParameter(-1, call->parameters))
        return nullptr;
    return call.release();
}

bool TavikParser::ParseParameter(int expectedCount, std::vector<TavikExpression*>& parameters)
{
    if (!CheckSkip('('))
        return false;
    SkipSpace();
    if (CurrentByte() != ')') {
        bool first = true;
        do {
            if (!first && !CheckSkip(','))
                return false;
            first = false;
            TavikExpression* argument = ParseExpression(nullptr);
            if (!argument) {
                ReportError("parameter parse failed:");
                SkipLine();
                return false;
            }
            parameters.push_back(argument);
            SkipSpace();
        } while (CurrentByte() != ')');
    }
    if (expectedCount >= 0 && parameters.size() != static_cast<size_t>(expectedCount)) {
        ReportError("incorret param number :");
        SkipLine();
        return false;
    }
    return CheckSkip(')');
}

} // namespace ns_zarn
