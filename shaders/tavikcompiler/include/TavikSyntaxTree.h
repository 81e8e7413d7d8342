// The Tavik syntax tree.
#pragma once

#include "TavikToken.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ns_zarn {

// The Tavik syntax tree: plain structs, every node owning its children. Owned
// pointers may be null and every walk must test them: a child that the grammar
// requires is null only where its part failed to parse and was reported (the
// prefix minus, a TOKEN_MINUS operation with a null left side, is the one null
// child of a sound tree). Nodes are never copied by value; deep copies are made
// by explicit copy routines.

struct TavikUnit {
    ENUM_TOKEN unitType = TOKEN_NONE;

    TavikUnit() = default;
    TavikUnit(const TavikUnit&) = delete;
    TavikUnit& operator=(const TavikUnit&) = delete;
    virtual ~TavikUnit() = default;
};

struct TavikExpression : TavikUnit {
    TavikExpression() { unitType = TOKEN_EXPRESSION; }
};

struct TavikFunctionCall : TavikExpression {
    std::string name;
    ENUM_TOKEN functionType = TOKEN_NONE;
    std::vector<TavikExpression*> parameters;

    TavikFunctionCall() { unitType = TOKEN_FUNCTION_CALL; }
    ~TavikFunctionCall() override;
};

// A postfix "++" or "--".
struct TavikUnaryOperation : TavikExpression {
    ENUM_TOKEN operatorType = TOKEN_NONE;
    TavikExpression* operand = nullptr;

    TavikUnaryOperation() { unitType = TOKEN_UNARY_OPERATION; }
    ~TavikUnaryOperation() override;
};

struct TavikBinaryOperation : TavikExpression {
    ENUM_TOKEN operatorType = TOKEN_NONE;
    TavikExpression* left = nullptr;
    TavikExpression* right = nullptr;

    TavikBinaryOperation() { unitType = TOKEN_BINARY_OPERATION; }
    ~TavikBinaryOperation() override;
};

struct TavikParenthesiseExpression : TavikExpression {
    TavikExpression* expression = nullptr;

    TavikParenthesiseExpression() { unitType = TOKEN_PARENTHESISE_EXPRESSION; }
    ~TavikParenthesiseExpression() override;
};

struct TavikVariable : TavikExpression {
    std::string name;

    TavikVariable() { unitType = TOKEN_VARIABLE; }
};

struct TavikNumber : TavikExpression {
    std::string value; // as written; numbers stay text

    TavikNumber() { unitType = TOKEN_NUMBER; }
};

// The semantic after a declaration's colon, or "(" name ")".
struct TavikRegister : TavikUnit {
    ENUM_TOKEN registerType = TOKEN_NONE;
    std::string registerName;

    TavikRegister() { unitType = TOKEN_REGISTER; }
};

// A global "uniform", "in" or "out" declaration, or a function parameter.
struct TavikDeclare : TavikUnit {
    ENUM_TOKEN bufferType = TOKEN_NONE;
    ENUM_TOKEN varType = TOKEN_NONE;
    std::string name;
    TavikExpression* arraySize = nullptr;
    TavikRegister* reg = nullptr;

    TavikDeclare() { unitType = TOKEN_DECLARE; }
    TavikDeclare(ENUM_TOKEN type, const std::string& varName);
    ~TavikDeclare() override;
};

struct TavikMarcoIfDeclare : TavikDeclare {
    TavikExpression* condition = nullptr;
    std::vector<TavikDeclare*> ifDeclares;
    std::vector<TavikDeclare*> elseDeclares;

    TavikMarcoIfDeclare() { unitType = TOKEN_MARCO_IF_DECLARE; }
    ~TavikMarcoIfDeclare() override;
};

struct TavikMarcoForDeclare : TavikDeclare {
    std::string macroName;
    int32_t startIndex = 0;
    int32_t endIndex = 0;
    std::vector<TavikDeclare*> bodyDeclares;

    TavikMarcoForDeclare() { unitType = TOKEN_MARCO_FOR_DECLARE; }
    ~TavikMarcoForDeclare() override;
};

struct TavikSentence : TavikUnit {};

struct TavikEmptySentence : TavikSentence {
    TavikEmptySentence() { unitType = TOKEN_EMPTY_SENTENCE; }
};

struct TavikSpecialSentence : TavikSentence {
    ENUM_TOKEN keyword = TOKEN_NONE;

    TavikSpecialSentence() { unitType = TOKEN_SPECIAL_SENTENCE; }
};

struct TavikSingleCommentSentence : TavikSentence {
    std::string comment;

    TavikSingleCommentSentence() { unitType = TOKEN_SINGLE_COMMENT; }
};

struct TavikMultiCommentSentence : TavikSentence {
    std::string comment;

    TavikMultiCommentSentence() { unitType = TOKEN_MULTI_COMMENT; }
};

// A local variable defined without a value.
struct TavikDefinitionSentence : TavikSentence {
    ENUM_TOKEN varType = TOKEN_NONE;
    std::string name;
    TavikExpression* arraySize = nullptr;

    TavikDefinitionSentence() { unitType = TOKEN_DEFINITION_SENTENCE; }
    ~TavikDefinitionSentence() override;
};

// An assignment, a definition with a value, or a bare postfix operation.
struct TavikAssignSentence : TavikSentence {
    ENUM_TOKEN defineType = TOKEN_NONE;
    TavikExpression* left = nullptr;
    ENUM_TOKEN assignOperator = TOKEN_NONE;
    TavikExpression* right = nullptr;
    bool needSemicolon = true;

    TavikAssignSentence() { unitType = TOKEN_ASSIGN; }
    ~TavikAssignSentence() override;
};

// An assignment to a "$" macro variable, done at link time.
struct TavikMarcoAssignSentence : TavikAssignSentence {
    TavikMarcoAssignSentence() { unitType = TOKEN_MARCO_ASSIGN; }
};

struct TavikIfSentence : TavikSentence {
    TavikExpression* condition = nullptr;
    std::vector<TavikSentence*> ifSentences;
    std::vector<TavikSentence*> elseSentences;

    TavikIfSentence() { unitType = TOKEN_IF; }
    ~TavikIfSentence() override;
};

struct TavikElseIfSentence : TavikIfSentence {
    TavikElseIfSentence() { unitType = TOKEN_ELSE; }
};

// "#if" inside a function body; not an if sentence although its fields look alike.
struct TavikMarcoIfSentence : TavikSentence {
    TavikExpression* condition = nullptr;
    std::vector<TavikSentence*> ifSentences;
    std::vector<TavikSentence*> elseSentences;

    TavikMarcoIfSentence() { unitType = TOKEN_MARCO_IF_SENTENCE; }
    ~TavikMarcoIfSentence() override;
};

struct TavikForSentence : TavikSentence {
    TavikSentence* initSentence = nullptr;
    TavikExpression* condition = nullptr;
    TavikAssignSentence* stepSentence = nullptr;
    std::vector<TavikSentence*> bodySentences;

    TavikForSentence() { unitType = TOKEN_FOR; }
    ~TavikForSentence() override;
};

struct TavikMarcoForSentence : TavikSentence {
    std::string macroName;
    int32_t startIndex = 0;
    int32_t endIndex = 0;
    std::vector<TavikSentence*> bodySentences;

    TavikMarcoForSentence() { unitType = TOKEN_MARCO_FOR_SENTENCE; }
    ~TavikMarcoForSentence() override;
};

struct TavikFunction : TavikUnit {
    ENUM_TOKEN returnType = TOKEN_NONE;
    std::string name;
    std::vector<TavikDeclare*> parameters;
    std::vector<TavikSentence*> bodySentences;

    TavikFunction() { unitType = TOKEN_FUNCTION; }
    ~TavikFunction() override;
};

struct TavikMarcoIfFunction : TavikFunction {
    TavikExpression* condition = nullptr;
    std::vector<TavikFunction*> ifFunctions;
    std::vector<TavikFunction*> elseFunctions;

    TavikMarcoIfFunction() { unitType = TOKEN_MARCO_IF_FUNCTION; }
    ~TavikMarcoIfFunction() override;
};

struct TavikMarcoForFunction : TavikFunction {
    std::string macroName;
    int32_t startIndex = 0;
    int32_t endIndex = 0;
    std::vector<TavikFunction*> bodyFunctions;

    TavikMarcoForFunction() { unitType = TOKEN_MARCO_FOR_FUNCTION; }
    ~TavikMarcoForFunction() override;
};

// The program of one node, or the merged program of a compile.
struct TavikProgram : TavikUnit {
    std::vector<TavikSentence*> comments;
    std::vector<TavikDeclare*> inputs;
    std::vector<TavikDeclare*> outputs;
    std::vector<TavikDeclare*> uniforms;
    std::vector<TavikFunction*> functions;
    TavikFunction* mainFunction = nullptr;
    int32_t programType = 0; // 0 vertex, 1 fragment; set on the merged program

    TavikProgram() { unitType = TOKEN_PROGRAM; }
    ~TavikProgram() override;
};

} // namespace ns_zarn
