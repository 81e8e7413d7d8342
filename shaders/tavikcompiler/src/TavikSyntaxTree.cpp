// The Tavik syntax tree: its nodes' destruction of what they own.
#include "TavikSyntaxTree.h"

namespace ns_zarn {

namespace {

// Every owning container is freed through this helper. Clearing after deleting leaves the vector
// empty instead of holding freed pointers.
template <typename Node>
void DeleteAll(std::vector<Node*>& nodes)
{
    for (Node* node : nodes)
        delete node;
    nodes.clear();
}

} // namespace

// Each node owns its children through raw pointers, so deleting the root of a tree frees the whole
// tree through these destructors.
TavikFunctionCall::~TavikFunctionCall()
{
    DeleteAll(parameters);
}

TavikUnaryOperation::~TavikUnaryOperation()
{
    delete operand;
}

TavikBinaryOperation::~TavikBinaryOperation()
{
    delete left;
    delete right;
}

TavikParenthesiseExpression::~TavikParenthesiseExpression()
{
    delete expression;
}

TavikDeclare::TavikDeclare(ENUM_TOKEN type, const std::string& varName) : varType(type), name(varName)
{
    // The node kind is fixed here, so code that switches on unitType treats this object as a
    // declaration.
    unitType = TOKEN_DECLARE;
}

TavikDeclare::~TavikDeclare()
{
    delete arraySize;
    delete reg;
}

TavikMarcoIfDeclare::~TavikMarcoIfDeclare()
{
    delete condition;
    DeleteAll(ifDeclares);
    DeleteAll(elseDeclares);
}

TavikMarcoForDeclare::~TavikMarcoForDeclare()
{
    DeleteAll(bodyDeclares);
}

TavikDefinitionSentence::~TavikDefinitionSentence()
{
    delete arraySize;
}

TavikAssignSentence::~TavikAssignSentence()
{
    delete left;
    delete right;
}

TavikIfSentence::~TavikIfSentence()
{
    delete condition;
    DeleteAll(ifSentences);
    DeleteAll(elseSentences);
}

TavikMarcoIfSentence::~TavikMarcoIfSentence()
{
    delete condition;
    DeleteAll(ifSentences);
    DeleteAll(elseSentences);
}

TavikForSentence::~TavikForSentence()
{
    // The loop owns its init, condition and step, which the parser hands over with release.
    delete initSentence;
    delete condition;
    delete stepSentence;
    DeleteAll(bodySentences);
}

TavikMarcoForSentence::~TavikMarcoForSentence()
{
    // Only the body sentences are freed here.
    DeleteAll(bodySentences);
}

TavikFunction::~TavikFunction()
{
    DeleteAll(parameters);
    DeleteAll(bodySentences);
}

TavikMarcoIfFunction::~TavikMarcoIfFunction()
{
    delete condition;
    DeleteAll(ifFunctions);
    DeleteAll(elseFunctions);
}

TavikMarcoForFunction::~TavikMarcoForFunction()
{
    DeleteAll(bodyFunctions);
}

TavikProgram::~TavikProgram()
{
    DeleteAll(comments);
    DeleteAll(inputs);
    DeleteAll(outputs);
    DeleteAll(uniforms);
    DeleteAll(functions);
    // The main function is held apart from the functions list and freed on its own.
    delete mainFunction;
}

} // namespace ns_zarn
